#include "plugin/model/NonSequenceNodeDataModel.h"

namespace plugin {

NonSequenceNodeDataModel::NonSequenceNodeDataModel(ComputeCallback computeCallback, std::u16string caption,
                                                   std::string typeId)
    : NonSequenceNodeDataModel(
          CloneKey(), std::make_shared<const TypeParts>(
                          TypeParts{std::move(typeId), std::move(caption), std::move(computeCallback)}))
{}

NonSequenceNodeDataModel::NonSequenceNodeDataModel(CloneKey, std::shared_ptr<const TypeParts> type)
    : BaseNodeDataModel(false)
    , m_type(std::move(type))
{}

bool NonSequenceNodeDataModel::computeOutput(PortIndex port, ValueHolder& value, NodeOutputCacheLifetime& lifetime)
{
    return m_type->computeCallback && m_type->computeCallback(*this, port, value, lifetime);
}

NodeModelPtr NonSequenceNodeDataModel::clone() const
{
    auto copy = std::make_shared<NonSequenceNodeDataModel>(CloneKey(), m_type);
    copy->copyPortsFrom(PortType::In, *this);
    copy->copyPortsFrom(PortType::Out, *this);
    copy->createPortData();
    return copy;
}

bool NonSequenceNodeDataModel::loadFromBinData(ByteArrayReader& reader, std::uint32_t version)
{
    readInputBlocks(reader, version);
    return true;
}

bool NonSequenceNodeDataModel::saveToBinData(ByteVector& out) const
{
    writeInputBlocks(out);
    return true;
}

} // namespace plugin
