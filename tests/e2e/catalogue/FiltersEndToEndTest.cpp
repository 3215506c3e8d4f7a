// Filter nodes played by a real pshost from the editor's link: one node of
// each filter family in one chain, each event once and in order, with the
// filter's settings as the image editor received them.
#include <gtest/gtest.h>

#include "tests/e2e/E2eActions.h"
#include "tests/e2e/EndToEndFixture.h"

TEST_F(EndToEndTest, AFilterChainPlaysEachFilterOnceInOrder)
{
    startBoth({"--fixture", writeDocumentFixture(R"({"documents": [{"name": "Photo", "width": 640,
        "height": 480, "layers": [{"name": "Background", "background": true}, {"name": "Layer 1"}],
        "selected": ["Layer 1"]}]})")});
    const QString events = playToEnd(writeCommandChainAction(
        user.path("filters.bwf"), "Filters",
        {{"FiltersBlurGaussianBlur", {{"radius", 4.5}}},
         {"FiltersRenderClouds", {}},
         {"FiltersOtherOffset", {{"x", 12}, {"y", -7}}},
         {"FiltersGalleryArtisticColoredPencil", {{"width", 6}}},
         {"FiltersGalleryBrushStrokesSpatter", {{"radius", 20}}},
         {"FiltersGallerySketchHalftonePattern", {{"type", 2}}}}));
    const QStringList expected = {"'GsnB'", "'Clds'", "'Ofst'", "'GEfc'"};
    int at = -1;
    for (const QString& event : expected) {
        const int next = events.indexOf(event, at + 1);
        EXPECT_GT(next, at) << event.toStdString() << " in " << events.toStdString();
        at = next;
    }
    EXPECT_EQ(events.count("'GsnB'"), 1) << events.toStdString();
    EXPECT_EQ(events.count("'GEfc'"), 3) << events.toStdString();
    EXPECT_TRUE(events.contains("'Rds ' UntF '#Pxl' 4.5")) << events.toStdString();
    EXPECT_TRUE(events.contains("'Hrzn' long 12")) << events.toStdString();
    EXPECT_TRUE(events.contains("'GEfk' enum 'GEft' 'ClrP'")) << events.toStdString();
    EXPECT_TRUE(events.contains("'Pncl' long 6")) << events.toStdString();
    EXPECT_TRUE(events.contains("'SprR' long 20")) << events.toStdString();
    EXPECT_TRUE(events.contains("'ScrT' enum 'ScrT' 'ScrL'")) << events.toStdString();
}
