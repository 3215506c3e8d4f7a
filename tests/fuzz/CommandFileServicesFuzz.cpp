// The command server's file services (codes 769 to 782) over any request:
// each either writes its whole reply or raises the reader's error. The mask
// rule (771) turns every mask of whole characters into a valid pattern, and
// a mask without wildcards matches its own text. The services that change
// files (delete, copy, move) and the one that makes folders are left out:
// the input names real paths.
#include <QRegularExpression>

#include <stdexcept>

#include "link/core/CommandTable.h"
#include "link/core/FileCommands.h"
#include "link/services/FileServices.h"
#include "tests/fuzz/FuzzTarget.h"

namespace commandFileServicesFuzz {

namespace {

constexpr std::int32_t kFirstCode = 769;
constexpr std::int32_t kCodeCount = 14;
constexpr std::int32_t kMaskToPattern = 771;
constexpr std::int32_t kFirstChangingCode = 773; // delete, copy, move
constexpr std::int32_t kLastChangingCode = 775;

// No unit is a surrogate without its partner.
bool wholeCharacters(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (text.at(i).isSurrogate())
            return false;
    }
    return true;
}

void checkMask(const std::uint8_t* data, std::size_t size)
{
    CommandMessageReader request(data, size);
    QString masks;
    try {
        request.readText(masks);
    } catch (const std::runtime_error&) {
        return;
    }
    if (!wholeCharacters(masks))
        return;
    const QString pattern = FileServices::wildcardMaskToPattern(masks);
    fuzzCheck(QRegularExpression(pattern).isValid(), "a mask of whole characters gives an invalid pattern");
    const bool wildcards = masks.contains(QLatin1Char('*')) || masks.contains(QLatin1Char('?')) ||
                           masks.contains(QLatin1Char('|'));
    if (!masks.isEmpty() && !wildcards)
        fuzzCheck(FileServices::patternMatches(pattern, masks), "a mask without wildcards does not match itself");
}

void answer(const std::uint8_t* data, std::size_t size)
{
    static const CommandTable table = [] {
        CommandTable commands;
        registerFileCommands(commands);
        return commands;
    }();
    if (size == 0)
        return;
    // The first byte picks the code, so that the fuzzer reaches them all.
    const std::int32_t code = kFirstCode + data[0] % kCodeCount;
    if (code >= kFirstChangingCode && code <= kLastChangingCode)
        return;
    if (code == kMaskToPattern)
        checkMask(data + 1, size - 1);
    const CommandHandler* handler = table.find(code);
    if (!handler)
        return;
    CommandMessageReader request(data + 1, size - 1);
    CommandReplyWriter reply;
    try {
        (*handler)(request, reply);
    } catch (const std::runtime_error&) {
        return;
    }
    fuzzCheck(!reply.bytes().isEmpty(), "a file service answered nothing");
}

// The code selector, then a request of UTF-16 texts (int32 unit count and
// the units) and numbers.
std::string request(std::uint8_t selector, const std::u16string& text, std::initializer_list<std::uint8_t> rest = {})
{
    std::string bytes(1, static_cast<char>(selector));
    const std::uint32_t units = static_cast<std::uint32_t>(text.size());
    bytes.append(reinterpret_cast<const char*>(&units), 4);
    for (char16_t unit : text) {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    for (std::uint8_t byte : rest)
        bytes.push_back(static_cast<char>(byte));
    return bytes;
}

std::vector<std::string> requests()
{
    return {request(2, u"*.jpg|*.png|a?c"), request(2, u"\U0001F600 (1)+$"),
            request(9, u"/a/b/c.txt", {1, 0, 0, 0}), request(13, u"/a/b/c.txt", {3, 0, 0, 0, '.', 0, 'p', 0, 'n', 0})};
}

} // namespace

BW_FUZZ_TARGET("command_file_services", answer, requests);

} // namespace commandFileServicesFuzz
