#include "model/customnodes/InputsModel.h"

const QString InputsModel::kIdentifier = QStringLiteral("InputsNode");

namespace {

constexpr int kSequenceType = -1;

} // namespace

InputsModel::InputsModel(bool applyStyle)
    : PortListNodeModel(applyStyle, QtNodes::PortType::Out)
{}

QString InputsModel::caption() const
{
    return QStringLiteral("Inputs");
}

QString InputsModel::name() const
{
    return kIdentifier;
}

unsigned InputsModel::nPorts(QtNodes::PortType portType) const
{
    return portCountOn(portType);
}

QtNodes::NodeDataType InputsModel::dataType(QtNodes::PortType portType, QtNodes::PortIndex index) const
{
    return portDataType(portType, static_cast<int>(index));
}

QtNodes::ConnectionPolicy InputsModel::outPortConnectionPolicy(QtNodes::PortIndex index) const
{
    return valueTypeOn(QtNodes::PortType::Out, static_cast<int>(index)) == kSequenceType
               ? QtNodes::ConnectionPolicy::One
               : QtNodes::ConnectionPolicy::Many;
}

std::shared_ptr<QtNodes::NodeData> InputsModel::outData(QtNodes::PortIndex index)
{
    // A signal without a receiver returns a default-constructed (empty) value.
    return emit getOutData(index);
}

int InputsModel::portValueType(QtNodes::PortType type, int index) const
{
    return valueTypeOn(type, index);
}

const QString& InputsModel::outPortName(int i) const
{
    return portName(i);
}

int InputsModel::outPortIndex(const QString& name) const
{
    return portIndexByName(name);
}

std::shared_ptr<BaseNodeDataModel> InputsModel::clone(bool withWidgets)
{
    return std::make_shared<InputsModel>(withWidgets);
}
