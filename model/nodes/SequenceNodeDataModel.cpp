#include "model/nodes/SequenceNodeDataModel.h"

#include "model/types/NodeDataClasses.h"

SequenceNodeDataModel::SequenceNodeDataModel(NodeExecuteCallback executeCallback, const QString& caption,
                                             const QString& id, bool hasCheckStatus, bool flag,
                                             bool withSequenceOutput)
    : BaseSequenceNodeDataModel(false, true, hasCheckStatus, withSequenceOutput)
    , m_id(id)
    , m_caption(caption)
    , m_executeCallback(std::move(executeCallback))
    , m_flag(flag)
{}

void SequenceNodeDataModel::execute(int entryPort, bool flag)
{
    this->m_entryPort = entryPort;
    if (m_executeCallback) {
        m_executeCallback(this, flag);
    }
}

std::shared_ptr<BaseNodeDataModel> SequenceNodeDataModel::clone(bool withWidgets)
{
    // Built without the flow output: copyOutputsFrom brings the prototype's.
    auto node = std::make_shared<SequenceNodeDataModel>(m_executeCallback, m_caption, m_id, isCheckable(),
                                                        m_flag, false);
    node->copyFrom(*this, withWidgets);
    return node;
}

SequenceMultiOutputNodeDataModel::SequenceMultiOutputNodeDataModel(NodeExecuteCallback executeCallback,
                                                                   NodeOutputCallback outputCallback,
                                                                   const QString& caption, const QString& id,
                                                                   bool hasCheckStatus,
                                                                   bool withSequenceOutput)
    : BaseSequenceNodeDataModel(false, true, hasCheckStatus, withSequenceOutput)
    , m_id(id)
    , m_caption(caption)
    , m_executeCallback(std::move(executeCallback))
    , m_outputCallback(std::move(outputCallback))
{}

std::shared_ptr<QtNodes::NodeData> SequenceMultiOutputNodeDataModel::outData(QtNodes::PortIndex index)
{
    if (index == 0 && hasSequenceOutput()) {
        return std::make_shared<SequenceNodeData>();
    }
    return m_outputCallback ? m_outputCallback(this, static_cast<int>(index)) : nullptr;
}

void SequenceMultiOutputNodeDataModel::execute(int entryPort, bool flag)
{
    this->m_entryPort = entryPort;
    if (m_executeCallback) {
        m_executeCallback(this, flag);
    }
}

std::shared_ptr<BaseNodeDataModel> SequenceMultiOutputNodeDataModel::clone(bool withWidgets)
{
    auto node = std::make_shared<SequenceMultiOutputNodeDataModel>(m_executeCallback, m_outputCallback,
                                                                   m_caption, m_id, isCheckable(), false);
    node->copyFrom(*this, withWidgets);
    return node;
}
