/*
 * Answers both clipboard questions by asking the editor over the link, each request made while a
 * NeededAnswer naming the clipboard file list is in scope.
 */
#include "plugin/engine/LinkedEditorClipboard.h"

#include "plugin/link/EditorServiceRequests.h"
#include "plugin/link/RunLinkState.h"

namespace plugin {

bool LinkedEditorClipboard::hasFileList()
{
    const NeededAnswer needed("clipboard file list");
    return requestEditorClipboardHasFileList();
}

std::vector<std::u16string> LinkedEditorClipboard::fileList(const std::u16string& mask)
{
    const NeededAnswer needed("clipboard file list");
    return requestEditorClipboardFileList(mask);
}

} // namespace plugin
