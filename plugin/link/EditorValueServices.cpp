/*
 * Connects the value nodes' service interfaces to the editor requests. Nearly every method creates
 * a NeededAnswer naming the operation and then forwards its arguments to one request function,
 * whose result it returns unchanged. Two methods differ: uniqueFileName falls back to a name made
 * by the plug-in, and writeLine treats an unanswered line as a loss the run can bear, remembering
 * the silence in the run's RunLinkState. installEditorValueServices has to run before nodes can
 * reach the editor through these classes.
 */
#include "plugin/link/EditorValueServices.h"

#include <memory>

#include "plugin/link/EditorServiceRequests.h"
#include "plugin/link/LocalFileNames.h"
#include "plugin/link/RunLinkState.h"

namespace {
// 513 to 521 in the order of UnicodeClass.
constexpr std::int32_t kFirstCharacterClass = 513;
} // namespace

bool EditorTextService::hasClass(std::int32_t codePoint, UnicodeClass unicodeClass)
{
    // The guard needs a name: an unnamed temporary would be destroyed at the end of its own
    // statement, before the request is made. The same holds for each NeededAnswer below.
    const NeededAnswer needed("character class");
    // The enumerator's numeric value is the offset, so value 0 asks with 513 and value 2 with 515,
    // lower case. Reordering or inserting enumerators in UnicodeClass would silently change which
    // test the editor makes.
    return requestEditorCharClass(codePoint, kFirstCharacterClass + static_cast<std::int32_t>(unicodeClass));
}

std::u16string EditorTextService::changeCase(const std::u16string& text, bool toUpper)
{
    // The label names the operation in the error that ends a run, so it should stay recognisable
    // to whoever reads that error.
    const NeededAnswer needed("change case");
    return requestEditorChangeCase(text, toUpper);
}

std::int64_t EditorTextService::indexOf(const std::u16string& text, const std::u16string& part, std::int64_t from,
                                        bool caseSensitive, bool backward)
{
    const NeededAnswer needed("text search");
    return requestEditorIndexOf(text, part, from, caseSensitive, backward);
}

bool EditorTextService::startsOrEndsWith(const std::u16string& text, const std::u16string& part,
                                         bool caseSensitive, bool startsWith)
{
    const NeededAnswer needed("starts or ends with");
    return requestEditorStartsEndsWith(text, part, caseSensitive, startsWith);
}

bool EditorTextService::equal(const std::u16string& a, const std::u16string& b, bool caseSensitive)
{
    const NeededAnswer needed("text comparison");
    return requestEditorCompare(a, b, caseSensitive);
}

bool EditorTextService::extractNumber(const std::u16string& text, std::int32_t shift, bool backward,
                                      ExtractedNumberResult& result)
{
    const NeededAnswer needed("extract number");
    // The fields of result are passed by reference and are written only after a complete reply; a
    // false return leaves them as the caller set them.
    return requestEditorExtractNumber(text, shift, backward, result.found, result.number, result.start,
                                      result.end);
}

bool EditorTextService::replace(std::u16string& text, const std::u16string& before, const std::u16string& after,
                                bool caseSensitive)
{
    const NeededAnswer needed("replace text");
    // The request assigns text as its last step, so if it raises, the caller still holds the text
    // it passed in.
    return requestEditorReplace(text, before, after, caseSensitive);
}

bool EditorTextService::trim(std::u16string& text, std::int32_t position)
{
    const NeededAnswer needed("trim text");
    return requestEditorTrim(text, position);
}

bool EditorFileService::createPath(const std::u16string& path)
{
    const NeededAnswer needed("create path");
    // Inside a run silence raises, so a false seen by the node comes from a reply. Outside a run
    // false may also mean that nobody answered.
    return requestEditorCreatePath(path);
}

bool EditorFileService::folderExists(const std::u16string& path)
{
    const NeededAnswer needed("path exists");
    return requestEditorPathExists(path);
}

bool EditorFileService::entryExists(const std::u16string& path)
{
    const NeededAnswer needed("file exists");
    return requestEditorFileExists(path);
}

bool EditorFileService::deleteFile(const std::u16string& path, bool toTrash, std::u16string& nameInTrash)
{
    const NeededAnswer needed("file delete");
    return requestEditorFileDelete(path, toTrash, nameInTrash);
}

bool EditorFileService::copyFile(const std::u16string& source, const std::u16string& destination, bool overwrite)
{
    const NeededAnswer needed("file copy");
    return requestEditorFileCopy(source, destination, overwrite);
}

bool EditorFileService::moveFile(const std::u16string& source, const std::u16string& destination, bool overwrite)
{
    const NeededAnswer needed("file rename");
    // Moving is the editor's rename request with two full paths; there is no separate code for it.
    return requestEditorFileRename(source, destination, overwrite);
}

std::u16string EditorFileService::uniqueFileName(const std::u16string& path, const std::u16string& extension)
{
    // A new name needs none of the editor's text semantics: without an
    // answer the plug-in makes it itself by the same rule, so that a save
    // over a file (which keeps the file under such a name) works without an
    // editor too.
    if (std::optional<std::u16string> answered = requestEditorUniqueFileNameAnswer(path, extension))
        return *answered;
    // Reached only when no answer came. An answered empty name has already been returned above,
    // and an exception from the request leaves the method without trying the local rule.
    return makeUniqueFilePath(path, extension);
}

std::u16string EditorFileService::fileInformation(const std::u16string& path, std::int32_t kind)
{
    const NeededAnswer needed("file information");
    return requestEditorFileInfo(path, kind);
}

std::u16string EditorFileService::pathPart(const std::u16string& path, std::int32_t index)
{
    const NeededAnswer needed("folder from path");
    return requestEditorFolderFromPath(path, index);
}

std::int32_t EditorFileService::pathPartCount(const std::u16string& path)
{
    const NeededAnswer needed("folder count");
    return requestEditorFolderCount(path);
}

std::u16string EditorFileService::removeLastPathParts(const std::u16string& path, std::int32_t count)
{
    const NeededAnswer needed("remove last folders");
    return requestEditorRemoveLastFolders(path, count);
}

std::u16string EditorFileService::replaceFileName(const std::u16string& path, const std::u16string& newName)
{
    const NeededAnswer needed("replace file name");
    return requestEditorReplaceFileName(path, newName);
}

std::u16string EditorFileService::replaceExtension(const std::u16string& path, const std::u16string& newExtension)
{
    const NeededAnswer needed("replace file extension");
    return requestEditorReplaceFileExtension(path, newExtension);
}

std::u16string EditorFileService::maskToPattern(const std::u16string& masks)
{
    const NeededAnswer needed("file name mask");
    return requestEditorMaskToPattern(masks);
}

bool EditorFileService::patternMatches(const std::u16string& pattern, const std::u16string& name)
{
    const NeededAnswer needed("file name mask match");
    // The pattern is meant to be the text maskToPattern returned, not the mask typed by the user;
    // converting once lets a caller match many names with one request each.
    return requestEditorMatchPattern(pattern, name);
}

bool EditorClipboardService::hasFileList()
{
    const NeededAnswer needed("clipboard file list");
    return requestEditorClipboardHasFileList();
}

std::int32_t EditorClipboardService::fileCount()
{
    const NeededAnswer needed("clipboard file count");
    // Outside a run the request's -1 for a missing answer passes through, so a caller should not
    // use the result as a loop bound or size without looking at its sign. The image width and
    // height behave the same way.
    return requestEditorClipboardFileCount();
}

std::u16string EditorClipboardService::fileName(std::int32_t index)
{
    const NeededAnswer needed("clipboard file name");
    return requestEditorClipboardFileName(index);
}

bool EditorClipboardService::hasImage()
{
    const NeededAnswer needed("clipboard image");
    return requestEditorClipboardHasImage();
}

std::int32_t EditorClipboardService::imageWidth()
{
    const NeededAnswer needed("clipboard image width");
    return requestEditorClipboardImageWidth();
}

std::int32_t EditorClipboardService::imageHeight()
{
    const NeededAnswer needed("clipboard image height");
    return requestEditorClipboardImageHeight();
}

bool EditorOutputService::writeLine(const std::u16string& message, bool writeTime)
{
    // A line is a notice: a run whose editor fell silent sends it no more.
    RunLinkState* run = currentRunLinkState();
    // Tested before sending, so that after one unanswered line the later ones do not each wait for
    // the time-out. Outside a run there is no state to remember the silence in, and every line is
    // sent.
    if (run && run->editorSilent())
        return false;
    // There is no NeededAnswer here: a line that is not taken must come back as false and not end
    // the run. The run's stop state is looked at only after this call, because a stop may arrive
    // while it waits.
    const bool taken = requestEditorWriteOutput(message, writeTime);
    // A line given up because the run was stopped says nothing about the
    // editor, which the run still owes its finished notice.
    if (!taken && run && !run->stopped())
        run->markEditorSilent();
    return taken;
}

void installEditorValueServices()
{
    // The four classes declare no fields, so one shared instance of each can serve every run;
    // writeLine looks up the state of the current run at each call.
    installTextService(std::make_shared<EditorTextService>());
    installFileService(std::make_shared<EditorFileService>());
    installClipboardService(std::make_shared<EditorClipboardService>());
    installOutputService(std::make_shared<EditorOutputService>());
}
