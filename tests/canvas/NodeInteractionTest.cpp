/*
 * Drives node and connection items through a real scene and view, and checks the outcome in three
 * places: the items, the model and the recorded signal lines. A test first fills the model, then
 * calls show(), which builds the scene, view, mouse driver and signal log on top of it; before
 * that call those four pointers are null. Input then goes through the driver, through events sent
 * to the viewport or an editor, or straight into methods of the node item. Lines starting with
 * "user" stand for reports of user actions, and many tests compare them as exact text, so the
 * wording and number of reports are part of what is pinned down. Two parameterised fixtures reuse
 * the same setup for tables of port drags and right clicks.
 */
#include "canvas/BasicGraphicsScene.h"
#include "canvas/ConnectionGraphicsObject.h"
#include "canvas/NodeDelegateModel.h"
#include "canvas/NodeGraphicsObject.h"
#include "canvas/NodeWidgetsList.h"
#include "canvas/StyleSet.h"

#include "tests/canvas/support/FixedWidgetItem.h"
#include "tests/canvas/support/SignalLog.h"
#include "tests/canvas/support/TestGraphModel.h"
#include "tests/canvas/support/ViewDriver.h"

#include <QtCore/QPointer>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGraphicsProxyWidget>
#include <QtWidgets/QGraphicsView>
#include <QtWidgets/QLineEdit>

#include <gtest/gtest.h>

using namespace QtNodes;
using canvastest::SignalLog;
using canvastest::TestGraphModel;
using canvastest::ViewDriver;

namespace {

// A scene shown in a plain view whose viewport coordinates equal scene
// coordinates, driven with real mouse events.
class CanvasNodeInteraction : public ::testing::Test
{
protected:

    // Call this after the model has its initial nodes and connections. The log is created last, so
    // nothing done to the model beforehand can appear in it.
    void show()
    {
        scene = std::make_unique<BasicGraphicsScene>(model);
        view = std::make_unique<QGraphicsView>(scene.get());
        view->setFrameShape(QFrame::NoFrame);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Without a frame or scroll bars the viewport keeps the full 1200 by 900 size. Together
        // with the top-left alignment and a scene rectangle starting at 0,0 this makes scene point
        // (140, 124) the viewport pixel (140, 124).
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view->setSceneRect(0, 0, 1200, 900);
        view->resize(1200, 900);
        view->show();
        driver = std::make_unique<ViewDriver>(*view);
        log = std::make_unique<SignalLog>(model);
    }
    NodeGraphicsObject* node(NodeId id) const { return scene->nodeGraphicsObject(id); }
    // Returns scene coordinates, computed from the item's current position, so a value taken
    // before a node moves is stale afterwards.
    QPointF port(NodeId id, PortType side, PortIndex k) const
    {
        return node(id)->mapToScene(node(id)->portPosition(side, k));
    }
    // Picks a point to grab the node by: horizontally centred and 3 units above the bottom edge.
    // That is far from the left and right edges and from the caption at the top.
    QPointF body(NodeId id) const
    {
        const QSize s = node(id)->nodeSize();
        return node(id)->mapToScene(QPointF(s.width() / 2.0, s.height() - 3));
    }
    // Keeps the recorded order and drops every line without the "user" prefix, so other recorded
    // signals do not disturb the exact comparisons.
    QStringList userLines() const
    {
        QStringList out;
        for (const QString& line : log->lines)
            if (line.startsWith("user"))
                out.append(line);
        return out;
    }

    // Declared first and therefore destroyed last: the log, driver, view and scene, which are all
    // built on the model directly or indirectly, go before it.
    TestGraphModel model;
    std::unique_ptr<BasicGraphicsScene> scene;
    std::unique_ptr<QGraphicsView> view;
    std::unique_ptr<ViewDriver> driver;
    std::unique_ptr<SignalLog> log;
};

TEST_F(CanvasNodeInteraction, DragMovesAndReportsOnce)
{
    const NodeId a = model.addNodeAt("Source", QPointF(100, 100));
    show();
    const QPointF grab = body(a);
    driver->drag(grab, grab + QPointF(40, 24));
    EXPECT_EQ(node(a)->pos(), QPointF(140, 124));
    EXPECT_EQ(model.nodeData(a, NodeRole::Position).toPointF(), QPointF(140, 124));
    // One line covers the whole drag, with the position before and after it. The empty braces at
    // the end are where moved waypoints would be listed.
    EXPECT_EQ(userLines(), QStringList{QStringLiteral("userNodesMoved [%1] [100:100] [140:124] {}").arg(a)});
    EXPECT_TRUE(node(a)->isSelected());
}

TEST_F(CanvasNodeInteraction, DragWithSnapping)
{
    const NodeId a = model.addNodeAt("Source", QPointF(100, 100));
    show();
    scene->setSnapToGrid(true);
    const QPointF grab = body(a);
    // Unsnapped, the node would end at (123, 107). The item and the report must both show the
    // snapped point (120, 105).
    driver->drag(grab, grab + QPointF(23, 7));
    EXPECT_EQ(node(a)->pos(), QPointF(120, 105));
    EXPECT_EQ(userLines(), QStringList{QStringLiteral("userNodesMoved [%1] [100:100] [120:105] {}").arg(a)});
}

TEST_F(CanvasNodeInteraction, DragBackToTheStartReportsNothing)
{
    const NodeId a = model.addNodeAt("Source", QPointF(100, 100));
    show();
    const QPointF grab = body(a);
    driver->press(grab);
    // The node really leaves its place here, so the empty report at the end comes from comparing
    // start and end, not from a drag that never began.
    driver->move(grab + QPointF(30, 30));
    driver->move(grab);
    driver->release(grab);
    EXPECT_EQ(node(a)->pos(), QPointF(100, 100));
    EXPECT_TRUE(userLines().isEmpty());
}

// Only node a is dragged, by (10, 20). Node b goes from (400, 100) to (410, 120) and the waypoint
// between them from (300, 300) to (310, 320), all within a single report.
TEST_F(CanvasNodeInteraction, MovingSelectedNodesCarriesInnerWaypoints)
{
    const NodeId a = model.addNodeAt("Source", QPointF(100, 100));
    const NodeId b = model.addNodeAt("Sink", QPointF(400, 100));
    const ConnectionId c{a, 0, b, 0};
    model.addConnection(c);
    model.setConnectionWaypoints(c, {QPointF(300, 300)});
    show();
    scene->setSelection({a, b}, {c});
    const QPointF grab = body(a);
    driver->drag(grab, grab + QPointF(10, 20));
    EXPECT_EQ(node(b)->pos(), QPointF(410, 120));
    EXPECT_EQ(model.connectionWaypoints(c), (QList<QPointF>{QPointF(310, 320)}));
    const QStringList moved = log->named("userNodesMoved");
    ASSERT_EQ(moved.size(), 1);
    // Only the tail is compared, so the order in which the two nodes are listed does not matter.
    EXPECT_TRUE(moved.first().endsWith(QStringLiteral("{(%1,0,%2,0)[300:300]->[310:320]}").arg(a).arg(b)));
    // The sibling's stored position was written silently.
    EXPECT_EQ(model.nodeData(b, NodeRole::Position).toPointF(), QPointF(410, 120));
}

// Covers three rules: a plain click on an unselected node replaces the selection, a plain click on
// a node of a multiple selection leaves that selection alone, and a Ctrl click takes a selected
// node out.
TEST_F(CanvasNodeInteraction, ClickSelectsAndKeepsAMultipleSelection)
{
    const NodeId a = model.addNodeAt("Source", QPointF(100, 100));
    const NodeId b = model.addNodeAt("Source", QPointF(100, 400));
    show();
    QList<NodeId> clicked, selected;
    QObject::connect(scene.get(), &BasicGraphicsScene::nodeClicked, [&](NodeId n) { clicked.append(n); });
    QObject::connect(scene.get(), &BasicGraphicsScene::nodeSelected, [&](NodeId n) { selected.append(n); });
    driver->click(body(a));
    EXPECT_TRUE(node(a)->isSelected());
    driver->click(body(b));
    EXPECT_FALSE(node(a)->isSelected());
    EXPECT_TRUE(node(b)->isSelected());
    // Checked before the later clicks, so both lists hold exactly one entry for each of the two
    // clicks.
    EXPECT_EQ(clicked, (QList<NodeId>{a, b}));
    EXPECT_EQ(selected, (QList<NodeId>{a, b}));

    scene->setSelection({a, b}, {});
    driver->click(body(a));
    EXPECT_TRUE(node(a)->isSelected());
    EXPECT_TRUE(node(b)->isSelected());
    driver->click(body(a), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_FALSE(node(a)->isSelected());
    // Clicks and selection changes alone must not be reported as user edits.
    EXPECT_TRUE(userLines().isEmpty());
}

TEST_F(CanvasNodeInteraction, CheckBoxTogglesTheSelectedCheckableNodes)
{
    const NodeId a = model.addNodeAt("Pass", QPointF(100, 100));
    const NodeId b = model.addNodeAt("Pass", QPointF(100, 400));
    const NodeId disabled = model.addNodeAt("Pass", QPointF(400, 400));
    const NodeId plain = model.addNodeAt("Source", QPointF(400, 100));
    // Node b starts out checked so that the nodes have different previous values. The pressed node
    // decides the new value: a goes from 0 to 1, and b is set to 1 as well instead of being
    // flipped to 0.
    model.setNodeData(b, NodeRole::NodeChecked, 1);
    model.setNodeData(disabled, NodeRole::NodeCheckDisabled, true);
    show();
    // The selection deliberately includes a node with a disabled check box and a Source node.
    // Neither may appear in the report.
    scene->setSelection({a, b, disabled, plain}, {});
    NodeGraphicsObject* item = node(a);
    // Caption methods take points in the node's own coordinates, so the centre of the check box is
    // passed without mapping it to the scene.
    ASSERT_TRUE(item->pressCaption(item->checkBoxRect().center()));
    // The press only marks the box as pressed; the value changes and is reported on release.
    EXPECT_TRUE(item->nodeState().checkBoxPressed());
    EXPECT_TRUE(item->releaseCaption());
    EXPECT_EQ(model.nodeData(a, NodeRole::NodeChecked).toInt(), 1);
    EXPECT_EQ(model.nodeData(b, NodeRole::NodeChecked).toInt(), 1);
    EXPECT_EQ(model.nodeData(disabled, NodeRole::NodeChecked).toInt(), 0);
    QStringList checked = log->named("userNodesCaptionChecked");
    ASSERT_EQ(checked.size(), 1);
    // Each node with its own previous value; order follows the selection.
    const bool aFirst =
        checked.first() == QStringLiteral("userNodesCaptionChecked [%1 %2] [0 1] 1").arg(a).arg(b);
    const bool bFirst =
        checked.first() == QStringLiteral("userNodesCaptionChecked [%1 %2] [1 0] 1").arg(b).arg(a);
    EXPECT_TRUE(aFirst || bFirst) << checked.first().toStdString();
    EXPECT_FALSE(item->nodeState().checkBoxPressed());

    // Unselected: only this node.
    scene->clearSelection();
    log->clear();
    ASSERT_TRUE(item->pressCaption(item->checkBoxRect().center()));
    item->releaseCaption();
    // The first half of the test left a checked, so this toggle reports the previous value 1 and
    // the new value 0.
    EXPECT_EQ(log->named("userNodesCaptionChecked"),
              QStringList{QStringLiteral("userNodesCaptionChecked [%1] [1] 0").arg(a)});
    // A disabled check box swallows the press and changes nothing.
    log->clear();
    EXPECT_TRUE(node(disabled)->pressCaption(node(disabled)->checkBoxRect().center()));
    // Press returns true because the click is consumed, while release returns false because no
    // action followed. The whole log is checked here, not just the user lines.
    EXPECT_FALSE(node(disabled)->releaseCaption());
    EXPECT_TRUE(log->lines.isEmpty());
}

TEST_F(CanvasNodeInteraction, CaptionButtonsAndPermanentNodes)
{
    const NodeId a = model.addNodeAt("Source", QPointF(100, 100));
    const NodeId fixed = model.addNodeAt("Pass", QPointF(100, 400));
    model.markPermanent(fixed);
    show();
    NodeGraphicsObject* item = node(a);
    const QRect button = item->captionButtonRect(1);
    // QRect::center() yields whole numbers, so the point is converted to QPointF before the
    // half-unit shift is added.
    ASSERT_TRUE(item->pressCaption(QPointF(button.center()) + QPointF(0.5, 0)));
    EXPECT_EQ(item->nodeState().pressedCaptionButton(), 1);
    EXPECT_TRUE(item->releaseCaption());
    EXPECT_EQ(userLines(), QStringList{QStringLiteral("userNodeCaptionHeaderButtonClicked %1 0 1").arg(a)});
    // -1 means that no caption button is pressed. The release resets the state, which is why a
    // second release finds nothing to do and returns false.
    EXPECT_EQ(item->nodeState().pressedCaptionButton(), -1);
    EXPECT_FALSE(item->releaseCaption());
    // On a permanent node the press is refused outright, unlike a disabled check box, which
    // consumes it.
    EXPECT_FALSE(node(fixed)->pressCaption(node(fixed)->checkBoxRect().center()));
}

// Nodes 0 (Source), 1 and 2 (Sinks); optionally 0 -> 1 exists before the drag.
struct PortDragCase
{
    // Also becomes the last part of the generated test name, so it has to be unique within the
    // table and made of letters, digits and underscores.
    const char* name;
    bool existing;
    // A literal id. It relies on each test having a fresh model that numbers nodes from 0 in the
    // order they are added.
    NodeId fromNode;
    PortType fromSide;
    // Connections that must exist after the drop; those in the next list must not.
    QList<ConnectionId> present;
    QList<ConnectionId> absent;
    // The complete text of the one user line expected, not just a prefix.
    const char* report;
};

// GoogleTest uses this to print the parameter in its messages; without it the message would show
// the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const PortDragCase& c)
{
    return os << c.name;
}

// The base fixture derives from plain Test, so the parameter support has to come in as a second
// base class.
class CanvasPortDrag : public CanvasNodeInteraction, public ::testing::WithParamInterface<PortDragCase>
{
};

TEST_P(CanvasPortDrag, EndsWithTheRightReport)
{
    model.addNodeAt("Source", QPointF(100, 100));
    model.addNodeAt("Sink", QPointF(500, 100));
    model.addNodeAt("Sink", QPointF(500, 400));
    if (GetParam().existing)
        model.addConnection({0, 0, 1, 0});
    show();
    log->clear();
    // The drags differ only in where they start; each ends on the first in port of node 2.
    driver->drag(port(GetParam().fromNode, GetParam().fromSide, 0), port(2, PortType::In, 0));
    for (const ConnectionId& c : GetParam().present)
        EXPECT_TRUE(model.connectionExists(c)) << canvastest::describe(c).toStdString();
    for (const ConnectionId& c : GetParam().absent)
        EXPECT_FALSE(model.connectionExists(c)) << canvastest::describe(c).toStdString();
    EXPECT_EQ(userLines(), QStringList{QString::fromLatin1(GetParam().report)});
    // Whatever the drag was building must be gone after the drop, whether it became a new
    // connection or a relinked one.
    EXPECT_TRUE(scene->constructionItems().isEmpty());
    // Qt handles deleteLater() requests in this call only when the event type is named. Doing it
    // here destroys the pending objects while the scene and view still exist.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Connections read as out node, out port, in node, in port. Dragging from the in port of node 1
// turns (0,0,1,0) into (0,0,2,0), and both appear in the relink report. Dragging from the out port
// with the same starting connection keeps the old one and adds the second.
INSTANTIATE_TEST_SUITE_P(
    Canvas, CanvasPortDrag,
    ::testing::Values(PortDragCase{"FromAFreeOutPort",
                                   false,
                                   0,
                                   PortType::Out,
                                   {{0, 0, 2, 0}},
                                   {},
                                   "userConnectionsCreated [(0,0,2,0)]"},
                      // A connected in port (policy One) gives its connection up to the drag.
                      PortDragCase{"FromAConnectedInPort",
                                   true,
                                   1,
                                   PortType::In,
                                   {{0, 0, 2, 0}},
                                   {{0, 0, 1, 0}},
                                   "userConnectionsRelinked [(0,0,1,0)] [(0,0,2,0)]"},
                      // A Many out port without selected connections starts a new one.
                      PortDragCase{"FromAManyOutPort",
                                   true,
                                   0,
                                   PortType::Out,
                                   {{0, 0, 1, 0}, {0, 0, 2, 0}},
                                   {},
                                   "userConnectionsCreated [(0,0,2,0)]"}),
    [](const auto& info) { return std::string(info.param.name); });

// A press and release in the same spot does not finish or drop the connection: one item stays
// under construction until it is cancelled.
TEST_F(CanvasNodeInteraction, ClickOnAPortStartsALongConnection)
{
    const NodeId s = model.addNodeAt("Source", QPointF(100, 100));
    show();
    QStringList started;
    QObject::connect(scene.get(), &BasicGraphicsScene::startedLongConnection,
                     [&](NodeId n, PortType t, PortIndex p) {
                         started.append(QStringLiteral("%1 %2 %3").arg(n).arg(int(t)).arg(p));
                     });
    driver->click(port(s, PortType::Out, 1));
    // The first 1 is PortType::Out converted to an integer, the second is the port index.
    EXPECT_EQ(started, QStringList{QStringLiteral("%1 1 1").arg(s)});
    EXPECT_EQ(scene->constructionItems().size(), 1);
    scene->cancelConstruction(); // a new connection's entry is not reported
    EXPECT_TRUE(userLines().isEmpty());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct RightClickCase
{
    const char* name;
    // Indices into the list of connections that the test builds, as are those in the deleted list.
    QList<int> selected; // which of the three connections are selected
    qreal offset;        // distance between press and release
    QList<int> deleted;
    // Only the start of the expected line. An empty text means that no user line may appear at
    // all.
    const char* report;
};

std::ostream& operator<<(std::ostream& os, const RightClickCase& c)
{
    return os << c.name;
}

class CanvasRightClickOnPort : public CanvasNodeInteraction,
                               public ::testing::WithParamInterface<RightClickCase>
{
};

// All three connections leave the same out port, so the selection is what decides which of them a
// right click removes.
TEST_P(CanvasRightClickOnPort, DeletesWhatThePortPolicySays)
{
    const NodeId s = model.addNodeAt("Source", QPointF(100, 100));
    QList<ConnectionId> conns;
    for (int i = 0; i < 3; ++i) {
        const NodeId t = model.addNodeAt("Sink", QPointF(500, 100 + 200 * i));
        conns.append({s, 0, t, 0});
        model.addConnection(conns.last());
    }
    show();
    for (int i : GetParam().selected)
        scene->connectionGraphicsObject(conns[i])->setSelected(true);
    log->clear();
    const QPointF p = port(s, PortType::Out, 0);
    driver->press(p, Qt::RightButton);
    driver->release(p + QPointF(GetParam().offset, 0), Qt::RightButton);
    // Checks the untouched connections as well, so deleting too much fails the test just as
    // deleting too little does.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(model.connectionExists(conns[i]), !GetParam().deleted.contains(i)) << i;
    const QStringList reports = userLines();
    if (QString(GetParam().report).isEmpty()) {
        EXPECT_TRUE(reports.isEmpty());
    } else {
        // Several deleted connections still give one combined report.
        ASSERT_EQ(reports.size(), 1);
        // A prefix is enough to tell the two reports apart: "userConnectionDeleted" is not the
        // start of "userConnectionsDeleted".
        EXPECT_TRUE(reports.first().startsWith(GetParam().report)) << reports.first().toStdString();
    }
    // A right press on a port never selects the node.
    EXPECT_FALSE(node(s)->isSelected());
}

// A release 3 units away still counts as a click and deletes, while 4 units away deletes nothing,
// so the limit lies between these two values.
INSTANTIATE_TEST_SUITE_P(
    Canvas, CanvasRightClickOnPort,
    ::testing::Values(RightClickCase{"OneSelected", {1}, 0, {1}, "userConnectionDeleted"},
                      RightClickCase{"TwoSelected", {0, 2}, 3, {0, 2}, "userConnectionsDeleted"},
                      RightClickCase{"NoneSelected", {}, 0, {}, ""},
                      RightClickCase{"ReleasedTooFar", {1}, 4, {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Nothing is selected here, yet the connection goes. On a port that holds a single connection the
// click is unambiguous, whereas the shared out port in the NoneSelected case above keeps all of
// its connections.
TEST_F(CanvasNodeInteraction, RightClickOnAOnePortDeletesItsConnection)
{
    const NodeId s = model.addNodeAt("Source", QPointF(100, 100));
    const NodeId t = model.addNodeAt("Sink", QPointF(500, 100));
    model.addConnection({s, 1, t, 1});
    show();
    log->clear();
    driver->click(port(t, PortType::In, 1), Qt::RightButton);
    EXPECT_FALSE(model.connectionExists({s, 1, t, 1}));
    EXPECT_EQ(userLines(), QStringList{QStringLiteral("userConnectionDeleted [(%1,1,%2,1)]").arg(s).arg(t)});
}

TEST_F(CanvasNodeInteraction, ResizeFollowsTheWidthOnly)
{
    const NodeId a = model.addNodeAt("Source", QPointF(100, 100));
    show();
    const QSize start = node(a)->nodeSize();
    const double d = StyleSet::nodeStyle().ConnectionPointDiameter;
    // The grip lies outside the node's nominal size: the corner is one connection point diameter
    // beyond it, and the point is taken 3 units inside that corner.
    const QPointF grip = node(a)->mapToScene(QPointF(start.width() + d - 3, start.height() + d - 3));
    driver->press(grip);
    driver->move(grip + QPointF(60, 80));
    // The pointer moved by (60, 80), but only the 60 counts.
    EXPECT_EQ(node(a)->nodeSize(), QSize(start.width() + 60, start.height()));
    driver->move(grip + QPointF(-500, -500));
    // Never narrower than the content, never negative, height back to content.
    EXPECT_EQ(node(a)->nodeSize(), start);
    // The size follows the distance from the press point, not from the previous move. After the
    // clamped move to -500 the pointer is at +25, so the width is the start width plus 25.
    driver->move(grip + QPointF(25, 0));
    driver->release(grip + QPointF(25, 0));
    EXPECT_EQ(node(a)->pos(), QPointF(100, 100));
    // The three moves give one report, sent with the first and last size. The %3 placeholder
    // occurs twice, and a single arg() call fills both with the unchanged height.
    EXPECT_EQ(userLines(), QStringList{QStringLiteral("userNodeResized %1 %2x%3 %4x%3")
                                           .arg(a)
                                           .arg(start.width())
                                           .arg(start.height())
                                           .arg(start.width() + 25)});
}

TEST_F(CanvasNodeInteraction, HoverRaisesTheNodeUnderThePointer)
{
    const NodeId a = model.addNodeAt("Source", QPointF(100, 100));
    const NodeId b = model.addNodeAt("Source", QPointF(130, 110));
    show();
    // This point is 5 units right of A's origin, at scene x 105, and so left of B, whose origin is
    // at x 130. Only A can be hit although the two nodes overlap.
    driver->move(node(a)->mapToScene(QPointF(5, node(a)->nodeSize().height() - 2)));
    EXPECT_EQ(node(a)->zValue(), 102);
    // A point of B outside A's bounding rectangle.
    const QSize sb = node(b)->nodeSize();
    driver->move(node(b)->mapToScene(QPointF(sb.width() + 5, sb.height() + 5)));
    EXPECT_EQ(node(b)->zValue(), 102);
    // The node that was raised before drops to 101 and so stays just below the hovered one at 102.
    EXPECT_EQ(node(a)->zValue(), 101);
}

// A body item whose editor closes itself from inside its own key handling.
class SelfClosingEditor : public QLineEdit
{
public:
    // Receives the editor itself. It must be set before the first key press, because the handler
    // calls it unconditionally.
    std::function<void(QWidget*)> onClosed;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        onClosed(this);
        // Still inside our own handler: this object must still be alive.
        setText(QStringLiteral("closed"));
        QLineEdit::keyPressEvent(event);
    }
};

// Hands out a self-closing editor and remembers what it was given, so the test can reach both the
// widget and the background colour.
class EditorItem : public canvastest::FixedWidgetItem
{
public:
    EditorItem()
        : FixedWidgetItem(22, 10, 10, 10)
    {}
    bool hasEditor() const override { return true; }
    QWidget* createEditor(QPointF& position, const QColor& background, EditorClosedCallback onClosed) override
    {
        // An output parameter in node coordinates: the test expects the proxy, a child of the
        // node, at this same point.
        position = QPointF(7, 30);
        seenBackground = background;
        editor = new SelfClosingEditor;
        editor->onClosed = std::move(onClosed);
        return editor;
    }
    // Does not own the widget and does not become null when the widget is deleted.
    SelfClosingEditor* editor = nullptr;
    QColor seenBackground;
};

TEST_F(CanvasNodeInteraction, EditorClosedFromItsOwnHandlerIsDeletedLater)
{
    const NodeId a = model.addNodeAt("Source", QPointF(100, 100));
    auto item = QSharedPointer<EditorItem>::create();
    model.delegateModel(a)->widgetsList()->appendItem(item);
    show();
    scene->createNodeWidget(a, item.data());
    ASSERT_NE(item->editor, nullptr);
    ASSERT_EQ(node(a)->editorProxies().size(), 1U);
    QGraphicsProxyWidget* rawProxy = node(a)->editorProxies().begin()->second;
    EXPECT_EQ(rawProxy->pos(), QPointF(7, 30));
    EXPECT_EQ(rawProxy->parentItem(), node(a));
    EXPECT_EQ(item->seenBackground, QColor(83, 83, 83));
    // A QPointer turns null when its object is destroyed, so the test can watch both lifetimes
    // without touching freed memory.
    QPointer<QGraphicsProxyWidget> proxy(rawProxy);
    QPointer<QLineEdit> editor(item->editor);

    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    // sendEvent() returns only after the key handler has run, including the close call inside it.
    QApplication::sendEvent(item->editor, &key);
    // Closing happens in two stages. The node forgets the proxy and hides it at once, but proxy
    // and editor stay alive until deferred deletions are delivered, because the editor's own
    // handler is still on the call stack.
    EXPECT_TRUE(node(a)->editorProxies().empty());
    ASSERT_FALSE(proxy.isNull());
    EXPECT_FALSE(editor.isNull());
    EXPECT_FALSE(proxy->isVisible());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The proxy owns the embedded widget, so both pointers turn null together.
    EXPECT_TRUE(proxy.isNull());
    EXPECT_TRUE(editor.isNull());
    // A second close of the same widget is ignored.
    item->editor = nullptr;
}

TEST_F(CanvasNodeInteraction, BodyItemsGetPressMoveAndReleaseInTheirCoordinates)
{
    const NodeId a = model.addNodeAt("Source", QPointF(100, 100));
    auto item = QSharedPointer<canvastest::FixedWidgetItem>::create(22, 10, 10, 10);
    model.delegateModel(a)->widgetsList()->appendItem(item);
    show();
    NodeGraphicsObject* n = node(a);
    // The top left corner of the item's row in node coordinates. A press at rowTop plus (3, 4)
    // must therefore reach the item as 3,4.
    const QPointF rowTop(5, n->captionHeight() + 2);
    // The event carries empty positions and is reused for move and release. The point comes from
    // the second argument, and the method called, not the event type, decides what the item
    // receives.
    QMouseEvent left(QEvent::MouseButtonPress, QPointF(), QPointF(), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    EXPECT_TRUE(n->pressBodyItem(&left, rowTop + QPointF(3, 4)));
    // Unlike the press point, this one reaches the item unchanged as 50,60.
    EXPECT_FALSE(n->moveBodyItem(&left, QPointF(50, 60))); // the item asks for no repaint
    EXPECT_TRUE(n->releaseBodyItem(&left));
    EXPECT_EQ(item->events, (QStringList{"press 3,4", "move 50,60", "release"}));
    // Released: later moves reach nobody; a right press is not the item's.
    EXPECT_FALSE(n->moveBodyItem(&left, QPointF(1, 1)));
    QMouseEvent right(QEvent::MouseButtonPress, QPointF(), QPointF(), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    EXPECT_FALSE(n->pressBodyItem(&right, rowTop + QPointF(3, 4)));
    // A left press outside the item's row finds nothing to deliver to, so the item still has just
    // its three events.
    EXPECT_FALSE(n->pressBodyItem(&left, QPointF(-5, -5)));
    EXPECT_EQ(item->events.size(), 3);
}

TEST_F(CanvasNodeInteraction, HoverSignalsAndTooltips)
{
    const NodeId a = model.addNodeAt("Source", QPointF(100, 100));
    model.setTooltip(a, QStringLiteral("node help"));
    auto item = QSharedPointer<canvastest::FixedWidgetItem>::create(22, 10, 10, 10);
    model.delegateModel(a)->widgetsList()->appendItem(item);
    show();
    QStringList seen;
    QObject::connect(scene.get(), &BasicGraphicsScene::nodeHovered,
                     [&](NodeId n, QPoint) { seen.append(QStringLiteral("hovered %1").arg(n)); });
    QObject::connect(scene.get(), &BasicGraphicsScene::nodeHoverLeft,
                     [&](NodeId n) { seen.append(QStringLiteral("left %1").arg(n)); });
    NodeGraphicsObject* n = node(a);
    const QSize size = n->nodeSize();
    driver->move(n->mapToScene(QPointF(size.width() / 2.0, size.height() - 2)));
    EXPECT_EQ(n->toolTip(), "node help");
    const double d = StyleSet::nodeStyle().ConnectionPointDiameter;
    // The caption buttons sit in the margin above the node's origin, hence the negative y.
    driver->move(n->mapToScene(QPointF(size.width() + d - 20, -d + 5)));
    EXPECT_EQ(n->toolTip(), "Duplicate node");
    // Selecting the node first makes the delete button's tooltip speak of the selected nodes.
    n->setSelected(true);
    driver->move(n->mapToScene(QPointF(size.width() + d - 7, -d + 5)));
    EXPECT_EQ(n->toolTip(), "Delete selected node(s)");
    // Lands at (3, 4) inside the body item, whose own tooltip replaces that of the node.
    driver->move(n->mapToScene(QPointF(8, n->captionHeight() + 6)));
    EXPECT_EQ(n->toolTip(), "fixed item");
    EXPECT_TRUE(item->events.contains("hoverEnter"));
    driver->move(QPointF(900, 800));
    EXPECT_TRUE(n->toolTip().isEmpty());
    EXPECT_EQ(item->events.last(), "hoverLeave");
    // Moving between the body, the buttons and the body item counts as one stay: a single hover
    // signal on entering and a single one on leaving.
    EXPECT_EQ(seen, (QStringList{QStringLiteral("hovered %1").arg(a), QStringLiteral("left %1").arg(a)}));
}

TEST_F(CanvasNodeInteraction, DoubleClickAndContextMenuSignals)
{
    const NodeId a = model.addNodeAt("Source", QPointF(100, 100));
    show();
    QStringList seen;
    QObject::connect(scene.get(), &BasicGraphicsScene::nodeDoubleClicked,
                     [&](NodeId n) { seen.append(QStringLiteral("double %1").arg(n)); });
    QObject::connect(scene.get(), &BasicGraphicsScene::nodeContextMenu, [&](NodeId n, QPointF p) {
        seen.append(QStringLiteral("menu %1 %2,%3").arg(n).arg(p.x()).arg(p.y()));
    });
    // Rounded to whole units because the view works in integer pixels. A fractional centre would
    // not match the position the menu signal reports.
    const QPointF at = body(a).toPoint();
    driver->press(at);
    driver->release(at);
    // A double click event normally follows a complete first click, so a press and a release are
    // sent before it.
    QMouseEvent dbl(QEvent::MouseButtonDblClick, view->mapFromScene(at), view->mapFromScene(at),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // QGraphicsView handles mouse and context menu events that arrive at its viewport, so that is
    // where they are sent.
    QApplication::sendEvent(view->viewport(), &dbl);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, view->mapFromScene(at),
                           view->viewport()->mapToGlobal(view->mapFromScene(at)));
    QApplication::sendEvent(view->viewport(), &menu);
    EXPECT_EQ(seen, (QStringList{QStringLiteral("double %1").arg(a),
                                 QStringLiteral("menu %1 %2,%3").arg(a).arg(at.x()).arg(at.y())}));
}

} // namespace
