// The action builders: the 'Ply ' each plays with its reference, an Action
// value resolved against the list of sets the refresh gives (by its
// positions while they still hold its names, else by its names), the Action
// values that name nothing, and the readers of an action's name and of the
// number of sets.
#include <iterator>
#include <stdexcept>

#include "photoshop/actionsets/ActionBuilders.h"
#include "photoshop/actionsets/ActionReaders.h"
#include "platform/memhost/HostFixture.h"
#include "tests/photoshop/core/BuilderCases.h"

namespace {

// "Batch" first, with "Resize" fourth; "Default Actions" second.
const char kSets[] = R"({"documents": [], "actionSets": [
    {"name": "Batch", "actions": ["Crop", "Frame", "Sharpen", "Resize", "Vignette", "Resize Later"]},
    {"name": "Default Actions", "actions": ["Vignette", "Wood Frame"]}]})";

// What the refresh gives: the host's sets.
std::vector<ActionSetEntry> listed()
{
    return {{"Batch", {"Crop", "Frame", "Sharpen", "Resize", "Vignette", "Resize Later"}},
            {"Default Actions", {"Vignette", "Wood Frame"}}};
}

// The same after the user moved "Resize" behind "Vignette" in Photoshop.
std::vector<ActionSetEntry> moved()
{
    return {{"Batch", {"Crop", "Frame", "Sharpen", "Vignette", "Resize", "Resize Later"}},
            {"Default Actions", {"Vignette", "Wood Frame"}}};
}

std::string byIndex(int set, int action)
{
    return "'null' obj \n  'Actn' index " + std::to_string(action) + "\n  'ASet' index " + std::to_string(set) +
           "\n";
}

std::string byName(const std::string& set, const std::string& action)
{
    return "'null' obj \n  'Actn' name \"" + action + "\"\n  'ASet' name \"" + set + "\"\n";
}

class ActionBuilders : public HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        std::string error;
        ASSERT_TRUE(loadHostFixture(*host, kSets, error)) << error;
    }
};

OSErr play(const ActionSelector& selector, std::vector<ActionSetEntry> (*sets)(), NodeInterface* node)
{
    return PsPlayAction(selector, sets, node);
}

} // namespace

TEST_F(ActionBuilders, EachPlaysTheActionItsArgumentsName)
{
    const std::string first = byIndex(1, 1);
    const std::string resize = byIndex(1, 4);
    const std::string resizeByName = byName("Batch", "Resize");
    const std::string secondOfSecond = byIndex(2, 2);
    const std::string frameByName = byName("Default Actions", "Wood Frame");
    const BuilderCase cases[] = {
        {"by name", [](NodeInterface* n) { return PsPlayActionByName("Default Actions", "Wood Frame", n); },
         kEventPlay, kDialogSilent, frameByName.c_str()},
        {"by index, sent from 1", [](NodeInterface* n) { return PsPlayActionByIndex(1, 1, n); }, kEventPlay,
         kDialogSilent, secondOfSecond.c_str()},
        {"by index 0 and 0: the first action of the first set",
         [](NodeInterface* n) { return PsPlayActionByIndex(0, 0, n); }, kEventPlay, kDialogSilent, first.c_str()},
        // The comparison ignores letter case.
        {"selector whose positions hold its names: by index",
         [](NodeInterface* n) { return play({"batch", "RESIZE", 0, 3}, listed, n); }, kEventPlay, kDialogSilent,
         resize.c_str()},
        {"the same after the action moved: by name",
         [](NodeInterface* n) { return play({"Batch", "Resize", 0, 3}, moved, n); }, kEventPlay, kDialogSilent,
         resizeByName.c_str()},
        {"positions not set, names given: by name",
         [](NodeInterface* n) { return play({"Batch", "Resize", -1, -1}, listed, n); }, kEventPlay,
         kDialogSilent, resizeByName.c_str()},
        {"one position not set: both count as unset",
         [](NodeInterface* n) { return play({"Batch", "Resize", 0, -1}, listed, n); }, kEventPlay, kDialogSilent,
         resizeByName.c_str()},
        {"positions past the list, names given: by name",
         [](NodeInterface* n) { return play({"Batch", "Resize", 7, 0}, listed, n); }, kEventPlay, kDialogSilent,
         resizeByName.c_str()},
        {"positions on another set's name: by name",
         [](NodeInterface* n) { return play({"Batch", "Resize", 1, 0}, listed, n); }, kEventPlay, kDialogSilent,
         resizeByName.c_str()},
        {"an empty action name: by index without looking at the list",
         [](NodeInterface* n) { return play({"Batch", "", 0, 3}, moved, n); }, kEventPlay, kDialogSilent,
         resize.c_str()},
        {"the default value: the first action of the first set",
         [](NodeInterface* n) { return play(ActionSelector(), listed, n); }, kEventPlay, kDialogSilent,
         first.c_str()},
    };
    expectPlays(*host, std::begin(cases), std::end(cases));
    EXPECT_EQ(host->application().playedActions.size(), std::size(cases));
    expectNoLeaks();
}

// A value that names no action, or a list that cannot be read, reports
// kErrBWer once and plays nothing.
TEST_F(ActionBuilders, AnActionValueThatNamesNothingReportsBWer)
{
    const ActionSetRefresh failing = []() -> std::vector<ActionSetEntry> { throw std::runtime_error("no list"); };
    const struct
    {
        const char* name;
        ActionSelector selector;
        ActionSetRefresh refresh;
    } cases[] = {
        {"positions not set, set name empty", {"", "Resize", -1, -1}, listed},
        {"positions not set, action name empty", {"Batch", "", -1, 3}, listed},
        {"nothing set", {"", "", -1, -1}, listed},
        {"the list throws", {"Batch", "Resize", 0, 3}, failing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host->clearPlays();
        RecordingNode node;
        EXPECT_EQ(PsPlayAction(c.selector, c.refresh, &node), kErrBWer);
        EXPECT_EQ(node.reports(), std::vector<OSErr>{kErrBWer});
        EXPECT_TRUE(host->plays().empty());
    }
    expectNoLeaks();
}

// An action the image editor does not hold: its error reaches the node once.
TEST_F(ActionBuilders, AnActionTheHostLacksReportsItsError)
{
    const struct
    {
        const char* name;
        std::function<OSErr(NodeInterface*)> build;
    } cases[] = {
        {"by name", [](NodeInterface* n) { return PsPlayActionByName("Batch", "Nothing", n); }},
        {"an empty name", [](NodeInterface* n) { return PsPlayActionByName("", "Resize", n); }},
        {"names differing in case", [](NodeInterface* n) { return PsPlayActionByName("batch", "resize", n); }},
        {"past the last action", [](NodeInterface* n) { return PsPlayActionByIndex(1, 2, n); }},
        // Positions with an empty name go out unchecked, past the list too.
        {"selector past the list", [](NodeInterface* n) { return play({"", "Resize", 5, 0}, listed, n); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingNode node;
        const OSErr result = c.build(&node);
        EXPECT_NE(result, noErr);
        EXPECT_EQ(node.reports(), std::vector<OSErr>{result});
    }
    EXPECT_TRUE(host->application().playedActions.empty());
    expectNoLeaks();
}

TEST_F(ActionBuilders, TheReadersAnswerFromTheActionSets)
{
    std::string name = "unchanged";
    EXPECT_EQ(PsGetActionName(2, 2, name), noErr);
    EXPECT_EQ(name, "Wood Frame");
    EXPECT_EQ(PsGetActionName(1, 4, name), noErr);
    EXPECT_EQ(name, "Resize");
    // Index 0 is no action; a set past the list neither: the name stays.
    EXPECT_NE(PsGetActionName(1, 0, name), noErr);
    EXPECT_NE(PsGetActionName(3, 1, name), noErr);
    EXPECT_EQ(name, "Resize");

    std::int32_t count = -1;
    EXPECT_EQ(PsGetActionSetsCount(count), noErr);
    EXPECT_EQ(count, 2);
    expectNoLeaks();
}

// An answer without 'Cnt ' read nothing: an error and the count unchanged,
// never one set that does not exist.
TEST_F(ActionBuilders, AnAnswerWithoutACountIsNoCount)
{
    host->application().actionSetsAnswerCount = false;
    std::int32_t count = 7;
    EXPECT_EQ(PsGetActionSetsCount(count), kErrParm);
    EXPECT_EQ(count, 7);

    host->application().actionSetsAnswerCount = true;
    host->application().actionSets.clear();
    EXPECT_EQ(PsGetActionSetsCount(count), noErr);
    EXPECT_EQ(count, 0);

    // A get that fails, or succeeds without an answer.
    host->injectFault(HostFault::on(HostCall::ControlGet, kHostErrInjected));
    count = 7;
    EXPECT_NE(PsGetActionSetsCount(count), noErr);
    host->injectFault(HostFault::getWithoutResult());
    EXPECT_NE(PsGetActionSetsCount(count), noErr);
    EXPECT_EQ(count, 7);
    expectNoLeaks();
}

using ActionBuildersWithoutHost = NoHostTest;

TEST_F(ActionBuildersWithoutHost, EveryBuilderReportsBWer)
{
    expectEveryBuilderReportsBWer({
        [](NodeInterface* n) { return PsPlayActionByName("Batch", "Resize", n); },
        [](NodeInterface* n) { return PsPlayActionByIndex(0, 0, n); },
        [](NodeInterface* n) { return play({"Batch", "Resize", 0, 3}, listed, n); },
        [](NodeInterface* n) { return play({"Batch", "Resize", -1, -1}, listed, n); },
    });
    // The readers pass the suite getters' exception on.
    std::string name;
    EXPECT_EQ(thrownCode([&] { PsGetActionName(1, 1, name); }), kErrParm);
    std::int32_t count = 0;
    EXPECT_EQ(thrownCode([&] { PsGetActionSetsCount(count); }), kErrParm);
}
