/*
 * Turns UTF-8 paths into host alias handles and handles back into paths, with cloud content and
 * ordinary files taking separate routes. Going out, a file path passes through a ZString into a
 * zero-terminated UTF-16 buffer. Coming back, both kinds of alias are first brought to a ZString,
 * so that one last step yields the UTF-8 text. Making an alias reports a refusal through its
 * OSErr, whereas reading one just returns early.
 */
#include "photoshop/core/PathToAlias.h"

#include <algorithm>
#include <vector>

#include "photoshop/core/FailureReason.h"
#include "photoshop/core/ScopedZString.h"
#include "photoshop/core/SuiteAccess.h"

namespace {

constexpr char kCloudContentPrefix[] = "/cloud-content";

// Releases a version-2 ZString when the scope ends.
struct ZString2Owner
{
    ASZString handle = nullptr;
    ~ZString2Owner()
    {
        if (!handle)
            return;
        try {
            GetZStringSuite2()->Release(handle);
        } catch (...) {
        }
    }
};

OSErr makeAlias(const std::string& path, Handle& alias)
{
    // sizeof counts the literal's closing zero, so 15 - 1 = 14 characters are compared; a shorter
    // or empty path simply does not match.
    if (path.compare(0, sizeof kCloudContentPrefix - 1, kCloudContentPrefix) == 0)
        return GetAliasUtilitySuite()->MakeAliasFromCloudPath(path.c_str(), &alias);
    const ZStringSuite2* z2 = GetZStringSuite2();
    ZString2Owner zstring;
    if (OSErr e = z2->MakeFromCString(path.c_str(), path.size(), &zstring.handle))
        return e;
    std::size_t units = 0;
    if (OSErr e = z2->LengthAsUnicodeCString(zstring.handle, &units))
        return e;
    // One unit more than the reported length, zero-filled, so that the text stays terminated.
    std::vector<UTF16Unit> buffer(units + 1, 0);
    if (OSErr e = z2->AsUnicodeCString(zstring.handle, buffer.data(), buffer.size()))
        return e;
    return GetAliasUtilitySuite()->MakeAliasFromWidePath(buffer.data(), &alias);
}

} // namespace

OSErr PathToAlias(const std::string& path, Handle& alias)
{
    alias = nullptr;
    const OSErr e = makeAlias(path, alias);
    return e == noErr ? noErr : RefusedGet(e, PathRefusalWords(path));
}

std::string PathRefusalWords(const std::string& path)
{
    return path.empty() ? std::string("no file is named: the path is empty")
                        : "the path \"" + path + "\" names no file the image editor can take";
}

void FileHandleToPath(Handle alias, std::string* path)
{
    const AliasUtilitySuite* aliases = GetAliasUtilitySuite();
    bool cloud = false;
    if (aliases->IsCloudAlias(alias, &cloud) != noErr)
        return;
    ZString2Owner zstring;
    if (cloud) {
        if (aliases->GetCloudPath(alias, &zstring.handle) != noErr)
            return;
    } else {
        // A negative size counts as 0, which still leaves one unit; a size of 10 gives 10 * 2 + 1
        // = 21.
        const std::size_t units =
            static_cast<std::size_t>(std::max(GetHandleSuite()->GetSize(alias), 0)) * 2 + 1;
        std::vector<UTF16Unit> buffer(units, 0);
        if (aliases->GetWidePath(alias, buffer.data(), buffer.size()) != noErr)
            return;
        // This zero stops the loop below even if the host filled the whole buffer.
        buffer.back() = 0;
        std::size_t length = 0;
        while (buffer[length] != 0)
            ++length;
        if (GetZStringSuite2()->MakeFromUnicode(buffer.data(), length, &zstring.handle) != noErr)
            return;
    }
    const ZStringSuite2* z2 = GetZStringSuite2();
    std::size_t bytes = 0;
    if (!zstring.handle || z2->LengthAsCString(zstring.handle, &bytes) != noErr)
        return;
    // At least one char, since back() on an empty vector is undefined.
    std::vector<char> text(bytes ? bytes : 1, '\0');
    if (z2->AsCString(zstring.handle, text.data(), text.size()) != noErr)
        return;
    text.back() = '\0';
    if (path)
        *path = text.data();
}

std::string ImageEditorPath(const std::string& path)
{
#ifdef _WIN32
    std::string windows = path;
    std::replace(windows.begin(), windows.end(), '/', '\\');
    return windows;
#else
    return path;
#endif
}
