// A node item keeps the measures its ports are placed by: after each change
// of what they follow from, the item places its ports and its connections'
// ends, and lays itself out, as an item made afresh over the same model does.
#include "canvas/BasicGraphicsScene.h"
#include "canvas/ConnectionGraphicsObject.h"
#include "canvas/NodeDelegateModel.h"
#include "canvas/NodeDelegateModelRegistry.h"
#include "canvas/NodeGraphicsObject.h"
#include "canvas/NodeWidgetsList.h"
#include "canvas/StyleSet.h"

#include "tests/canvas/support/FixedWidgetItem.h"
#include "tests/canvas/support/PlaceholderNodeModel.h"
#include "tests/canvas/support/TestGraphModel.h"

#include <QtCore/QScopeGuard>
#include <QtGui/QFont>

#include <gtest/gtest.h>

#include <functional>

using namespace QtNodes;
using canvastest::TestGraphModel;

namespace {

// A node whose caption, port counts and check box change when told, as a
// node with operands added or a renamed one does.
class ChangingNodeModel : public NodeDelegateModel
{
public:
    QString caption() const override { return m_caption; }
    QString name() const override { return QStringLiteral("Changing"); }
    bool isCheckable() const override { return m_checkable; }
    unsigned nPorts(PortType portType) const override { return portType == PortType::In ? m_in : m_out; }
    NodeDataType dataType(PortType, PortIndex) const override { return canvastest::integerType(); }
    std::shared_ptr<NodeData> outData(PortIndex) override { return nullptr; }
    QWidget* embeddedWidget() override { return nullptr; }

    QString m_caption = QStringLiteral("Short");
    bool m_checkable = false;
    unsigned m_in = 2;
    unsigned m_out = 2;
};

// What an item answers about its geometry and where its connections end.
struct Placement
{
    QSize size;
    int captionHeight = 0;
    QRect captionRect;
    QRectF checkBox;
    QList<QPointF> inPorts;
    QList<QPointF> outPorts;
    QList<QRectF> leftRows;
    QRectF bounds;
    QList<QPointF> connectionEnds;

    // The ports and the caption, which every change must leave as placed
    // afresh.
    bool portsAsIn(const Placement& o) const
    {
        return captionHeight == o.captionHeight && captionRect == o.captionRect && checkBox == o.checkBox &&
               inPorts == o.inPorts && outPorts == o.outPorts;
    }
    // The size, bounds and body rows too, after a change the item is laid
    // out or measured again for.
    bool layoutAsIn(const Placement& o) const
    {
        return portsAsIn(o) && size == o.size && leftRows == o.leftRows && bounds == o.bounds;
    }
};

std::ostream& operator<<(std::ostream& out, const Placement& p)
{
    out << "size " << p.size.width() << "x" << p.size.height() << ", caption height " << p.captionHeight
        << ", in ports";
    for (QPointF at : p.inPorts)
        out << " (" << at.x() << "," << at.y() << ")";
    out << ", out ports";
    for (QPointF at : p.outPorts)
        out << " (" << at.x() << "," << at.y() << ")";
    out << ", connection ends";
    for (QPointF at : p.connectionEnds)
        out << " (" << at.x() << "," << at.y() << ")";
    return out;
}

// The changes below are applied to the fixture from outside it.
class CanvasNodeKeptMeasures : public ::testing::Test
{
public:
    void SetUp() override
    {
        model.dataModelRegistry()->registerModel(QStringLiteral("Changing"), [this](bool) {
            auto node = std::make_unique<ChangingNodeModel>();
            changing = node.get();
            return node;
        });
        source = model.addNodeAt("Source", QPointF(0, 0));
        node = model.addNodeAt("Changing", QPointF(300, 40));
        sink = model.addNodeAt("Sink", QPointF(700, 80));
        changing->widgetsList()->appendItem(QSharedPointer<canvastest::FixedWidgetItem>::create(22, 30, 10, 20));
        connections = {ConnectionId{source, 0, node, 1}, ConnectionId{node, 1, sink, 0}};
        for (const ConnectionId& c : connections)
            model.addConnection(c);
        scene = std::make_unique<BasicGraphicsScene>(model);
    }

    Placement placement(const BasicGraphicsScene& s) const
    {
        const NodeGraphicsObject* item = s.nodeGraphicsObject(node);
        Placement p{item->nodeSize(),
                    item->captionHeight(),
                    item->captionContentRect(),
                    item->checkBoxRect(),
                    item->portPositions(PortType::In),
                    item->portPositions(PortType::Out),
                    item->bodyItemRows(false),
                    item->boundingRect(),
                    {}};
        for (const ConnectionId& c : connections) {
            const ConnectionGraphicsObject* line = s.connectionGraphicsObject(c);
            const PortType side = c.inNodeId == node ? PortType::In : PortType::Out;
            p.connectionEnds.append(line->mapToScene(line->endPoint(side)));
        }
        return p;
    }

    // The placement of an item made afresh over the model; the model's size
    // of the node, which that item's layout stores, is put back after.
    Placement freshPlacement(const QFont* painterFont = nullptr)
    {
        const QSize size = model.nodeData(node, NodeRole::Size).toSize();
        Placement made;
        {
            const BasicGraphicsScene fresh(model);
            if (painterFont)
                fresh.nodeGraphicsObject(node)->followPainterFont(*painterFont);
            made = placement(fresh);
        }
        model.setNodeData(node, NodeRole::Size, size);
        return made;
    }

    TestGraphModel model;
    ChangingNodeModel* changing = nullptr;
    NodeId source = InvalidNodeId;
    NodeId node = InvalidNodeId;
    NodeId sink = InvalidNodeId;
    QList<ConnectionId> connections;
    std::unique_ptr<BasicGraphicsScene> scene;
};

struct Change
{
    const char* name;
    // Whether the scene lays the node out again (a change of ports alone
    // only repaints it) and whether it moves the connections' ends.
    bool laidOut;
    bool endsMoved;
    std::function<void(CanvasNodeKeptMeasures&)> apply;
};

TEST_F(CanvasNodeKeptMeasures, EveryChangeLeavesTheItemAsOneMadeAfresh)
{
    const NodeStyle savedStyle = StyleSet::nodeStyle();
    const auto restoreStyle = qScopeGuard([&] { StyleSet::nodeStyle() = savedStyle; });
    const Change changes[] = {
        {"caption lengthened, node updated", true, true,
         [](CanvasNodeKeptMeasures& t) {
             t.changing->m_caption = QStringLiteral("A caption a good deal longer than the body");
             emit t.model.nodeUpdated(t.node);
         }},
        {"caption shortened, node updated", true, true,
         [](CanvasNodeKeptMeasures& t) {
             t.changing->m_caption = QStringLiteral("S");
             emit t.model.nodeUpdated(t.node);
         }},
        {"in ports inserted", false, true,
         [](CanvasNodeKeptMeasures& t) {
             t.changing->m_in = 5;
             emit t.model.portsInserted(t.node, PortType::In, {2, 3, 4});
         }},
        {"out ports inserted", false, true,
         [](CanvasNodeKeptMeasures& t) {
             t.changing->m_out = 4;
             emit t.model.portsInserted(t.node, PortType::Out, {2, 3});
         }},
        {"in ports deleted", false, true,
         [](CanvasNodeKeptMeasures& t) {
             t.changing->m_in = 2;
             emit t.model.portsDeleted(t.node, PortType::In, {2, 3, 4});
         }},
        {"ports inserted, node updated", true, true,
         [](CanvasNodeKeptMeasures& t) {
             t.changing->m_out = 7;
             emit t.model.portsInserted(t.node, PortType::Out, {4, 5, 6});
             emit t.model.nodeUpdated(t.node);
         }},
        {"check box shown, node updated", true, true,
         [](CanvasNodeKeptMeasures& t) {
             t.changing->m_checkable = true;
             emit t.model.nodeUpdated(t.node);
         }},
        {"body row added, node updated", true, true,
         [](CanvasNodeKeptMeasures& t) {
             t.changing->widgetsList()->appendItem(
                 QSharedPointer<canvastest::FixedWidgetItem>::create(90, 200, 40, 260));
             emit t.model.nodeUpdated(t.node);
         }},
        {"resized by the scene", true, true,
         [](CanvasNodeKeptMeasures& t) {
             const QSize s = t.scene->nodeGraphicsObject(t.node)->nodeSize();
             t.scene->setNodeSize(t.node, QSize(s.width() + 120, s.height()), true);
         }},
        {"size written to the model, then recalculated", true, false,
         [](CanvasNodeKeptMeasures& t) {
             t.model.setNodeData(t.node, NodeRole::Size, QSize(640, 5));
             t.scene->nodeGraphicsObject(t.node)->recalculateSize(false);
         }},
    };
    for (const Change& change : changes) {
        // Asked once before, so that the item holds what it measured.
        (void)placement(*scene);
        change.apply(*this);
        const Placement kept = placement(*scene);
        const Placement made = freshPlacement();
        EXPECT_TRUE(change.laidOut ? kept.layoutAsIn(made) : kept.portsAsIn(made))
            << change.name << "\n kept: " << kept << "\n fresh: " << made;
        if (change.endsMoved) {
            EXPECT_EQ(kept.connectionEnds, made.connectionEnds) << change.name;
        }
    }

    // A style with another port diameter moves the ports at once.
    const Placement before = placement(*scene);
    StyleSet::nodeStyle().ConnectionPointDiameter += 5;
    const Placement after = placement(*scene);
    ASSERT_FALSE(after.outPorts.isEmpty());
    EXPECT_EQ(after.outPorts.front().x(), before.outPorts.front().x() + 5);
    EXPECT_EQ(after.inPorts.front().x(), before.inPorts.front().x() - 5);
    {
        const Placement made = freshPlacement();
        EXPECT_EQ(after.inPorts, made.inPorts);
        EXPECT_EQ(after.outPorts, made.outPorts);
    }

    // Painted in a larger font, the caption is measured again.
    QFont font;
    font.setPointSize(font.pointSize() + 9);
    scene->nodeGraphicsObject(node)->followPainterFont(font);
    const Placement kept = placement(*scene);
    const Placement made = freshPlacement(&font);
    EXPECT_TRUE(kept.layoutAsIn(made)) << "kept: " << kept << "\n fresh: " << made;
    EXPECT_NE(kept.captionRect, after.captionRect);
}

} // namespace
