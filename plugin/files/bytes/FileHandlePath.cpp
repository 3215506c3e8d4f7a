#include "plugin/files/bytes/FileHandlePath.h"

#include <algorithm>
#include <vector>

#include "photoshop/core/SuiteAccess.h"

namespace plugin {

namespace {

// The text before the first zero unit; all units but the last when there is
// none (the last one stands where the terminator should be).
std::u16string textBeforeTerminator(const std::vector<UTF16Unit>& buffer)
{
    const auto zero = std::find(buffer.begin(), buffer.end(), UTF16Unit(0));
    const auto end = zero != buffer.end() ? zero : (buffer.empty() ? buffer.end() : buffer.end() - 1);
    std::u16string text;
    text.reserve(static_cast<std::size_t>(end - buffer.begin()));
    for (auto unit = buffer.begin(); unit != end; ++unit)
        text.push_back(static_cast<char16_t>(*unit));
    return text;
}

// Copies a ZString's text into units, releasing the ZString in every case.
OSErr copyZString(const ZStringSuite* zstrings, ASZString text, std::vector<UTF16Unit>& units)
{
    std::size_t length = 0;
    OSErr error = zstrings->LengthAsUnicodeCString(text, &length);
    if (!error) {
        units.assign(length, 0);
        error = zstrings->AsUnicodeCString(text, units.data(), units.size());
    }
    zstrings->Release(text);
    return error;
}

} // namespace

OSErr fileHandleToU16Path(Handle alias, std::u16string& path)
{
    const AliasUtilitySuite* aliases = GetAliasUtilitySuite();
    bool givesZString = false;
    if (OSErr error = aliases->IsCloudAlias(alias, &givesZString))
        return error;
    std::vector<UTF16Unit> buffer;
    if (givesZString) {
        ASZString text = nullptr;
        if (OSErr error = aliases->GetCloudPath(alias, &text))
            return error;
        if (OSErr error = copyZString(GetZStringSuite(), text, buffer))
            return error;
    } else {
        const std::int32_t bytes = GetHandleSuite()->GetSize(alias);
        const std::size_t units = bytes > 0 ? static_cast<std::size_t>(bytes) / sizeof(UTF16Unit) : 0;
        if (units == 0)
            return noErr;
        buffer.assign(units, 0);
        if (OSErr error = aliases->GetWidePath(alias, buffer.data(), buffer.size()))
            return error;
    }
    path = textBeforeTerminator(buffer);
    return noErr;
}

} // namespace plugin
