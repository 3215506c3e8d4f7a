#include "plugin/link/LocalFileNames.h"

#include <filesystem>
#include <random>
#include <system_error>

#include "plugin/files/bytes/Utf16Text.h"

namespace fs = std::filesystem;
using plugin::toUtf16;
using plugin::toUtf8;

namespace {

std::string randomHexDigits()
{
    static thread_local std::mt19937_64 generator{std::random_device{}()};
    static const char kDigits[] = "0123456789abcdef";
    std::string digits;
    for (int half = 0; half < 2; ++half) {
        std::uint64_t bits = generator();
        for (int i = 0; i < 16; ++i, bits >>= 4)
            digits += kDigits[bits & 0xF];
    }
    return digits;
}

} // namespace

std::u16string makeUniqueFilePath(const std::u16string& path, const std::u16string& extension)
{
    if (path.empty())
        return {};
    const bool namesFolder = path.back() == u'/' || path.back() == u'\\';
    std::error_code error;
    const fs::path absolute = fs::absolute(fs::u8path(toUtf8(path)), error).lexically_normal();
    if (error)
        return {};
    fs::path folder = namesFolder ? absolute : absolute.parent_path();
    if (folder.empty())
        return {};
    const std::string suffix = "." + (extension.empty() ? std::string("tmp") : toUtf8(extension));
    for (;;) {
        const fs::path candidate = folder / (randomHexDigits() + suffix);
        const fs::file_type type = fs::symlink_status(candidate, error).type();
        if (type == fs::file_type::not_found)
            return toUtf16(candidate.generic_u8string());
        // A folder that cannot be looked into gives no name.
        if (type == fs::file_type::none)
            return {};
    }
}
