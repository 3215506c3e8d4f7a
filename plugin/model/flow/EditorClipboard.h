#pragma once
// What the clipboard loop asks the editor: whether its clipboard holds a file
// list, and the names in it that pass a mask (the editor applies the mask).
// The plug-in's link installs the service that asks over the socket; without
// one there is no editor to ask, and the clipboard holds no file list.
#include <memory>
#include <string>
#include <vector>

namespace plugin {

class EditorClipboardService
{
public:
    virtual ~EditorClipboardService() = default;
    // Throws std::runtime_error ("ZeroMQ error: ...") when the link fails.
    virtual bool hasFileList() = 0;
    virtual std::vector<std::u16string> fileList(const std::u16string& mask) = 0;
};

// The service the clipboard loops use; null restores "no editor".
void setEditorClipboardService(std::shared_ptr<EditorClipboardService> service);
std::shared_ptr<EditorClipboardService> editorClipboardService();

} // namespace plugin
