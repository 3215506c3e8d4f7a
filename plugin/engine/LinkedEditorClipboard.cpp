#include "plugin/engine/LinkedEditorClipboard.h"

#include "plugin/link/EditorServiceRequests.h"

namespace plugin {

bool LinkedEditorClipboard::hasFileList()
{
    return requestEditorClipboardHasFileList();
}

std::vector<std::u16string> LinkedEditorClipboard::fileList(const std::u16string& mask)
{
    return requestEditorClipboardFileList(mask);
}

} // namespace plugin
