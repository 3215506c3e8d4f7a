// The node body rows of nodes shown in an editor, and the embedded widget.
#include <gtest/gtest.h>

#include <QDataStream>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIODevice>
#include <QMouseEvent>

#include "canvas/BasicGraphicsScene.h"
#include "canvas/NodeGraphicsObject.h"
#include "canvas/NodeWidgetsList.h"
#include "canvas/StyleSet.h"
#include "model/nodes/DescribedNodePrototype.h"
#include "model/nodes/StartModel.h"
#include "model/nodes/VariableParamsCountNodeModel.h"
#include "model/nodes/WidgetWithResizeSignal.h"
#include "model/parameters/BaseNodeParameter.h"
#include "model/parameters/BaseNodeParameterSettings.h"
#include "model/parameters/items/BaseNodeWidgetItem.h"
#include "model/parameters/items/ButtonNodeWidgetItem.h"
#include "model/parameters/items/LabelNodeWidgetItem.h"
#include "model/parameters/items/NumberNodeWidgetItem.h"
#include "model/parameters/items/OutLabelNodeWidgetItem.h"
#include "model/parameters/items/SequenceInOutLabelNodeWidgetItem.h"
#include "model/types/BaseOutPortSettings.h"
#include "model/types/NodeDataClasses.h"
#include "tests/canvas/support/TestGraphModel.h"
#include "tests/catalogue/support/TestNodeTypes.h"
#include "tests/model/nodes/support/ChangeRecorder.h"
#include "tests/model/nodes/support/NodeTestSupport.h"

namespace {
// A row of the left column: the key of a parameter row, or what the row
// shows for the rows that belong to no parameter value.
QString describeRow(const QSharedPointer<QtNodes::AbstractNodeWidgetItem>& item)
{
    // The specific row types are tried before BaseNodeWidgetItem, so a row that also casts to that
    // type still gets its prefix and cannot be mistaken for a plain parameter row with the same
    // id.
    if (const auto* button = qobject_cast<ButtonNodeWidgetItem*>(item.data())) {
        return QStringLiteral("button:") + button->text();
    }
    // One combined row stands for both flow ports, so its text joins the id of the input with the
    // caption of the output. The tag command's first row therefore reads "flow:sequence>Sequence".
    if (const auto* flow = qobject_cast<SequenceInOutLabelNodeWidgetItem*>(item.data())) {
        return QStringLiteral("flow:") + flow->settings()->id + QStringLiteral(">") + flow->outputCaption();
    }
    if (const auto* label = qobject_cast<LabelNodeWidgetItem*>(item.data())) {
        return QStringLiteral("label:") + label->settings()->id;
    }
    if (const auto* row = qobject_cast<BaseNodeWidgetItem*>(item.data())) {
        return row->settings()->id;
    }
    // A row of an unknown kind still takes a place in the list, so it shows up as a mismatch at
    // its position instead of silently dropping out of the comparison.
    return QStringLiteral("<other>");
}

// The list is read anew on every call, so a test can call this after each change to see which rows
// the node has at that moment and in what order.
QStringList rowKeys(BaseNodeDataModel& node)
{
    QStringList keys;
    for (const auto& item : node.widgetsList()->items()) {
        keys.append(describeRow(item));
    }
    return keys;
}

// The right column: the captions of the output labels.
QStringList outputLabels(BaseNodeDataModel& node)
{
    QStringList captions;
    for (const auto& item : node.widgetsList()->outputItems()) {
        const auto* label = qobject_cast<OutLabelNodeWidgetItem*>(item.data());
        // A failed cast gives null, which must not be dereferenced. The placeholder keeps the
        // remaining captions at their own positions.
        captions.append(label ? label->outputSettings()->caption() : QStringLiteral("<other>"));
    }
    return captions;
}

class NodeBody : public ::testing::Test
{
protected:
    // Runs before each test of this fixture, because all of them build nodes that have parameters
    // or ports.
    void SetUp() override { ensureParameterTypes(); }
};
} // namespace

TEST_F(NodeBody, NodesShownInAnEditorDrawTheirRowsInOrder)
{
    const struct
    {
        NodeDescription description;
        QStringList rows;
        QStringList outputs;
    } cases[] = {
        // Pure: the parameter rows, the output labels on the right.
        {describeTestScaleIntegerNode(), {"value", "percent", "round"}, {"Result", "Text"}},
        // Command with value outputs: the flow input captioned alone, every
        // output on the right, the flow output first.
        {describeTestDivideIntegersNode(),
         {"label:sequence", "dividend", "divisor"},
         {"Sequence", "Quotient", "Remainder"}},
        // Command whose only output is the flow output: one combined row and
        // no right column.
        {describeTestTagCommandNode(), {"flow:sequence>Sequence", "mode", "label", "tint"}, {}},
        // Operands: their rows, then the add button.
        {describeTestSumIntegersNode(), {"op1", "op2", "button:Add operand"}, {"Result", "Text"}},
    };
    for (const auto& c : cases) {
        // One prototype serves both clones below, so the flag handed to clone() is the only
        // difference between a node with rows and one without. The prototype's own lists are
        // counted before either clone exists.
        const auto prototype = prototypeFromDescription(c.description);
        EXPECT_EQ(prototype->widgetsList()->itemCount(), 0) << "prototypes have no rows";
        EXPECT_EQ(prototype->widgetsList()->outputItemCount(), 0) << "prototypes have no rows";
        const auto shown = prototype->clone(true);
        // Comparing whole lists checks number, order and kind of the rows at once. A mismatch
        // prints both lists, with the node's identifier telling the cases apart.
        EXPECT_EQ(rowKeys(*shown), c.rows) << c.description.identifier;
        EXPECT_EQ(outputLabels(*shown), c.outputs) << c.description.identifier;
        const auto run = prototype->clone(false);
        EXPECT_EQ(run->widgetsList()->itemCount(), 0) << "nodes that only run have no rows";
        EXPECT_EQ(run->widgetsList()->outputItemCount(), 0) << "nodes that only run have no rows";
    }
}

TEST_F(NodeBody, OutputLabelsShowTheNodesOwnOutputSettings)
{
    const auto node = prototypeFromDescription(describeTestDivideIntegersNode())->clone(true);
    const auto& labels = node->widgetsList()->outputItems();
    // Has to stop the test on a mismatch, as the loop reads a label for each output and at(i) must
    // stay in range.
    ASSERT_EQ(labels.size(), node->outputCount());
    for (int i = 0; i < node->outputCount(); ++i) {
        const auto* label = qobject_cast<OutLabelNodeWidgetItem*>(labels.at(i).data());
        ASSERT_NE(label, nullptr) << i;
        // This compares pointers to the settings, not captions. A label that held an equal copy
        // would fail, and such a copy would miss later changes to the node's settings.
        EXPECT_EQ(label->outputSettings(), node->outputSettings(i)) << i;
        EXPECT_EQ(label->height(), QtNodes::StyleSet::nodeStyle().DefaultWidgetHeight) << i;
    }
}

TEST_F(NodeBody, AddButtonClicksOnAPressAndAReleaseOverIt)
{
    // clone() hands back the base type, while the add button and the operand count belong to
    // VariableParamsCountNodeModel. A clone of another type would make this pointer null, which
    // the next check catches.
    const auto node = std::dynamic_pointer_cast<VariableParamsCountNodeModel>(
        prototypeFromDescription(describeTestSumIntegersNode())->clone(true));
    ASSERT_TRUE(node);
    const QSharedPointer<ButtonNodeWidgetItem> button = node->addButton();
    // The handlers get the graph and the node item they are shown in; a
    // placeholder node of the canvas stands in for them.
    canvastest::TestGraphModel graph;
    const QtNodes::NodeId id = graph.addNodeAt(QStringLiteral("Bare"), QPointF(0, 0));
    // The scene works on the graph it is given, so it is declared after the graph and thereby
    // destroyed before it.
    QtNodes::BasicGraphicsScene scene(graph);
    QtNodes::NodeGraphicsObject* shown = scene.nodeGraphicsObject(id);
    ASSERT_NE(shown, nullptr);
    // The rectangle starts at the origin with the button's own size, so the point (4, 4) is meant
    // to lie over the button for the hover and for the press.
    const QRectF rect(0, 0, button->width(), button->height());
    const QPointF inside(4, 4);
    QMouseEvent press(QEvent::MouseButtonPress, inside, inside, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // Qt gives a release the button that caused it and, separately, the buttons still held. After
    // a single left click none are held, hence LeftButton followed by NoButton.
    QMouseEvent release(QEvent::MouseButtonRelease, inside, inside, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);

    // Each case starts from two operands, so an operandsAfter of 3 means that the click got
    // through and 2 means that it did not.
    const struct
    {
        const char* name;
        bool enabled;
        bool pressFirst;
        int operandsAfter;
    } cases[] = {
        {"press and release", true, true, 3},
        {"release without press", true, false, 2},
        {"disabled button", false, true, 2},
    };
    for (const auto& c : cases) {
        // The node and its button are shared by all cases. Without this reset the second case
        // would start with the three operands the first one leaves behind and would fail its
        // expected count of 2.
        node->setOperandCount(2);
        button->setEnabled(c.enabled);
        bool pressHandled = false;
        // The hover goes before the press, in the order a real pointer would produce them. Both
        // receive the rectangle and the position, while mouseRelease below is given neither and
        // gets just the event.
        if (c.pressFirst) {
            QString tip;
            button->hoverEnter(graph, id, *shown, nullptr, rect, inside, tip);
            pressHandled = button->mousePress(graph, id, *shown, &press, rect, inside);
        }
        // The release is sent in every case. In the second one it follows a finished click on the
        // same button, so it also shows that the earlier press does not linger and count twice.
        const bool releaseHandled = button->mouseRelease(graph, id, *shown, &release);
        EXPECT_EQ(pressHandled, c.pressFirst && c.enabled) << c.name;
        // A release counts as handled exactly when it added an operand. A disabled button has to
        // refuse both halves of the click, and an enabled one refuses a release that no press came
        // before.
        EXPECT_EQ(releaseHandled, c.operandsAfter == 3) << c.name;
        EXPECT_EQ(node->operandCount(), c.operandsAfter) << c.name;
    }
}

TEST_F(NodeBody, TextRowsAreWideEnoughForWhatTheyShow)
{
    // The widths are measured with the application font at run time, so the test holds no pixel
    // numbers that would depend on the machine's fonts.
    const QFontMetrics metrics(QGuiApplication::font());
    const auto tag = prototypeFromDescription(describeTestTagCommandNode())->clone(true);
    const auto sum = std::dynamic_pointer_cast<VariableParamsCountNodeModel>(
        prototypeFromDescription(describeTestSumIntegersNode())->clone(true));
    const auto divide = prototypeFromDescription(describeTestDivideIntegersNode())->clone(true);
    ASSERT_TRUE(sum);
    // The flow row lists "Sequence" twice because it shows an input and an output caption side by
    // side. The label at position 2 is "Remainder", after "Sequence" and "Quotient".
    const struct
    {
        const char* name;
        QSharedPointer<QtNodes::AbstractNodeWidgetItem> row;
        QStringList texts;
    } cases[] = {
        {"flow row", tag->widgetsList()->items().at(0), {"Sequence", "Sequence"}},
        {"add button", sum->addButton(), {"Add operand"}},
        {"output label", divide->widgetsList()->outputItems().at(2), {"Remainder"}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.row) << c.name;
        int needed = 0;
        for (const QString& text : c.texts) {
            needed += metrics.horizontalAdvance(text);
        }
        // A row's room is its fixed part plus the width it would like for its value. The check is
        // a lower bound, because margins or gaps may add to the bare text width.
        EXPECT_GE(c.row->fixedWidth() + c.row->preferredValueWidth(), needed) << c.name;
        EXPECT_EQ(c.row->height(), QtNodes::StyleSet::nodeStyle().DefaultWidgetHeight) << c.name;
    }
}

TEST_F(NodeBody, StartNodeShowsItsOutputLabelOnceAsked)
{
    StartModel prototype(false);
    const auto start = prototype.clone(true);
    EXPECT_EQ(start->widgetsList()->itemCount(), 0);
    EXPECT_TRUE(outputLabels(*start).isEmpty()) << "the label comes after a graph is loaded";
    // For the start node this call adds the output label to the right column and creates no
    // widget, which is why embeddedWidget() is still null afterwards.
    start->createEmbeddedWidget();
    EXPECT_EQ(outputLabels(*start), QStringList{"Sequence"});
    EXPECT_EQ(start->embeddedWidget(), nullptr);
    // A second load of a graph into the same node keeps one label.
    start->createEmbeddedWidget();
    EXPECT_EQ(outputLabels(*start), QStringList{"Sequence"});
    EXPECT_EQ(start->widgetsList()->itemCount(), 0);
}

TEST_F(NodeBody, AddButtonAddsAnOperandWithItsUndoData)
{
    const auto node = std::dynamic_pointer_cast<VariableParamsCountNodeModel>(
        prototypeFromDescription(describeTestSumIntegersNode())->clone(true));
    ASSERT_TRUE(node);
    const QSharedPointer<ButtonNodeWidgetItem> button = node->addButton();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->toolTip(), QStringLiteral("Add a new option"));
    EXPECT_EQ(button->height(), QtNodes::StyleSet::nodeStyle().DefaultWidgetHeight);
    // Attached before the click so that it hears everything the click causes. It goes on listening
    // through the replays further down, where the number of port changes must not grow.
    ChangeRecorder recorded(*node);

    button->click();
    EXPECT_EQ(node->operandCount(), 3);
    // Port names count from 1 and indexes from 0, so the third operand is "op3" at index 2. The
    // lookup has to agree in both directions.
    EXPECT_EQ(node->inPortName(2), QStringLiteral("op3"));
    EXPECT_EQ(node->inPortIndex(QStringLiteral("op3")), 2);
    // The new row goes in front of the button, so the button stays last however many operands
    // there are.
    EXPECT_EQ(rowKeys(*node), (QStringList{"op1", "op2", "op3", "button:Add operand"}));
    EXPECT_EQ(recorded.widgetChanges, std::vector<qint32>{0});
    ASSERT_EQ(recorded.ports.size(), 1u);
    // Taken by value, so both states stay usable whatever happens to the recorder's list while
    // they are replayed.
    const PortChange change = recorded.ports[0];
    // Before: remove operand 2; after: insert operand 2 without a state
    // (big-endian qint32s and a one-byte bool).
    EXPECT_EQ(change.previous.toHex(), QByteArray("0000000100000002"));
    // The first number picks the action, 0 to insert and 1 to remove. The second is the zero-based
    // operand index, here 2 for op3. The last byte is false because no saved state follows it.
    EXPECT_EQ(change.next.toHex(), QByteArray("000000000000000200"));
    EXPECT_EQ(change.type, PortChangeType::PortsAdded);
    EXPECT_TRUE(change.inPorts.isEmpty());
    EXPECT_TRUE(change.outPorts.isEmpty());

    // Undo and redo replay the two states through the node.
    node->applyPortUndo(change.previous);
    // The removal must reach the count, the name lookup and the rows alike. An unknown name gives
    // -1.
    EXPECT_EQ(node->operandCount(), 2);
    EXPECT_EQ(node->inPortIndex(QStringLiteral("op3")), -1);
    EXPECT_EQ(rowKeys(*node), (QStringList{"op1", "op2", "button:Add operand"}));
    node->applyPortUndo(change.next);
    EXPECT_EQ(node->operandCount(), 3);
    EXPECT_EQ(rowKeys(*node), (QStringList{"op1", "op2", "op3", "button:Add operand"}));
    EXPECT_EQ(recorded.ports.size(), 1u) << "replays announce no new port change";

    // The new operand takes part in the node's result, and the output
    // labels stay as they were.
    node->operand(2)->setValue<std::int32_t>(5);
    // The operand was removed and inserted again just before, so this also covers an operand made
    // by a replay. The other two add 0, which leaves the 5 as the whole sum.
    const auto sum = std::dynamic_pointer_cast<IntegerNodeData>(node->outData(0));
    ASSERT_TRUE(sum);
    EXPECT_EQ(sum->value(), 5);
    EXPECT_EQ(outputLabels(*node), (QStringList{"Result", "Text"}));
}

TEST_F(NodeBody, OperandRowsFollowTheOperandsOnEveryPath)
{
    const auto node = std::dynamic_pointer_cast<VariableParamsCountNodeModel>(
        prototypeFromDescription(describeTestSumIntegersNode())->clone(true));
    ASSERT_TRUE(node);
    node->onAddOption();
    node->onAddOption();
    EXPECT_EQ(rowKeys(*node), (QStringList{"op1", "op2", "op3", "op4", "button:Add operand"}));
    // Removing the second of four operands renames those behind it: op3 becomes op2 and op4
    // becomes op3. Names stay without gaps, so the keys alone cannot tell which operand went.
    node->onDeleteOption(node->operand(1));
    EXPECT_EQ(rowKeys(*node), (QStringList{"op1", "op2", "op3", "button:Add operand"}));
    // A read that lowers the count takes the rows of the removed operands.
    node->load(QJsonObject{{"dyn_count", 1}, {"dyn_parameters", QJsonObject()}});
    EXPECT_EQ(rowKeys(*node), (QStringList{"op1", "button:Add operand"}));
    node->setOperandCount(3);
    EXPECT_EQ(rowKeys(*node), (QStringList{"op1", "op2", "op3", "button:Add operand"}));
    // The remove button of a row removes its own operand.
    node->operand(2)->setValue<std::int32_t>(33);
    // The value 33 marks the third operand. Once the second is gone, the marked one moves to index
    // 1 and takes the name op2, so finding 33 there proves that the right operand was removed.
    const auto row = node->operand(1)->bodyItem();
    Q_EMIT row->removeButtonPressed(row.data());
    EXPECT_EQ(rowKeys(*node), (QStringList{"op1", "op2", "button:Add operand"}));
    EXPECT_EQ(node->inputOr(1, std::int32_t(0)), 33);
}

TEST_F(NodeBody, EmbeddedWidgetReportsItsResizes)
{
    StartModel start(false);
    // The qualified calls run the base class's versions without virtual dispatch. The start node's
    // own createEmbeddedWidget() leaves embeddedWidget() null, so it would give no widget to
    // resize.
    start.BaseNodeDataModel::createEmbeddedWidget();
    auto* widget = qobject_cast<WidgetWithResizeSignal*>(start.BaseNodeDataModel::embeddedWidget());
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->toolTip(), StartModel::startHelpText());
    EXPECT_EQ(widget->minimumHeight(), 22);
    std::vector<qint32> changes;
    QObject::connect(&start, &BaseNodeDataModel::nodeWidgetChanged,
                     [&changes](BaseNodeDataModel*, qint32 data) { changes.push_back(data); });
    // Qt holds back the resize event of a hidden widget until it is shown, so without this call
    // the resizes below would not be delivered at once.
    widget->show();
    widget->resize(120, 40);
    EXPECT_TRUE(changes.empty()) << "resizes are followed once the node is in a context";
    // A null context is enough to start following the widget. The next size differs from 120 by 40
    // because Qt sends no resize event for an unchanged size.
    start.attachContext(nullptr);
    widget->resize(140, 44);
    start.updateNodeGeometry();
    // One entry comes from the resize and one from updateNodeGeometry(). Both report 0, and the
    // resize made before the context was attached is not made up for.
    EXPECT_EQ(changes, (std::vector<qint32>{0, 0}));
}

TEST_F(NodeBody, ParameterAndRowSignalsReachTheNode)
{
    const struct
    {
        const char* name;
        NodeDescription description;
        int parameter;
        qint32 index;
    } cases[] = {
        {"pure", describeTestScaleIntegerNode(), 1, 1},
        {"command", describeTestDivideIntegersNode(), 1, 1},
        {"operands", describeTestSumIntegersNode(), 1, 1},
    };
    for (const auto& c : cases) {
        const auto node = prototypeFromDescription(c.description)->clone(true);
        // The update signal carries the node's id, so a recognisable number shows that it comes
        // from this node.
        node->setNodeId(17);
        std::vector<std::pair<BaseNodeDataModel*, qint32>> properties;
        std::vector<QtNodes::NodeId> updates;
        QObject::connect(
            node.get(), &BaseNodeDataModel::propertyChanged,
            [&properties](BaseNodeDataModel* n, qint32 index) { properties.emplace_back(n, index); });
        QObject::connect(node.get(), &QtNodes::NodeDelegateModel::needUpdateNode,
                         [&updates](QtNodes::NodeId id) { updates.push_back(id); });
        const QSharedPointer<BaseNodeParameter> parameter = node->parameter(c.parameter);
        ASSERT_EQ(parameter->settings()->index, c.index) << c.name;
        // Three signals go out here. The first two both arrive as propertyChanged with the
        // parameter's index, the third comes from the row and arrives as needUpdateNode with the
        // node's id. Hence two properties and one update are expected.
        parameter->notifyPropertyChanged(parameter->settings()->index);
        Q_EMIT parameter->nodePropertyCheckedChanged(parameter->settings()->index);
        Q_EMIT parameter->bodyItem()->needUpdateNode();
        const std::vector<std::pair<BaseNodeDataModel*, qint32>> expected{{node.get(), c.index},
                                                                          {node.get(), c.index}};
        EXPECT_EQ(properties, expected) << c.name;
        EXPECT_EQ(updates, std::vector<QtNodes::NodeId>{17}) << c.name;
    }
}

// The rows of a node shown in an editor reach the node before anyone took
// their parameters (a large action opened and edited at once), once each,
// also after the parameter was taken; the row of an operand removed before
// anyone edited it reaches nothing.
TEST_F(NodeBody, RowsReachTheNodeBeforeAndAfterTheirParameterIsTaken)
{
    const struct
    {
        const char* name;
        NodeDescription description;
        const char* key;
        int parameter;
    } cases[] = {
        {"pure", describeTestScaleIntegerNode(), "percent", 1},
        {"command", describeTestDivideIntegersNode(), "divisor", 1},
        {"operands", describeTestSumIntegersNode(), "op2", 1},
    };
    for (const auto& c : cases) {
        const auto node = prototypeFromDescription(c.description)->clone(true);
        std::vector<qint32> heard;
        QObject::connect(node.get(), &BaseNodeDataModel::propertyChanged,
                         [&heard](BaseNodeDataModel*, qint32 index) { heard.push_back(index); });
        // The row is looked up in the widget list and not through parameter(), because calling
        // that would already take the parameter and spoil the first half of the test.
        NumberNodeWidgetItem<std::int32_t>* row = nullptr;
        for (const auto& item : node->widgetsList()->items()) {
            const auto* base = qobject_cast<BaseNodeWidgetItem*>(item.data());
            if (base && base->settings()->id == QLatin1String(c.key))
                row = dynamic_cast<NumberNodeWidgetItem<std::int32_t>*>(item.data());
        }
        ASSERT_NE(row, nullptr) << c.name;
        // Adding 1 to the current value makes every edit a real change, whatever the parameter's
        // default is.
        row->userSetValue(row->value() + 1);
        row->userSetValue(row->value() + 1);
        // Two edits must be heard exactly twice. Stopping on a mismatch also keeps front() and
        // back() from being called on an empty list.
        ASSERT_EQ(heard.size(), 2u) << c.name;
        const qint32 index = heard.front();
        EXPECT_EQ(heard.back(), index) << c.name;
        const QSharedPointer<BaseNodeParameter> parameter = node->parameter(c.parameter);
        ASSERT_EQ(parameter->settings()->index, index) << c.name;
        // Taking the parameter must hand out the row that is already on screen, and the value read
        // through the node must include the edits made before that.
        EXPECT_EQ(parameter->bodyItem().data(), row) << c.name;
        EXPECT_EQ(node->inputOr(c.parameter, std::int32_t(-1)), row->value()) << c.name;
        row->userSetValue(row->value() + 1);
        parameter->notifyPropertyChanged(index);
        Q_EMIT parameter->nodePropertyCheckedChanged(index);
        // Two edits came before the parameter was taken, then one edit and two signals sent
        // directly, which makes five. A second connection made on taking it would add further
        // entries.
        EXPECT_EQ(heard, (std::vector<qint32>{index, index, index, index, index})) << c.name;
    }

    // Operands nobody edited, the last two removed with the count.
    const auto node = std::dynamic_pointer_cast<VariableParamsCountNodeModel>(
        prototypeFromDescription(describeTestSumIntegersNode())->clone(true));
    ASSERT_TRUE(node);
    node->setOperandCount(4);
    // This is a copy of the list, and its shared pointers keep the rows of the removed operands
    // alive. Without it the edits of rows 2 and 3 below would touch destroyed items.
    const auto rows = node->widgetsList()->items();
    node->setOperandCount(2);
    std::vector<qint32> heard;
    QObject::connect(node.get(), &BaseNodeDataModel::propertyChanged,
                     [&heard](BaseNodeDataModel*, qint32 index) { heard.push_back(index); });
    // Removed rows (3 and 2) alternate with kept ones (1 and 0), so just the edits of 1 and 0 may
    // be heard, in that order.
    for (int i : {3, 1, 2, 0}) {
        auto* row = dynamic_cast<NumberNodeWidgetItem<std::int32_t>*>(rows.at(i).data());
        ASSERT_NE(row, nullptr) << i;
        row->userSetValue(row->value() + 5);
    }
    const qint32 fixed = node->fixedCount();
    // A parameter's index is the number of fixed parameters plus the operand's position, so the
    // operand at position 1 reports fixed + 1.
    EXPECT_EQ(heard, (std::vector<qint32>{fixed + 1, fixed}));
    EXPECT_EQ(node->inputOr(fixed, std::int32_t(-1)), 5);
}

// A node made without widgets and loaded relays its parameters' signals as a
// shown node does, once each, before any slot connected by whoever took the
// parameter, also after operands moved around the one taken.
TEST_F(NodeBody, ParametersOfANodeWithoutWidgetsReachTheNodeOnce)
{
    const struct
    {
        const char* name;
        NodeDescription description;
        int parameter;
    } cases[] = {
        {"pure", describeTestScaleIntegerNode(), 1},
        {"command", describeTestDivideIntegersNode(), 1},
        {"operands", describeTestSumIntegersNode(), 1},
    };
    for (const auto& c : cases) {
        const auto node = prototypeFromDescription(c.description)->clone(false);
        // Loading the node's own record leaves its values as they were but takes it through the
        // loading path, as for a node read from a file.
        ASSERT_TRUE(node->load(node->save())) << c.name;
        std::vector<std::pair<QString, qint32>> heard;
        QObject::connect(node.get(), &BaseNodeDataModel::propertyChanged,
                         [&heard](BaseNodeDataModel*, qint32 index) { heard.emplace_back("node", index); });
        const QSharedPointer<BaseNodeParameter> parameter = node->parameter(c.parameter);
        ASSERT_TRUE(parameter) << c.name;
        // Asking again must give the same object. If the second call connected it once more, the
        // node would show up too often in the list below.
        ASSERT_EQ(node->parameter(c.parameter), parameter) << c.name;
        // Qt calls slots in the order they were connected. This one is connected after the
        // parameter was taken, so "node" before "taker" shows that the node's relay was already in
        // place.
        QObject::connect(parameter.data(), &BaseNodeParameter::nodePropertyChanged,
                         [&heard](qint32 index) { heard.emplace_back("taker", index); });
        const qint32 index = parameter->settings()->index;
        parameter->notifyPropertyChanged(index);
        Q_EMIT parameter->nodePropertyCheckedChanged(index);
        // The value change is heard by both. The checked change appears once, as the taker has no
        // connection to that signal.
        const std::vector<std::pair<QString, qint32>> expected{
            {"node", index}, {"taker", index}, {"node", index}};
        EXPECT_EQ(heard, expected) << c.name;
    }

    // Operands inserted before and removed around operands already taken.
    const auto node = prototypeFromDescription(describeTestSumIntegersNode())->clone(false);
    auto* operands = dynamic_cast<VariableParamsCountNodeModel*>(node.get());
    ASSERT_NE(operands, nullptr);
    const QSharedPointer<BaseNodeParameter> second = operands->operand(1);
    // These bytes are a port undo state: action 0 to insert, index 0, and false for no saved
    // state. Replaying them is how the test puts an operand in front of the others.
    QByteArray insertFirst;
    {
        QDataStream out(&insertFirst, QIODevice::WriteOnly);
        out << qint32(0) << qint32(0) << false;
    }
    // The operand taken earlier moves from index 1 to 2 here. Raising the count to 4 appends one
    // behind it, and removing the first brings it back to 1, with three operands left.
    operands->applyPortUndo(insertFirst);
    operands->setOperandCount(4);
    operands->removeOperand(0);
    ASSERT_EQ(operands->operandCount(), 3);
    std::vector<qint32> heard;
    QObject::connect(node.get(), &BaseNodeDataModel::propertyChanged,
                     [&heard](BaseNodeDataModel*, qint32 index) { heard.push_back(index); });
    for (int i = 0; i < operands->operandCount(); ++i) {
        const QSharedPointer<BaseNodeParameter> operand = operands->operand(i);
        operand->notifyPropertyChanged(operand->settings()->index);
        // The same operand is reached through the other accessor, at fixed + i, and the signal
        // carries the bare i. The node has to pass on the number it is given, so each operand
        // yields fixed + i and then i.
        Q_EMIT node->parameter(operands->fixedCount() + i)->nodePropertyCheckedChanged(i);
    }
    // Identity is compared, not value: moving operands about must not replace a parameter that
    // somebody already holds.
    EXPECT_EQ(operands->operand(1), second);
    const qint32 fixed = operands->fixedCount();
    EXPECT_EQ(heard, (std::vector<qint32>{fixed, 0, fixed + 1, 1, fixed + 2, 2}));
}
