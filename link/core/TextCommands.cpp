/*
 * Registers the text requests in the command table, each as a handler that unpacks its arguments,
 * calls one TextServices function and packs the result. The handlers keep no state between
 * requests. The order of the reads and appends is the message layout, so it must change together
 * with the plug-in's side. Yes-or-no answers go out as an int32 of 1 or 0, except the found mark
 * of a number extraction, which is a flag.
 */
#include "link/core/TextCommands.h"

#include "link/services/TextServices.h"

namespace {

using TextServices::CharacterClass;

enum TextCode : std::int32_t
{
    kIsDigit = 513, // 513 to 521 follow the order of kCharacterClasses
    kChangeCase = 522,
    kFind = 523,
    kStartsOrEndsWith = 524,
    kEqual = 525,
    kExtractNumber = 526,
    kInsert = 527,
    kReplace = 528,
    kTrim = 529,
};

// Any other mode byte makes the comparison false, so changeCase is asked for the other case rather
// than the request being refused.
constexpr std::uint8_t kToUpperMode = 1;

} // namespace

void registerTextCommands(CommandTable& table)
{
    // The code is the first code plus the class's index: index 0 gives 513 and index 8 gives 521.
    // A tenth class would land on 522, which is the case change, so the table cannot grow without
    // renumbering.
    for (std::size_t i = 0; i < std::size(TextServices::kCharacterClasses); ++i) {
        const CharacterClass characterClass = TextServices::kCharacterClasses[i];
        // The class is captured by value because the handler is called after this loop's variables
        // are gone.
        table.add(kIsDigit + static_cast<std::int32_t>(i), [characterClass](auto& request, auto& reply) {
            std::int32_t codePoint;
            request.readInt32(codePoint);
            reply.appendInt32(TextServices::hasCharacterClass(codePoint, characterClass) ? 1 : 0);
        });
    }
    table.add(kChangeCase, [](auto& request, auto& reply) {
        std::uint8_t mode;
        QString text;
        request.readByte(mode).readText(text);
        reply.appendText(TextServices::changeCase(text, mode == kToUpperMode));
    });
    table.add(kFind, [](auto& request, auto& reply) {
        QString haystack, needle;
        // The start position and the result are 64-bit here, while the number extraction and
        // insertion below use 32-bit positions.
        std::int64_t from;
        bool caseSensitive, backwards;
        request.readText(haystack)
            .readText(needle)
            .readInt64(from)
            .readFlag(caseSensitive)
            .readFlag(backwards);
        reply.appendInt64(TextServices::find(haystack, needle, from, caseSensitive, backwards));
    });
    table.add(kStartsOrEndsWith, [](auto& request, auto& reply) {
        QString text, part;
        bool caseSensitive, startsWith;
        request.readText(text).readText(part).readFlag(caseSensitive).readFlag(startsWith);
        reply.appendInt32(TextServices::startsOrEndsWith(text, part, caseSensitive, startsWith) ? 1 : 0);
    });
    table.add(kEqual, [](auto& request, auto& reply) {
        QString a, b;
        bool caseSensitive;
        request.readText(a).readText(b).readFlag(caseSensitive);
        reply.appendInt32(TextServices::equal(a, b, caseSensitive) ? 1 : 0);
    });
    table.add(kExtractNumber, [](auto& request, auto& reply) {
        QString text;
        std::int32_t start;
        bool backwards;
        request.readText(text).readInt32(start).readFlag(backwards);
        const TextServices::ExtractedNumber number = TextServices::extractNumber(text, start, backwards);
        // All four fields are sent even when nothing was found, so the reply's layout stays fixed
        // and the reader must look at the flag first.
        reply.appendFlag(number.found)
            .appendInt32(number.value)
            .appendInt32(number.first)
            .appendInt32(number.end);
    });
    table.add(kInsert, [](auto& request, auto& reply) {
        QString text, inserted;
        std::int32_t position;
        // The position travels between the two texts, not after them.
        request.readText(text).readInt32(position).readText(inserted);
        reply.appendText(TextServices::insert(text, position, inserted));
    });
    table.add(kReplace, [](auto& request, auto& reply) {
        QString text, before, after;
        bool caseSensitive;
        request.readText(text).readText(before).readText(after).readFlag(caseSensitive);
        reply.appendText(TextServices::replace(text, before, after, caseSensitive));
    });
    table.add(kTrim, [](auto& request, auto& reply) {
        QString text;
        std::int32_t mode;
        request.readText(text).readInt32(mode);
        reply.appendText(TextServices::trim(text, mode));
    });
}
