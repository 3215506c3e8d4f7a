/*
 * Paints connection items and a waypoint handle straight into images and compares single pixels
 * with the style's colours. No view takes part: paint() is called directly, and the coordinates of
 * a connection serve as image coordinates. Colours and widths come from the default
 * ConnectionStyle, which outlives a test, so SetUp installs its own before the scene is made and
 * TearDown puts a default-constructed one back. The style's colours differ from one another, so a
 * pixel tells which part of the item was drawn there.
 */
#include "canvas/BasicGraphicsScene.h"
#include "canvas/ConnectionGraphicsObject.h"
#include "canvas/ConnectionWaypointGraphicsObject.h"
#include "canvas/StyleSet.h"

#include "tests/canvas/support/PlaceholderNodeModel.h"
#include "tests/canvas/support/TestGraphModel.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QStyleOptionGraphicsItem>

#include <gtest/gtest.h>

using namespace QtNodes;

namespace {

// Every port carries the type the test chooses.
class TypedModel : public canvastest::TestGraphModel
{
public:
    // Ignores the node and the port, so it answers for nodes that were never added to the model as
    // well. Roles other than the data type go to the base class.
    QVariant portData(NodeId nodeId, PortType portType, PortIndex index, PortRole role) const override
    {
        if (role == PortRole::DataType)
            return QVariant::fromValue(type);
        return TestGraphModel::portData(nodeId, portType, index, role);
    }
    // Has to be set before the item is painted; tests that draw without data colours leave it at
    // its default.
    NodeDataType type;
};

const QColor Normal(200, 0, 0);
const QColor Selected(0, 160, 0);
const QColor Halo(0, 0, 220);
const QColor Hovered(230, 230, 0);
const QColor Construction(200, 0, 200);

// A straight horizontal connection from (20, 50) to (380, 50) with distinct
// style colours, painted without antialiasing onto white.
class CanvasConnectionPaint : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ConnectionStyle style;
        style.NormalColor = Normal;
        style.SelectedColor = Selected;
        style.SelectedHaloColor = Halo;
        style.HoveredColor = Hovered;
        style.ConstructionColor = Construction;
        style.LineWidth = 4.9f; // truncated: a 4 px line and a 9 px halo
        style.ConstructionLineWidth = 3.0f;
        style.PointDiameter = 10.0f;
        style.UseDataDefinedColors = false;
        style.makeDefault();
        scene = std::make_unique<BasicGraphicsScene>(model);
    }
    // Without this, later tests in the same process would draw with the colours chosen here.
    void TearDown() override { ConnectionStyle().makeDefault(); }

    // Nodes 1 and 2 and their connection are not in the model, so the ends are placed by hand. The
    // caller owns the item, which refers to the scene and has to be destroyed before it.
    std::unique_ptr<ConnectionGraphicsObject> make(bool construction)
    {
        auto item =
            std::make_unique<ConnectionGraphicsObject>(*scene, ConnectionId{1, 0, 2, 0}, construction);
        item->setEndPoint(PortType::Out, QPointF(20, 50));
        item->setEndPoint(PortType::In, QPointF(380, 50));
        return item;
    }
    // White is what the tests count as nothing drawn. exposedRect covers the whole image, so no
    // part is left out as unexposed.
    static QImage render(ConnectionGraphicsObject& item)
    {
        QImage image(400, 100, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionGraphicsItem option;
        option.exposedRect = QRectF(0, 0, 400, 100);
        item.paint(&painter, &option, nullptr);
        return image;
    }
    // Pixels and expected colours compared at 8 bits per channel.
    static QColor at(const QImage& image, int x, int y) { return QColor(image.pixel(x, y)); }
    // darker() can return a channel between two 8-bit steps, which the == of QColor would tell
    // apart: halving 255 gives 127.5. rgb() brings both sides to 8 bits first.
    static bool same(QColor a, QColor b) { return a.rgb() == b.rgb(); }

    // Declared before scene and so destroyed after it, because the scene works on this model.
    TypedModel model;
    std::unique_ptr<BasicGraphicsScene> scene;
};

TEST_F(CanvasConnectionPaint, LineAndHaloColours)
{
    struct Case
    {
        bool selected, highlighted;
        QColor line, halo;
    };
    const QColor none = Qt::white;
    const Case cases[] = {
        {false, false, Normal, none},
        {false, true, Normal, Hovered},
        {true, false, Selected, Halo},
        {true, true, Selected, Halo}, // selected wins over hovered
    };
    for (const Case& k : cases) {
        auto item = make(false);
        item->setSelected(k.selected);
        item->itemState().setHighlighted(k.highlighted);
        const QImage image = render(*item);
        // With the line centred on y 50, a width of 4 reaches 2 up and down and a width of 9
        // reaches 4.5.
        EXPECT_EQ(at(image, 200, 50), k.line) << k.selected << k.highlighted;
        // 3 px off the centre: outside the 4 px line, inside the 9 px halo.
        EXPECT_EQ(at(image, 200, 53), k.halo) << k.selected << k.highlighted;
        // 7 off the centre is beyond the 4.5 of the halo.
        EXPECT_EQ(at(image, 200, 57), none);
        // End circles in the construction colour.
        EXPECT_EQ(at(image, 20, 46), Construction);
        // Both circle pixels are 4 from their centre: inside the radius of 5 but beyond the 2 that
        // the line reaches, so the line cannot be taken for the circle.
        EXPECT_EQ(at(image, 380, 54), Construction);
    }
}

TEST_F(CanvasConnectionPaint, DataTypeColoursAndTwoTone)
{
    // Starts from the style that SetUp installed, so the widths stay and just the switch to data
    // colours changes.
    ConnectionStyle style = StyleSet::connectionStyle();
    style.UseDataDefinedColors = true;
    style.makeDefault();
    const NodeDataType twoTone = canvastest::twoToneType();
    struct Case
    {
        bool twoTone;
        bool selected;
    };
    for (const Case k : {Case{false, false}, Case{false, true}, Case{true, false}, Case{true, true}}) {
        model.type = twoTone;
        // Both colours stay in the type when twoTone is off, so a second colour drawn by mistake
        // would show up in the count.
        model.type.twoTone = k.twoTone;
        auto item = make(false);
        item->setSelected(k.selected);
        const QImage image = render(*item);
        // With data colours a selected line takes the type's own colours darkened and not
        // SelectedColor; darker(200) halves the brightness.
        const QColor first = k.selected ? twoTone.color.darker(200) : twoTone.color;
        const QColor second = k.selected ? twoTone.secondColor.darker(200) : twoTone.secondColor;
        // Along the centre line: dashes of the first colour, and with two
        // tones the second colour in the gaps.
        int firstCount = 0, secondCount = 0, other = 0;
        // These 280 pixels keep clear of the end circles, which reach 5 from x 20 and from x 380.
        for (int x = 60; x < 340; ++x) {
            const QColor c = at(image, x, 50);
            if (same(c, first))
                ++firstCount;
            else if (same(c, second))
                ++secondCount;
            else
                ++other;
        }
        // White and halo pixels would land in other. Without a second tone the line therefore has
        // to be unbroken, as the gaps of a dash pattern would fail here.
        EXPECT_EQ(other, 0) << k.twoTone << k.selected;
        EXPECT_GT(firstCount, 0);
        if (k.twoTone) {
            // Dash pattern 5 on, 5 off (in pen widths): both colours alternate.
            EXPECT_GT(secondCount, 60) << k.selected;
            // At a width of 4 a dash and a gap are 20 px each, so 280 px hold about 140 of either
            // colour; 60 leaves a wide margin.
            EXPECT_GT(firstCount, 60) << k.selected;
        } else {
            EXPECT_EQ(secondCount, 0);
        }
    }
}

TEST_F(CanvasConnectionPaint, ConstructionItemIsDashedWithWaypointDots)
{
    auto item = make(true);
    item->setConstructionWaypoints({QPointF(200, 50)});
    const QImage image = render(*item);
    int construction = 0, white = 0;
    // Runs between the end circle, which stops at 25, and the waypoint dot, which starts at 193.
    for (int x = 40; x < 180; ++x) {
        const QColor c = at(image, x, 50);
        // A comparison adds 0 or 1; pixels of other colours count for neither sum.
        construction += c == Construction;
        white += c == QColor(Qt::white);
    }
    EXPECT_GT(construction, 20);
    EXPECT_GT(white, 20); // dashed
    // Waypoint dot: radius max(5, 10 / 2) + 2 = 7.
    EXPECT_EQ(at(image, 200, 44), Construction);
    // 59 is 9 below the centre and outside the dot, while 44 is 6 above it and inside.
    EXPECT_EQ(at(image, 200, 59), QColor(Qt::white));
    // Nothing in the normal line colour.
    EXPECT_NE(at(image, 100, 50), Normal);
}

TEST_F(CanvasConnectionPaint, PressedConnectionDrawsTheBentPathWithoutEndCircles)
{
    auto item = make(false);
    item->beginPress(QPointF(300, 50), PortType::In);
    // A pull of 30 down from the press point. It moves the second control point by twice that, 60,
    // and a cubic follows that point by at most 4/9 of its shift, here about 27 px.
    item->setPressDragPoint(QPointF(300, 80));
    const QImage image = render(*item);
    EXPECT_EQ(at(image, 20, 44), QColor(Qt::white)); // no end circle
    // The bent curve leaves the straight line in the middle.
    EXPECT_NE(at(image, 300, 50), Normal);
    item->clearPress();
}

TEST_F(CanvasConnectionPaint, WaypointHandleColoursAndHover)
{
    auto item = std::make_unique<ConnectionGraphicsObject>(*scene, ConnectionId{1, 0, 2, 0}, false);
    // The item exists before the waypoints are set, so its handle has to come from the change in
    // the model. The ends stay unset, since just the handle is painted.
    model.setConnectionWaypoints(ConnectionId{1, 0, 2, 0}, {QPointF(50, 50)});
    ASSERT_EQ(item->waypointHandles().size(), 1);
    ConnectionWaypointGraphicsObject* handle = item->waypointHandles().first();
    // r = max(5, 10 / 2) + 2 = 7; the bounding square holds the hovered size.
    EXPECT_EQ(handle->boundingRect(), QRectF(-11.8, -11.8, 23.6, 23.6));
    auto paint = [&] {
        QImage image(100, 100, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // The handle draws around its own origin, which this puts at the middle of the image.
        painter.translate(50, 50);
        QStyleOptionGraphicsItem option;
        handle->paint(&painter, &option, nullptr);
        return image;
    };
    QImage image = paint();
    EXPECT_EQ(at(image, 50, 50), Normal);
    EXPECT_EQ(at(image, 50 + 9, 50), QColor(Qt::white)); // beyond r
    handle->setSelected(true);
    image = paint();
    // A selected handle keeps the normal colour at half brightness, (100, 0, 0), instead of taking
    // SelectedColor.
    EXPECT_TRUE(same(at(image, 50, 50), Normal.darker(200)));
    // The antialiased outline on the rim is mostly the halo colour.
    const QColor rim = at(image, 50 + 7, 50);
    // Antialiasing mixes the outline with its neighbours, so ranges are checked: plain white would
    // fail with red 255, and the dot's own colour with blue 0.
    EXPECT_GT(rim.blue(), 150);
    EXPECT_LT(rim.red(), 60);
}

} // namespace
