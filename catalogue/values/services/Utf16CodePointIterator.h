#pragma once
// Walks a UTF-16 text by code points, for the plug-in's character nodes:
// readCurrent at position 0, then advance by the wanted code-point index and,
// on true, readCurrent again (false: the index is out of range).
#include <cstdint>
#include <string>

class Utf16CodePointIterator
{
public:
    // The text is not owned and must outlive the iterator; null walks nothing.
    explicit Utf16CodePointIterator(const std::u16string* text)
        : m_text(text)
    {}

    // Moves forward by count code points; true exactly when all of them were
    // passed (the position then stays at the end otherwise). count 0 is true
    // without any check. Malformed surrogates throw std::runtime_error
    // "Invalid UTF-16: ..." with the position after the last complete code
    // point.
    bool advance(std::uint64_t count);

    // Decodes the code point at the position into current (0 past the end).
    // A lone low surrogate is returned as it is; a broken high surrogate
    // throws as advance does.
    void readCurrent();

    std::uint64_t position() const { return m_position; }
    std::int32_t current() const { return m_current; }

private:
    // Code units taken by the code point at the position (1 or 2).
    std::uint64_t stepAt(std::uint64_t position) const;

    const std::u16string* m_text = nullptr;
    std::uint64_t m_position = 0;
    std::int32_t m_current = 0;
};
