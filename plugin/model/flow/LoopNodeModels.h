#pragma once
// "WhileLoop", "ForLoop" and "LoopClipboardFileList".
#include <string>
#include <vector>

#include "plugin/model/flow/BaseLoopNode.h"

namespace plugin {

// Repeats its body until "break" is true; Break is tested on every arrival,
// the first included.
class WhileLoopNodeModel : public BaseLoopNode
{
public:
    WhileLoopNodeModel();
    void invalidateInputCaches() override;
    std::string name() const override { return "WhileLoop"; }
    std::u16string caption() const override { return u"While Loop"; }
    NodeModelPtr clone() const override { return cloneAs<WhileLoopNodeModel>(); }

protected:
    OSErr loopStep() override;
};

// Counts "index" from "first_index" to "last_index", both inclusive, in
// either direction; the body runs at least once.
class ForLoopNodeModel : public BaseForLoopNode
{
public:
    ForLoopNodeModel();
    bool computeOutput(PortIndex port, ValueHolder& value, NodeOutputCacheLifetime& lifetime) override;
    std::string name() const override { return "ForLoop"; }
    std::u16string caption() const override { return u"For Loop"; }
    NodeModelPtr clone() const override { return cloneAs<ForLoopNodeModel>(); }

protected:
    OSErr loopStep() override;
};

// Walks the file names of the editor's clipboard that pass "mask".
class LoopClipboardFilesNodeModel : public BaseForLoopNode
{
public:
    LoopClipboardFilesNodeModel();
    bool computeOutput(PortIndex port, ValueHolder& value, NodeOutputCacheLifetime& lifetime) override;
    void invalidateInputCaches() override;
    std::string name() const override { return "LoopClipboardFileList"; }
    std::u16string caption() const override { return u"Loop Clipboard File List"; }
    NodeModelPtr clone() const override { return cloneAs<LoopClipboardFilesNodeModel>(); }

protected:
    OSErr loopStep() override;

private:
    std::vector<std::u16string> m_fileNames;
};

} // namespace plugin
