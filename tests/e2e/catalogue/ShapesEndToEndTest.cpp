// Fill-layer and shape commands played by a real pshost from the editor's
// link: each issue of these families adds one node to the chain and checks
// the event pshost played for it.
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
         {"SetSolidColorFillLayerByName", {{"name", QStringLiteral("Sky")}}}}));
    const int make = events.indexOf("'Mk  '");
    const int set = events.indexOf("'setd'");
    EXPECT_GE(make, 0) << events.toStdString();
    EXPECT_GT(set, make) << events.toStdString();
    EXPECT_EQ(events.count("\"solidColorLayer\""), 2) << events.toStdString();
    EXPECT_TRUE(events.contains("'Nm  ' TEXT \"Sky\"")) << events.toStdString();
    EXPECT_TRUE(events.contains("'Opct' UntF '#Prc' 40")) << events.toStdString();
    EXPECT_TRUE(events.contains("\"contentLayer\" name \"Sky\"")) << events.toStdString();
}
