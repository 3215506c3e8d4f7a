/*
 * Implements two simple node models and registers them, so that graph file tests can save, load
 * and clone nodes with known content. TestValueNode carries one integer through JSON, the binary
 * writers and QDataStream, and refuses one reserved value in each of its loading methods.
 * TestCustomNode takes its identity from a shared definition and has no block of its own.
 * ensureTestNodeTypes must run before a test builds such nodes through the registry.
 */
#include "tests/files/support/TestGraphNodes.h"

#include "files/stream/BinaryStreamReader.h"
#include "files/stream/BinaryWriting.h"
#include "model/registry/BrindlewickRegistry.h"
#include "model/types/NodeDataClasses.h"
#include "model/types/TypesRegistry.h"
#include "tests/model/nodes/support/NodeTestSupport.h"

namespace filefixtures {

namespace {

QtNodes::NodeDataType typeOf(NodePortType type)
{
    return TypesRegistry::instance()->nodeDataType(type);
}

} // namespace

TestValueNode::TestValueNode()
    : BaseNodeDataModel(false, false)
{
    // The order of these calls sets the port indexes and has to agree with dataType: index 0 is
    // Integer and index 1 Decimal, for inputs and outputs alike.
    addInPortName(QStringLiteral("in"));
    addInPortName(QStringLiteral("ratio"));
    addOutput(toInt(NodePortType::Integer), QStringLiteral("out"), QStringLiteral("Out"));
    addOutput(toInt(NodePortType::Decimal), QStringLiteral("half"), QStringLiteral("Half"));
}

unsigned TestValueNode::nPorts(QtNodes::PortType) const
{
    return 2;
}

QtNodes::NodeDataType TestValueNode::dataType(QtNodes::PortType, QtNodes::PortIndex index) const
{
    return typeOf(index == 0 ? NodePortType::Integer : NodePortType::Decimal);
}

std::shared_ptr<QtNodes::NodeData> TestValueNode::outData(QtNodes::PortIndex)
{
    return std::make_shared<IntegerNodeData>(value);
}

QJsonObject TestValueNode::save() const
{
    QJsonObject object = BaseNodeDataModel::save();
    object.insert(QStringLiteral("value"), value);
    return object;
}

bool TestValueNode::load(const QJsonObject& object)
{
    // A missing or non-numeric "value" reads as 0 and is accepted. The member is assigned only
    // after the check, so a refused load keeps the old value.
    const int read = object.value(QStringLiteral("value")).toInt(0);
    if (read == kRefusedValue)
        return false;
    value = read;
    return true;
}

void TestValueNode::writeBinary(QByteArray& out)
{
    binary::appendInt32(out, value);
}

void TestValueNode::write(QDataStream& out)
{
    // QDataStream is big-endian unless told otherwise, so 5 becomes 00 00 00 05 here but 05 00 00
    // 00 in writeBinary; the two forms cannot be read by each other's reader.
    out << value;
}

bool TestValueNode::readBinary(BinaryStreamReader& in, int)
{
    qint32 read = 0;
    in.readInt32(read);
    if (read == kRefusedValue)
        return false;
    value = read;
    return true;
}

bool TestValueNode::read(QDataStream& in, int)
{
    qint32 read = 0;
    in >> read;
    // A stream that ends early leaves 0 in the variable, which would pass for a stored value, so
    // the status must be tested as well.
    if (in.status() != QDataStream::Ok || read == kRefusedValue)
        return false;
    value = read;
    return true;
}

TestValueNode::TestValueNode(WithoutPorts)
    : BaseNodeDataModel(false, false)
{}

std::shared_ptr<BaseNodeDataModel> TestValueNode::clone(bool)
{
    // The clone starts without ports and takes them from this node; going through the default
    // constructor would define them anew. The value is not copied, so a clone begins at 0.
    auto node = std::make_shared<TestValueNode>(WithoutPorts{});
    node->m_inPortNames = m_inPortNames;
    node->copyOutputsFrom(*this, false);
    return node;
}

TestCustomNode::TestCustomNode(QSharedPointer<CustomNodeInfo> definition)
    : BaseNodeDataModel(false, false)
    , m_definition(std::move(definition))
{
    addInPortName(QStringLiteral("in"));
    addOutput(toInt(NodePortType::Integer), QStringLiteral("out"), QStringLiteral("Out"));
}

QJsonObject TestCustomNode::save() const
{
    QJsonObject object = BaseNodeDataModel::save();
    if (isLibraryNode()) {
        object.insert(QStringLiteral("library_node"), true);
        object.insert(QStringLiteral("library_id"), libraryNodeId());
    } else {
        object.insert(QStringLiteral("custom"), true);
    }
    return object;
}

unsigned TestCustomNode::nPorts(QtNodes::PortType) const
{
    return 1;
}

QtNodes::NodeDataType TestCustomNode::dataType(QtNodes::PortType, QtNodes::PortIndex) const
{
    return typeOf(NodePortType::Integer);
}

std::shared_ptr<BaseNodeDataModel> TestCustomNode::clone(bool)
{
    // The clone shares the definition, so a change to its name or caption shows in both nodes; the
    // ports are built again by the constructor.
    return std::make_shared<TestCustomNode>(m_definition);
}

void ensureTestNodeTypes()
{
    ensureParameterTypes();
    // The static's initialiser runs once per process, so later calls do not register the node type
    // a second time.
    static const bool registered = [] {
        auto registry = BrindlewickRegistry::instance();
        registry->registerNode(new TestValueNode(), QStringLiteral("Test"), false);
        // From here on the registry builds custom and library nodes alike with this factory; the
        // definition alone tells them apart.
        registry->setCustomNodeModelFactory([](bool, QSharedPointer<CustomNodeInfo> definition) {
            return std::make_shared<TestCustomNode>(definition);
        });
        return true;
    }();
    (void)registered;
}

} // namespace filefixtures
