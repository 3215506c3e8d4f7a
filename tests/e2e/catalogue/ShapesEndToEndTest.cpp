// Fill-layer and shape commands played by a real pshost from the editor's
// link: each issue of these families adds one node to the chain and checks
// the event pshost played for it (a new fill layer and its setter, a new
// rectangle shape and a shape setter on it, and its bounds set from a shape
// getter's reading).
#include <gtest/gtest.h>

#include "tests/e2e/E2eActions.h"
#include "tests/e2e/EndToEndFixture.h"

TEST_F(EndToEndTest, FillLayerAndShapeCommandsPlayInOrder)
{
    startBoth({"--fixture", writeDocumentFixture(R"({"documents": [{"name": "Poster", "width": 400,
        "height": 300, "layers": [{"name": "Background", "background": true}, {"name": "A"}],
        "selected": ["A"]}]})")});
    const QString events = playToEnd(writeCommandChainAction(
        user.path("shapes.bwf"), "Shapes",
        {{"NewSolidColorFillLayer", {{"name", QStringLiteral("Sky")}, {"opacity", 40.0}}},
         {"SetSolidColorFillLayerByName", {{"name", QStringLiteral("Sky")}}},
         {"NewRectangleShape", {{"left", 10.0}, {"top", 20.0}, {"width", 100.0}, {"height", 50.0}, {"tl_rad", 4.0}}},
         {"ClearShapeFill", {}},
         {"SetShapeBounds", {{"x", 10.0}, {"y", 20.0}, {"w", 100.0}, {"h", 50.0}}, {"x", "y", "w", "h"}}},
        {{"GetShapeRectangleOptionsByID", {}, "tl_rad", 4, "w"}}));
    const int make = events.indexOf("'Mk  '");
    const int set = events.indexOf("'setd'");
    EXPECT_GE(make, 0) << events.toStdString();
    EXPECT_GT(set, make) << events.toStdString();
    // The fill layer's make and set, before the shape's make.
    EXPECT_EQ(events.left(events.indexOf("'Mk  '", set)).count("\"solidColorLayer\""), 2) << events.toStdString();
    EXPECT_TRUE(events.contains("'Nm  ' TEXT \"Sky\"")) << events.toStdString();
    EXPECT_TRUE(events.contains("'Opct' UntF '#Prc' 40")) << events.toStdString();
    EXPECT_TRUE(events.contains("\"contentLayer\" name \"Sky\"")) << events.toStdString();

    // The new rectangle: 'Mk  ' of the class "contentLayer" with the fill, the
    // shape and the stroke style in this order, then the clear of its fill.
    const int rectangle = events.indexOf("'Mk  '", set);
    const int shape = events.indexOf("'Shp ' Objc 'Rctn'", rectangle);
    const int stroke = events.indexOf("\"strokeStyleOpacity\" UntF '#Prc' 100", shape);
    const int clear = events.indexOf("\"shapeStyle\"", stroke);
    EXPECT_GT(rectangle, set) << events.toStdString();
    EXPECT_GT(events.indexOf("\"contentLayer\" class", rectangle), rectangle) << events.toStdString();
    EXPECT_GT(shape, events.indexOf("'Type' Objc \"solidColorLayer\"", rectangle)) << events.toStdString();
    EXPECT_GT(events.indexOf("'Rght' UntF '#Pxl' 110", shape), shape) << events.toStdString();
    EXPECT_GT(events.indexOf("\"topLeft\" UntF '#Pxl' 4", shape), shape) << events.toStdString();
    EXPECT_GT(stroke, shape) << events.toStdString();
    EXPECT_GT(clear, stroke) << events.toStdString();
    EXPECT_GT(events.indexOf("\"fillEnabled\" bool false", clear), clear) << events.toStdString();

    // The new bounds are as wide as the rectangle's top left radius, which
    // the getter read from the shape the host made.
    const int bounds = events.indexOf("play ", clear);
    EXPECT_GT(bounds, clear) << events.toStdString();
    EXPECT_GT(events.indexOf("'Rght' UntF '#Pxl' 14", bounds), bounds) << events.toStdString();
}
