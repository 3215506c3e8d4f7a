#include "photoshop/core/PathToAlias.h"

#include <vector>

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

} // namespace

OSErr PathToAlias(const std::string& path, Handle& alias)
{
    alias = nullptr;
    if (path.compare(0, sizeof kCloudContentPrefix - 1, kCloudContentPrefix) == 0)
        return GetAliasUtilitySuite()->MakeAliasFromCloudPath(path.c_str(), &alias);
    const ZStringSuite2* z2 = GetZStringSuite2();
    ZString2Owner zstring;
    if (OSErr e = z2->MakeFromCString(path.c_str(), path.size(), &zstring.handle))
        return e;
    std::size_t units = 0;
    if (OSErr e = z2->LengthAsUnicodeCString(zstring.handle, &units))
        return e;
    std::vector<UTF16Unit> buffer(units + 1, 0);
    if (OSErr e = z2->AsUnicodeCString(zstring.handle, buffer.data(), buffer.size()))
        return e;
    return GetAliasUtilitySuite()->MakeAliasFromWidePath(buffer.data(), &alias);
}
