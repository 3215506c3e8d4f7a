#pragma once

#include <vector>

#include "model/customnodes/PortInfo.h"
#include "model/nodes/BaseNodeDataModel.h"

// What the Inputs and Outputs nodes of a custom node's inner graph share:
// a list of ports (the Inputs node's outputs, the Outputs node's inputs)
// given whole by the owner of the node, no parameters and no stored state.
// Both are built without the caption check box; the prototypes in the
// registry without style.
class PortListNodeModel : public BaseNodeDataModel
{
    Q_OBJECT

public:
    void setPorts(const std::vector<PortInfo>& ports) { m_ports = ports; }
    const std::vector<PortInfo>& ports() const { return m_ports; }

    bool userModifiable() const override { return false; }
    bool userCreatable() const override { return false; }
    QSharedPointer<BaseNodeParameter> parameter(int i) const override;
    // One label row per port, its caption on the side of the ports.
    void createEmbeddedWidget() override;

    // Nothing is stored: the graph readers know these nodes by name.
    void writeBinary(QByteArray& out) override;
    void write(QDataStream& out) override;
    bool readBinary(BinaryStreamReader& in, int version) override;
    bool read(QDataStream& in, int version) override;
    void saveUndoState(QDataStream& out) override;
    void restoreUndoState(QDataStream& in) override;
    void saveParameterUndoState(QDataStream& out, int i) override;
    void saveParameter(QDataStream& out, int i) override;
    void restoreParameter(QDataStream& in, int i) override;

protected:
    PortListNodeModel(bool applyStyle, QtNodes::PortType side);

    bool onPortSide(QtNodes::PortType type, int index) const;
    unsigned portCountOn(QtNodes::PortType type) const;
    QtNodes::NodeDataType portDataType(QtNodes::PortType type, int index) const;
    int valueTypeOn(QtNodes::PortType type, int index) const;
    // First port with the name, -1 when none.
    int portIndexByName(const QString& name) const;
    const QString& portName(int index) const;

private:
    QtNodes::PortType m_side;
    std::vector<PortInfo> m_ports;
    QString m_emptyName;
};
