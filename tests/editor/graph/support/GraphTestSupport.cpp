/*
 * Builds the node types the graph tests use, hands out models over them and turns a graph into
 * comparable text. The describe functions produce descriptions, which buildRegistry() converts to
 * prototypes and registers beside the flow and variable nodes. testRegistry() does this once and
 * keeps the result, so the models from makeModel() are separate but share one registry. The event
 * log is the other state that lives as long as the program. Graphs are filled through addNodeAt()
 * and growChainGraph(), and graphText() reads them back without changing them.
 */
#include "tests/editor/graph/support/GraphTestSupport.h"

#include "tests/catalogue/support/TestNodeTypes.h"
#include "tests/model/nodes/support/NodeTestSupport.h"

#include <QBuffer>
#include <QDataStream>
#include <QStringList>

#include "canvas/CommentData.h"
#include "model/flow/BranchNodeModel.h"
#include "model/flow/ForLoopNodeModel.h"
#include "model/flow/WhileLoopNodeModel.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/nodes/DescribedNodePrototype.h"
#include "model/nodes/StartModel.h"
#include "model/registry/BrindlewickRegistry.h"
#include "model/select/IntegerSwitchNode.h"
#include "model/variables/GetValueNodeModel.h"
#include "model/variables/SetVariableNodeModel.h"
#include "tests/editor/graph/support/RecordingNodeModel.h"

using namespace QtNodes;

namespace graphtest {

// Each id serves both to register the type and to create nodes of it. The tests convert these ids
// with fromLatin1(), so they have to stay within Latin-1.
const char* const kFourIntegers = "TestFourIntegers";
const char* const kDecimal = "TestDecimal";
const char* const kRecording = "TestRecording";
const char* const kReordered = "TestReordered";
const char* const kRetyped = "TestRetyped";
const char* const kUnicode = "TestUnicode";
// These port names are read back with fromUtf8(), so the compiler has to encode narrow string
// literals as UTF-8.
const char* const kUnicodeInput = "\u540d\u524d\u2192";
const char* const kUnicodeOutput = "\u7d50\u679c";

// The log is created on first use and outlives each test. Entries stay until a caller clears them
// through the returned reference, so a test that compares the whole log has to start from an empty
// one.
QStringList& eventLog()
{
    static QStringList log;
    return log;
}

namespace {

// The test value nodes compute nothing: their outputs read as empty values.
void computeNothing(CatalogueNode&, int) {}

// The key is the name by which connections are matched after a rebuild; the caption is only
// derived from it, "a" giving "a:". Both maxima are set whatever the type, so one helper serves
// Integer and Decimal inputs.
ParameterDeclaration declare(NeutralParameterType type, int index, const std::string& key)
{
    ParameterDeclaration d;
    d.type = type;
    d.index = index;
    d.key = key;
    d.caption = key + ":";
    d.intMaximum = 1000;
    d.decimalMaximum = 1000.0;
    return d;
}

NodeDescription describeFourIntegers()
{
    NodeDescription d = describePureNode(computeNothing, "Four Integers", kFourIntegers);
    // The running index gives "a" to "d" the input ports 0 to 3. Outputs are numbered by the order
    // they are added, so "sum" is 0 and "mean" is 1; tests that connect by number depend on this
    // order.
    int index = 0;
    for (const char* key : {"a", "b", "c", "d"})
        d.addParameter(declare(NeutralParameterType::Integer, index++, key));
    d.addOutput(NeutralValueType::Integer, "sum", "Sum");
    d.addOutput(NeutralValueType::Decimal, "mean", "Mean");
    return d;
}

NodeDescription describeDecimal()
{
    NodeDescription d = describePureNode(computeNothing, "Decimal", kDecimal);
    d.addParameter(declare(NeutralParameterType::Decimal, 0, "x"));
    // The Decimal output comes first, so a connection from output 0 of this node carries a
    // Decimal, which the reinsert test offers to an Integer operand.
    d.addOutput(NeutralValueType::Decimal, "y", "Y");
    d.addOutput(NeutralValueType::Integer, "rounded", "Rounded");
    return d;
}

// "TestReordered": Integer inputs "c", "a"; Integer output "sum".
NodeDescription describeReordered()
{
    NodeDescription d = describePureNode(computeNothing, "Reordered", kReordered);
    // Compared with kFourIntegers, "a" moves from port 0 to 1 and "c" from 2 to 0, while "b" and
    // "d" are missing. Restoring by index instead of by name would give a different result.
    d.addParameter(declare(NeutralParameterType::Integer, 0, "c"));
    d.addParameter(declare(NeutralParameterType::Integer, 1, "a"));
    d.addOutput(NeutralValueType::Integer, "sum", "Sum");
    return d;
}

// "TestRetyped": Decimal inputs "a" to "d"; Decimal output "sum".
NodeDescription describeRetyped()
{
    NodeDescription d = describePureNode(computeNothing, "Retyped", kRetyped);
    int index = 0;
    // Names and order equal those of kFourIntegers, so a connection lost on a rebuild to this type
    // is lost because of the value type alone.
    for (const char* key : {"a", "b", "c", "d"})
        d.addParameter(declare(NeutralParameterType::Decimal, index++, key));
    d.addOutput(NeutralValueType::Decimal, "sum", "Sum");
    return d;
}

// "TestUnicode": Integer input and output named in characters Latin-1 lacks.
NodeDescription describeUnicode()
{
    NodeDescription d = describePureNode(computeNothing, "Unicode", kUnicode);
    d.addParameter(declare(NeutralParameterType::Integer, 0, kUnicodeInput));
    d.addOutput(NeutralValueType::Integer, kUnicodeOutput, "Out");
    return d;
}

std::shared_ptr<BrindlewickRegistry> buildRegistry()
{
    // The parameter types are set up before any node type is built from them.
    ensureParameterTypes();
    auto registry = makeBrindlewickRegistry();
    registry->registerNode(new StartModel(false), QStringLiteral("Flow"), true);
    registry->registerNode(Instantiate_BranchNode(), QStringLiteral("Flow"), false);
    registry->registerNode(Instantiate_WhileLoopNode(), QStringLiteral("Flow>Loops"), false);
    registry->registerNode(Instantiate_ForLoopNode(), QStringLiteral("Flow>Loops"), false);
    registry->registerNode(Instantiate_SwitchByIntegerNode(), QStringLiteral("Flow"), false);
    registry->registerNode(new GetValueNodeModel(false), QStringLiteral("Variables"), false);
    registry->registerNode(new SetVariableNodeModel(false, true), QStringLiteral("Variables"), false);
    // A new test type needs its description in this list; without it, addNode() has no such type
    // to create.
    for (const NodeDescription& d : {describeTestScaleIntegerNode(), describeTestSumIntegersNode(),
                                     describeTestTagCommandNode(), describeFourIntegers(), describeDecimal(),
                                     describeReordered(), describeRetyped(), describeUnicode()})
        registry->registerNode(prototypeFromDescription(d), QStringLiteral("Test"), false);
    // This type is registered from a ready node object, not from a description, because its
    // behaviour lies in its own class, RecordingNodeModel.
    auto recording = std::make_shared<RecordingNodeModel>();
    recording->addParameter(settingsFromDeclaration(declare(NeutralParameterType::Integer, 0, "value")));
    recording->addOutput(static_cast<int>(NeutralValueType::Integer), QStringLiteral("result"),
                         QStringLiteral("Result"));
    registry->registerNode(recording, QStringLiteral("Test"), false);
    return registry;
}

QString pointText(QPointF p)
{
    return QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y());
}

// Hex keeps arbitrary state bytes, line breaks included, from disturbing a text that is built and
// sorted line by line.
QString stateText(BaseNodeDataModel& model)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    model.write(out);
    return QString::fromLatin1(bytes.toHex());
}

} // namespace

std::shared_ptr<BrindlewickRegistry> testRegistry()
{
    // The static is initialised on the first call, and later calls return the same object.
    // Registering another type on it would therefore be seen by every model made from it, in later
    // tests too.
    static const std::shared_ptr<BrindlewickRegistry> registry = buildRegistry();
    return registry;
}

std::unique_ptr<BrindlewickGraphModel> makeModel()
{
    return std::make_unique<BrindlewickGraphModel>(testRegistry());
}

NodeId addNodeAt(BrindlewickGraphModel& model, const QString& type, QPointF position)
{
    // The position is set in a second step, once the node has an id. When the type is unknown
    // there is no node to place, and the invalid id is passed on to the caller.
    const NodeId id = model.addNode(type, false, AbstractGraphModel::RegularNode, QString());
    if (id != InvalidNodeId)
        model.setNodeData(id, NodeRole::Position, position);
    return id;
}

std::vector<NodeId> growChainGraph(BrindlewickGraphModel& model, int nodes)
{
    std::vector<NodeId> ids;
    QList<ConnectionId> replaced;
    // A connection that the check refuses is left out without notice, so the number of connections
    // promised for the graph holds only while every check succeeds.
    auto connect = [&](NodeId from, NodeId to, PortIndex port) {
        const ConnectionId c{from, 0, to, port};
        if (model.connectionPossible(c, PortType::In, false, &replaced, true))
            model.addConnection(c);
    };
    for (int i = 0; i < nodes; ++i) {
        const NodeId id = addNodeAt(model, QStringLiteral("TestScaleInteger"), QPointF(i * 10.0, 0));
        ids.push_back(id);
        if (i >= 1)
            connect(ids[i - 1], id, 0);
        // The first match is i = 3, so i - 3 is never negative. With 8 nodes the chain gives 7
        // connections and this gives two more, 0 to 3 and 4 to 7: 9 in all, which is 8 - 1 + 8 /
        // 4.
        if (i % 4 == 3)
            connect(ids[i - 3], id, 1);
    }
    return ids;
}

QString graphText(const BrindlewickGraphModel& model)
{
    QStringList lines;
    for (NodeId id : model.allNodeIds()) {
        const auto node = model.nodeModel(id);
        lines << QStringLiteral("node %1 %2 at %3 size %4x%5 state %6")
                     .arg(id)
                     .arg(node->name(), pointText(model.nodeData(id, NodeRole::Position).toPointF()))
                     .arg(model.nodeData(id, NodeRole::Size).toSize().width())
                     .arg(model.nodeData(id, NodeRole::Size).toSize().height())
                     .arg(stateText(*node));
        for (const ConnectionId& c : model.allConnectionIds(id)) {
            // A connection is listed under both of its nodes. Taking it only at its output end
            // writes it once.
            if (c.outNodeId != id)
                continue;
            // Waypoints keep their order within the line, since the order is part of the
            // connection's path. Without any, the line ends after "via ".
            QStringList points;
            for (QPointF p : model.connectionWaypoints(c))
                points << pointText(p);
            lines << QStringLiteral("connection %1:%2 -> %3:%4 via %5")
                         .arg(c.outNodeId)
                         .arg(c.outPortIndex)
                         .arg(c.inNodeId)
                         .arg(c.inPortIndex)
                         .arg(points.join(QLatin1Char(' ')));
        }
    }
    for (CommentId id : model.allCommentIds()) {
        const CommentData data = model.commentData(id);
        // Colour, title and html go into one arg() call, which fills all three places in a single
        // pass. A title that contains "%7" is therefore not replaced by the html.
        lines << QStringLiteral("comment %1 %2 %3x%4 %5 %6 %7")
                     .arg(id)
                     .arg(pointText(data.rect.topLeft()))
                     .arg(data.rect.width())
                     .arg(data.rect.height())
                     .arg(data.color.name(QColor::HexArgb), data.title, data.html);
    }
    // Sorting makes the text independent of the order in which the model lists its ids and
    // connections. The order is by text, so "node 10" comes before "node 2".
    lines.sort();
    return lines.join(QLatin1Char('\n'));
}

} // namespace graphtest
