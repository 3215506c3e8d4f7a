/*
 * Steps through UTF-16 text and decodes it, with the two jobs kept apart: advance moves the
 * position without touching the current value, and readCurrent decodes without moving. Both check
 * a high surrogate through requireLowSurrogateAfter, so they fail with the same messages.
 */
#include "catalogue/values/services/Utf16CodePointIterator.h"

#include <stdexcept>

// Walked by hand rather than with the UTF-8 library's UTF-16 iteration: the
// walk raises these three messages, and readCurrent hands back a lone low
// surrogate instead of failing, which the library does not do.
namespace {

bool isHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

void requireLowSurrogateAfter(const std::u16string& text, std::uint64_t position)
{
    // The bounds check comes first, since the next test reads the unit after position.
    if (position + 1 >= text.size())
        throw std::runtime_error("Invalid UTF-16: high surrogate at end of string");
    if (!isLowSurrogate(text[position + 1]))
        throw std::runtime_error("Invalid UTF-16: high surrogate not followed by low surrogate");
}

} // namespace

std::uint64_t Utf16CodePointIterator::stepAt(std::uint64_t position) const
{
    // The caller must already have checked that the text is not null and that position lies inside
    // it.
    const char16_t unit = (*m_text)[position];
    if (isHighSurrogate(unit)) {
        requireLowSurrogateAfter(*m_text, position);
        return 2;
    }
    if (isLowSurrogate(unit))
        throw std::runtime_error("Invalid UTF-16: low surrogate without high surrogate");
    return 1;
}

bool Utf16CodePointIterator::advance(std::uint64_t count)
{
    if (count == 0)
        return true;
    if (!m_text || m_position >= m_text->size())
        return false;
    std::uint64_t passed = 0;
    while (passed < count && m_position < m_text->size()) {
        // If stepAt throws, the addition has not happened, so the position still points at the
        // malformed unit.
        m_position += stepAt(m_position);
        ++passed;
    }
    // On a two-letter text, advance(2) from the start is true and leaves the position at the end,
    // where readCurrent gives 0; advance(3) is false.
    return passed == count;
}

void Utf16CodePointIterator::readCurrent()
{
    if (!m_text || m_position >= m_text->size()) {
        m_current = 0;
        return;
    }
    const char16_t unit = (*m_text)[m_position];
    // A lone low surrogate also takes this path, though advance would throw on it.
    if (!isHighSurrogate(unit)) {
        m_current = unit;
        return;
    }
    requireLowSurrogateAfter(*m_text, m_position);
    const char16_t low = (*m_text)[m_position + 1];
    m_current = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
}
