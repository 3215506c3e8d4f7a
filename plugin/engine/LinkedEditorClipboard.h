#pragma once
// The clipboard loops' service over the editor link: requests 259 (does the
// clipboard hold a file list) and 260 (its names that pass a mask).
#include "plugin/model/flow/EditorClipboard.h"

namespace plugin {

class LinkedEditorClipboard : public EditorClipboardService
{
public:
    bool hasFileList() override;
    std::vector<std::u16string> fileList(const std::u16string& mask) override;
};

} // namespace plugin
