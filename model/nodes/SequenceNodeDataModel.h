#pragma once

#include "model/nodes/BaseSequenceNodeDataModel.h"

// A command node of the catalogue: running it calls its execute callback,
// which reports through reportExecuted. The run always continues with the
// node on the "sequence" output.
class SequenceNodeDataModel : public BaseSequenceNodeDataModel
{
    Q_OBJECT

public:
    // flag: false for the node types that skip their command when executed
    // with the flag set (nodeTypeFlag), true for all others.
    SequenceNodeDataModel(NodeExecuteCallback executeCallback, const QString& caption, const QString& id,
                          bool hasCheckStatus, bool flag, bool withSequenceOutput);

    QString caption() const override { return m_caption; }
    QString name() const override { return m_id; }
    bool flag() const override { return m_flag; }
    void execute(int entryPort, bool flag) override;
    std::shared_ptr<BaseNodeDataModel> clone(bool withWidgets) override;

    const NodeExecuteCallback& executeCallback() const { return m_executeCallback; }

private:
    QString m_id;
    QString m_caption;
    NodeExecuteCallback m_executeCallback;
    bool m_flag;
};

// A command node whose value outputs report what its execute callback left
// behind (the result object, or the outputs it set): output 0 is the flow,
// the others are computed by the output callback on every read.
class SequenceMultiOutputNodeDataModel : public BaseSequenceNodeDataModel
{
    Q_OBJECT

public:
    SequenceMultiOutputNodeDataModel(NodeExecuteCallback executeCallback, NodeOutputCallback outputCallback,
                                     const QString& caption, const QString& id, bool hasCheckStatus,
                                     bool withSequenceOutput);

    QString caption() const override { return m_caption; }
    QString name() const override { return m_id; }
    std::shared_ptr<QtNodes::NodeData> outData(QtNodes::PortIndex index) override;
    void execute(int entryPort, bool flag) override;
    std::shared_ptr<BaseNodeDataModel> clone(bool withWidgets) override;

private:
    QString m_id;
    QString m_caption;
    NodeExecuteCallback m_executeCallback;
    NodeOutputCallback m_outputCallback;
};
