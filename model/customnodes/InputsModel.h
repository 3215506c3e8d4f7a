#pragma once

#include "model/customnodes/PortListNodeModel.h"

// The node "InputsNode" of a custom node's inner graph: one output port per
// input of the custom node. During a run each pull of a port asks whoever is
// connected to getOutData for the custom node's current input value.
class InputsModel : public PortListNodeModel
{
    Q_OBJECT

public:
    static const QString kIdentifier;

    explicit InputsModel(bool applyStyle);

    QString caption() const override;
    QString name() const override;
    unsigned nPorts(QtNodes::PortType portType) const override;
    QtNodes::NodeDataType dataType(QtNodes::PortType portType, QtNodes::PortIndex index) const override;
    // A sequence port leads to one node; a data port feeds many.
    QtNodes::ConnectionPolicy outPortConnectionPolicy(QtNodes::PortIndex index) const override;
    std::shared_ptr<QtNodes::NodeData> outData(QtNodes::PortIndex index) override;
    int portValueType(QtNodes::PortType type, int index) const override;
    const QString& outPortName(int i) const override;
    int outPortIndex(const QString& name) const override;
    std::shared_ptr<BaseNodeDataModel> clone(bool withWidgets) override;

signals:
    std::shared_ptr<QtNodes::NodeData> getOutData(QtNodes::PortIndex index);
};
