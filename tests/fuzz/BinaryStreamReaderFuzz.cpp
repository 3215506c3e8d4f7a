// The editor's binary stream reader: each input byte picks the next read; a
// read past the end throws or gives false, and strings keep every character.
#include <QByteArray>
#include <QString>

#include <exception>
#include <string>

#include "files/stream/BinaryStreamReader.h"
#include "tests/fuzz/FuzzTarget.h"

namespace binaryStreamReaderFuzz {

namespace {

// The same bytes serve twice: as the stream being read and, by step, as the list of reads to make.
// The values read are dropped, so only a crash or an exception of a foreign type shows up.
void readEverything(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    BinaryStreamReader reader(input);
    // One step per input byte bounds the loop even when a read gives false and consumes nothing.
    for (std::size_t step = 0; step < size; ++step) {
        try {
            switch (data[step] % 4) {
            case 0: {
                quint32 value = 0;
                reader.readUInt32(value);
                break;
            }
            case 1: {
                std::string bytes;
                reader.readString(bytes);
                break;
            }
            case 2: {
                QString text;
                reader.readString(text);
                break;
            }
            default: {
                std::u16string units;
                reader.readUtf16String(units);
                break;
            }
            }
        } catch (const std::exception&) {
            return;
        }
    }
}

std::vector<std::string> writtenStreams()
{
    // The explicit lengths keep the zero bytes, and the split literals stop \x00 from taking "abc"
    // as more hex digits. In the second, 6 counts three BOM bytes plus "abc", and 6 % 4 = 2 makes
    // the QString read come first.
    return {std::string("\x03\x00\x00\x00"
                        "abc",
                        7),
            std::string("\x06\x00\x00\x00\xEF\xBB\xBF"
                        "abc",
                        10)};
}

} // namespace

BW_FUZZ_TARGET("binary_stream_reader", readEverything, writtenStreams);

} // namespace binaryStreamReaderFuzz
