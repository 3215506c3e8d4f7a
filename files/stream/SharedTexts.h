#pragma once
// Texts read out of one block of bytes, converted once per distinct byte
// sequence and then shared: the type and port names that recur in every
// record of a large graph cost one conversion and one string in all instead
// of one each.
#include <QString>

#include <cstddef>
#include <string_view>
#include <unordered_map>

class SharedTexts
{
public:
    // The text of bytes as convert makes it; bytes must outlive this. Long
    // texts (comments, say) are converted afresh each time.
    template<class Convert> QString text(std::string_view bytes, Convert convert)
    {
        if (bytes.size() > kKeptBytes)
            return convert(bytes);
        const auto kept = m_texts.find(bytes);
        if (kept != m_texts.end())
            return kept->second;
        QString converted = convert(bytes);
        if (m_texts.size() < kKeptTexts)
            m_texts.emplace(bytes, converted);
        return converted;
    }

private:
    // At most this many texts are kept, of at most this many bytes each.
    static constexpr std::size_t kKeptTexts = 1024;
    static constexpr std::size_t kKeptBytes = 64;

    std::unordered_map<std::string_view, QString> m_texts;
};
