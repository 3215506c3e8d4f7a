#include "link/services/TextServices.h"

#include <algorithm>

namespace TextServices {

namespace {

constexpr std::int32_t kLastCodePoint = 0x10FFFF;
constexpr std::int32_t kTrimStart = 0;
constexpr std::int32_t kTrimEnd = 1;

Qt::CaseSensitivity sensitivity(bool caseSensitive)
{
    return caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

bool isDigitUnit(QChar unit)
{
    return unit.category() == QChar::Number_DecimalDigit;
}

using ClassTest = bool (*)(char32_t codePoint, QChar::Category category);

// One test per class, in the order of CharacterClass.
const ClassTest kClassTests[] = {
    [](char32_t, QChar::Category category) { return category == QChar::Number_DecimalDigit; },
    [](char32_t, QChar::Category category) {
        return category >= QChar::Letter_Uppercase && category <= QChar::Letter_Other;
    },
    [](char32_t, QChar::Category category) { return category == QChar::Letter_Lowercase; },
    [](char32_t, QChar::Category category) { return category == QChar::Letter_Uppercase; },
    // U+0009 to U+000D, U+0020, U+0085, U+00A0 and the separators.
    [](char32_t codePoint, QChar::Category) { return QChar::isSpace(codePoint); },
    [](char32_t, QChar::Category category) {
        return category >= QChar::Punctuation_Connector && category <= QChar::Punctuation_Other;
    },
    [](char32_t, QChar::Category category) {
        return category >= QChar::Symbol_Math && category <= QChar::Symbol_Other;
    },
    [](char32_t, QChar::Category category) {
        return category >= QChar::Mark_NonSpacing && category <= QChar::Mark_Enclosing;
    },
    [](char32_t, QChar::Category category) {
        return category != QChar::Other_Control && category != QChar::Other_Format &&
               category != QChar::Other_Surrogate && category != QChar::Other_PrivateUse &&
               category != QChar::Other_NotAssigned;
    },
};

} // namespace

bool hasCharacterClass(std::int32_t codePoint, CharacterClass characterClass)
{
    if (codePoint < 0 || codePoint > kLastCodePoint)
        return false;
    const char32_t c = static_cast<char32_t>(codePoint);
    return kClassTests[static_cast<int>(characterClass)](c, QChar::category(c));
}

QString changeCase(const QString& text, bool toUpper)
{
    return toUpper ? text.toUpper() : text.toLower();
}

std::int64_t find(const QString& haystack, const QString& needle, std::int64_t from, bool caseSensitive,
                  bool backwards)
{
    const std::int64_t length = haystack.size();
    if (!backwards) {
        if (from < 0)
            from = std::max<std::int64_t>(0, from + length);
        if (from > length)
            return -1;
        return haystack.indexOf(needle, static_cast<qsizetype>(from), sensitivity(caseSensitive));
    }
    // Saturate so that no from the peer sends can overflow the subtraction.
    const std::int64_t skipped = std::clamp<std::int64_t>(from, -1, length);
    const std::int64_t last = length - 1 - skipped;
    if (last < 0)
        return -1;
    return haystack.lastIndexOf(needle, static_cast<qsizetype>(last), sensitivity(caseSensitive));
}

bool startsOrEndsWith(const QString& text, const QString& part, bool caseSensitive, bool startsWith)
{
    return startsWith ? text.startsWith(part, sensitivity(caseSensitive))
                      : text.endsWith(part, sensitivity(caseSensitive));
}

bool equal(const QString& a, const QString& b, bool caseSensitive)
{
    return a.size() == b.size() && a.compare(b, sensitivity(caseSensitive)) == 0;
}

ExtractedNumber extractNumber(const QString& text, std::int32_t start, bool backwards)
{
    const ExtractedNumber notFound;
    const std::int32_t length = static_cast<std::int32_t>(text.size());
    if (start < 0 || start >= length)
        return notFound;
    std::int32_t first = -1;
    std::int32_t end = -1;
    if (!backwards) {
        std::int32_t i = start;
        while (i < length && !isDigitUnit(text[i]))
            ++i;
        if (i == length)
            return notFound;
        first = i;
        while (i < length && isDigitUnit(text[i]))
            ++i;
        end = i;
    } else {
        std::int32_t i = length - 1 - start;
        while (i >= 0 && !isDigitUnit(text[i]))
            --i;
        if (i < 0)
            return notFound;
        end = i + 1;
        while (i >= 0 && isDigitUnit(text[i]))
            --i;
        first = i + 1;
    }
    bool ok = false;
    const int value = text.mid(first, end - first).toInt(&ok, 10);
    if (!ok)
        return notFound;
    return {true, value, first, end};
}

QString insert(const QString& text, std::int32_t position, const QString& inserted)
{
    QString result = text;
    return result.insert(std::clamp<qsizetype>(position, 0, text.size()), inserted);
}

QString replace(const QString& text, const QString& before, const QString& after, bool caseSensitive)
{
    QString result = text;
    return result.replace(before, after, sensitivity(caseSensitive));
}

QString trim(const QString& text, std::int32_t mode)
{
    const auto isSpace = [](QChar unit) { return QChar::isSpace(unit.unicode()); };
    qsizetype begin = 0;
    qsizetype end = text.size();
    if (mode != kTrimEnd)
        while (begin < end && isSpace(text[begin]))
            ++begin;
    if (mode != kTrimStart)
        while (end > begin && isSpace(text[end - 1]))
            --end;
    return text.mid(begin, end - begin);
}

} // namespace TextServices
