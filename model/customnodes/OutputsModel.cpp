#include "model/customnodes/OutputsModel.h"

#include "model/types/NodeDataClasses.h"

const QString OutputsModel::kIdentifier = QStringLiteral("OutputsNode");

namespace {

constexpr int kOutputSequenceType = -1;

} // namespace

OutputsModel::OutputsModel(bool applyStyle)
    : PortListNodeModel(applyStyle, QtNodes::PortType::In)
{}

QString OutputsModel::caption() const
{
    return QStringLiteral("Outputs");
}

QString OutputsModel::name() const
{
    return kIdentifier;
}

unsigned OutputsModel::nPorts(QtNodes::PortType portType) const
{
    return portCountOn(portType);
}

QtNodes::NodeDataType OutputsModel::dataType(QtNodes::PortType portType, QtNodes::PortIndex index) const
{
    return portDataType(portType, static_cast<int>(index));
}

QtNodes::ConnectionPolicy OutputsModel::inPortConnectionPolicy(QtNodes::PortIndex index) const
{
    const int inside = static_cast<int>(index);
    if (!onPortSide(QtNodes::PortType::In, inside))
        return QtNodes::ConnectionPolicy::Many;
    return valueTypeOn(QtNodes::PortType::In, inside) == kOutputSequenceType ? QtNodes::ConnectionPolicy::Many
                                                                             : QtNodes::ConnectionPolicy::One;
}

std::shared_ptr<QtNodes::NodeData> OutputsModel::outData(QtNodes::PortIndex)
{
    return std::make_shared<SequenceNodeData>();
}

int OutputsModel::portValueType(QtNodes::PortType type, int index) const
{
    return valueTypeOn(type, index);
}

const QString& OutputsModel::inPortName(int i) const
{
    return portName(i);
}

int OutputsModel::inPortIndex(const QString& name) const
{
    return portIndexByName(name);
}

std::shared_ptr<BaseNodeDataModel> OutputsModel::clone(bool withWidgets)
{
    return std::make_shared<OutputsModel>(withWidgets);
}
