/*
 * Turns the optional bytes of an exchange into typed results. Each function first checks that
 * there is an answer, and for most forms that it has a minimum length, then reads the fields in
 * wire order through an EditorReplyReader. The length check only chooses between the default and
 * reading: a longer form can pass it and still run short inside the reader, which raises.
 */
#include "plugin/link/EditorServiceReplies.h"

#include <stdexcept>

#include "plugin/link/EditorReplyReader.h"

namespace {
constexpr std::size_t kInt32Size = 4;
constexpr std::size_t kInt64Size = 8;
// One byte more than the uint16 count, so a reply holding only a count gives an empty list without
// being read.
constexpr std::size_t kShortestFileList = 3;
constexpr std::size_t kShortestExtractedNumber = 2;
} // namespace

bool int32FlagReply(const EditorReply& reply)
{
    // The order of the tests matters: a missing or short reply stops the chain before the reader
    // is built, giving false and not an exception.
    return reply && reply->size() >= kInt32Size && EditorReplyReader(*reply).int32() != 0;
}

std::int32_t int32Reply(const EditorReply& reply, std::int32_t fallback)
{
    return reply && reply->size() >= kInt32Size ? EditorReplyReader(*reply).int32() : fallback;
}

std::int64_t int64Reply(const EditorReply& reply, std::int64_t fallback)
{
    return reply && reply->size() >= kInt64Size ? EditorReplyReader(*reply).int64() : fallback;
}

bool byteFlagReply(const EditorReply& reply)
{
    return reply && !reply->empty() && EditorReplyReader(*reply).boolean();
}

std::u16string textReply(const EditorReply& reply)
{
    return reply ? EditorReplyReader(*reply).text() : std::u16string();
}

std::u16string textReplyOfFourBytes(const EditorReply& reply)
{
    // Unlike textReply, an answer of 1 to 3 bytes gives the empty text here and does not raise.
    return reply && reply->size() >= kInt32Size ? EditorReplyReader(*reply).text() : std::u16string();
}

std::optional<std::u16string> answeredTextReply(const EditorReply& reply)
{
    if (!reply)
        return std::nullopt;
    // An answered empty text is returned as a value, so callers can tell it from silence.
    return EditorReplyReader(*reply).text();
}

bool librariesReply(const EditorReply& reply, std::u16string& folder, std::vector<std::u16string>& names)
{
    if (!reply || reply->size() < kInt32Size)
        return false;
    EditorReplyReader reader(*reply);
    folder = reader.text();
    const std::uint16_t count = reader.uint16();
    for (std::uint16_t i = 0; i < count; ++i)
        names.push_back(reader.text());
    return true;
}

std::vector<std::u16string> clipboardFileListReply(const EditorReply& reply)
{
    std::vector<std::u16string> paths;
    if (!reply || reply->size() < kShortestFileList)
        return paths;
    EditorReplyReader reader(*reply);
    const std::uint16_t count = reader.uint16();
    for (std::uint16_t i = 0; i < count; ++i) {
        // This test stands outside the try because the handler below would swallow the exception.
        // With 3 bytes left the call raises; with a count of 5 units followed by only 2 bytes, the
        // list ends and keeps the paths read so far.
        if (reader.remaining() < kInt32Size)
            throw std::runtime_error("Not enough data to read arithmetic type");
        try {
            paths.push_back(reader.text());
        } catch (const std::runtime_error&) {
            // A path whose units are cut off ends the list.
            break;
        }
    }
    return paths;
}

std::optional<ExtractedNumberReply> extractNumberReply(const EditorReply& reply)
{
    if (!reply || reply->size() < kShortestExtractedNumber)
        return std::nullopt;
    // The whole form takes 13 bytes (1 + 3 * 4), so a reply of 2 to 12 bytes gets this far and
    // raises in the reader.
    EditorReplyReader reader(*reply);
    ExtractedNumberReply read;
    read.found = reader.boolean();
    read.number = reader.int32();
    read.start = reader.int32();
    read.end = reader.int32();
    return read;
}

std::optional<FileDeleteReply> fileDeleteReply(const EditorReply& reply)
{
    if (!reply)
        return std::nullopt;
    EditorReplyReader reader(*reply);
    FileDeleteReply read;
    read.deleted = reader.boolean();
    read.nameInTrash = reader.text();
    return read;
}
