#include "plugin/link/EditorValueServices.h"

#include <memory>

#include "plugin/link/EditorServiceRequests.h"

namespace {
// 513 to 521 in the order of UnicodeClass.
constexpr std::int32_t kFirstCharacterClass = 513;
} // namespace

bool EditorTextService::hasClass(std::int32_t codePoint, UnicodeClass unicodeClass)
{
    return requestEditorCharClass(codePoint, kFirstCharacterClass + static_cast<std::int32_t>(unicodeClass));
}

std::u16string EditorTextService::changeCase(const std::u16string& text, bool toUpper)
{
    return requestEditorChangeCase(text, toUpper);
}

std::int64_t EditorTextService::indexOf(const std::u16string& text, const std::u16string& part, std::int64_t from,
                                        bool caseSensitive, bool backward)
{
    return requestEditorIndexOf(text, part, from, caseSensitive, backward);
}

bool EditorTextService::startsOrEndsWith(const std::u16string& text, const std::u16string& part,
                                         bool caseSensitive, bool startsWith)
{
    return requestEditorStartsEndsWith(text, part, caseSensitive, startsWith);
}

bool EditorTextService::equal(const std::u16string& a, const std::u16string& b, bool caseSensitive)
{
    return requestEditorCompare(a, b, caseSensitive);
}

bool EditorTextService::extractNumber(const std::u16string& text, std::int32_t shift, bool backward,
                                      ExtractedNumberResult& result)
{
    return requestEditorExtractNumber(text, shift, backward, result.found, result.number, result.start,
                                      result.end);
}

bool EditorTextService::replace(std::u16string& text, const std::u16string& before, const std::u16string& after,
                                bool caseSensitive)
{
    return requestEditorReplace(text, before, after, caseSensitive);
}

bool EditorTextService::trim(std::u16string& text, std::int32_t position)
{
    return requestEditorTrim(text, position);
}

bool EditorFileService::createPath(const std::u16string& path)
{
    return requestEditorCreatePath(path);
}

bool EditorFileService::folderExists(const std::u16string& path)
{
    return requestEditorPathExists(path);
}

bool EditorFileService::entryExists(const std::u16string& path)
{
    return requestEditorFileExists(path);
}

bool EditorFileService::deleteFile(const std::u16string& path, bool toTrash, std::u16string& nameInTrash)
{
    return requestEditorFileDelete(path, toTrash, nameInTrash);
}

bool EditorFileService::copyFile(const std::u16string& source, const std::u16string& destination, bool overwrite)
{
    return requestEditorFileCopy(source, destination, overwrite);
}

bool EditorFileService::moveFile(const std::u16string& source, const std::u16string& destination, bool overwrite)
{
    return requestEditorFileRename(source, destination, overwrite);
}

std::u16string EditorFileService::uniqueFileName(const std::u16string& path, const std::u16string& extension)
{
    return requestEditorUniqueFileName(path, extension);
}

std::u16string EditorFileService::fileInformation(const std::u16string& path, std::int32_t kind)
{
    return requestEditorFileInfo(path, kind);
}

std::u16string EditorFileService::pathPart(const std::u16string& path, std::int32_t index)
{
    return requestEditorFolderFromPath(path, index);
}

std::int32_t EditorFileService::pathPartCount(const std::u16string& path)
{
    return requestEditorFolderCount(path);
}

std::u16string EditorFileService::removeLastPathParts(const std::u16string& path, std::int32_t count)
{
    return requestEditorRemoveLastFolders(path, count);
}

std::u16string EditorFileService::replaceFileName(const std::u16string& path, const std::u16string& newName)
{
    return requestEditorReplaceFileName(path, newName);
}

std::u16string EditorFileService::replaceExtension(const std::u16string& path, const std::u16string& newExtension)
{
    return requestEditorReplaceFileExtension(path, newExtension);
}

std::u16string EditorFileService::maskToPattern(const std::u16string& masks)
{
    return requestEditorMaskToPattern(masks);
}

bool EditorFileService::patternMatches(const std::u16string& pattern, const std::u16string& name)
{
    return requestEditorMatchPattern(pattern, name);
}

bool EditorClipboardService::hasFileList()
{
    return requestEditorClipboardHasFileList();
}

std::int32_t EditorClipboardService::fileCount()
{
    return requestEditorClipboardFileCount();
}

std::u16string EditorClipboardService::fileName(std::int32_t index)
{
    return requestEditorClipboardFileName(index);
}

bool EditorClipboardService::hasImage()
{
    return requestEditorClipboardHasImage();
}

std::int32_t EditorClipboardService::imageWidth()
{
    return requestEditorClipboardImageWidth();
}

std::int32_t EditorClipboardService::imageHeight()
{
    return requestEditorClipboardImageHeight();
}

bool EditorOutputService::writeLine(const std::u16string& message, bool writeTime)
{
    return requestEditorWriteOutput(message, writeTime);
}

void installEditorValueServices()
{
    installTextService(std::make_shared<EditorTextService>());
    installFileService(std::make_shared<EditorFileService>());
    installClipboardService(std::make_shared<EditorClipboardService>());
    installOutputService(std::make_shared<EditorOutputService>());
}
