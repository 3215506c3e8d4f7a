// Photoshop's lists as the plug-in sends them on the information port (the
// first byte picks fonts, action sets or names): a reply is taken whole or
// not at all, and what was taken survives the cache file's JSON form.
#include "link/core/PhotoshopInfo.h"
#include "tests/fuzz/FuzzTarget.h"

namespace photoshopInfoReplyFuzz {

namespace {

// Any status other than Parsed must leave the list empty, so a parser that appends entries as it
// goes has to drop them when a later part of the reply fails.
template<typename List, typename Parse, typename ToJson, typename FromJson>
void check(const QByteArray& reply, Parse parse, ToJson toJson, FromJson fromJson)
{
    List list;
    const InfoReplyStatus status = parse(reply, list);
    if (status != InfoReplyStatus::Parsed) {
        fuzzCheck(list.isEmpty(), "a reply not taken whole still gave entries");
        return;
    }
    fuzzCheck(fromJson(toJson(list)) == list, "a list does not survive the cache's form");
}

void parse(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return;
    // The selector byte is cut off before parsing. A one-byte input therefore tests an empty
    // reply.
    const QByteArray reply(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    switch (data[0] % 3) {
    case 0:
        check<QList<PhotoshopFontFamily>>(reply, parseFontsReply, fontsToJson, fontsFromJson);
        break;
    case 1:
        check<QList<PhotoshopActionSet>>(reply, parseActionSetsReply, actionSetsToJson, actionSetsFromJson);
        break;
    default:
        check<QStringList>(reply, parseNamesReply, namesToJson, namesFromJson);
    }
}

// Copies the value's four bytes as they lie in memory, so the seeds use the byte order of the
// machine that builds them.
void appendInt32(std::string& bytes, std::int32_t value)
{
    bytes.append(reinterpret_cast<const char*>(&value), 4);
}

// The length counts UTF-16 units, not bytes or characters: "Arial" is written as 5 followed by 10
// bytes.
void appendText(std::string& bytes, const std::u16string& text)
{
    appendInt32(bytes, static_cast<std::int32_t>(text.size()));
    bytes.append(reinterpret_cast<const char*>(text.data()), text.size() * 2);
}

// Each seed is a selector byte, a zero, a count and then the entries; the selectors 0, 1 and 2
// must match the cases in parse().
std::vector<std::string> replies()
{
    // Built by count because a "\0" literal would give an empty string and lose the selector.
    std::string fonts(1, '\0');
    appendInt32(fonts, 0);
    appendInt32(fonts, 1);
    appendText(fonts, u"Arial");
    // Two styles follow, each as a pair of texts, so the loop below writes four texts for a count
    // of 2.
    appendInt32(fonts, 2);
    for (const char16_t* text : {u"Regular", u"ArialMT", u"Bold", u"Arial-BoldMT"})
        appendText(fonts, text);
    std::string sets(1, '\1');
    appendInt32(sets, 0);
    appendInt32(sets, 1);
    appendText(sets, u"Default Actions");
    appendInt32(sets, 2);
    appendText(sets, u"Vignette");
    appendText(sets, u"Frame");
    std::string names(1, '\2');
    appendInt32(names, 0);
    appendInt32(names, 2);
    appendText(names, u"Cone");
    // The last character is a surrogate pair, so this text has a length of 7 units though it shows
    // 6 characters. It checks that the pair survives the conversion to JSON and back.
    appendText(names, u"Ring \xd83d\xde00");
    return {fonts, sets, names};
}

} // namespace

BW_FUZZ_TARGET("photoshop_info_reply", parse, replies);

} // namespace photoshopInfoReplyFuzz
