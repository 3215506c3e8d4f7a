#pragma once
// Getter rows without target input, for what the active document holds as a
// whole (its timeline, its frame animation): the query calls a reader of one
// value, and a failed read refuses the value in both programs.
#include "catalogue/commandkit/Getters.h"

// A query over a reader that takes no target (valueQuery(PsGetTimelineFrameCount)).
template<class T> GetterQuery valueQuery(OSErr (*read)(T&))
{
    return [read](const LayerTarget&, NodeValue& value) {
        T out = std::get<T>(value);
        const OSErr result = read(out);
        if (result == noErr)
            value = out;
        return result;
    };
}

inline GetterRow untargetedGetter(const char* identifier, const char* caption, OutputDeclaration output,
                                  const char* help, GetterQuery query)
{
    return {identifier,
            caption,
            {},
            "",
            std::move(output),
            help,
            "",
            std::move(query)};
}
