#include "plugin/model/NonSequenceNodeDataModel.h"

namespace plugin {

NonSequenceNodeDataModel::NonSequenceNodeDataModel(ComputeCallback computeCallback, std::u16string caption,
                                                   std::string typeId)
    : BaseNodeDataModel(false)
    , m_typeId(std::move(typeId))
    , m_typeCaption(std::move(caption))
    , m_computeCallback(std::move(computeCallback))
{}

bool NonSequenceNodeDataModel::computeOutput(PortIndex port, ValueHolder& value, NodeOutputCacheLifetime& lifetime)
{
    return m_computeCallback && m_computeCallback(*this, port, value, lifetime);
}

NodeModelPtr NonSequenceNodeDataModel::clone() const
{
    auto copy = std::make_shared<NonSequenceNodeDataModel>(m_computeCallback, m_typeCaption, m_typeId);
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
