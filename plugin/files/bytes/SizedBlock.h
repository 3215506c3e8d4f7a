#pragma once
// A block with its uint32 size in front, as node records, port values and
// settings lie inside the binary forms: read through a reader bounded to the
// block, and passed over by its size whatever the reader consumed.
#include <cstdint>
#include <functional>

#include "plugin/files/bytes/ByteArrayReader.h"
#include "plugin/files/bytes/ByteWriter.h"

namespace plugin {

// Reads the uint32 size, hands read a reader over the block's bytes (bounded
// to the block and to the data), then places reader at the block's end
// ("Seek beyond boundaries!" when that is past the data).
void readSizedBlock(ByteArrayReader& reader, const std::function<void(ByteArrayReader& block)>& read);
// The same with the size already read.
void readBlockOfSize(ByteArrayReader& reader, std::uint64_t size,
                     const std::function<void(ByteArrayReader& block)>& read);
// Appends a uint32 size and what write appends, the size patched afterwards.
void writeSizedBlock(ByteVector& out, const std::function<void(ByteVector& block)>& write);

} // namespace plugin
