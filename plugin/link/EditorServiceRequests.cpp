/*
 * Carries out the editor's services as blocking calls. Each request is built by an
 * EditorRequestWriter, sent through ask() or askClipboard(), and its reply is decoded by the
 * matching function of EditorServiceReplies, which also supplies the default. A new service
 * therefore needs a code, a field order and a reply form that all agree with the editor. Functions
 * with output parameters assign them only after an answer has been decoded. Apart from the two
 * library globals, nothing is kept here between calls.
 */
#include "plugin/link/EditorServiceRequests.h"

#include <iostream>
#include <stdexcept>

#include "plugin/link/EditorRequestWriter.h"
#include "plugin/link/EditorServiceReplies.h"

// Both globals are filled in place by requestEditorLibraries; an unanswered request leaves them as
// they were.
std::u16string librariesFolder;
std::vector<std::u16string> libraryFileNames;

namespace {

// These are wire values, sent as the first int32 of a request, so they cannot be renumbered on
// this side alone. The character class codes 513 to 521 are not listed because the caller of
// requestEditorCharClass passes them in.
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

const std::u16string kDefaultExtension = u"tmp";

// Adds no error handling: a ZeroMQ failure leaves as zmq::error_t, which is a std::exception but
// not a std::runtime_error. A handler for std::runtime_error thus sees the failures of
// askClipboard() but not those of this function.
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
        // The error number goes only to the stream; the exception raised next carries just the
        // text.
        std::cerr << "ZeroMQ error: " << error.what() << " (errno: " << error.num() << ")" << std::endl;
        throw std::runtime_error(std::string("ZeroMQ error: ") + error.what());
    }
}

} // namespace

bool requestEditorLibraries()
{
    return librariesReply(ask(EditorRequestWriter(kLibraries)), librariesFolder, libraryFileNames);
}

bool requestEditorWriteOutput(const std::u16string& message, bool writeTime)
{
    // The write-time flag travels in the same byte as the report kind, so the plain line is simply
    // kind 1 or 0.
    return requestEditorWriteReport(message, writeTime ? 1 : 0);
}

bool requestEditorWriteReport(const std::u16string& message, std::uint8_t kind)
{
    // Written with byte() because boolean() would fold every non-zero kind into 1, and the editor
    // could no longer tell the kinds apart.
    return int32FlagReply(ask(EditorRequestWriter(kWriteOutput).text(message).byte(kind)));
}

bool requestEditorClipboardHasFileList()
{
    return int32FlagReply(askClipboard(EditorRequestWriter(kClipboardHasFileList)));
}

std::vector<std::u16string> requestEditorClipboardFileList(const std::u16string& mask)
{
    return clipboardFileListReply(askClipboard(EditorRequestWriter(kClipboardFileList).text(mask)));
}

std::u16string requestEditorClipboardFileName(std::int32_t index)
{
    return textReplyOfFourBytes(askClipboard(EditorRequestWriter(kClipboardFileName).int32(index)));
}

std::int32_t requestEditorClipboardFileCount()
{
    // The fallback of -1 lets a caller tell a missing or short reply from an answered 0.
    return int32Reply(askClipboard(EditorRequestWriter(kClipboardFileCount)), -1);
}

bool requestEditorClipboardHasImage()
{
    return int32FlagReply(askClipboard(EditorRequestWriter(kClipboardHasImage)));
}

std::int32_t requestEditorClipboardImageWidth()
{
    return int32Reply(askClipboard(EditorRequestWriter(kClipboardImageWidth)), -1);
}

std::int32_t requestEditorClipboardImageHeight()
{
    return int32Reply(askClipboard(EditorRequestWriter(kClipboardImageHeight)), -1);
}

bool requestEditorCharClass(std::int32_t codePoint, std::int32_t code)
{
    // The class code itself is the request code and is sent unchecked, so the caller must keep it
    // within 513 to 521; another value would ask for a different service.
    return int32FlagReply(ask(EditorRequestWriter(code).int32(codePoint)));
}

std::u16string requestEditorChangeCase(const std::u16string& text, bool toUpper)
{
    // Here the flag goes ahead of the text, whereas the other text requests put their flags and
    // numbers last. Swapping the two would shift every byte the editor reads after the code.
    return textReply(ask(EditorRequestWriter(kChangeCase).boolean(toUpper).text(text)));
}

std::int64_t requestEditorIndexOf(const std::u16string& text, const std::u16string& substring,
                                  std::int64_t from, bool caseSensitive, bool backward)
{
    // The position comes back as an int64, so a reply of 4 bytes counts as too short and gives -1,
    // just like no answer.
    return int64Reply(ask(EditorRequestWriter(kIndexOf)
                              .text(text)
                              .text(substring)
                              .int64(from)
                              .boolean(caseSensitive)
                              .boolean(backward)),
                      -1);
}

bool requestEditorStartsEndsWith(const std::u16string& text, const std::u16string& substring,
                                 bool caseSensitive, bool startsWith)
{
    // One code serves both tests; the last flag picks the end of the text to look at.
    return int32FlagReply(ask(EditorRequestWriter(kStartsEndsWith)
                             .text(text)
                             .text(substring)
                             .boolean(caseSensitive)
                             .boolean(startsWith)));
}

bool requestEditorCompare(const std::u16string& a, const std::u16string& b, bool caseSensitive)
{
    // False can mean that the texts differ or that no usable reply came; the result alone does not
    // tell which.
    return int32FlagReply(ask(EditorRequestWriter(kCompare).text(a).text(b).boolean(caseSensitive)));
}

bool requestEditorExtractNumber(const std::u16string& text, std::int32_t shift, bool backward, bool& found,
                                std::int32_t& number, std::int32_t& start, std::int32_t& end)
{
    // The reply is decoded completely before an output is touched, so on false or on an exception
    // the caller's four variables keep their values. The return value says that the editor
    // answered; whether a number was found is in found.
    const std::optional<ExtractedNumberReply> reply =
        extractNumberReply(ask(EditorRequestWriter(kExtractNumber).text(text).int32(shift).boolean(backward)));
    if (!reply)
        return false;
    found = reply->found;
    number = reply->number;
    start = reply->start;
    end = reply->end;
    return true;
}

bool requestEditorReplace(std::u16string& text, const std::u16string& before, const std::u16string& after,
                          bool caseSensitive)
{
    // The text is both input and output. It is overwritten only by an answer, including an empty
    // one; without an answer it stays as sent and the result is false.
    const std::optional<std::u16string> replaced =
        answeredTextReply(ask(EditorRequestWriter(kReplace).text(text).text(before).text(after).boolean(caseSensitive)));
    if (!replaced)
        return false;
    text = *replaced;
    return true;
}

bool requestEditorTrim(std::u16string& text, std::int32_t position)
{
    // The optional separates a text trimmed down to nothing, which is stored, from silence, which
    // leaves the text unchanged.
    const std::optional<std::u16string> trimmed = answeredTextReply(ask(EditorRequestWriter(kTrim).text(text).int32(position)));
    if (!trimmed)
        return false;
    text = *trimmed;
    return true;
}

bool requestEditorCreatePath(const std::u16string& path)
{
    // This answer is an int32, while the exists, copy and rename requests answer with one byte.
    // Reading it with byteFlagReply would look at the lowest byte only.
    return int32FlagReply(ask(EditorRequestWriter(kCreatePath).text(path)));
}

bool requestEditorPathExists(const std::u16string& path)
{
    return byteFlagReply(ask(EditorRequestWriter(kPathExists).text(path)));
}

bool requestEditorFileExists(const std::u16string& path)
{
    return byteFlagReply(ask(EditorRequestWriter(kFileExists).text(path)));
}

std::u16string requestEditorMaskToPattern(const std::u16string& masks)
{
    // An answer of 1 to 3 bytes raises here, whereas the path requests further down read it as the
    // empty text.
    return textReply(ask(EditorRequestWriter(kMaskToPattern).text(masks)));
}

bool requestEditorMatchPattern(const std::u16string& pattern, const std::u16string& fileName)
{
    return byteFlagReply(ask(EditorRequestWriter(kMatchPattern).text(pattern).text(fileName)));
}

bool requestEditorFileDelete(const std::u16string& path, bool toTrash, std::u16string& nameInTrash)
{
    const std::optional<FileDeleteReply> reply =
        fileDeleteReply(ask(EditorRequestWriter(kFileDelete).text(path).boolean(toTrash)));
    if (!reply)
        return false;
    // Stored for every decoded answer, also when the editor reports that the file was not deleted.
    // Only silence leaves the caller's value alone, and the false returned covers both cases.
    nameInTrash = reply->nameInTrash;
    return reply->deleted;
}

bool requestEditorFileCopy(const std::u16string& source, const std::u16string& destination, bool overwrite)
{
    return byteFlagReply(ask(EditorRequestWriter(kFileCopy).text(source).text(destination).boolean(overwrite)));
}

bool requestEditorFileRename(const std::u16string& source, const std::u16string& destination, bool overwrite)
{
    return byteFlagReply(ask(EditorRequestWriter(kFileRename).text(source).text(destination).boolean(overwrite)));
}

std::u16string requestEditorUniqueFileName(const std::u16string& path,
                                           const std::optional<std::u16string>& extension)
{
    // Folds silence and an answered empty text into one result; a caller that must tell them apart
    // uses the Answer form.
    return requestEditorUniqueFileNameAnswer(path, extension).value_or(std::u16string());
}

std::optional<std::u16string> requestEditorUniqueFileNameAnswer(const std::u16string& path,
                                                                const std::optional<std::u16string>& extension)
{
    // The extension field is never sent empty: a missing or empty extension goes out as 10 bytes,
    // a count of 3 and three 2-byte units.
    const std::u16string sent = extension && !extension->empty() ? *extension : kDefaultExtension;
    const std::optional<ByteArray> reply = ask(EditorRequestWriter(kUniqueFileName).text(path).text(sent));
    // Silence has to be tested before decoding, since textReplyOfFourBytes gives the empty text
    // for it too. A reply of 1 to 3 bytes still counts as an answer, with an empty name.
    if (!reply)
        return std::nullopt;
    return textReplyOfFourBytes(reply);
}

std::u16string requestEditorFileInfo(const std::u16string& path, std::int32_t kind)
{
    return textReplyOfFourBytes(ask(EditorRequestWriter(kFileInfo).text(path).int32(kind)));
}

std::u16string requestEditorFolderFromPath(const std::u16string& path, std::int32_t index)
{
    return textReplyOfFourBytes(ask(EditorRequestWriter(kFolderFromPath).text(path).int32(index)));
}

std::int32_t requestEditorFolderCount(const std::u16string& path)
{
    return int32Reply(ask(EditorRequestWriter(kFolderCount).text(path)), -1);
}

std::u16string requestEditorRemoveLastFolders(const std::u16string& path, std::int32_t count)
{
    return textReplyOfFourBytes(ask(EditorRequestWriter(kRemoveLastFolders).text(path).int32(count)));
}

std::u16string requestEditorReplaceFileName(const std::u16string& path, const std::u16string& newName)
{
    return textReplyOfFourBytes(ask(EditorRequestWriter(kReplaceFileName).text(path).text(newName)));
}

std::u16string requestEditorReplaceFileExtension(const std::u16string& path,
                                                 const std::u16string& newExtension)
{
    // Both texts carry their own count, so no separator is needed: path "a.b" with extension "c"
    // makes 4 + (4 + 6) + (4 + 2) = 20 bytes.
    return textReplyOfFourBytes(ask(EditorRequestWriter(kReplaceFileExtension).text(path).text(newExtension)));
}
