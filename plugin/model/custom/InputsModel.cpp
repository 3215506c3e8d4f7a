/*
 * Answers port queries from a list of PortInfo records. A node has ports of one kind, fixed at
 * construction, and a query for the other kind gives no ports, no type, an empty name or -1.
 * setPorts also sizes the link list, so it has to run before links are made.
 */
#include "plugin/model/custom/InputsModel.h"

namespace plugin {

PortInfoNodeModel::PortInfoNodeModel(PortType kind)
    : BaseNodeDataModel(false)
    , m_kind(kind)
{}

void PortInfoNodeModel::setPorts(const std::vector<PortInfo>& ports)
{
    // The node's own list may be passed back in; then there is nothing to copy and only the links
    // are resized.
    if (&ports != &m_ports)
        m_ports = ports;
    if (m_kind == PortType::In)
        m_inputLinks.resize(m_ports.size());
    else
        m_outputLinks.resize(m_ports.size());
}

unsigned PortInfoNodeModel::inputPortCount() const
{
    return m_kind == PortType::In ? static_cast<unsigned>(m_ports.size()) : 0;
}

unsigned PortInfoNodeModel::outputCount() const
{
    return m_kind == PortType::Out ? static_cast<unsigned>(m_ports.size()) : 0;
}

std::int32_t PortInfoNodeModel::portValueType(PortType kind, PortIndex index) const
{
    return kind == m_kind && index < m_ports.size() ? m_ports[index].type : kNoPortTypeId;
}

std::string PortInfoNodeModel::portName(PortType kind, PortIndex index) const
{
    return kind == m_kind && index < m_ports.size() ? m_ports[index].name : std::string();
}

std::int32_t PortInfoNodeModel::portIndex(PortType kind, const std::string& id) const
{
    if (kind != m_kind)
        return -1;
    for (std::size_t i = 0; i < m_ports.size(); ++i) {
        if (m_ports[i].name == id)
            return static_cast<std::int32_t>(i);
    }
    return -1;
}

bool InputsModel::computeOutput(PortIndex port, ValueHolder& value, NodeOutputCacheLifetime& lifetime)
{
    // An empty std::function tests false, so a pull before setGetOutData fails instead of
    // throwing.
    return m_getOutData && m_getOutData(port, value, lifetime);
}

} // namespace plugin
