#include "plugin/model/SequenceNodeDataModel.h"

#include "catalogue/core/PullDepth.h"

namespace plugin {

SequenceNodeDataModel::SequenceNodeDataModel(ExecuteCallback executeCallback, std::u16string caption,
                                             std::string typeId, bool hasCheckedValue, bool flag,
                                             bool withSequenceOutput)
    : BaseSequenceNodeDataModel(withSequenceOutput, hasCheckedValue)
    , m_typeId(std::move(typeId))
    , m_typeCaption(std::move(caption))
    , m_executeCallback(std::move(executeCallback))
    , m_flag(flag)
    , m_withSequenceOutput(withSequenceOutput)
{}

bool SequenceNodeDataModel::runExecuteCallback(bool flag, OSErr failure)
{
    try {
        if (!m_executeCallback) {
            nodeExecuted(noErr);
            return true;
        }
        return m_executeCallback(*this, flag);
    } catch (...) {
        rethrowRefusedPull();
        nodeExecuted(failure);
        return false;
    }
}

bool SequenceNodeDataModel::execute(int inPort, bool flag)
{
    m_entryPort = inPort;
    return runExecuteCallback(flag, kErrParm);
}

NodeModelPtr SequenceNodeDataModel::clone() const
{
    auto copy = std::make_shared<SequenceNodeDataModel>(m_executeCallback, m_typeCaption, m_typeId,
                                                        hasCheckedValue(), m_flag, m_withSequenceOutput);
    copy->copyPortsFrom(PortType::In, *this);
    copy->copyPortsFrom(PortType::Out, *this);
    copy->createPortData();
    return copy;
}

} // namespace plugin
