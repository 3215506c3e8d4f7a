#include "model/customnodes/PortListNodeModel.h"

#include "canvas/NodeWidgetsList.h"
#include "canvas/StyleSet.h"
#include "model/select/rows/InOutLabelNodeWidgetItem.h"
#include "model/types/TypesRegistry.h"

PortListNodeModel::PortListNodeModel(bool applyStyle, QtNodes::PortType side)
    : BaseNodeDataModel(false, false)
    , m_side(side)
{
    if (applyStyle)
        widgetsList()->setBackgroundColor(QtNodes::StyleSet::nodeStyle().PermanentNodeBackgroundColor);
}

QSharedPointer<BaseNodeParameter> PortListNodeModel::parameter(int) const
{
    return {};
}

void PortListNodeModel::createEmbeddedWidget()
{
    const QtNodes::NodeStyle style = QtNodes::StyleSet::nodeStyle();
    widgetsList()->clearItems();
    for (const PortInfo& port : m_ports) {
        // The caption stands next to the node's ports: on the right of the
        // Inputs node, on the left of the Outputs node.
        const bool right = m_side == QtNodes::PortType::Out;
        widgetsList()->appendItem(QSharedPointer<QtNodes::AbstractNodeWidgetItem>(
            new InOutLabelNodeWidgetItem(right ? QString() : port.caption, right ? port.caption : QString(),
                                         style.DefaultWidgetHeight)));
    }
    emit nodeWidgetChanged(this, 0);
}

void PortListNodeModel::writeBinary(QByteArray&) {}
void PortListNodeModel::write(QDataStream&) {}
bool PortListNodeModel::readBinary(BinaryStreamReader&, int)
{
    return true;
}
bool PortListNodeModel::read(QDataStream&, int)
{
    return true;
}
void PortListNodeModel::saveUndoState(QDataStream&) {}
void PortListNodeModel::restoreUndoState(QDataStream&) {}
void PortListNodeModel::saveParameterUndoState(QDataStream&, int) {}
void PortListNodeModel::saveParameter(QDataStream&, int) {}
void PortListNodeModel::restoreParameter(QDataStream&, int) {}

bool PortListNodeModel::onPortSide(QtNodes::PortType type, int index) const
{
    return type == m_side && index >= 0 && static_cast<std::size_t>(index) < m_ports.size();
}

unsigned PortListNodeModel::portCountOn(QtNodes::PortType type) const
{
    return type == m_side ? static_cast<unsigned>(m_ports.size()) : 0u;
}

QtNodes::NodeDataType PortListNodeModel::portDataType(QtNodes::PortType type, int index) const
{
    auto registry = TypesRegistry::instance();
    return onPortSide(type, index)
               ? registry->nodeDataType(m_ports[static_cast<std::size_t>(index)].valueType)
               : registry->nodeDataType(NodePortType::Boolean);
}

int PortListNodeModel::valueTypeOn(QtNodes::PortType type, int index) const
{
    return onPortSide(type, index) ? m_ports[static_cast<std::size_t>(index)].valueType : kNoPortValueType;
}

int PortListNodeModel::portIndexByName(const QString& name) const
{
    for (std::size_t i = 0; i < m_ports.size(); ++i) {
        if (m_ports[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

const QString& PortListNodeModel::portName(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_ports.size())
        return m_emptyName;
    return m_ports[static_cast<std::size_t>(index)].name;
}
