/*
 * Frames blocks with a uint32 size: reading moves on by the stated size, writing puts a zero there
 * first and patches it once the content's length is known.
 */
#include "plugin/files/bytes/SizedBlock.h"

#include <algorithm>

namespace plugin {

void readSizedBlock(ByteArrayReader& reader, BlockFunction<ByteArrayReader> read)
{
    readBlockOfSize(reader, reader.read<std::uint32_t>(), read);
}

void readBlockOfSize(ByteArrayReader& reader, std::uint64_t size, BlockFunction<ByteArrayReader> read)
{
    const std::uint64_t start = reader.position();
    ByteArrayReader block(reader.current(), std::min(size, reader.remaining()));
    read(block);
    reader.seek(start + size, SeekFromBegin);
}

void writeSizedBlock(ByteVector& out, BlockFunction<ByteVector> write)
{
    const std::size_t sizeAt = out.size();
    writeBinaryUInt32(out, 0);
    write(out);
    // With sizeAt 10 and 6 content bytes, out ends at 20, so 20 - 10 - 4 stores 6.
    patchUInt32(out, sizeAt, static_cast<std::uint32_t>(out.size() - sizeAt - 4));
}

} // namespace plugin
