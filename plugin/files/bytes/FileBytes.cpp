#include "plugin/files/bytes/FileBytes.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace plugin {

FileReadResult readFileBytes(const std::string& path, std::uint64_t maxBytes, ByteArray& bytes)
{
    // The block the read fills, grown (its bytes kept) when the file turns
    // out longer than it looked; the block is handed over without a copy.
    std::shared_ptr<std::uint8_t[]> block;
    std::size_t capacity = 0;
    std::size_t size = 0;
    const FileReadResult result = readRegularFile(path, maxBytes, [&](std::size_t wanted) {
        if (wanted > capacity) {
            std::shared_ptr<std::uint8_t[]> grown(new std::uint8_t[wanted]);
            if (size > 0)
                std::memcpy(grown.get(), block.get(), std::min(size, wanted));
            block = std::move(grown);
            capacity = wanted;
        }
        size = wanted;
        return reinterpret_cast<char*>(block.get());
    });
    bytes = result.read() ? ByteArray(std::move(block), size) : ByteArray();
    return result;
}

} // namespace plugin
