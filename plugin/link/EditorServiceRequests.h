#pragma once
// The services the plug-in asks of the running editor, one request and reply
// each over the editor link. Every operation holds the editor-link mutex for
// its whole exchange. Without an answer within the time-out, or with a reply
// too short for its form, each gives its stated default; a malformed reply
// text raises std::runtime_error ("Error reading string" or "Not enough data
// to read arithmetic type").
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The libraries folder and file names of the last answered request 256.
extern std::u16string librariesFolder;
extern std::vector<std::u16string> libraryFileNames;

bool requestEditorLibraries();
bool requestEditorWriteOutput(const std::u16string& message, bool writeTime);
// The same line with another non-zero write-time byte, which tells the editor
// what kind of line of the run's report it is (the time is shown).
bool requestEditorWriteReport(const std::u16string& message, std::uint8_t kind);

// Clipboard requests turn a ZeroMQ failure into std::runtime_error
// ("ZeroMQ error: " and its text) after writing it to the error stream.
bool requestEditorClipboardHasFileList();
std::vector<std::u16string> requestEditorClipboardFileList(const std::u16string& mask);
std::u16string requestEditorClipboardFileName(std::int32_t index);
std::int32_t requestEditorClipboardFileCount();
bool requestEditorClipboardHasImage();
std::int32_t requestEditorClipboardImageWidth();
std::int32_t requestEditorClipboardImageHeight();

// code: 513 digit, 514 letter, 515 lower case, 516 upper case, 517 white
// space, 518 punctuation, 519 symbol, 520 mark, 521 printable.
bool requestEditorCharClass(std::int32_t codePoint, std::int32_t code);
std::u16string requestEditorChangeCase(const std::u16string& text, bool toUpper);
std::int64_t requestEditorIndexOf(const std::u16string& text, const std::u16string& substring,
                                  std::int64_t from, bool caseSensitive, bool backward);
bool requestEditorStartsEndsWith(const std::u16string& text, const std::u16string& substring,
                                 bool caseSensitive, bool startsWith);
bool requestEditorCompare(const std::u16string& a, const std::u16string& b, bool caseSensitive);
bool requestEditorExtractNumber(const std::u16string& text, std::int32_t shift, bool backward, bool& found,
                                std::int32_t& number, std::int32_t& start, std::int32_t& end);
bool requestEditorReplace(std::u16string& text, const std::u16string& before, const std::u16string& after,
                          bool caseSensitive);
bool requestEditorTrim(std::u16string& text, std::int32_t position);

// The editor answers int32 1 when the folder exists afterwards, 0 when it
// could not be made: the Create Path node stops the run on 0.
bool requestEditorCreatePath(const std::u16string& path);
bool requestEditorPathExists(const std::u16string& path);
bool requestEditorFileExists(const std::u16string& path);
std::u16string requestEditorMaskToPattern(const std::u16string& masks);
bool requestEditorMatchPattern(const std::u16string& pattern, const std::u16string& fileName);
bool requestEditorFileDelete(const std::u16string& path, bool toTrash, std::u16string& nameInTrash);
bool requestEditorFileCopy(const std::u16string& source, const std::u16string& destination, bool overwrite);
bool requestEditorFileRename(const std::u16string& source, const std::u16string& destination, bool overwrite);
// An absent or empty extension is sent as "tmp".
std::u16string requestEditorUniqueFileName(const std::u16string& path,
                                           const std::optional<std::u16string>& extension = std::nullopt);
// The same request; nothing when no editor answered (an answer may still be
// the empty text).
std::optional<std::u16string> requestEditorUniqueFileNameAnswer(
    const std::u16string& path, const std::optional<std::u16string>& extension = std::nullopt);
std::u16string requestEditorFileInfo(const std::u16string& path, std::int32_t kind);
std::u16string requestEditorFolderFromPath(const std::u16string& path, std::int32_t index);
std::int32_t requestEditorFolderCount(const std::u16string& path);
std::u16string requestEditorRemoveLastFolders(const std::u16string& path, std::int32_t count);
std::u16string requestEditorReplaceFileName(const std::u16string& path, const std::u16string& newName);
std::u16string requestEditorReplaceFileExtension(const std::u16string& path,
                                                 const std::u16string& newExtension);
