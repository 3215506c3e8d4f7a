#pragma once

#include "model/customnodes/PortListNodeModel.h"

// The node "OutputsNode" of a custom node's inner graph: one input port per
// output of the custom node; what reaches them becomes the custom node's
// outputs and sequence exits.
class OutputsModel : public PortListNodeModel
{
    Q_OBJECT

public:
    static const QString kIdentifier;

    explicit OutputsModel(bool applyStyle);

    QString caption() const override;
    QString name() const override;
    unsigned nPorts(QtNodes::PortType portType) const override;
    QtNodes::NodeDataType dataType(QtNodes::PortType portType, QtNodes::PortIndex index) const override;
    // A sequence input takes many connections; a data input one.
    QtNodes::ConnectionPolicy inPortConnectionPolicy(QtNodes::PortIndex index) const override;
    std::shared_ptr<QtNodes::NodeData> outData(QtNodes::PortIndex index) override;
    int portValueType(QtNodes::PortType type, int index) const override;
    const QString& inPortName(int i) const override;
    int inPortIndex(const QString& name) const override;
    std::shared_ptr<BaseNodeDataModel> clone(bool withWidgets) override;
};
