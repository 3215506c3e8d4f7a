#include "canvas/BasicGraphicsScene.h"
#include "canvas/NodeDelegateModel.h"
#include "canvas/NodeGraphicsObject.h"
#include "canvas/NodePainter.h"
#include "canvas/NodeWidgetsList.h"
#include "canvas/StyleSet.h"

#include "canvas/NodeDelegateModelRegistry.h"

#include "tests/canvas/support/FixedWidgetItem.h"
#include "tests/canvas/support/PlaceholderNodeModel.h"
#include "tests/canvas/support/TestGraphModel.h"
#include "tests/canvas/support/ViewSetup.h"

#include "canvas/ConnectionGraphicsObject.h"
#include "canvas/LaidOutText.h"

#include <QtCore/QLineF>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPixmapCache>
#include <QtWidgets/QGraphicsView>
#include <QtWidgets/QStyleOptionGraphicsItem>

#include <gtest/gtest.h>

#include <functional>

using namespace QtNodes;
using canvastest::TestGraphModel;

namespace {

// The node painted alone into an image the size of its bounding rectangle;
// pixels are probed in node coordinates.
struct Rendered
{
    QImage image;
    QRectF bounds;

    QColor at(QPointF nodePoint) const
    {
        const QPointF p = nodePoint - bounds.topLeft();
        return image.pixelColor(int(p.x()), int(p.y()));
    }
};

Rendered render(NodeGraphicsObject& node)
{
    Rendered r;
    r.bounds = node.boundingRect();
    r.image = QImage(r.bounds.size().toSize(), QImage::Format_ARGB32);
    r.image.fill(Qt::transparent);
    QPainter painter(&r.image);
    painter.translate(-r.bounds.topLeft());
    QStyleOptionGraphicsItem option;
    option.exposedRect = r.bounds;
    node.paint(&painter, &option, nullptr);
    return r;
}

struct KindCase
{
    const char* name;
    std::function<void(TestGraphModel&, NodeId)> mark;
    QColor NodeStyle::*background;
    QColor NodeStyle::*shadow;
    QColor NodeStyle::*boundary;
    bool selectedKeepsBoundary;
};

std::ostream& operator<<(std::ostream& os, const KindCase& c)
{
    return os << c.name;
}

using CanvasNodeKindPaint = ::testing::TestWithParam<KindCase>;

TEST_P(CanvasNodeKindPaint, FrameHeaderAndBoundaryColours)
{
    TestGraphModel model;
    const NodeId id = model.addNodeAt("Source", QPointF(0, 0));
    GetParam().mark(model, id);
    BasicGraphicsScene scene(model);
    NodeGraphicsObject& node = *scene.nodeGraphicsObject(id);
    const NodeStyle& style = StyleSet::nodeStyle();
    const double d = style.ConnectionPointDiameter;
    const QSize s = node.nodeSize();
    const QRect caption = node.captionContentRect();

    Rendered plain = render(node);
    // Body background, away from ports, caption and grip.
    EXPECT_EQ(plain.at(QPointF(s.width() / 2.0, s.height() - 2)), style.*GetParam().background);
    // The shaded header left of the caption tab.
    EXPECT_EQ(plain.at(QPointF(-d + 3, caption.center().y())), style.*GetParam().shadow);
    // The frame's bottom edge.
    EXPECT_EQ(plain.at(QPointF(s.width() / 2.0, s.height() + d)), style.*GetParam().boundary);

    node.setSelected(true);
    Rendered selected = render(node);
    const QColor expected =
        GetParam().selectedKeepsBoundary ? style.*GetParam().boundary : style.SelectedNodeBoundaryColor;
    EXPECT_EQ(selected.at(QPointF(s.width() / 2.0, s.height() + d)), expected);
    EXPECT_EQ(selected.at(QPointF(s.width() / 2.0, s.height() - 2)), style.*GetParam().background);
}

INSTANTIATE_TEST_SUITE_P(
    Canvas, CanvasNodeKindPaint,
    ::testing::Values(
        KindCase{"Normal", [](TestGraphModel&, NodeId) {}, &NodeStyle::NormalNodeBackgroundColor,
                 &NodeStyle::NormalNodeBackgroundShadowColor, &NodeStyle::NormalNodeBoundaryColor, false},
        KindCase{"Library", [](TestGraphModel& m, NodeId n) { m.markLibrary(n); },
                 &NodeStyle::LibraryNodeBackgroundColor, &NodeStyle::LibraryNodeBackgroundShadowColor,
                 &NodeStyle::LibraryNodeBounadryColor, false},
        KindCase{"Custom", [](TestGraphModel& m, NodeId n) { m.markCustom(n); },
                 &NodeStyle::CustomNodeBackgroundColor, &NodeStyle::CustomNodeBackgroundShadowColor,
                 &NodeStyle::CustomNodeBounadryColor, false},
        KindCase{"LibraryBeforeCustom",
                 [](TestGraphModel& m, NodeId n) {
                     m.markCustom(n);
                     m.markLibrary(n);
                 },
                 &NodeStyle::LibraryNodeBackgroundColor, &NodeStyle::LibraryNodeBackgroundShadowColor,
                 &NodeStyle::LibraryNodeBounadryColor, false},
        KindCase{"Permanent",
                 [](TestGraphModel& m, NodeId n) {
                     m.markPermanent(n);
                     m.markLibrary(n);
                 },
                 &NodeStyle::PermanentNodeBackgroundColor, &NodeStyle::PermanentNodeBackgroundShadowColor,
                 &NodeStyle::PermanentNodeBounadryColor, true}),
    [](const auto& info) { return std::string(info.param.name); });

using CanvasNodePaint = ::testing::Test;

TEST_F(CanvasNodePaint, PortsPlainFilledAndManyDot)
{
    TestGraphModel model;
    const NodeId source = model.addNodeAt("Source", QPointF(0, 0));
    const NodeId sink = model.addNodeAt("Sink", QPointF(300, 0));
    model.addConnection({source, 0, sink, 0});
    BasicGraphicsScene scene(model);
    NodeGraphicsObject& node = *scene.nodeGraphicsObject(source);
    const NodeStyle& style = StyleSet::nodeStyle();
    Rendered r = render(node);
    const QPointF connected = node.portPosition(PortType::Out, 0);
    const QPointF open = node.portPosition(PortType::Out, 1);
    // Source's out ports take many connections: a dark centre dot.
    EXPECT_EQ(r.at(connected), QColor(45, 45, 45));
    EXPECT_EQ(r.at(open), QColor(45, 45, 45));
    EXPECT_EQ(r.at(connected + QPointF(4, 0)), style.FilledConnectionPointColor);
    EXPECT_EQ(r.at(open + QPointF(4, 0)), style.ConnectionPointColor);

    // The sink's in ports take one connection: no dot.
    NodeGraphicsObject& sinkNode = *scene.nodeGraphicsObject(sink);
    Rendered s = render(sinkNode);
    EXPECT_EQ(s.at(sinkNode.portPosition(PortType::In, 0)), style.FilledConnectionPointColor);
    EXPECT_EQ(s.at(sinkNode.portPosition(PortType::In, 1)), style.ConnectionPointColor);
}

TEST_F(CanvasNodePaint, DataDefinedColoursAndTwoTonePorts)
{
    auto saved = StyleSet::connectionStyle();
    StyleSet::connectionStyle().UseDataDefinedColors = true;
    TestGraphModel model;
    canvastest::PlaceholderLook look{
        "Tone", "Tone", {}, {canvastest::twoToneType(), canvastest::integerType()}};
    look.outPolicy = ConnectionPolicy::One;
    model.dataModelRegistry()->registerModel(
        "Tone", [look](bool w) { return std::make_unique<canvastest::PlaceholderNodeModel>(look, w); });
    const NodeId id = model.addNodeAt("Tone", QPointF(0, 0));
    BasicGraphicsScene scene(model);
    NodeGraphicsObject& node = *scene.nodeGraphicsObject(id);
    Rendered r = render(node);
    const QPointF tone = node.portPosition(PortType::Out, 0);
    EXPECT_EQ(r.at(tone + QPointF(0, -3)), canvastest::twoToneType().color);      // upper half
    EXPECT_EQ(r.at(tone + QPointF(0, 3)), canvastest::twoToneType().secondColor); // lower half
    EXPECT_EQ(r.at(node.portPosition(PortType::Out, 1)), canvastest::integerType().color);
    StyleSet::connectionStyle() = saved;
}

TEST_F(CanvasNodePaint, ResizableMarkAndBodyItems)
{
    TestGraphModel model;
    const NodeId id = model.addNodeAt("Sizable", QPointF(0, 0));
    auto body = QSharedPointer<canvastest::FixedWidgetItem>::create(20, 30, 30, 40, QColor(10, 200, 30));
    model.delegateModel(id)->widgetsList()->appendItem(body);
    model.delegateModel(id)->widgetsList()->setBackgroundColor(QColor(1, 2, 3));
    BasicGraphicsScene scene(model);
    NodeGraphicsObject& node = *scene.nodeGraphicsObject(id);
    Rendered r = render(node);
    const QRect mark = node.resizableMarkRect();
    EXPECT_EQ(r.at(QPointF(mark.center()) + QPointF(0.5, 0.5)), QColor(Qt::gray));
    ASSERT_EQ(body->paintedRects.size(), 1);
    const QRectF row = body->paintedRects.first();
    EXPECT_EQ(row.topLeft(), QPointF(5, node.captionHeight() + 2));
    EXPECT_EQ(r.at(row.center()), QColor(10, 200, 30));
    EXPECT_EQ(r.at(row.topLeft() + QPointF(1, 1)), QColor(1, 2, 3)); // list background behind the item
}

TEST_F(CanvasNodePaint, PermanentNodeHasNoGrip)
{
    TestGraphModel model;
    const NodeId normal = model.addNodeAt("Source", QPointF(0, 0));
    const NodeId permanent = model.addNodeAt("Source", QPointF(0, 300));
    model.markPermanent(permanent);
    BasicGraphicsScene scene(model);
    const NodeStyle& style = StyleSet::nodeStyle();
    const double d = style.ConnectionPointDiameter;
    for (NodeId id : {normal, permanent}) {
        NodeGraphicsObject& node = *scene.nodeGraphicsObject(id);
        const QSize s = node.nodeSize();
        Rendered r = render(node);
        const QColor grip = r.at(QPointF(s.width() + d - 3, s.height() + d - 3));
        if (id == normal) {
            EXPECT_EQ(grip, style.ResizeGripColor);
        } else {
            EXPECT_EQ(grip, style.PermanentNodeBackgroundColor);
        }
    }
}

} // namespace

namespace {

using CanvasReactingPorts = ::testing::Test;

// A loose end held over a port: a possible port swells and is ringed in the
// selection colour, an impossible one shrinks away.
TEST_F(CanvasReactingPorts, PortsReactToALooseEndOverThem)
{
    TestGraphModel model;
    const NodeId source = model.addNodeAt("Source", QPointF(0, 0));
    const NodeId sink = model.addNodeAt("Sink", QPointF(300, 0));
    BasicGraphicsScene scene(model);
    NodeGraphicsObject& node = *scene.nodeGraphicsObject(sink);
    const NodeStyle& style = StyleSet::nodeStyle();
    const double d = style.ConnectionPointDiameter;
    const QPointF possible = node.portPosition(PortType::In, 0); // Integer, like the loose connection
    const QPointF impossible = node.portPosition(PortType::In, 1);

    scene.startConstructionItems({{ConnectionId{source, 0, InvalidNodeId, InvalidPortIndex}, false}},
                                 QPointF(0, 0));
    ConnectionGraphicsObject* loose = scene.constructionItems().first().first.get();

    loose->moveDanglingEnd(PortType::In, node.mapToScene(possible));
    scene.addReactingNode(&node, loose);
    Rendered over = render(node);
    // Radius 0.6 D * 1.8: the ring; inside it the port at radius / 1.2.
    EXPECT_EQ(over.at(possible + QPointF(0.6 * d * 1.8 - 0.5, 0)), style.SelectedNodeBoundaryColor);
    EXPECT_EQ(over.at(possible + QPointF(0.6 * d * 1.5 - 2, 0)), style.ConnectionPointColor);
    // The impossible port is 0.6 D * (distance / 80) small.
    const double distance = QLineF(possible, impossible).length();
    const double small = 0.6 * d * distance / 80;
    EXPECT_EQ(over.at(impossible + QPointF(small + 1.5, 0)), style.NormalNodeBackgroundColor);
    // The reaction lasts one paint.
    EXPECT_EQ(node.nodeState().reactingConnection(), nullptr);
    Rendered after = render(node);
    EXPECT_EQ(after.at(possible + QPointF(0.6 * d * 1.8 - 0.5, 0)), style.NormalNodeBackgroundColor);
    EXPECT_EQ(after.at(impossible + QPointF(4, 0)), style.ConnectionPointColor);
    scene.clearConstructionItems();
}

} // namespace

namespace {

QImage drawnLine(const QFont& font, const std::function<void(QPainter&)>& draw)
{
    QImage image(220, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::white);
    draw(painter);
    return image;
}

} // namespace

// A text kept laid out lands where the same text drawn in the rectangle
// lands, on its first paint too (a fresh layout is measured in the default
// font, not the painter's), and stays there on later paints.
TEST(CanvasTextLine, OneLinePlacedAsATextDrawnInItsRectangle)
{
    struct Case
    {
        Qt::Alignment side;
        bool bold;
        QRectF rect;
        QString text;
    };
    const Case cases[] = {
        {Qt::AlignHCenter, true, QRectF(10, 5, 200, 24), QStringLiteral("Duplicate Layer")},
        {Qt::AlignHCenter, false, QRectF(10, 5, 181, 23), QStringLiteral("Wg")},
        {Qt::AlignLeft, true, QRectF(3.5, 2.25, 150, 20), QStringLiteral("Count:")},
        {Qt::AlignRight, false, QRectF(0, 0, 213.5, 30), QStringLiteral("0.75 px")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        QFont font;
        font.setBold(c.bold);
        const QImage expected = drawnLine(font, [&](QPainter& p) {
            p.drawText(c.rect, int(c.side | Qt::AlignVCenter | Qt::TextSingleLine), c.text);
        });
        LaidOutText cache;
        QRectF taken;
        const QImage first = drawnLine(font, [&](QPainter& p) { taken = drawTextLine(&p, c.rect, c.text, c.side, cache); });
        const QImage again = drawnLine(font, [&](QPainter& p) { drawTextLine(&p, c.rect, c.text, c.side, cache); });
        EXPECT_TRUE(first == expected) << "the first paint lands elsewhere";
        EXPECT_TRUE(again == expected) << "a later paint lands elsewhere";
        EXPECT_NEAR(taken.width(), QFontMetricsF(font).horizontalAdvance(c.text), 1.0);
        EXPECT_DOUBLE_EQ(taken.center().y(), c.rect.center().y());
    }
}

// Each node keeps its picture in the process-wide pixmap cache. A screen
// full of nodes needs more room there than Qt gives by default; without it,
// every repaint would paint again nodes that had not changed.
TEST_F(CanvasNodePaint, ARepaintOfAnUnchangedScreenFullOfNodesPaintsNoNodeAgain)
{
    TestGraphModel model;
    QList<QSharedPointer<canvastest::FixedWidgetItem>> bodies;
    for (int i = 0; i < 16 * 14; ++i) {
        const NodeId id = model.addNodeAt("Sizable", QPointF((i % 16) * 115.0, (i / 16) * 75.0));
        bodies.append(QSharedPointer<canvastest::FixedWidgetItem>::create(40, 60, 40, 40));
        model.delegateModel(id)->widgetsList()->appendItem(bodies.last());
    }
    BasicGraphicsScene scene(model);
    QGraphicsView view(&scene);
    view.resize(1920, 1080);
    view.setSceneRect(scene.itemsBoundingRect());
    view.show();
    qint64 cachedBytes = 0;
    for (NodeGraphicsObject* node : scene.nodeGraphicsObjects()) {
        const QSize s = node->sceneBoundingRect().toAlignedRect().size();
        cachedBytes += qint64(s.width()) * s.height() * 4;
    }
    ASSERT_GT(cachedBytes, qint64(10240) * 1024) << "the nodes fit in Qt's default pixmap cache";

    view.viewport()->grab();
    int paintedFirst = 0;
    for (auto& body : bodies) {
        paintedFirst += body->paintedRects.isEmpty() ? 0 : 1;
        body->paintedRects.clear();
    }
    ASSERT_GT(paintedFirst, 150);
    view.viewport()->grab();
    int paintedAgain = 0;
    for (auto& body : bodies)
        paintedAgain += body->paintedRects.isEmpty() ? 0 : 1;
    EXPECT_EQ(paintedAgain, 0);
}

namespace {

// --- drawing from afar ---------------------------------------------------------------

// The node's bounds at a zoom, drawn with the painting sequence the item uses
// (its paint) or with every step of the full drawing whatever the zoom.
QImage renderAtZoom(NodeGraphicsObject& node, double zoom, bool everyStep)
{
    const QRectF bounds = node.boundingRect();
    QImage image((bounds.size() * zoom).toSize() + QSize(2, 2), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.scale(zoom, zoom);
    painter.translate(-bounds.topLeft());
    if (everyStep) {
        node.adoptPainterFont(painter.font());
        paintNodeFrame(&painter, node);
        paintNodeCaption(&painter, node);
        paintConnectionPoints(&painter, node);
        paintFilledConnectionPoints(&painter, node);
        node.paintBodyItems(&painter);
        if (node.graphModel().nodeFlags(node.nodeId()).testFlag(Resizable)) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(Qt::gray));
            painter.drawEllipse(node.resizableMarkRect());
        }
    } else {
        QStyleOptionGraphicsItem option;
        option.exposedRect = bounds;
        node.paint(&painter, &option, nullptr);
    }
    return image;
}

// The mean over all pixels of the largest channel difference.
double meanDifference(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                             std::abs(qBlue(p) - qBlue(q))});
        }
    return sum / (a.width() * a.height());
}

// A caption whose line would come out too low to read is left out; the
// caption tab keeps its shading and frame. Near enough the text shows.
TEST_F(CanvasNodePaint, CaptionTooSmallToReadIsLeftOut)
{
    TestGraphModel model;
    const NodeId relay = model.addNodeAt("Relay", QPointF(0, 0));
    BasicGraphicsScene scene(model);
    NodeGraphicsObject& node = *scene.nodeGraphicsObject(relay);
    const QColor text = StyleSet::nodeStyle().FontColor;
    struct Case
    {
        double zoom;
        bool readable;
    };
    for (const Case k : {Case{1.0, true}, Case{0.5, true}, Case{0.33, false}, Case{0.25, false}}) {
        const QImage image = renderAtZoom(node, k.zoom, false);
        const QPointF origin = node.boundingRect().topLeft();
        const QRect textArea = QRectF((QRectF(node.captionTextRect()).topLeft() - origin) * k.zoom,
                                      QSizeF(node.captionTextRect().size()) * k.zoom)
                                   .toAlignedRect()
                                   .intersected(image.rect());
        int textPixels = 0;
        for (int y = textArea.top(); y <= textArea.bottom(); ++y)
            for (int x = textArea.left(); x <= textArea.right(); ++x) {
                const QColor p = image.pixelColor(x, y);
                if (std::abs(p.red() - text.red()) + std::abs(p.green() - text.green()) +
                        std::abs(p.blue() - text.blue()) <
                    60)
                    ++textPixels;
            }
        if (k.readable)
            EXPECT_GT(textPixels, 0) << k.zoom;
        else
            EXPECT_EQ(textPixels, 0) << k.zoom;
        QPainter probe(const_cast<QImage*>(&image));
        probe.scale(k.zoom, k.zoom);
        EXPECT_EQ(textReadable(&probe), k.readable) << k.zoom;
    }
}

// Under a 20 % zoom a node is drawn as its outline, which looks as the full
// drawing does at that size: texts, images and port marks were a blur of a
// pixel or less. Its body items are not asked to paint, their rows keep their
// background. From 20 % on the full drawing is used. A selected node's frame
// is the exception: it stays the selection colour, whole pixels wide, where
// the full drawing's pen would be a faint fraction of a pixel.
TEST_F(CanvasNodePaint, FromAfarANodeIsItsOutlineAndLooksAsTheFullDrawing)
{
    TestGraphModel model;
    const NodeId relay = model.addNodeAt("Relay", QPointF(0, 0));
    const NodeId sizable = model.addNodeAt("Sizable", QPointF(400, 0));
    const NodeId library = model.addNodeAt("Pass", QPointF(0, 300));
    model.markLibrary(library);
    model.addConnection({relay, 0, library, 0});
    auto body = QSharedPointer<canvastest::FixedWidgetItem>::create(20, 60, 60, 80, QColor(10, 200, 30));
    model.delegateModel(sizable)->widgetsList()->appendItem(body);
    model.delegateModel(sizable)->widgetsList()->setBackgroundColor(QColor(1, 2, 3));
    BasicGraphicsScene scene(model);
    for (NodeId id : {relay, sizable, library}) {
        NodeGraphicsObject& node = *scene.nodeGraphicsObject(id);
        for (double zoom : {0.05, 0.1, 0.15}) {
            body->paintedRects.clear();
            const QImage outline = renderAtZoom(node, zoom, false);
            EXPECT_TRUE(body->paintedRects.isEmpty()) << id << " at " << zoom;
            const QPointF origin = node.boundingRect().topLeft();
            const auto pixelAt = [&](QPointF nodePoint) {
                return outline.pixelColor(((nodePoint - origin) * zoom).toPoint());
            };
            const auto distance = [](QColor a, QColor b) {
                return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
            };
            // What is left out (caption text, caption and menu buttons) is a
            // few pixels of the picture; body items are shown as their rows.
            if (id != sizable) {
                EXPECT_LT(meanDifference(outline, renderAtZoom(node, zoom, true)), 12) << id << " at " << zoom;
            }
            if (zoom < 0.1)
                continue; // the probes below would fall on a border
            if (id == sizable) {
                // The body row shows the list's background instead of its item.
                const QRectF row = node.bodyItemRows(false).first();
                EXPECT_LT(distance(pixelAt(row.center()), QColor(1, 2, 3)), 12) << "at " << zoom;
                continue;
            }
            // Inside the frame, below the caption, the node's background.
            const QColor background = nodeKindColors(model, StyleSet::nodeStyle(), id).background;
            EXPECT_LT(distance(pixelAt(QPointF(node.nodeSize().width() / 2.0, node.nodeSize().height() - 6)),
                               background),
                      12)
                << id << " at " << zoom;
        }
        body->paintedRects.clear();
        EXPECT_EQ(renderAtZoom(node, 0.2, false), renderAtZoom(node, 0.2, true)) << id;
        if (id == sizable) {
            EXPECT_FALSE(body->paintedRects.isEmpty()); // drawn in full at 20 %
        }
    }

    NodeGraphicsObject& selected = *scene.nodeGraphicsObject(relay);
    const QColor selectionColor = StyleSet::nodeStyle().SelectedNodeBoundaryColor;
    for (double zoom : {0.05, 0.1, 0.15}) {
        const QImage plain = renderAtZoom(selected, zoom, false);
        selected.setSelected(true);
        const QImage outline = renderAtZoom(selected, zoom, false);
        selected.setSelected(false);
        // The middle of the frame's top and bottom edges, a pixel inside.
        const QPointF origin = selected.boundingRect().topLeft();
        const double diameter = selected.measures().diameter;
        const QRectF edge((QPointF(-diameter, -diameter) - origin) * zoom,
                          QSizeF(selected.nodeSize() + QSize(int(2 * diameter), int(2 * diameter))) * zoom);
        for (const QPointF probe : {QPointF(edge.center().x(), edge.top() + 0.5),
                                    QPointF(edge.center().x(), edge.bottom() - 1.5)}) {
            EXPECT_EQ(outline.pixelColor(probe.toPoint()).rgb(), selectionColor.rgb())
                << "at " << zoom << ", " << probe.x() << "," << probe.y();
            EXPECT_NE(plain.pixelColor(probe.toPoint()).rgb(), selectionColor.rgb()) << "at " << zoom;
        }
    }
    selected.setSelected(true);
    EXPECT_EQ(renderAtZoom(selected, 0.2, false), renderAtZoom(selected, 0.2, true)) << "selected";
}

// Seen from afar through a view, connections are still drawn between the
// nodes, without their end points.
TEST_F(CanvasNodePaint, FromAfarConnectionsAreStillDrawn)
{
    TestGraphModel model;
    const NodeId from = model.addNodeAt("Relay", QPointF(0, 0));
    const NodeId to = model.addNodeAt("Relay", QPointF(3000, 0));
    model.addConnection({from, 0, to, 0});
    BasicGraphicsScene scene(model);
    QGraphicsView view(&scene);
    view.setRenderHint(QPainter::Antialiasing, true);
    view.setBackgroundBrush(Qt::white);
    canvastest::showPlainView(view, QSize(400, 100));
    view.setSceneRect(-500, -300, 4000, 1000);
    view.setTransform(QTransform::fromScale(0.1, 0.1));
    const QImage shown = view.viewport()->grab().toImage();
    NodeGraphicsObject& out = *scene.nodeGraphicsObject(from);
    const QPointF start = out.sceneTransform().map(out.portPosition(PortType::Out, 0));
    const QPoint middle = view.mapFromScene(QPointF(1500, start.y()));
    // The line is 0.3 pixels wide here: it tints the pixels it crosses.
    int darkest = 255;
    for (int dy = -1; dy <= 1; ++dy)
        darkest = std::min(darkest, qGray(shown.pixel(middle + QPoint(0, dy))));
    EXPECT_LT(darkest, 250);
    const QPoint node = view.mapFromScene(out.sceneBoundingRect().center());
    EXPECT_NE(shown.pixelColor(node), QColor(Qt::white));
}

} // namespace
