#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// UTF-8 code points one at a time, for the text rules the shared values and
// the host-interface layer apply byte by byte. Decoding checks only the shape
// of a sequence (its lead byte, its continuation bytes and that they are all
// there): overlong forms and encoded surrogates decode to their code points,
// so that text handed over by a host is never lost on the way through.

// Decodes the sequence that starts at pos. On success stores its code point,
// moves pos behind it and returns true. A byte that starts no complete
// sequence (a stray continuation byte, a lead byte 0xF8..0xFF, a sequence cut
// short or broken by a byte that does not continue it) gives false with that
// byte itself in codePoint, and pos moves on by that one byte.
bool decodeUtf8At(const std::string& text, std::size_t& pos, uint32_t& codePoint);

// Appends the one- to four-byte form of a code point up to 0x1FFFFF.
void appendUtf8(std::string& out, uint32_t codePoint);
