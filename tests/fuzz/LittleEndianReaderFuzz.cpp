// The little-endian reader: each input byte picks the next read; a read past
// the end throws and moves nothing.
#include <stdexcept>

#include "base/values/LittleEndianReader.h"
#include "base/values/LittleEndianWriter.h"
#include "tests/fuzz/FuzzTarget.h"

namespace littleEndianReaderFuzz {

namespace {

// The same bytes serve twice: data[step] picks the kind of read, while the reader takes its values
// from the buffer at its own position. A read can move up to 8 bytes but step moves by one, so
// long inputs soon bring the reader near the end and the later steps try reads that fail.
void readEverything(const std::uint8_t* data, std::size_t size)
{
    LittleEndianReader reader(data, size);
    for (std::size_t step = 0; step < size; ++step) {
        const std::size_t before = reader.position();
        try {
            switch (data[step] % 5) {
            case 0: reader.readUInt8(); break;
            case 1: reader.readUInt16(); break;
            case 2: reader.readInt32(); break;
            case 3: reader.readUInt32(); break;
            default: reader.readDouble(); break;
            }
        } catch (const std::exception&) {
            fuzzCheck(reader.position() == before, "a failed read moved the reader");
        }
        fuzzCheck(reader.position() <= reader.size(), "the reader passed the end");
        fuzzCheck(reader.remaining() == reader.size() - reader.position(), "remaining disagrees with position");
    }
}

// Writes 1 + 2 + 4 + 4 + 8 = 19 bytes. Replayed, byte 3 picks a UInt32 (position 4), 0xef a double
// (12), 0xbe a UInt8 (13), and 0xf9 a double that no longer fits, so the position must stay at 13.
std::vector<std::string> writtenValues()
{
    std::vector<std::uint8_t> bytes;
    LittleEndianWriter writer(bytes);
    writer.writeUInt8(3);
    writer.writeUInt16(0xbeef);
    writer.writeInt32(-7);
    writer.writeUInt32(0xdeadbeef);
    writer.writeDouble(2.5);
    return {bytesOf(bytes)};
}

} // namespace

BW_FUZZ_TARGET("little_endian_reader", readEverything, writtenValues);

} // namespace littleEndianReaderFuzz
