#include "plugin/link/EditorServiceRequests.h"

#include <iostream>
#include <stdexcept>

#include "plugin/link/EditorReplyReader.h"
#include "plugin/link/EditorRequestWriter.h"

std::u16string librariesFolder;
std::vector<std::u16string> libraryFileNames;

namespace {

enum ServiceCode : std::int32_t
{
    kLibraries = 256,
    kWriteOutput = 258,
    kClipboardHasFileList = 259,
    kClipboardFileList = 260,
    kClipboardFileName = 261,
    kClipboardFileCount = 262,
    kClipboardHasImage = 263,
    kClipboardImageWidth = 264,
    kClipboardImageHeight = 265,
    kChangeCase = 522,
    kIndexOf = 523,
    kStartsEndsWith = 524,
    kCompare = 525,
    kExtractNumber = 526,
    kReplace = 528,
    kTrim = 529,
    kCreatePath = 768,
    kPathExists = 769,
    kFileExists = 770,
    kMaskToPattern = 771,
    kMatchPattern = 772,
    kFileDelete = 773,
    kFileCopy = 774,
    kFileRename = 775,
    kUniqueFileName = 776,
    kFileInfo = 777,
    kFolderFromPath = 778,
    kFolderCount = 779,
    kRemoveLastFolders = 780,
    kReplaceFileName = 781,
    kReplaceFileExtension = 782,
};

constexpr std::size_t kInt32Size = 4;
constexpr std::size_t kInt64Size = 8;
const std::u16string kDefaultExtension = u"tmp";

std::optional<ByteArray> ask(const EditorRequestWriter& request)
{
    return exchangeWithEditor(request.bytes());
}

// The clipboard requests report a ZeroMQ failure on the error stream and
// raise it as a standard exception.
std::optional<ByteArray> askClipboard(const EditorRequestWriter& request)
{
    try {
        return ask(request);
    } catch (const zmq::error_t& error) {
        std::cerr << "ZeroMQ error: " << error.what() << " (errno: " << error.num() << ")" << std::endl;
        throw std::runtime_error(std::string("ZeroMQ error: ") + error.what());
    }
}

// The reply forms shared by many requests: a value when the reply has the
// bytes it needs, else the default.
bool int32Flag(const std::optional<ByteArray>& reply)
{
    return reply && reply->size() >= kInt32Size && EditorReplyReader(*reply).int32() != 0;
}

std::int32_t int32Value(const std::optional<ByteArray>& reply, std::int32_t fallback)
{
    return reply && reply->size() >= kInt32Size ? EditorReplyReader(*reply).int32() : fallback;
}

bool byteFlag(const std::optional<ByteArray>& reply)
{
    return reply && !reply->empty() && EditorReplyReader(*reply).boolean();
}

// A text reply read whenever an answer came (a short one raises).
std::u16string anyAnswerText(const std::optional<ByteArray>& reply)
{
    return reply ? EditorReplyReader(*reply).text() : std::u16string();
}

// A text reply read only from at least 4 bytes.
std::u16string textOfFourBytes(const std::optional<ByteArray>& reply)
{
    return reply && reply->size() >= kInt32Size ? EditorReplyReader(*reply).text() : std::u16string();
}

} // namespace

bool requestEditorLibraries()
{
    const std::optional<ByteArray> reply = ask(EditorRequestWriter(kLibraries));
    if (!reply || reply->size() < kInt32Size)
        return false;
    EditorReplyReader reader(*reply);
    librariesFolder = reader.text();
    const std::uint16_t count = reader.uint16();
    for (std::uint16_t i = 0; i < count; ++i)
        libraryFileNames.push_back(reader.text());
    return true;
}

bool requestEditorWriteOutput(const std::u16string& message, bool writeTime)
{
    return int32Flag(ask(EditorRequestWriter(kWriteOutput).text(message).boolean(writeTime)));
}

bool requestEditorClipboardHasFileList()
{
    return int32Flag(askClipboard(EditorRequestWriter(kClipboardHasFileList)));
}

std::vector<std::u16string> requestEditorClipboardFileList(const std::u16string& mask)
{
    constexpr std::size_t kShortestList = 3;
    const std::optional<ByteArray> reply = askClipboard(EditorRequestWriter(kClipboardFileList).text(mask));
    std::vector<std::u16string> paths;
    if (!reply || reply->size() < kShortestList)
        return paths;
    EditorReplyReader reader(*reply);
    const std::uint16_t count = reader.uint16();
    for (std::uint16_t i = 0; i < count; ++i) {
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

std::u16string requestEditorClipboardFileName(std::int32_t index)
{
    return textOfFourBytes(askClipboard(EditorRequestWriter(kClipboardFileName).int32(index)));
}

std::int32_t requestEditorClipboardFileCount()
{
    return int32Value(askClipboard(EditorRequestWriter(kClipboardFileCount)), -1);
}

bool requestEditorClipboardHasImage()
{
    return int32Flag(askClipboard(EditorRequestWriter(kClipboardHasImage)));
}

std::int32_t requestEditorClipboardImageWidth()
{
    return int32Value(askClipboard(EditorRequestWriter(kClipboardImageWidth)), -1);
}

std::int32_t requestEditorClipboardImageHeight()
{
    return int32Value(askClipboard(EditorRequestWriter(kClipboardImageHeight)), -1);
}

bool requestEditorCharClass(std::int32_t codePoint, std::int32_t code)
{
    return int32Flag(ask(EditorRequestWriter(code).int32(codePoint)));
}

std::u16string requestEditorChangeCase(const std::u16string& text, bool toUpper)
{
    return anyAnswerText(ask(EditorRequestWriter(kChangeCase).boolean(toUpper).text(text)));
}

std::int64_t requestEditorIndexOf(const std::u16string& text, const std::u16string& substring,
                                  std::int64_t from, bool caseSensitive, bool backward)
{
    const std::optional<ByteArray> reply = ask(EditorRequestWriter(kIndexOf)
                                                   .text(text)
                                                   .text(substring)
                                                   .int64(from)
                                                   .boolean(caseSensitive)
                                                   .boolean(backward));
    return reply && reply->size() >= kInt64Size ? EditorReplyReader(*reply).int64() : -1;
}

bool requestEditorStartsEndsWith(const std::u16string& text, const std::u16string& substring,
                                 bool caseSensitive, bool startsWith)
{
    return int32Flag(ask(EditorRequestWriter(kStartsEndsWith)
                             .text(text)
                             .text(substring)
                             .boolean(caseSensitive)
                             .boolean(startsWith)));
}

bool requestEditorCompare(const std::u16string& a, const std::u16string& b, bool caseSensitive)
{
    return int32Flag(ask(EditorRequestWriter(kCompare).text(a).text(b).boolean(caseSensitive)));
}

bool requestEditorExtractNumber(const std::u16string& text, std::int32_t shift, bool backward, bool& found,
                                std::int32_t& number, std::int32_t& start, std::int32_t& end)
{
    constexpr std::size_t kShortestAnswer = 2;
    const std::optional<ByteArray> reply =
        ask(EditorRequestWriter(kExtractNumber).text(text).int32(shift).boolean(backward));
    if (!reply || reply->size() < kShortestAnswer)
        return false;
    EditorReplyReader reader(*reply);
    const bool replyFound = reader.boolean();
    const std::int32_t replyNumber = reader.int32();
    const std::int32_t replyStart = reader.int32();
    const std::int32_t replyEnd = reader.int32();
    found = replyFound;
    number = replyNumber;
    start = replyStart;
    end = replyEnd;
    return true;
}

bool requestEditorReplace(std::u16string& text, const std::u16string& before, const std::u16string& after,
                          bool caseSensitive)
{
    const std::optional<ByteArray> reply =
        ask(EditorRequestWriter(kReplace).text(text).text(before).text(after).boolean(caseSensitive));
    if (!reply)
        return false;
    text = EditorReplyReader(*reply).text();
    return true;
}

bool requestEditorTrim(std::u16string& text, std::int32_t position)
{
    const std::optional<ByteArray> reply = ask(EditorRequestWriter(kTrim).text(text).int32(position));
    if (!reply)
        return false;
    text = EditorReplyReader(*reply).text();
    return true;
}

bool requestEditorCreatePath(const std::u16string& path)
{
    const std::optional<ByteArray> reply = ask(EditorRequestWriter(kCreatePath).text(path));
    return reply && reply->size() >= kInt32Size;
}

bool requestEditorPathExists(const std::u16string& path)
{
    return byteFlag(ask(EditorRequestWriter(kPathExists).text(path)));
}

bool requestEditorFileExists(const std::u16string& path)
{
    return byteFlag(ask(EditorRequestWriter(kFileExists).text(path)));
}

std::u16string requestEditorMaskToPattern(const std::u16string& masks)
{
    return anyAnswerText(ask(EditorRequestWriter(kMaskToPattern).text(masks)));
}

bool requestEditorMatchPattern(const std::u16string& pattern, const std::u16string& fileName)
{
    return byteFlag(ask(EditorRequestWriter(kMatchPattern).text(pattern).text(fileName)));
}

bool requestEditorFileDelete(const std::u16string& path, bool toTrash, std::u16string& nameInTrash)
{
    const std::optional<ByteArray> reply = ask(EditorRequestWriter(kFileDelete).text(path).boolean(toTrash));
    if (!reply)
        return false;
    EditorReplyReader reader(*reply);
    const bool ok = reader.boolean();
    nameInTrash = reader.text();
    return ok;
}

bool requestEditorFileCopy(const std::u16string& source, const std::u16string& destination, bool overwrite)
{
    return byteFlag(ask(EditorRequestWriter(kFileCopy).text(source).text(destination).boolean(overwrite)));
}

bool requestEditorFileRename(const std::u16string& source, const std::u16string& destination, bool overwrite)
{
    return byteFlag(ask(EditorRequestWriter(kFileRename).text(source).text(destination).boolean(overwrite)));
}

std::u16string requestEditorUniqueFileName(const std::u16string& path,
                                           const std::optional<std::u16string>& extension)
{
    const std::u16string sent = extension && !extension->empty() ? *extension : kDefaultExtension;
    return textOfFourBytes(ask(EditorRequestWriter(kUniqueFileName).text(path).text(sent)));
}

std::u16string requestEditorFileInfo(const std::u16string& path, std::int32_t kind)
{
    return textOfFourBytes(ask(EditorRequestWriter(kFileInfo).text(path).int32(kind)));
}

std::u16string requestEditorFolderFromPath(const std::u16string& path, std::int32_t index)
{
    return textOfFourBytes(ask(EditorRequestWriter(kFolderFromPath).text(path).int32(index)));
}

std::int32_t requestEditorFolderCount(const std::u16string& path)
{
    return int32Value(ask(EditorRequestWriter(kFolderCount).text(path)), -1);
}

std::u16string requestEditorRemoveLastFolders(const std::u16string& path, std::int32_t count)
{
    return textOfFourBytes(ask(EditorRequestWriter(kRemoveLastFolders).text(path).int32(count)));
}

std::u16string requestEditorReplaceFileName(const std::u16string& path, const std::u16string& newName)
{
    return textOfFourBytes(ask(EditorRequestWriter(kReplaceFileName).text(path).text(newName)));
}

std::u16string requestEditorReplaceFileExtension(const std::u16string& path,
                                                 const std::u16string& newExtension)
{
    return textOfFourBytes(ask(EditorRequestWriter(kReplaceFileExtension).text(path).text(newExtension)));
}
