#include "plugin/model/StartModel.h"

namespace plugin {

StartModel::StartModel()
    : BaseNodeDataModel(false)
{
    m_outputLinks.resize(1);
}

std::int32_t StartModel::portValueType(PortType kind, PortIndex index) const
{
    return kind == PortType::Out && index == 0 ? static_cast<std::int32_t>(NodePortType::Sequence) : kNoPortTypeId;
}

std::string StartModel::portName(PortType kind, PortIndex index) const
{
    return kind == PortType::Out && index == 0 ? kStartPortId : std::string();
}

std::int32_t StartModel::portIndex(PortType kind, const std::string& id) const
{
    return kind == PortType::Out && id == kStartPortId ? 0 : -1;
}

int StartModel::nextNodeInPort() const
{
    const PortLink& link = m_outputLinks[0];
    return link.isLinked() ? static_cast<int>(link.port) : -1;
}

NodeModelPtr StartModel::nextNodeAt(PortIndex port) const
{
    return port == 0 ? nextNode() : nullptr;
}

} // namespace plugin
