// The editor's replies to the plug-in's service requests (the first byte
// picks the reply form, the rest is the reply; a first byte with its high bit
// set stands for no answer). A reply is read or refused with one of the
// reader's two errors; no read takes more than the reply holds, and a reply
// too short for its form gives the form's default.
#include <cstring>
#include <stdexcept>

#include "plugin/link/EditorServiceReplies.h"
#include "tests/fuzz/FuzzTarget.h"

namespace pluginServiceReplyFuzz {

namespace {

constexpr std::size_t kUnitSize = 2;
constexpr std::size_t kCountSize = 4;

// A text read from a reply of this size cannot hold more units than the
// reply has after one count.
void checkText(const std::u16string& text, std::size_t size)
{
    fuzzCheck(text.empty() || (size >= kCountSize && text.size() <= (size - kCountSize) / kUnitSize),
              "a text holds more units than the reply");
}

void readForm(unsigned form, const EditorReply& reply)
{
    const std::size_t size = reply ? reply->size() : 0;
    switch (form) {
    case 0: {
        const bool flag = int32FlagReply(reply);
        fuzzCheck(size >= 4 || !flag, "a short reply gave true");
        break;
    }
    case 1: {
        const std::int32_t value = int32Reply(reply, -7);
        fuzzCheck(size >= 4 || value == -7, "a short reply gave a number");
        break;
    }
    case 2: {
        const std::int64_t value = int64Reply(reply, -7);
        fuzzCheck(size >= 8 || value == -7, "a short reply gave a number");
        break;
    }
    case 3:
        fuzzCheck(size >= 1 || !byteFlagReply(reply), "an empty reply gave true");
        break;
    case 4:
        checkText(textReply(reply), size);
        break;
    case 5: {
        const std::u16string text = textReplyOfFourBytes(reply);
        checkText(text, size);
        break;
    }
    case 6: {
        const std::optional<std::u16string> text = answeredTextReply(reply);
        fuzzCheck(text.has_value() == reply.has_value(), "a text without an answer");
        if (text)
            checkText(*text, size);
        break;
    }
    case 7: {
        std::u16string folder = u"kept";
        std::vector<std::u16string> names;
        const bool read = librariesReply(reply, folder, names);
        fuzzCheck(read || (folder == u"kept" && names.empty()), "a refused list stored something");
        // Each name costs at least its count.
        fuzzCheck(names.size() * kCountSize <= size, "more names than the reply holds");
        break;
    }
    case 8: {
        const std::vector<std::u16string> paths = clipboardFileListReply(reply);
        fuzzCheck(paths.size() * kCountSize <= size, "more paths than the reply holds");
        for (const std::u16string& path : paths)
            checkText(path, size);
        break;
    }
    case 9: {
        const std::optional<ExtractedNumberReply> number = extractNumberReply(reply);
        fuzzCheck(!number || size >= 13, "a number read from a reply without its 13 bytes");
        break;
    }
    default: {
        const std::optional<FileDeleteReply> deleted = fileDeleteReply(reply);
        fuzzCheck(deleted.has_value() == reply.has_value(), "a result without an answer");
        if (deleted)
            checkText(deleted->nameInTrash, size);
    }
    }
}

void read(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return;
    EditorReply reply;
    if ((data[0] & 0x80) == 0)
        reply = ByteArray(data + 1, data + size);
    try {
        readForm((data[0] & 0x7f) % 11, reply);
    } catch (const std::runtime_error& error) {
        fuzzCheck(std::strcmp(error.what(), "Error reading string") == 0 ||
                      std::strcmp(error.what(), "Not enough data to read arithmetic type") == 0,
                  "a reply refused with another error");
    }
}

void appendInt32(std::string& bytes, std::int32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes += static_cast<char>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xff);
}

void appendText(std::string& bytes, const std::u16string& text)
{
    appendInt32(bytes, static_cast<std::int32_t>(text.size()));
    for (const char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xff);
        bytes += static_cast<char>(unit >> 8);
    }
}

// Replies as the editor's command server writes them, one per form.
std::vector<std::string> replies()
{
    std::vector<std::string> seeds;
    const auto seed = [&seeds](unsigned form, const std::string& reply) {
        seeds.push_back(std::string(1, static_cast<char>(form)) + reply);
    };
    std::string one;
    appendInt32(one, 1);
    seed(0, one);
    seed(1, one);
    seed(2, std::string("\x05\0\0\0\0\0\0\0", 8));
    seed(3, "\x01");
    std::string text;
    appendText(text, u"Über \xd83d\xde00");
    seed(4, text);
    seed(5, text);
    seed(6, text);
    std::string libraries;
    appendText(libraries, u"/cfg/Libraries/");
    libraries += std::string("\x02\0", 2);
    appendText(libraries, u"one.bnl");
    appendText(libraries, u"two.bnl");
    seed(7, libraries);
    std::string files("\x02\0", 2);
    appendText(files, u"/tmp/a.png");
    appendText(files, u"/tmp/b.png");
    seed(8, files);
    std::string number("\x01", 1);
    appendInt32(number, 12);
    appendInt32(number, 2);
    appendInt32(number, 4);
    seed(9, number);
    std::string deleted("\x01", 1);
    appendText(deleted, u"/trash/a.png");
    seed(10, deleted);
    seeds.push_back(std::string(1, '\x80'));
    return seeds;
}

} // namespace

BW_FUZZ_TARGET("plugin_service_reply", read, replies);

} // namespace pluginServiceReplyFuzz
