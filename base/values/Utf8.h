#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

// UTF-8 code points one at a time, for the text rules the shared values and
// the host-interface layer apply byte by byte. Both directions are the UTF-8
// library's: only well-formed sequences decode (no overlong form, no encoded
// surrogate, nothing above U+10FFFF).

// Decodes the sequence that starts at pos. On success stores its code point,
// moves pos behind it and returns true. A byte that starts no well-formed
// sequence (a stray continuation byte, a lead byte 0xF5..0xFF, an overlong
// form, an encoded surrogate, a sequence cut short or broken by a byte that
// does not continue it) gives false with that byte itself in codePoint, and
// pos moves on by that one byte.
bool decodeUtf8At(const std::string& text, std::size_t& pos, uint32_t& codePoint);

// Appends the shortest form of a code point. A surrogate or a value above
// U+10FFFF is no code point: the library throws utf8::invalid_code_point (a
// std::exception).
void appendUtf8(std::string& out, uint32_t codePoint);

// The first byte from 0x80 up in [begin, end), or end: the end of the part
// that is ASCII, which is UTF-8 as it is. Eight bytes at a time.
inline const char* firstNonAscii(const char* begin, const char* end)
{
    constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
    while (end - begin >= 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, begin, 8);
        if (word & kHighBits)
            break;
        begin += 8;
    }
    while (begin != end && static_cast<unsigned char>(*begin) < 0x80)
        ++begin;
    return begin;
}

// Whether every byte of [begin, end) is ASCII.
inline bool isAscii(const char* begin, const char* end)
{
    return firstNonAscii(begin, end) == end;
}
