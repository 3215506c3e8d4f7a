#pragma once
// A block with its uint32 size in front, as node records, port values and
// settings lie inside the binary forms: read through a reader bounded to the
// block, and passed over by its size whatever the reader consumed.
#include <cstdint>
#include <memory>
#include <type_traits>

#include "plugin/files/bytes/ByteArrayReader.h"
#include "plugin/files/bytes/ByteWriter.h"

namespace plugin {

// What a block is handed to: a reference to the caller's callable, valid for
// the call it is passed to. A node's record and every one of its values are
// blocks, so a load calls these per value; a reference costs no allocation
// where a std::function holding a lambda of more than two references would.
template<class Block> class BlockFunction
{
public:
    template<class Call, class = std::enable_if_t<!std::is_same_v<std::decay_t<Call>, BlockFunction>>>
    BlockFunction(Call&& call)
        : m_call(const_cast<void*>(static_cast<const void*>(std::addressof(call))))
        , m_invoke([](void* target, Block& block) {
            (*static_cast<std::remove_reference_t<Call>*>(target))(block);
        })
    {}

    void operator()(Block& block) const { m_invoke(m_call, block); }

private:
    void* m_call;
    void (*m_invoke)(void*, Block&);
};

// Reads the uint32 size, hands read a reader over the block's bytes (bounded
// to the block and to the data), then places reader at the block's end
// ("Seek beyond boundaries!" when that is past the data).
void readSizedBlock(ByteArrayReader& reader, BlockFunction<ByteArrayReader> read);
// The same with the size already read.
void readBlockOfSize(ByteArrayReader& reader, std::uint64_t size, BlockFunction<ByteArrayReader> read);
// Appends a uint32 size and what write appends, the size patched afterwards.
void writeSizedBlock(ByteVector& out, BlockFunction<ByteVector> write);

} // namespace plugin
