// Catalogue commands played by a real pshost: each family of command nodes
// adds one of its nodes to a chain here (or a file of its own beside this
// one) and checks the event pshost played for it.
#include <gtest/gtest.h>

#include "tests/e2e/E2eActions.h"
#include "tests/e2e/EndToEndFixture.h"

TEST_F(EndToEndTest, ACommandChainPlaysEachCommandOnceInOrder)
{
    startBoth({"--fixture", writeDocumentFixture(R"({"documents": [{"name": "Poster", "width": 400,
        "height": 300, "layers": [{"name": "Background", "background": true}, {"name": "A"}, {"name": "B"}],
        "selected": ["A", "B"]}]})")});
    const QString events = playToEnd(writeCommandChainAction(
        user.path("chain.bwf"), "Chain",
        {{"AlignSelectedLayers", {{"align", 2}}}, {"CanvasSize", {{"width", 800.0}, {"height", 600.0}}}}));
    const int align = events.indexOf("'Algn'");
    const int canvas = events.indexOf("'CnvS'");
    EXPECT_GE(align, 0) << events.toStdString();
    EXPECT_GT(canvas, align) << events.toStdString();
    EXPECT_EQ(events.count("'Algn'"), 1) << events.toStdString();
}
