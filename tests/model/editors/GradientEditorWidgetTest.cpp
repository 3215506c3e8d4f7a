#include "EditorsTestSupport.h"

#include "model/editors/GradientEditorWidget.h"
#include "model/editors/GradientRamp.h"
#include "model/editors/ModalDialogRunner.h"

#include <QColorDialog>
#include <QImage>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// W = 218 gives the ramp width R = 200: a stop at location L is at x = 9 + 2L.
constexpr int kWidth = 218;
constexpr int kOpacityY = 5;
constexpr int kColorY = 55;

struct EditorFixture : ::testing::Test
{
    EditorFixture()
    {
        widget.resize(kWidth, GradientEditorWidget::totalHeight);
    }

    // What the widget paints: the cache, rebuilt by a render of the widget.
    QImage drawn()
    {
        widget.grab();
        return widget.rampCache();
    }

    // Records the widget's signals in emission order.
    void record()
    {
        QObject::connect(&widget, &GradientEditorWidget::opacityPointSelected,
                         [this] { log.push_back("opacitySelected"); });
        QObject::connect(&widget, &GradientEditorWidget::colorPointSelected,
                         [this] { log.push_back("colorSelected"); });
        QObject::connect(&widget, &GradientEditorWidget::opacityMidpointSelected,
                         [this] { log.push_back("opacityMidpoint"); });
        QObject::connect(&widget, &GradientEditorWidget::selectionCleared,
                         [this] { log.push_back("cleared"); });
        QObject::connect(&widget, &GradientEditorWidget::selectedColorPointLocationChanged,
                         [this](double l) { log.push_back("colorLocation " + std::to_string(int(l))); });
        QObject::connect(&widget, &GradientEditorWidget::selectedOpacityPointMidpointChanged,
                         [this](int32_t m) { log.push_back("opacityMid " + std::to_string(m)); });
        QObject::connect(&widget, &GradientEditorWidget::colorChanged,
                         [this] { log.push_back("colorChanged"); });
    }

    GradientEditorWidget widget;
    std::vector<std::string> log;
};

QColor rampPixel(const QImage& image, int x)
{
    return image.pixelColor(x, GradientEditorWidget::rampTop + 12);
}

} // namespace

TEST_F(EditorFixture, NewWidgetDrawsBlackRampAndNoMarkers)
{
    const QImage image = drawn();
    for (int x : {9, 109, 208})
        EXPECT_EQ(rampPixel(image, x), QColor(Qt::black)) << x;
    EXPECT_EQ(image.pixelColor(109, kOpacityY).alpha(), 0);
    EXPECT_EQ(image.pixelColor(109, kColorY).alpha(), 0);
}

struct RampCase
{
    const char* name;
    std::vector<std::pair<QColor, double>> colors;
    std::vector<std::pair<double, double>> opacities; // opacity, location
    int probeX;                                       // of 200
    QColor expected;
};

class GradientRampRule : public ::testing::TestWithParam<RampCase>
{
};

TEST_P(GradientRampRule, PaintsColoursThenOpacities)
{
    const RampCase& c = GetParam();
    GradientData gradient;
    for (const auto& [color, location] : c.colors)
        gradient.addColorPoint(UserColor, Color(color.red(), color.green(), color.blue()), location, 50);
    for (const auto& [opacity, location] : c.opacities)
        gradient.addOpacityPoint(opacity, location, 50);
    QImage image(200, 25, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    GradientRamp::paintRamp(image, gradient);
    const QColor got = image.pixelColor(c.probeX, 12);
    EXPECT_NEAR(got.alpha(), c.expected.alpha(), 2) << c.name;
    EXPECT_NEAR(got.red(), c.expected.red(), 2) << c.name;
    EXPECT_NEAR(got.green(), c.expected.green(), 2) << c.name;
    EXPECT_NEAR(got.blue(), c.expected.blue(), 2) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GradientRampRule,
    ::testing::Values(
        RampCase{"no stops: black", {}, {}, 150, QColor(0, 0, 0, 255)},
        RampCase{"one colour everywhere, left", {{QColor(200, 30, 10), 70}}, {}, 0, QColor(200, 30, 10)},
        RampCase{"one colour everywhere, right", {{QColor(200, 30, 10), 70}}, {}, 199, QColor(200, 30, 10)},
        RampCase{"one opacity 50: alpha 127",
                 {{QColor(255, 255, 255), 0}},
                 {{50, 40}},
                 180,
                 QColor(255, 255, 255, 127)},
        RampCase{
            "black to white, half way", {{Qt::black, 0}, {Qt::white, 100}}, {}, 100, QColor(127, 127, 127)},
        RampCase{"stop order does not matter", {{Qt::white, 100}, {Qt::black, 0}}, {}, 2, QColor(2, 2, 2)},
        RampCase{"opacity 100 to 0, half way",
                 {{Qt::white, 0}},
                 {{100, 0}, {0, 100}},
                 100,
                 QColor(255, 255, 255, 127)}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

struct HitCase
{
    int pressX;
    bool hits;
};

class GradientEditorHitTest : public EditorFixture, public ::testing::WithParamInterface<HitCase>
{
};

TEST_P(GradientEditorHitTest, MarkerSpansSixLeftAndFiveRightExclusive)
{
    const HitCase c = GetParam();
    for (int y : {kOpacityY, kColorY}) {
        widget.gradient = GradientData();
        const auto opacityStop = widget.gradient.addOpacityPoint(100, 50, 50);
        const auto colorStop = widget.gradient.addColorPoint(UserColor, Color(1, 2, 3), 50, 50);
        ASSERT_EQ(widget.opacityPointX(50), 109);
        press(&widget, QPoint(c.pressX, y));
        release(&widget, QPoint(c.pressX, y));
        if (y == kOpacityY) {
            EXPECT_EQ(widget.gradient.opacityPoints().size(), c.hits ? 1u : 2u) << c.pressX;
            EXPECT_EQ(widget.selectedOpacityPoint() == opacityStop, c.hits) << c.pressX;
        } else {
            EXPECT_EQ(widget.gradient.colorPoints().size(), c.hits ? 1u : 2u) << c.pressX;
            EXPECT_EQ(widget.selectedColorPoint() == colorStop, c.hits) << c.pressX;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Edges, GradientEditorHitTest,
                         ::testing::Values(HitCase{104, true}, HitCase{113, true}, HitCase{103, false},
                                           HitCase{114, false}, HitCase{109, true}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(EditorFixture, PressAwayFromMarkersAddsStopWithLastSelectedOpacity)
{
    press(&widget, QPoint(109, kOpacityY));
    ASSERT_EQ(widget.gradient.opacityPoints().size(), 1u);
    EXPECT_DOUBLE_EQ(widget.gradient.opacityPoints()[0]->opacity, 100.0);
    EXPECT_DOUBLE_EQ(widget.gradient.opacityPoints()[0]->location, 50.0);
    release(&widget, QPoint(109, kOpacityY));

    widget.selectedOpacityPoint()->opacity = 40;
    press(&widget, QPoint(59, kOpacityY));
    release(&widget, QPoint(59, kOpacityY));
    press(&widget, QPoint(3, kOpacityY));
    release(&widget, QPoint(3, kOpacityY));
    widget.gradient.sortOpacityPoints();
    const auto& points = widget.gradient.opacityPoints();
    ASSERT_EQ(points.size(), 3u);
    EXPECT_DOUBLE_EQ(points[0]->location, 0.0);
    EXPECT_DOUBLE_EQ(points[0]->opacity, 40.0);
    EXPECT_DOUBLE_EQ(points[1]->location, 25.0);
    EXPECT_DOUBLE_EQ(points[1]->opacity, 40.0);
    EXPECT_EQ(widget.selectedOpacityPoint(), points[0]);
}

TEST_F(EditorFixture, PressOnRampClearsStopButKeepsNothingElse)
{
    widget.gradient.setDefault();
    record();
    press(&widget, QPoint(9, kColorY));
    release(&widget, QPoint(9, kColorY));
    ASSERT_TRUE(widget.selectedColorPoint());
    press(&widget, QPoint(100, 30));
    EXPECT_FALSE(widget.selectedColorPoint());
    EXPECT_EQ(log, (std::vector<std::string>{"colorSelected", "cleared"}));
}

TEST_F(EditorFixture, DraggedColourStopLeavesAndReturns)
{
    widget.gradient.setDefault(); // black at 0, white at 100
    record();
    press(&widget, QPoint(209, kColorY));
    const ColorPointPtr white = widget.selectedColorPoint();
    ASSERT_TRUE(white);
    move(&widget, QPoint(159, kColorY));
    EXPECT_DOUBLE_EQ(white->location, 75.0);
    move(&widget, QPoint(159, 62));
    EXPECT_EQ(widget.gradient.colorPoints().size(), 1u);
    EXPECT_FALSE(widget.selectedColorPoint());
    move(&widget, QPoint(119, 50));
    ASSERT_EQ(widget.gradient.colorPoints().size(), 2u);
    EXPECT_EQ(widget.selectedColorPoint(), white);
    EXPECT_DOUBLE_EQ(white->location, 55.0);
    move(&widget, QPoint(119, 42));
    release(&widget, QPoint(119, 42));
    EXPECT_EQ(widget.gradient.colorPoints().size(), 1u);
    EXPECT_EQ(log, (std::vector<std::string>{"colorSelected", "colorLocation 75", "cleared", "colorSelected",
                                             "colorLocation 55", "cleared"}));
}

struct MidpointCase
{
    int moveX;
    int32_t expected;
};

class GradientEditorMidpoint : public EditorFixture, public ::testing::WithParamInterface<MidpointCase>
{
};

TEST_P(GradientEditorMidpoint, DragClampsToFiveAndNinetyFive)
{
    widget.gradient.addOpacityPoint(100, 0, 50);
    const auto right = widget.gradient.addOpacityPoint(100, 100, 50);
    record();
    press(&widget, QPoint(209, kOpacityY));
    release(&widget, QPoint(209, kOpacityY));
    press(&widget, QPoint(109, 14)); // the diamond between the stop and its left neighbour
    ASSERT_TRUE(widget.isMidpointSelected());
    EXPECT_EQ(widget.opacityMidpointRight(), right);
    EXPECT_FALSE(widget.selectedOpacityPoint());
    move(&widget, QPoint(GetParam().moveX, 14));
    EXPECT_EQ(right->midpoint, GetParam().expected);
    EXPECT_EQ(log, (std::vector<std::string>{"opacitySelected", "opacityMidpoint",
                                             "opacityMid " + std::to_string(GetParam().expected)}));
}

INSTANTIATE_TEST_SUITE_P(Positions, GradientEditorMidpoint,
                         ::testing::Values(MidpointCase{-40, 5}, MidpointCase{300, 95}, MidpointCase{59, 25},
                                           MidpointCase{190, 90}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(EditorFixture, MidpointOfStopsAtOneXBecomesFive)
{
    const auto left = widget.gradient.addOpacityPoint(100, 0, 50);
    const auto right = widget.gradient.addOpacityPoint(100, 100, 50);
    press(&widget, QPoint(209, kOpacityY));
    release(&widget, QPoint(209, kOpacityY));
    press(&widget, QPoint(109, 14));
    ASSERT_TRUE(widget.isMidpointSelected());
    left->location = 100;
    move(&widget, QPoint(150, 14));
    EXPECT_EQ(right->midpoint, 5);
}

TEST_F(EditorFixture, PressOnSelectedMidpointKeepsItWithoutAddingStop)
{
    widget.gradient.addOpacityPoint(100, 0, 50);
    widget.gradient.addOpacityPoint(100, 100, 50);
    press(&widget, QPoint(209, kOpacityY));
    release(&widget, QPoint(209, kOpacityY));
    press(&widget, QPoint(109, 14));
    release(&widget, QPoint(109, 14));
    press(&widget, QPoint(111, 16));
    EXPECT_TRUE(widget.isMidpointSelected());
    EXPECT_EQ(widget.gradient.opacityPoints().size(), 2u);
    release(&widget, QPoint(111, 16));
    press(&widget, QPoint(140, 14));
    EXPECT_FALSE(widget.isMidpointSelected());
    EXPECT_EQ(widget.gradient.opacityPoints().size(), 3u);
}

struct DoubleClickCase
{
    const char* name;
    bool selectFirst;
    QColor chosen;
    int result;
    int expectedDialogs;
    bool expectChange;
};

class GradientEditorDoubleClick : public EditorFixture, public ::testing::WithParamInterface<DoubleClickCase>
{
};

TEST_P(GradientEditorDoubleClick, OpensColourDialogOnlyForSelectedColourStop)
{
    const DoubleClickCase& c = GetParam();
    widget.gradient.setDefault();
    int dialogs = 0;
    ScopedModalDialogRunner runner([&](QDialog& dialog) {
        ++dialogs;
        auto* colorDialog = qobject_cast<QColorDialog*>(&dialog);
        EXPECT_NE(colorDialog, nullptr);
        EXPECT_EQ(colorDialog->currentColor(), QColor(Qt::black));
        colorDialog->setCurrentColor(c.chosen);
        return c.result;
    });
    if (c.selectFirst) {
        press(&widget, QPoint(9, kColorY));
        release(&widget, QPoint(9, kColorY));
    }
    record();
    doubleClick(&widget, QPoint(9, kColorY));
    EXPECT_EQ(dialogs, c.expectedDialogs) << c.name;
    EXPECT_EQ(log.size(), c.expectChange ? 1u : 0u) << c.name;
    widget.gradient.sortColorPoints();
    const Color& first = widget.gradient.colorPoints()[0]->color;
    EXPECT_EQ(QColor(first.red(), first.green(), first.blue()), c.expectChange ? c.chosen : QColor(Qt::black))
        << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GradientEditorDoubleClick,
    ::testing::Values(DoubleClickCase{"nothing selected", false, Qt::red, QDialog::Accepted, 0, false},
                      DoubleClickCase{"same colour", true, Qt::black, QDialog::Accepted, 1, false},
                      DoubleClickCase{"rejected", true, Qt::red, QDialog::Rejected, 1, false},
                      DoubleClickCase{"new colour", true, Qt::red, QDialog::Accepted, 1, true}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

struct MarkerCase
{
    double opacity;
    int grey;
};

class GradientEditorMarkers : public EditorFixture, public ::testing::WithParamInterface<MarkerCase>
{
};

TEST_P(GradientEditorMarkers, OpacityMarkerShowsGreyOfOpacity)
{
    widget.gradient.addOpacityPoint(GetParam().opacity, 50, 50);
    const QImage image = drawn();
    const int g = GetParam().grey;
    EXPECT_EQ(image.pixelColor(109, 5), QColor(g, g, g));
    EXPECT_EQ(image.pixelColor(106, 3), QColor(g, g, g));
}

INSTANTIATE_TEST_SUITE_P(Opacities, GradientEditorMarkers,
                         ::testing::Values(MarkerCase{100, 0}, MarkerCase{0, 255}, MarkerCase{50, 128}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(EditorFixture, SelectedStopHasBlackPointerOthersDarkGrey)
{
    widget.gradient.setDefault();
    press(&widget, QPoint(209, kColorY));
    release(&widget, QPoint(209, kColorY));
    const QImage image = drawn();
    EXPECT_EQ(image.pixelColor(209, 47), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(9, 47), QColor(Qt::darkGray));
    EXPECT_EQ(image.pixelColor(9, 13), QColor(Qt::darkGray));
    EXPECT_EQ(image.pixelColor(209, 55), QColor(Qt::white)); // inner square in the stop's colour
    EXPECT_EQ(image.pixelColor(9, 55), QColor(Qt::black));
}

TEST_F(EditorFixture, CacheIsDroppedByEveryEditAndRebuiltByPaint)
{
    drawn();
    EXPECT_FALSE(widget.rampCache().isNull());
    press(&widget, QPoint(50, kOpacityY));
    EXPECT_TRUE(widget.rampCache().isNull());
    drawn();
    EXPECT_FALSE(widget.rampCache().isNull());
}
