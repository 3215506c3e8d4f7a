#pragma once
// Node types with small, fixed binary forms for the graph file tests.
#include <QJsonObject>
#include <QSharedPointer>

#include "model/customnodes/CustomNodeInfo.h"
#include "model/nodes/BaseNodeDataModel.h"

namespace filefixtures {

// "TestValue": Integer input "in", Decimal input "ratio", Integer output
// "out", Decimal output "half". Its block is the int32 value; a block holding
// kRefusedValue is refused.
class TestValueNode : public BaseNodeDataModel
{
    Q_OBJECT

public:
    static constexpr qint32 kRefusedValue = 0x7ffffff0;

    TestValueNode();

    QString caption() const override { return QStringLiteral("Test Value"); }
    QString name() const override { return QStringLiteral("TestValue"); }
    unsigned nPorts(QtNodes::PortType portType) const override;
    QtNodes::NodeDataType dataType(QtNodes::PortType portType, QtNodes::PortIndex index) const override;
    std::shared_ptr<QtNodes::NodeData> outData(QtNodes::PortIndex index) override;
    QSharedPointer<BaseNodeParameter> parameter(int) const override { return {}; }
    // {"name": "TestValue", "value": value}
    QJsonObject save() const override;
    bool load(const QJsonObject& object) override;
    void writeBinary(QByteArray& out) override;
    void write(QDataStream& out) override;
    bool readBinary(BinaryStreamReader& in, int version) override;
    bool read(QDataStream& in, int version) override;
    void saveUndoState(QDataStream&) override {}
    void restoreUndoState(QDataStream&) override {}
    // As the registry's node kinds clone: the port definitions are shared
    // with the prototype.
    std::shared_ptr<BaseNodeDataModel> clone(bool withWidgets) override;

    qint32 value = 0;

    // A node without ports yet (what clone fills from its prototype).
    struct WithoutPorts
    {
    };
    explicit TestValueNode(WithoutPorts);
};

// The model of a custom or library node in the tests: named after its
// definition, with one Integer input "in" and one Integer output "out"; its
// block is empty.
class TestCustomNode : public BaseNodeDataModel
{
    Q_OBJECT

public:
    explicit TestCustomNode(QSharedPointer<CustomNodeInfo> definition);

    QString caption() const override { return m_definition->caption; }
    QString name() const override { return m_definition->name; }
    bool isCustomNode() const override { return true; }
    bool isLibraryNode() const override { return m_definition->isLibraryNode; }
    QString libraryNodeId() const override { return m_definition->libraryId; }
    unsigned nPorts(QtNodes::PortType portType) const override;
    QtNodes::NodeDataType dataType(QtNodes::PortType portType, QtNodes::PortIndex index) const override;
    std::shared_ptr<QtNodes::NodeData> outData(QtNodes::PortIndex) override { return nullptr; }
    QSharedPointer<BaseNodeParameter> parameter(int) const override { return {}; }
    // The marks a custom node carries: "custom", or "library_node" and
    // "library_id".
    QJsonObject save() const override;
    void writeBinary(QByteArray&) override {}
    void write(QDataStream&) override {}
    bool readBinary(BinaryStreamReader&, int) override { return true; }
    bool read(QDataStream&, int) override { return true; }
    void saveUndoState(QDataStream&) override {}
    void restoreUndoState(QDataStream&) override {}
    std::shared_ptr<BaseNodeDataModel> clone(bool) override;

    const QSharedPointer<CustomNodeInfo>& definition() const { return m_definition; }

private:
    QSharedPointer<CustomNodeInfo> m_definition;
};

// Registers "TestValue" in the process-wide registry and makes it build
// custom and library nodes as TestCustomNode (once; after the parameter types).
void ensureTestNodeTypes();

} // namespace filefixtures
