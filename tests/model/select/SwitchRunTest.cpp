#include "tests/model/select/SelectTestSupport.h"
#include "tests/model/select/SwitchTestSupport.h"

#include "tests/model/nodes/support/RunContextDouble.h"

#include <gtest/gtest.h>

namespace {

// A run through a switch goes on where the condition lookup says, entering
// the next node through the linked input port; a match whose output is not
// linked ends the run.
TEST(SwitchRun, RunFollowsTheMatchingConditionOrDefault)
{
    struct Case
    {
        int index;
        QStringList captions;
        int secondEntryPort;
    };
    const Case cases[] = {
        {2, {"Switch by Integer", "Select By Integer"}, 1},
        {1, {"Switch by Integer"}, -1},
        {5, {"Switch by Integer", "Select By Boolean"}, 2},
    };
    for (const Case& c : cases) {
        auto first = newIntegerSwitch();
        std::shared_ptr<BaseNodeDataModel> second = newSelectByInteger();
        std::shared_ptr<BaseNodeDataModel> fallback = newSelectByBoolean();
        first->onAddCondition();
        first->onAddCondition();
        integerCondition(*first, 0).value = 1;
        integerCondition(*first, 1).value = 2;
        first->clearConditionLookup();
        first->parameter(1)->setValue<std::int32_t>(c.index);
        RunContextDouble run;
        run.addNode(first);
        run.addNode(second);
        run.addNode(fallback);
        // Condition 1 feeds `second`, Default feeds `fallback`; condition 0
        // stays unlinked.
        RunContextDouble::connectNodes(first, 3, second, 1);
        RunContextDouble::connectNodes(first, 0, fallback, 2);
        run.start(first);
        ASSERT_TRUE(run.runToEnd());
        EXPECT_EQ(run.executedCaptions(), c.captions) << c.index;
        ASSERT_EQ(run.steps().size(), c.captions.size());
        EXPECT_EQ(run.steps().at(0).result, 0);
        if (c.captions.size() > 1) {
            EXPECT_EQ(run.steps().at(1).entryPort, c.secondEntryPort);
        }
        EXPECT_EQ(run.releasedNodes(), 3);
    }
}

} // namespace
