#include "plugin/model/SequenceNodeDataModel.h"

#include "catalogue/core/PullDepth.h"

namespace plugin {

SequenceNodeDataModel::SequenceNodeDataModel(ExecuteCallback executeCallback, std::u16string caption,
                                             std::string typeId, bool hasCheckedValue, bool flag,
                                             bool withSequenceOutput)
    : SequenceNodeDataModel(CloneKey(),
                            std::make_shared<const TypeParts>(
                                TypeParts{std::move(typeId), std::move(caption), std::move(executeCallback)}),
                            hasCheckedValue, flag, withSequenceOutput)
{}

SequenceNodeDataModel::SequenceNodeDataModel(CloneKey, std::shared_ptr<const TypeParts> type,
                                             bool hasCheckedValue, bool flag, bool withSequenceOutput)
    : BaseSequenceNodeDataModel(withSequenceOutput, hasCheckedValue)
    , m_type(std::move(type))
    , m_flag(flag)
    , m_withSequenceOutput(withSequenceOutput)
{}

bool SequenceNodeDataModel::runExecuteCallback(bool flag, OSErr failure)
{
    try {
        if (!m_type->executeCallback) {
            nodeExecuted(noErr);
            return true;
        }
        return m_type->executeCallback(*this, flag);
    } catch (const ValueRefused& refused) {
        // A value the command needs is not there: it plays nothing.
        return failOnRefusal(refused);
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
    auto copy = std::make_shared<SequenceNodeDataModel>(CloneKey(), m_type, hasCheckedValue(), m_flag,
                                                        m_withSequenceOutput);
    copy->copyPortsFrom(PortType::In, *this);
    copy->copyPortsFrom(PortType::Out, *this);
    copy->createPortData();
    return copy;
}

} // namespace plugin
