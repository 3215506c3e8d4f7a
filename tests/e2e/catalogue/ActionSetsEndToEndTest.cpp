// The user's Photoshop actions played by a real pshost: Play Action resolves
// its Action value in the plug-in against the action sets pshost holds, and
// Play Action By Index follows it; the events pshost played name the actions.
#include <gtest/gtest.h>

#include "model/types/ValueMetaTypes.h"
#include "tests/e2e/E2eActions.h"
#include "tests/e2e/EndToEndFixture.h"

TEST_F(EndToEndTest, PlayActionPlaysTheFixturesActionByItsNames)
{
    startBoth({"--fixture", writeDocumentFixture(R"({"documents": [{"name": "Poster"}],
        "actionSets": [{"name": "Default Actions", "actions": ["Vignette", "Wood Frame"]},
                       {"name": "Mine", "actions": ["Resize", "Sharpen"]}]})")});
    // The value's positions point at "Vignette", so the names decide.
    const QVariant selector = QVariant::fromValue(ActionSelector("Mine", "Sharpen", 0, 0));
    const QString events = playToEnd(writeCommandChainAction(
        user.path("actions.bwf"), "Actions",
        {{"PlayAction", {{"action_selector", selector}}},
         {"PlayActionByIndex", {{"action_set_idx", 1}, {"action_idx", 0}}}}));
    const int byName = events.indexOf("'Ply '");
    EXPECT_GE(byName, 0) << events.toStdString();
    const int action = events.indexOf("'Actn' name \"Sharpen\"", byName);
    EXPECT_GT(action, byName) << events.toStdString();
    EXPECT_GT(events.indexOf("'ASet' name \"Mine\"", action), action) << events.toStdString();
    const int byIndex = events.indexOf("'Ply '", action);
    EXPECT_GT(byIndex, action) << events.toStdString();
    EXPECT_GT(events.indexOf("'Actn' index 1", byIndex), byIndex) << events.toStdString();
    EXPECT_GT(events.indexOf("'ASet' index 2", byIndex), byIndex) << events.toStdString();
    EXPECT_EQ(events.count("'Ply '"), 2) << events.toStdString();
}
