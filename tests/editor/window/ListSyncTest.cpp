// The list docks and the graph in step: what the parameters, variables,
// inputs and outputs lists do reaches the Get Value and Set Variable nodes
// at once, and in a node definition the Inputs and Outputs nodes follow with
// their connections and reroute points through every edit and its undo.
#include "editor/window/BrindlewickEditor.h"

#include "editor/docks/ParameterItem.h"
#include "editor/docks/ParametersEditorWidget.h"
#include "editor/docks/VariableItem.h"
#include "editor/docks/VariablesEditorWidget.h"
#include "editor/graph/BrindlewickGraphModel.h"
#include "canvas/NodeWidgetsList.h"
#include "editor/window/DocumentPrompts.h"
#include "model/actioncontext/ActionSceneContext.h"
#include "model/context/ParameterData.h"
#include "model/context/VariableData.h"
#include "model/customnodes/CustomNodeContext.h"
#include "model/customnodes/CustomNodeInfo.h"
#include "model/customnodes/InputsModel.h"
#include "model/customnodes/OutputsModel.h"
#include "model/parameters/BaseNodeParameterSettings.h"
#include "model/variables/ValueSourceNodeModel.h"
#include "model/variables/ValuesListNodeWidgetItem.h"
#include "model/variables/VariableWriterNodeModel.h"

#include <gtest/gtest.h>

#include <QSettings>

using QtNodes::ConnectionId;
using QtNodes::NodeId;
using QtNodes::PortIndex;
using QtNodes::PortType;

namespace {

// The editor asks its questions through this object, so no dialog waits for a user during a test:
// a save gets an empty file name, unsaved changes are discarded, and error texts are collected in
// errors.
class SilentPrompts : public DocumentPrompts
{
public:
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    Choice askToSave(QWidget*, const QString&, const QString&, bool) override { return Choice::Discard; }
    void showError(QWidget*, const QString& text, const QString&) override { errors << text; }
    QStringList errors;
};

// Writes the points one after another with nothing between them: two points (10,20) and (30,40)
// give "(10,20)(30,40)", and an empty list gives an empty text. The link texts compared in the
// tests end with this.
QString pointsText(const QList<QPointF>& points)
{
    QStringList parts;
    for (const QPointF& p : points)
        parts << QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y());
    return parts.join(QString());
}

// Fixture that drives one editor window through its docks and graph and turns the result into
// short texts. Comparing whole texts catches a wrong order, a lost connection or mixed-up reroute
// points in one check.
class ListSync : public testing::Test
{
protected:
    // Stored settings outlive a window and even the process, so they are emptied both before and
    // after each test to keep one run from shaping the next.
    void SetUp() override { QSettings().clear(); }
    void TearDown() override { QSettings().clear(); }

    // May be called repeatedly in one test: the new window is fully built before the assignment
    // destroys the former one. An Action window gets a null context, the other modes get the
    // fixture's.
    void open(EditorMode mode)
    {
        window = std::make_unique<BrindlewickEditor>(nullptr, mode, true, mode == Action ? nullptr : &context,
                                                     nullptr);
        window->setPrompts(prompts);
        window->newDocument();
        // Emptying the stack makes the first edit of a test step 1, which the tests rely on when
        // they check count() or jump with setIndex().
        window->undoStack().clear();
    }

    BrindlewickGraphModel& graph() const { return window->graphModel(); }

    // Adds the node straight to the graph, which leaves the undo stack alone, so undo() in a test
    // takes back a list edit and not the node. Pass widgets as true when the test reads a node's
    // embedded item, such as sourceItem(). A refused node fails the test but still returns the
    // invalid id.
    NodeId addNode(const char* type, bool widgets = false)
    {
        const NodeId id = graph().addNode(QString::fromLatin1(type), widgets,
                                          QtNodes::AbstractGraphModel::RegularNode, QString());
        EXPECT_NE(id, QtNodes::InvalidNodeId) << type;
        return id;
    }

    // The first port of the node on that side whose data type is the one
    // given.
    PortIndex portOfType(NodeId node, PortType side, const QString& typeId) const
    {
        // Looking the port up by type avoids fixed indexes: on a string setter the value port
        // turns out to be port 1, not 0. If no port matches, the failure is recorded and 0 is
        // returned so that the function still yields a value.
        const auto model = graph().nodeModel(node);
        for (unsigned i = 0; i < model->nPorts(side); ++i)
            if (model->dataType(side, i).id == typeId)
                return i;
        ADD_FAILURE() << "no port of type " << typeId.toStdString();
        return 0;
    }

    // The node is looked up on each call, so a test can compare the id before and after an edit to
    // see that the node was not replaced. Valid in a node definition only; an action has no Inputs
    // node to dereference.
    NodeId inputsId() { return window->findInputsNode()->nodeId(); }
    NodeId outputsId() { return window->findOutputsNode()->nodeId(); }

    // Connects port index of the Inputs node to a new setter of the port's
    // type, with reroute points; the setter's id.
    NodeId feedSetter(PortIndex index, const char* setterType, QList<QPointF> points)
    {
        const NodeId setter = addNode(setterType);
        const QString typeId = window->findInputsNode()->dataType(PortType::Out, index).id;
        // The setter's port is matched to the type the Inputs port has at this moment, so the list
        // entry must exist before this is called.
        const ConnectionId c{inputsId(), index, setter, portOfType(setter, PortType::In, typeId)};
        graph().addConnection(c);
        // Points belong to a connection id, so the connection is made first. Like the node,
        // neither the connection nor its points become undo steps.
        graph().setConnectionWaypoints(c, points);
        return setter;
    }

    // "caption/name/value type" per port of a node.
    static QStringList portsOf(const std::shared_ptr<PortListNodeModel>& model)
    {
        // An input with id "path" and caption "Path" of type String reads "Path/path/3"; without a
        // caption the id appears in both places. The value types met in the tests are 0 Boolean, 1
        // Integer, 2 Decimal and 3 String.
        QStringList out;
        for (const PortInfo& port : model->ports())
            out << QStringLiteral("%1/%2/%3").arg(port.caption, port.name).arg(port.valueType);
        return out;
    }
    QStringList inputPorts() { return portsOf(window->findInputsNode()); }
    QStringList outputPorts() { return portsOf(window->findOutputsNode()); }

    // "port name -> peer:port points" per connection of the node, sorted.
    QStringList linksOf(const std::shared_ptr<PortListNodeModel>& model, PortType side) const
    {
        QStringList out;
        for (const ConnectionId& c : graph().allConnectionIds(model->nodeId())) {
            // The node's own end gives the index into its port list and the other end gives the
            // peer, so side must be Out for the Inputs node and In for the Outputs node.
            const PortIndex index = side == PortType::Out ? c.outPortIndex : c.inPortIndex;
            const NodeId peer = side == PortType::Out ? c.inNodeId : c.outNodeId;
            const PortIndex peerPort = side == PortType::Out ? c.inPortIndex : c.outPortIndex;
            // The port is written by name and not by index, so the text stays the same when a port
            // moves with its connections. A connection without points leaves a trailing space
            // after the peer's port.
            out << QStringLiteral("%1 -> %2:%3 %4")
                       .arg(model->ports()[index].name)
                       .arg(peer)
                       .arg(peerPort)
                       .arg(pointsText(graph().connectionWaypoints(c)));
        }
        // The graph hands out connection ids in no fixed order. After sorting, expected lists must
        // be alphabetical by port name, for example "other" before "path", whatever the order of
        // the ports.
        out.sort();
        return out;
    }
    QStringList inputLinks() { return linksOf(window->findInputsNode(), PortType::Out); }
    QStringList outputLinks() { return linksOf(window->findOutputsNode(), PortType::In); }

    ParametersEditorWidget& inputs() const { return *window->inputsEditor(); }
    VariablesEditorWidget& outputs() const { return *window->outputsEditor(); }

    // Stands in for the user choosing another type. The handler also takes the former type, which
    // is read from the item's data while it still holds it; the value type passed along with each
    // is Boolean.
    static void changeType(ParameterItem* item, NodeParameterType type)
    {
        item->buildBody();
        item->onComboBoxTypeChanged(type, NodePortType::Boolean, item->parameterData()->type(),
                                    NodePortType::Boolean);
    }
    static void changeType(VariableItem* item, NodePortType type)
    {
        item->buildBody();
        // The picker is set by position, so the type is looked up among those offered in the
        // item's mode. A type missing from that list would give -1.
        item->typePicker()->setCurrentIndex(
            static_cast<int>(VariableItem::modeTypes(item->outputsMode).indexOf(toInt(type))));
    }

    // Declared ahead of window because members are destroyed in reverse order: the window is
    // handed a pointer to this context and has to go first.
    ActionSceneContext context;
    std::shared_ptr<SilentPrompts> prompts = std::make_shared<SilentPrompts>();
    std::unique_ptr<BrindlewickEditor> window;
};

// Two lists that differ in length and values, so connections that swapped or shared their points
// would show up in the link texts.
const QList<QPointF> kBend{QPointF(10, 20), QPointF(30, 40)};
const QList<QPointF> kOtherBend{QPointF(-5, 7)};

} // namespace

// --- an action's lists and its nodes -----------------------------------------------------

TEST_F(ListSync, GetValueAndSetVariableNodesFollowTheActionsListsAtOnce)
{
    open(Action);
    // The node is created with widgets because the test reads the names offered by its embedded
    // source item. Both models are held for the whole test, so every later check is on the same
    // two nodes and not on new ones.
    const auto getter =
        std::dynamic_pointer_cast<ValueSourceNodeModel>(graph().nodeModel(addNode("GetIntegerValue", true)));
    const auto setter =
        std::dynamic_pointer_cast<VariableWriterNodeModel>(graph().nodeModel(addNode("SetIntegerVariable", true)));
    ASSERT_TRUE(getter && setter && getter->sourceItem());
    // Reads the nodes afresh at each call: variables and inputs offered by the getter, then
    // variables offered by the setter. Both nodes are for integers, so entries of other value
    // types must stay out.
    auto seen = [&] {
        return QStringLiteral("vars [%1] inputs [%2] setter [%3]")
            .arg(getter->sourceItem()->variables().join(','), getter->sourceItem()->inputs().join(','),
                 setter->variableIds().join(','));
    };
    QUndoStack& undo = window->undoStack();
    VariablesEditorWidget& variables = *window->variablesEditor();
    ParametersEditorWidget& parameters = *window->parametersEditor();

    // This and the seven list edits after it make eight undo steps, which the walk back and
    // setIndex(6) below count on.
    variables.addVariableOfType(NodePortType::Integer, QStringLiteral("count"), QString());
    // A string variable must not appear in either integer node, so the text still shows count
    // alone.
    variables.addVariableOfType(NodePortType::String, QStringLiteral("name"), QString());
    EXPECT_EQ(seen(), QStringLiteral("vars [count] inputs [] setter [count]"));
    variables.onIdChanged(variables.variableAt(0), QStringLiteral("count"), QStringLiteral("total"));
    EXPECT_EQ(seen(), QStringLiteral("vars [total] inputs [] setter [total]"));
    parameters.addParameterOfType(NodeParameterType::Integer, QStringLiteral("size"), QString());
    // A list parameter has an integer value, so the integer getter offers it. The node shows mode
    // ahead of size, while the dock keeps the order of adding, which is why parameterAt(0) below
    // is size.
    parameters.addParameterOfType(NodeParameterType::List, QStringLiteral("mode"), QString());
    EXPECT_EQ(seen(), QStringLiteral("vars [total] inputs [mode,size] setter [total]"));
    parameters.onDeleteButtonClicked(parameters.parameterAt(0));
    EXPECT_EQ(seen(), QStringLiteral("vars [total] inputs [mode] setter [total]"));
    window->onButtonClearVariablesClicked();
    EXPECT_EQ(seen(), QStringLiteral("vars [] inputs [mode] setter []"));
    // As a string, mode no longer suits the integer getter and leaves its inputs, though it stays
    // in the dock.
    changeType(parameters.parameterAt(0), NodeParameterType::String);
    EXPECT_EQ(seen(), QStringLiteral("vars [] inputs [] setter []"));

    // Every step back shows the nodes what the lists held then.
    const QStringList back{
        "vars [] inputs [mode] setter []",
        "vars [total] inputs [mode] setter [total]",
        "vars [total] inputs [mode,size] setter [total]",
        "vars [total] inputs [size] setter [total]",
        "vars [total] inputs [] setter [total]",
        "vars [count] inputs [] setter [count]",
        "vars [count] inputs [] setter [count]",
        "vars [] inputs [] setter []",
    };
    // The expected texts run from undoing step 8 down to step 1. The text with count stands twice
    // because step 3 was the renaming and step 2 added the string variable, which these nodes do
    // not show.
    for (const QString& expected : back) {
        undo.undo();
        // After an undo, index() points at the command just taken back, so its text names the step
        // that failed.
        EXPECT_EQ(seen(), expected) << "after undoing " << undo.text(undo.index()).toStdString();
    }
    while (undo.canRedo())
        undo.redo();
    EXPECT_EQ(seen(), QStringLiteral("vars [] inputs [] setter []"));
    // Jumps from step 8 to the state after step 6, taking back the type change and the clearing in
    // one call: size is deleted, mode is a list again and total is back.
    undo.setIndex(6);
    EXPECT_EQ(seen(), QStringLiteral("vars [total] inputs [mode] setter [total]"));
    // An action has no Inputs node and none is made.
    EXPECT_EQ(window->findInputsNode(), nullptr);
    // Two of the three nodes are the getter and setter added above; the list edits add none.
    EXPECT_EQ(graph().allNodeIds().size(), 3u);
}

TEST_F(ListSync, ClearingTheVariablesAnnouncesEachTypeThatHadOneThenTheClear)
{
    open(Action);
    VariablesEditorWidget& variables = *window->variablesEditor();
    variables.addVariableOfType(NodePortType::String, QStringLiteral("s"), QString());
    variables.addVariableOfType(NodePortType::Integer, QStringLiteral("n"), QString());
    // Row 1 is the integer n, so Integer has no variable left when the list is cleared. It is
    // still expected among the announcements, since it had one earlier.
    variables.onDeleteButtonClicked(variables.variableAt(1));
    QStringList heard;
    BaseSceneContext* target = window->variablesContext();
    // Connected after the edits above, so that heard holds just what the clearing sends.
    QObject::connect(target, &BaseSceneContext::variablesListChanged,
                     [&](BaseSceneContext*, NodePortType type) { heard << QString::number(toInt(type)); });
    QObject::connect(target, &BaseSceneContext::variablesCleared, [&] { heard << QStringLiteral("cleared"); });
    variables.clearVariables(true);
    // Integer (1) comes before String (3) although the string was added first, and the general
    // signal follows once the types have been announced.
    EXPECT_EQ(heard, (QStringList{"1", "3", "cleared"}));
    EXPECT_TRUE(target->variableIds(NodePortType::String).isEmpty());
}

// --- a custom node's inputs and the Inputs node --------------------------------------------

TEST_F(ListSync, AnInputBecomesAPortOfItsValueTypeAndTheNodeStaysWhereItWas)
{
    // Custom and library nodes are edited alike.
    for (EditorMode mode : {CustomNode, LibraryNode}) {
        SCOPED_TRACE(mode == CustomNode ? "custom node" : "library node");
        open(mode);
        const NodeId id = inputsId();
        const QPointF at = graph().nodeData(id, QtNodes::NodeRole::Position).toPointF();
        inputs().addParameterOfType(NodeParameterType::String, QStringLiteral("path"), QStringLiteral("Path"));
        // Connected before the second input is added, so that adding it rebuilds the ports with a
        // live connection and points to carry over.
        const NodeId setter = feedSetter(0, "SetStringVariable", kBend);
        inputs().addParameterOfType(NodeParameterType::List, QStringLiteral("mode"), QString());

        // The list input has no caption and falls back to its id, and its value type is 1,
        // Integer.
        EXPECT_EQ(inputPorts(), (QStringList{"Path/path/3", "mode/mode/1"}));
        EXPECT_EQ(inputsId(), id);
        EXPECT_EQ(graph().nodeData(id, QtNodes::NodeRole::Position).toPointF(), at);
        EXPECT_EQ(inputLinks(), (QStringList{QStringLiteral("path -> %1:1 (10,20)(30,40)").arg(setter)}));
        // The context of the inner graph lists the inputs by value type.
        EXPECT_EQ(window->customNodeContext()->inputIds(NodePortType::Integer), (QStringList{"mode"}));
        // The rebuilds are not undo steps of their own: one per list edit.
        EXPECT_EQ(window->undoStack().count(), 2);
        window->undoStack().undo();
        EXPECT_EQ(inputPorts(), (QStringList{"Path/path/3"}));
        EXPECT_TRUE(window->customNodeContext()->inputIds(NodePortType::Integer).isEmpty());

        // A copy of an entry becomes the port after it; the others keep theirs.
        window->undoStack().redo();
        // The redo has brought mode back as port 1 but without connections, so it gets one here,
        // with points unlike those of path.
        const NodeId toMode = feedSetter(1, "SetIntegerVariable", kOtherBend);
        const PortIndex modePort =
            portOfType(toMode, PortType::In, window->findInputsNode()->dataType(PortType::Out, 1).id);
        // The copy gets the id path_1 and lands at index 1, pushing mode from 1 to 2. The
        // connection of mode has to move to index 2 with it, and the copy starts with none.
        inputs().onDuplicateButtonClicked(inputs().parameterAt(0));
        EXPECT_EQ(inputPorts(), (QStringList{"Path/path/3", "Path/path_1/3", "mode/mode/1"}));
        EXPECT_EQ(inputLinks(), (QStringList{QStringLiteral("mode -> %1:%2 (-5,7)").arg(toMode).arg(modePort),
                                             QStringLiteral("path -> %1:1 (10,20)(30,40)").arg(setter)}));
    }
}

TEST_F(ListSync, ATypeChangeKeepsOrDropsThePortsConnectionsAndUndoBringsThemBack)
{
    // A connection survives when the new type has the same value type as the String it replaces:
    // file name and path stay 3 and keep it, while check box becomes 0 and list becomes 1 and lose
    // it.
    struct Case
    {
        const char* name;
        NodeParameterType type;
        int valueType;
        bool keeps;
    };
    const Case cases[] = {
        {"file name", NodeParameterType::FileName, 3, true},
        {"path", NodeParameterType::Path, 3, true},
        {"check box", NodeParameterType::Boolean, 0, false},
        {"list", NodeParameterType::List, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(CustomNode);
        inputs().addParameterOfType(NodeParameterType::String, QStringLiteral("path"), QString());
        // A second input that is never changed: its connection must survive every case, also when
        // the first one's is dropped.
        inputs().addParameterOfType(NodeParameterType::String, QStringLiteral("other"), QString());
        const NodeId first = feedSetter(0, "SetStringVariable", kBend);
        const NodeId second = feedSetter(1, "SetStringVariable", kOtherBend);
        const QString firstLink = QStringLiteral("path -> %1:1 (10,20)(30,40)").arg(first);
        const QString secondLink = QStringLiteral("other -> %1:1 (-5,7)").arg(second);
        const QStringList before{secondLink, firstLink};
        ASSERT_EQ(inputLinks(), before);

        changeType(inputs().parameterAt(0), c.type);
        EXPECT_EQ(inputPorts(), (QStringList{QStringLiteral("path/path/%1").arg(c.valueType), "other/other/3"}));
        EXPECT_EQ(inputLinks(), c.keeps ? before : QStringList{secondLink});
        // The undo has to bring back the dropped connection too, to the same setter port and with
        // its points, not just the former type.
        window->undoStack().undo();
        EXPECT_EQ(inputPorts(), (QStringList{"path/path/3", "other/other/3"}));
        EXPECT_EQ(inputLinks(), before);
        // A redo must drop or keep the connection just as the first change did, since it runs on
        // connections that the undo restored.
        window->undoStack().redo();
        EXPECT_EQ(inputLinks(), c.keeps ? before : QStringList{secondLink});
    }
}

TEST_F(ListSync, IdsAndCaptionsRelabelThePortsWithoutTouchingTheirConnections)
{
    open(CustomNode);
    // One input without a caption and one with it: renaming the first changes both label and name,
    // renaming the second changes the name alone, as "Named/titled/3" shows.
    inputs().addParameterOfType(NodeParameterType::String, QStringLiteral("bare"), QString());
    inputs().addParameterOfType(NodeParameterType::String, QStringLiteral("named"), QStringLiteral("Named"));
    const NodeId setter = feedSetter(0, "SetStringVariable", kBend);
    const NodeId id = inputsId();

    inputs().onIdChanged(inputs().parameterAt(0), QStringLiteral("bare"), QStringLiteral("renamed"));
    inputs().onIdChanged(inputs().parameterAt(1), QStringLiteral("named"), QStringLiteral("titled"));
    EXPECT_EQ(inputPorts(), (QStringList{"renamed/renamed/3", "Named/titled/3"}));
    // Removing a caption lets the id show as the label again, so this port reads "titled"; the
    // other port gains a label and keeps its name.
    inputs().onCaptionChanged(inputs().parameterAt(1), QStringLiteral("Named"), QString());
    inputs().onCaptionChanged(inputs().parameterAt(0), QString(), QStringLiteral("Shown"));
    EXPECT_EQ(inputPorts(), (QStringList{"Shown/renamed/3", "titled/titled/3"}));
    EXPECT_EQ(inputsId(), id);
    EXPECT_EQ(inputLinks(), (QStringList{QStringLiteral("renamed -> %1:1 (10,20)(30,40)").arg(setter)}));
    // The node's body shows the labels.
    EXPECT_EQ(window->findInputsNode()->widgetsList()->itemCount(), 2);

    // Step 2 is the state after both additions, so the id and caption edits are all taken back in
    // one jump. The connection made in between is no step and stays, now under the old name.
    window->undoStack().setIndex(2);
    EXPECT_EQ(inputPorts(), (QStringList{"bare/bare/3", "Named/named/3"}));
    EXPECT_EQ(inputLinks(), (QStringList{QStringLiteral("bare -> %1:1 (10,20)(30,40)").arg(setter)}));
}

TEST_F(ListSync, MovingAnInputCarriesItsConnectionsWithItsPort)
{
    open(CustomNode);
    for (const char* name : {"a", "b", "c"})
        inputs().addParameterOfType(NodeParameterType::String, QString::fromLatin1(name), QString());
    const NodeId toA = feedSetter(0, "SetStringVariable", kBend);
    const NodeId toC = feedSetter(2, "SetStringVariable", kOtherBend);
    const QStringList links{QStringLiteral("a -> %1:1 (10,20)(30,40)").arg(toA),
                            QStringLiteral("c -> %1:1 (-5,7)").arg(toC)};

    // Moves the dock's entry and then sends the signal by hand, as the two are separate calls.
    // Taking a from row 0 to row 2 shifts the others up: a, b, c becomes b, c, a.
    inputs().moveParameter(0, 2);
    emit inputs().parameterMoved(0, 2);
    EXPECT_EQ(inputPorts(), (QStringList{"b/b/3", "c/c/3", "a/a/3"}));
    EXPECT_EQ(inputLinks(), links);
    // The port index follows the name.
    const auto& ports = window->findInputsNode()->ports();
    // The link texts go by name, so this checks the index itself: a was port 0 and its one
    // connection must now leave from port 2.
    EXPECT_EQ(graph().connections(inputsId(), PortType::Out, 2).size(), 1u);
    EXPECT_EQ(ports[2].name, QStringLiteral("a"));

    // The signal carries the row the entry ends up in: up to 0 swaps ports 0 and 1, and down to 2
    // swaps ports 1 and 2.
    emit inputs().parameterMovedUp(0);
    EXPECT_EQ(inputPorts(), (QStringList{"c/c/3", "b/b/3", "a/a/3"}));
    emit inputs().parameterMovedDown(2);
    EXPECT_EQ(inputPorts(), (QStringList{"c/c/3", "a/a/3", "b/b/3"}));
    EXPECT_EQ(inputLinks(), links);
}

TEST_F(ListSync, DeletingOrClearingInputsAndUndoingBringsThePortsBackWithTheirConnections)
{
    open(CustomNode);
    for (const char* name : {"a", "b", "c"})
        inputs().addParameterOfType(NodeParameterType::String, QString::fromLatin1(name), QString());
    const NodeId toA = feedSetter(0, "SetStringVariable", kBend);
    // This connection has no points, to check that it comes back without any and does not pick up
    // those of its neighbours.
    const NodeId toB = feedSetter(1, "SetStringVariable", {});
    const NodeId toC = feedSetter(2, "SetStringVariable", kOtherBend);
    const QStringList ports{"a/a/3", "b/b/3", "c/c/3"};
    const QStringList links{QStringLiteral("a -> %1:1 (10,20)(30,40)").arg(toA),
                            QStringLiteral("b -> %1:1 ").arg(toB), QStringLiteral("c -> %1:1 (-5,7)").arg(toC)};

    // The middle and last ports slide down by one index, so their connections have to be moved as
    // well as that of a removed.
    inputs().onDeleteButtonClicked(inputs().parameterAt(0));
    EXPECT_EQ(inputPorts(), (QStringList{"b/b/3", "c/c/3"}));
    EXPECT_EQ(inputLinks(), links.mid(1));
    EXPECT_TRUE(window->customNodeContext()->findInput(NodePortType::String, QStringLiteral("a")) == nullptr);
    window->undoStack().undo();
    EXPECT_EQ(inputPorts(), ports);
    EXPECT_EQ(inputLinks(), links);
    EXPECT_NE(window->customNodeContext()->findInput(NodePortType::String, QStringLiteral("a")), nullptr);

    // Clearing is a single step: one undo must return all three ports in order, each with its
    // connection and points.
    window->onButtonClearInputsClicked();
    EXPECT_TRUE(inputPorts().isEmpty());
    EXPECT_TRUE(inputLinks().isEmpty());
    window->undoStack().undo();
    EXPECT_EQ(inputPorts(), ports);
    EXPECT_EQ(inputLinks(), links);
    window->undoStack().redo();
    EXPECT_TRUE(inputLinks().isEmpty());

    // A far end gone since the deletion is not connected again.
    window->undoStack().undo();
    inputs().onDeleteButtonClicked(inputs().parameterAt(0));
    // Removed straight from the graph and not through the undo stack, so the next undo takes back
    // the deletion of the input while its setter stays gone. Port a then returns unconnected, and
    // b and c keep their connections.
    graph().forceDeleteNode(toA);
    window->undoStack().undo();
    EXPECT_EQ(inputPorts(), ports);
    EXPECT_EQ(inputLinks(), links.mid(1));
}

// --- a custom node's outputs and the Outputs node ------------------------------------------

TEST_F(ListSync, OutputsFollowTheirListWithConnectionsThroughTypeChangesDeletionsAndUndo)
{
    open(CustomNode);
    outputs().addVariableOfType(NodePortType::String, QStringLiteral("text"), QStringLiteral("Text"));
    outputs().addVariableOfType(NodePortType::String, QStringLiteral("copy"), QString());
    EXPECT_EQ(outputPorts(), (QStringList{"Text/text/3", "copy/copy/3"}));
    // One getter feeds both outputs, each connection with its own points.
    const NodeId getter = addNode("GetStringValue");
    // An id holds the source node and port, then the target node and port. These two differ in the
    // last number alone, so points kept by far end instead of by whole connection would be mixed
    // up.
    const ConnectionId toText{getter, 0, outputsId(), 0};
    const ConnectionId toCopy{getter, 0, outputsId(), 1};
    graph().addConnection(toText);
    graph().addConnection(toCopy);
    graph().setConnectionWaypoints(toText, kBend);
    graph().setConnectionWaypoints(toCopy, kOtherBend);
    // Sorted by name, copy stands first though its port is second; below, links.mid(0, 1)
    // therefore means the connection of copy alone.
    const QStringList links{QStringLiteral("copy -> %1:0 (-5,7)").arg(getter),
                            QStringLiteral("text -> %1:0 (10,20)(30,40)").arg(getter)};
    ASSERT_EQ(outputLinks(), links);

    // Ids and captions relabel the ports in place.
    outputs().onIdChanged(outputs().variableAt(1), QStringLiteral("copy"), QStringLiteral("twin"));
    outputs().onCaptionChanged(outputs().variableAt(0), QStringLiteral("Text"), QString());
    EXPECT_EQ(outputPorts(), (QStringList{"text/text/3", "twin/twin/3"}));
    // Two undos for the two edits above, one for the id and one for the caption.
    window->undoStack().undo();
    window->undoStack().undo();
    EXPECT_EQ(outputPorts(), (QStringList{"Text/text/3", "copy/copy/3"}));
    ASSERT_EQ(outputLinks(), links);

    // A rebuild keeps each connection's own points, also from one far end.
    outputs().addVariableOfType(NodePortType::Integer, QStringLiteral("count"), QString());
    EXPECT_EQ(outputLinks(), links);
    EXPECT_NE(window->customNodeContext()->findOutput(NodePortType::Integer, QStringLiteral("count")), nullptr);

    // Going from String to Decimal changes the value type from 3 to 2, so text loses its
    // connection while copy, fed by the same getter port, keeps its own.
    changeType(outputs().variableAt(0), NodePortType::Decimal);
    EXPECT_EQ(outputPorts(), (QStringList{"Text/text/2", "copy/copy/3", "count/count/1"}));
    EXPECT_EQ(outputLinks(), links.mid(0, 1));
    window->undoStack().undo();
    EXPECT_EQ(outputPorts(), (QStringList{"Text/text/3", "copy/copy/3", "count/count/1"}));
    EXPECT_EQ(outputLinks(), links);

    outputs().onDeleteButtonClicked(outputs().variableAt(0));
    EXPECT_EQ(outputLinks(), links.mid(0, 1));
    EXPECT_EQ(window->customNodeContext()->findOutput(NodePortType::String, QStringLiteral("text")), nullptr);
    window->undoStack().undo();
    EXPECT_EQ(outputLinks(), links);

    window->onButtonClearOutputsClicked();
    EXPECT_TRUE(outputPorts().isEmpty());
    window->undoStack().undo();
    EXPECT_EQ(outputLinks(), links);
    EXPECT_EQ(outputPorts().size(), 3);
}

// --- a definition shown and saved by the docks ---------------------------------------------

TEST_F(ListSync, TheDocksOfANodeShowItsDefinitionAndSaveWhatTheyHold)
{
    // The definition is filled by hand with one input, one output and one variable, so each of the
    // three docks has an entry to show.
    auto definition = QSharedPointer<CustomNodeInfo>::create();
    definition->name = QStringLiteral("def");
    definition->caption = QStringLiteral("Def");
    ParameterData input(NodeParameterType::Integer);
    input.setId(QStringLiteral("size"));
    definition->addInput(input.settings());
    auto output = QSharedPointer<VariableData>::create(NodePortType::String);
    output->setId(QStringLiteral("result"));
    definition->addOutput(output);
    auto variable = QSharedPointer<VariableData>::create(NodePortType::Integer);
    variable->setId(QStringLiteral("counter"));
    definition->variables.append(variable);
    definition->variablesParsed = true;

    open(CustomNode);
    // Opens the definition in place of the empty one that open() made; the docks and both port
    // nodes must then be filled from it without any list edit.
    window->openCustomNode(definition);
    ASSERT_EQ(inputs().count(), 1);
    EXPECT_EQ(inputs().parameterAt(0)->parameterData()->id(), QStringLiteral("size"));
    ASSERT_EQ(outputs().count(), 1);
    EXPECT_EQ(outputs().variableAt(0)->variableData()->id(), QStringLiteral("result"));
    ASSERT_EQ(window->variablesEditor()->count(), 1);
    EXPECT_EQ(inputPorts(), (QStringList{"size/size/1"}));
    EXPECT_EQ(outputPorts(), (QStringList{"result/result/3"}));

    // A getter in the inner graph sees the node's inputs and variables.
    const auto getter =
        std::dynamic_pointer_cast<ValueSourceNodeModel>(graph().nodeModel(addNode("GetIntegerValue", true)));
    ASSERT_TRUE(getter && getter->sourceItem());
    EXPECT_EQ(getter->sourceItem()->variables(), (QStringList{"counter"}));
    EXPECT_EQ(getter->sourceItem()->inputs(), (QStringList{"size"}));

    // One edit in each dock, so that the save has to collect from all three: an added input, a
    // deleted output and an added variable.
    inputs().addParameterOfType(NodeParameterType::String, QStringLiteral("path"), QString());
    outputs().onDeleteButtonClicked(outputs().variableAt(0));
    window->variablesEditor()->addVariableOfType(NodePortType::Decimal, QStringLiteral("ratio"), QString());
    ASSERT_TRUE(window->saveCustomNode());
    const QSharedPointer<CustomNodeInfo> saved = window->savedNodeInfo();
    ASSERT_TRUE(saved);
    // The sizes are asserted, not just expected, because the lines after them index into the
    // lists.
    ASSERT_EQ(saved->inputs.size(), 2);
    EXPECT_EQ(saved->inputs[1]->id, QStringLiteral("path"));
    EXPECT_TRUE(saved->outputs.isEmpty());
    ASSERT_EQ(saved->variables.size(), 2);
    EXPECT_EQ(saved->variables[1]->id(), QStringLiteral("ratio"));
    // The saved records are copies: later edits in the docks stay out.
    EXPECT_NE(saved->inputs[1], inputs().parameterAt(1)->parameterData()->settings());
    // The definition the window was opened with is untouched.
    EXPECT_EQ(definition->inputs.size(), 1);

    // Reopened, the saved definition shows its lists and ports again.
    window->openCustomNode(saved);
    EXPECT_EQ(inputs().count(), 2);
    EXPECT_EQ(inputPorts(), (QStringList{"size/size/1", "path/path/3"}));
    EXPECT_TRUE(outputPorts().isEmpty());
    EXPECT_EQ(window->variablesEditor()->count(), 2);
}
