#pragma once

#include <QList>
#include <QUrl>

#include "model/flow/BaseForLoopNode.h"

// Runs its body once for each file whose URL the system clipboard held at the
// first entry and whose file name passes Mask (see FileMask.h). Outputs:
// 0 Loop Body, 1 File Name (local path), 2 Index, 3 Count, 4 Completed.
// Inputs: 0 Mask, 1 Break.
//
// The clipboard belongs to the GUI thread: the run context that executes
// this node must run there.
class LoopClipboardFilesNodeModel : public BaseForLoopNode
{
    Q_OBJECT

public:
    explicit LoopClipboardFilesNodeModel(bool withWidgets);

    QString caption() const override { return QStringLiteral("Loop Clipboard File List"); }
    QString name() const override { return QStringLiteral("LoopClipboardFileList"); }
    std::shared_ptr<QtNodes::NodeData> outData(QtNodes::PortIndex index) override;
    void resetLoopState() override;
    void execute(int entryPort, bool flag) override;
    std::shared_ptr<BaseNodeDataModel> clone(bool withWidgets) override;

    const QList<QUrl>& clipboardFiles() const { return m_files; }

private:
    // Fixed for the whole loop: the body may copy to the clipboard.
    QList<QUrl> m_files;
};

LoopClipboardFilesNodeModel* Instantiate_LoopClipboardFilesNode();
