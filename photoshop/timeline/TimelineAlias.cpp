#include "photoshop/timeline/TimelineAlias.h"

#include "photoshop/core/Auto_Handle.h"
#include "photoshop/core/PathToAlias.h"

void putCheckedAlias(DescriptorWriter& w, DescriptorKey key, const std::string& path)
{
    // The writer's own alias put sends a null alias on; the conversion is
    // tried first so that a path without alias plays nothing.
    w.step([&path]() -> OSErr {
        Auto_Handle alias;
        const OSErr converted = PathToAlias(path, alias.handle);
        if (!alias.handle)
            return converted != noErr ? converted : kErrParm;
        return noErr;
    });
    w.putAlias(key, path);
}
