// A getter's output linked into the setter input of the same option plays
// what the setter played with that value set, in both programs' runs of one
// action file against the in-memory host: a list's item (its separators take
// no position), a number in its units, a colour, a yes or no, a name. The
// pairs come from the registry (OptionPairWalk.h), never listed by hand.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <iostream>
#include <map>
#include <set>

#include "tests/catalogue/getters/ActionFileRuns.h"
#include "tests/catalogue/getters/OptionPairWalk.h"
#include "tests/e2e/E2eActions.h"
#include "tests/model/nodes/support/NodeTestSupport.h"

namespace optionPairWalkTest {

std::vector<WalkEvent> walkEvents(const ActionFileRun& run)
{
    std::vector<WalkEvent> events;
    for (std::size_t i = 0; i < run.events.size(); ++i)
        events.push_back(run.events[i] + "\n" + run.descriptors[i]);
    return events;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// Every failing node of the editor's run: "caption result" lines whose
// result is not 0.
std::vector<std::string> failedSteps(const ActionFileRun& run)
{
    std::vector<std::string> failed;
    for (const std::string& line : run.lines)
        if (line.size() < 2 || line.compare(line.size() - 2, 2, " 0") != 0)
            failed.push_back(line);
    return failed;
}

class OptionPairWalk : public testing::Test
{
protected:
    void SetUp() override
    {
        ensureApplication();
        ensureParameterTypes();
        ASSERT_TRUE(folder.isValid());
    }
    QTemporaryDir folder;
};

// The pairs the registry holds, in the families whose setters a user copies
// into: each setter family named here has pairs, so that a walk that stops
// finding them fails rather than passes on fewer.
TEST_F(OptionPairWalk, FindsThePairsOfEverySetterFamily)
{
    const PairWalk& walk = pairWalk();
    std::set<std::string> setters;
    std::map<std::string, int> byGetter;
    for (const WalkPair& pair : walk.pairs) {
        setters.insert(pair.setter->identifier);
        ++byGetter[pair.getter->identifier];
    }
    std::cout << walk.pairs.size() << " pairs of " << byGetter.size() << " getters and " << setters.size()
              << " setters\n";
    for (const WalkPair& pair : walk.kept)
        std::cout << "  numbered apart: " << pair.name() << "\n";
    for (const std::string& output : walk.apart)
        std::cout << "  of another type: " << output << "\n";
    // Set Layer Info's mode, from Get Layer Blend Mode and Get Layer Info in
    // each of the three target forms.
    EXPECT_EQ(walk.kept.size(), 6u);
    for (const char* setter :
         {"SetColorOverlayEffectByName", "SetBevelEffectByID", "SetAdvancedBlendingOptionsByIndex",
          "SetLayerBlendModeByName", "SetLayerOpacityByID", "SetSolidColorFillLayerByName",
          "SetTextLayerFontOptionsByName", "SetChannelVisibleByName", "SetTimelineFrameRate"})
        EXPECT_EQ(setters.count(setter), 1u) << setter << " has no pair";
}

// The editor's node model and the plug-in's run engine each play the walk
// in cases of their own; the editor's run, the slower, in two halves of the
// pairs.
std::vector<WalkPair> half(const std::vector<WalkPair>& pairs, int which)
{
    const auto middle = pairs.begin() + static_cast<std::ptrdiff_t>(pairs.size() / 2);
    return which == 0 ? std::vector<WalkPair>(pairs.begin(), middle) : std::vector<WalkPair>(middle, pairs.end());
}

void expectEditorWalk(const QString& path, const std::vector<WalkPair>& pairs)
{
    ASSERT_FALSE(pairs.empty());
    const ActionFileRun editor = runActionInEditor(writePairWalkAction(path, pairs), kPairWalkDocument);
    EXPECT_EQ(failedSteps(editor), std::vector<std::string>{});
    EXPECT_EQ(joined(pairWalkFaults(pairs, walkEvents(editor))), "");
}

TEST_F(OptionPairWalk, EveryGetterOutputLinkedIntoItsSetterPlaysTheSameInTheEditorFirstHalf)
{
    expectEditorWalk(folder.filePath("walk.bwf"), half(pairWalk().pairs, 0));
}

TEST_F(OptionPairWalk, EveryGetterOutputLinkedIntoItsSetterPlaysTheSameInTheEditorSecondHalf)
{
    expectEditorWalk(folder.filePath("walk.bwf"), half(pairWalk().pairs, 1));
}

TEST_F(OptionPairWalk, EveryGetterOutputLinkedIntoItsSetterPlaysTheSameInThePlugin)
{
    const PairWalk& walk = pairWalk();
    ASSERT_FALSE(walk.pairs.empty());
    const QString action = writePairWalkAction(folder.filePath("walk.bwf"), walk.pairs);
    const ActionFileRun plugin = runActionInPlugin(action, kPairWalkDocument);
    EXPECT_FALSE(plugin.failed) << joined(plugin.lines);
    EXPECT_EQ(joined(pairWalkFaults(walk.pairs, walkEvents(plugin))), "");
}

// A user copies one layer's Color Overlay to another: the mode read from
// the first plays on the second, for modes before and after the list's
// separators.
TEST_F(OptionPairWalk, AnEffectsBlendModeCopiedToAnotherLayerPlaysThatMode)
{
    const char document[] = R"({"documents": [{"name": "Poster", "layers": [
        {"name": "Background", "background": true}, {"name": "P", "kind": 1}, {"name": "Q", "kind": 1}],
        "selected": ["Q"]}]})";
    const struct
    {
        std::int32_t position;
        const char* mode;
    } modes[] = {{0, "'Nrml'"}, {1, "'Dslv'"}, {3, "'Mltp'"}, {8, "'Scrn'"}, {19, "'Dfrn'"}, {26, "'Lmns'"}};
    for (const auto& m : modes) {
        SCOPED_TRACE(m.mode);
        const QString action = writeCommandChainAction(
            folder.filePath("copy.bwf"), QStringLiteral("Copy"),
            {{"SetColorOverlayEffectByName", {{"layer_name", QStringLiteral("P")}, {"blend_mode", m.position}},
              {"blend_mode"}},
             {"SetColorOverlayEffectByName", {{"layer_name", QStringLiteral("Q")}}, {"blend_mode"}}},
            {{"GetColorOverlayEffectOptionsByName", {{"name", QStringLiteral("P")}}, "blend_mode", 1, "blend_mode"}});
        const std::string played = std::string("'Md  ' enum 'BlnM' ") + m.mode;
        for (const ActionFileRun& run :
             {runActionInEditor(action, document), runActionInPlugin(action, document)}) {
            ASSERT_EQ(run.descriptors.size(), 2u) << joined(run.lines);
            EXPECT_NE(run.descriptors[0].find(played), std::string::npos) << run.descriptors[0];
            EXPECT_NE(run.descriptors[1].find(played), std::string::npos) << run.descriptors[1];
            EXPECT_NE(run.descriptors[1].find("\"Q\""), std::string::npos) << run.descriptors[1];
        }
    }
}

} // namespace optionPairWalkTest
