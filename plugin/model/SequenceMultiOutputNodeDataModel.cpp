#include "plugin/model/SequenceMultiOutputNodeDataModel.h"

namespace plugin {

SequenceMultiOutputNodeDataModel::SequenceMultiOutputNodeDataModel(ExecuteCallback executeCallback,
                                                                   ComputeCallback outputCallback,
                                                                   std::u16string caption, std::string typeId,
                                                                   bool hasCheckedValue,
                                                                   bool withSequenceOutput)
    : SequenceNodeDataModel(std::move(executeCallback), std::move(caption), std::move(typeId),
                            hasCheckedValue, true, withSequenceOutput)
    , m_outputCallback(std::make_shared<const ComputeCallback>(std::move(outputCallback)))
{}

SequenceMultiOutputNodeDataModel::SequenceMultiOutputNodeDataModel(
    CloneKey key, std::shared_ptr<const TypeParts> type,
    std::shared_ptr<const ComputeCallback> outputCallback, bool hasCheckedValue, bool withSequenceOutput)
    : SequenceNodeDataModel(key, std::move(type), hasCheckedValue, true, withSequenceOutput)
    , m_outputCallback(std::move(outputCallback))
{}

bool SequenceMultiOutputNodeDataModel::execute(int inPort, bool flag)
{
    m_entryPort = inPort;
    return runExecuteCallback(flag, paramErr);
}

bool SequenceMultiOutputNodeDataModel::computeOutput(PortIndex port, ValueHolder& value,
                                                     NodeOutputCacheLifetime& lifetime)
{
    if (port == 0 && m_withSequenceOutput)
        return false;
    return *m_outputCallback && (*m_outputCallback)(*this, port, value, lifetime);
}

NodeModelPtr SequenceMultiOutputNodeDataModel::clone() const
{
    auto copy = std::make_shared<SequenceMultiOutputNodeDataModel>(CloneKey(), m_type, m_outputCallback,
                                                                   hasCheckedValue(), m_withSequenceOutput);
    copy->copyPortsFrom(PortType::In, *this);
    copy->copyPortsFrom(PortType::Out, *this);
    copy->createPortData();
    return copy;
}

} // namespace plugin
