// The Photoshop actions node types: their descriptions against the folder's
// fixture, the play commands through both programs' node models against a
// host holding action sets (each program resolving Play Action against its
// own list: the plug-in's read from the host, the editor's copy filled from
// what the plug-in would answer), the Action value's maker and reader, every
// getter with its normalised inputs and its failure value, the Action values
// that name nothing, the skip request, and the editor without a host.
#include <gtest/gtest.h>

#include "base/catalogue/NodeRows.h"
#include "catalogue/actionsets/ActionSetNodeTypes.h"
#include "editor/catalogue/actionsets/EditorActionSets.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/nodes/DescribedNodePrototype.h"
#include "model/pickers/ActionSetList.h"
#include "model/pickers/PhotoshopListsProvider.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/memhost/HostFixture.h"
#include "platform/photoshop/TextUnits.h"
#include "plugin/catalogue/actionsets/PluginActionSets.h"
#include "plugin/engine/PhotoshopInformationLists.h"
#include "tests/catalogue/commandsupport/AsynchronousHost.h"
#include "tests/catalogue/commandsupport/CommandNodeCases.h"
#include "tests/catalogue/support/DescriptionFixture.h"
#include "tests/catalogue/support/NeutralNodeDouble.h"
#include "tests/model/nodes/support/NodeTestSupport.h"

namespace {

// "Crop" carries identifier 1 and "Frame" 12, set 1 identifier 4; the others
// are numbered by the host above 12: "Vignette" of set 1 13, "Mine" 14,
// "Resize" 15, "Vignette" of "Mine" 16.
const char kSets[] = R"({"documents": [{"name": "Doc"}], "actionSets": [
    {"name": "Default Actions", "id": 4, "actions": ["Vignette", {"name": "Frame", "id": 12}]},
    {"name": "Mine", "actions": ["Resize", "Vignette", {"name": "Crop", "id": 1}]}]})";
// The same after the user moved "Resize" behind "Vignette".
const char kMoved[] = R"({"documents": [{"name": "Doc"}], "actionSets": [
    {"name": "Default Actions", "id": 4, "actions": ["Vignette", {"name": "Frame", "id": 12}]},
    {"name": "Mine", "actions": ["Vignette", "Resize", {"name": "Crop", "id": 1}]}]})";

NodeValue A(const std::string& setName, const std::string& actionName, std::int32_t setIndex,
            std::int32_t actionIndex)
{
    return NodeValue(ActionSelector(setName, actionName, setIndex, actionIndex));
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

// What the plug-in answers the editor on the information port: the sets of
// the host the test runs against.
class HostActionSetsProvider : public PhotoshopListsProvider
{
public:
    bool fetchActionSets(QList<ActionSetInfoClass>& out) override
    {
        MemHost* host = MemHost::current();
        if (!host)
            return false;
        for (const HostActionSet& set : host->application().actionSets) {
            QStringList actions;
            for (const auto& action : set.actions)
                actions.append(QString::fromStdString(utf16ToUtf8(action.value_or(u""))));
            out.append(ActionSetInfoClass(QString::fromStdString(utf16ToUtf8(set.name.value_or(u""))), actions));
        }
        return true;
    }
    bool fetchFonts(QList<FontFamilyInfo>&) override { return false; }
};

// Each program's list of action sets as it runs: the plug-in's read from
// Photoshop (the host), the editor's copy filled while it is empty.
class ActionSetNodes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setInformationLists(std::make_unique<plugin::PhotoshopInformationLists>());
        installPluginActionSets();
        setPhotoshopListsProvider(std::make_shared<HostActionSetsProvider>());
        ActionSetList::instance()->clear();
        installEditorActionSets();
    }
    void TearDown() override
    {
        installActionSetList(NodeSide::Editor, nullptr);
        installActionSetList(NodeSide::Plugin, nullptr);
        setInformationLists(nullptr);
        setPhotoshopListsProvider(nullptr);
        ActionSetList::instance()->clear();
    }

    // Each run starts from the fixture, the editor's copy emptied so that it
    // is filled from that run's host.
    static std::function<void(MemHost&)> from(const char* fixture)
    {
        return [fixture](MemHost& host) {
            std::string error;
            ASSERT_TRUE(loadHostFixture(host, fixture, error)) << error;
            ActionSetList::instance()->clear();
        };
    }
};

// A node of the shared callbacks that records every output set, also for
// ports the node type does not declare.
class OutputRecordingNode : public NeutralNodeDouble
{
public:
    using NeutralNodeDouble::NeutralNodeDouble;
    bool setOutput(int index, const NodeValue& value) override
    {
        recorded.emplace_back(index, value);
        return NeutralNodeDouble::setOutput(index, value);
    }
    std::vector<std::pair<int, NodeValue>> recorded;
};

} // namespace

TEST(ActionSetNodeDescriptions, MatchTheFolderFixture)
{
    expectDescriptionsMatchFixture(actionSetNodeTypes(), "actionsets");
}

TEST_F(ActionSetNodes, PlayCommandsPlayTheActionTheirInputsName)
{
    const std::vector<CommandNodeCase> cases = {
        {"PlayActionByName",
         {{"action_set", S("Mine")}, {"action", S("Resize")}},
         0,
         kEventPlay,
         kDialogSilent,
         byName("Mine", "Resize")},
        // Sent from 1; a negative index counts as 0.
        {"PlayActionByIndex", {}, 0, kEventPlay, kDialogSilent, byIndex(1, 1)},
        {"PlayActionByIndex",
         {{"action_set_idx", I(1)}, {"action_idx", I(2)}},
         0,
         kEventPlay,
         kDialogSilent,
         byIndex(2, 3)},
        {"PlayActionByIndex",
         {{"action_set_idx", I(-3)}, {"action_idx", I(1)}},
         0,
         kEventPlay,
         kDialogSilent,
         byIndex(1, 2)},
        {"PlayActionByIndex",
         {{"action_set_idx", I(1)}, {"action_idx", I(-5)}},
         0,
         kEventPlay,
         kDialogSilent,
         byIndex(2, 1)},
        // The default value plays the first action of the first set.
        {"PlayAction", {}, 0, kEventPlay, kDialogSilent, byIndex(1, 1)},
        // Positions that hold the names, which differ only in letter case.
        {"PlayAction",
         {{"action_selector", A("mine", "RESIZE", 1, 0)}},
         0,
         kEventPlay,
         kDialogSilent,
         byIndex(2, 1)},
        {"PlayAction",
         {{"action_selector", A("Mine", "Resize", -1, -1)}},
         0,
         kEventPlay,
         kDialogSilent,
         byName("Mine", "Resize")},
        // Positions on another action: the names decide.
        {"PlayAction",
         {{"action_selector", A("Mine", "Resize", 1, 1)}},
         0,
         kEventPlay,
         kDialogSilent,
         byName("Mine", "Resize")},
        {"PlayAction",
         {{"action_selector", A("Mine", "Resize", 9, 0)}},
         0,
         kEventPlay,
         kDialogSilent,
         byName("Mine", "Resize")},
        // An empty name: the positions, unchecked.
        {"PlayAction", {{"action_selector", A("", "Resize", 1, 1)}}, 0, kEventPlay, kDialogSilent, byIndex(2, 2)},
    };
    expectCommandNodeCases(actionSetNodeTypes(), cases, from(kSets));

    // After the action moved, the same value plays it by name; one whose
    // positions follow it plays by index.
    expectCommandNodeCases(actionSetNodeTypes(),
                           {{"PlayAction",
                             {{"action_selector", A("Mine", "Resize", 1, 0)}},
                             0,
                             kEventPlay,
                             kDialogSilent,
                             byName("Mine", "Resize")},
                            {"PlayAction",
                             {{"action_selector", A("Mine", "Resize", 1, 1)}},
                             0,
                             kEventPlay,
                             kDialogSilent,
                             byIndex(2, 2)}},
                           from(kMoved));
}

// An Action value that names no action reports 'BWer' in both programs and
// plays nothing; one whose unchecked positions point past the sets reports
// the host's error.
TEST_F(ActionSetNodes, AnActionValueThatNamesNothingFailsOnce)
{
    AsynchronousHost session;
    from(kSets)(session.host());
    const NodeDescription play = takeDescribed(actionSetNodeTypes(), "PlayAction");
    const struct
    {
        ActionSelector selector;
        bool bwer;
    } cases[] = {
        {{"Mine", "", -1, -1}, true},
        {{"", "", -1, 0}, true},
        {{"", "Resize", 5, 0}, false},
    };
    for (const auto& c : cases) {
        for (NodeSide side : {NodeSide::Editor, NodeSide::Plugin}) {
            SCOPED_TRACE(c.selector.actionName + (side == NodeSide::Editor ? " editor" : " plug-in"));
            session.host().clearPlays();
            NeutralNodeDouble node(play);
            node.setSide(side);
            ASSERT_TRUE(node.setConstant(0, NodeValue(c.selector)));
            node.execute(false);
            ASSERT_EQ(node.reports().size(), 1u);
            if (c.bwer) {
                EXPECT_EQ(node.reports()[0], kErrBWer);
                EXPECT_TRUE(session.host().plays().empty());
            } else {
                EXPECT_NE(node.reports()[0], noErr);
                EXPECT_NE(node.reports()[0], kErrBWer);
            }
        }
    }
    EXPECT_TRUE(session.host().application().playedActions.empty());
}

TEST_F(ActionSetNodes, TheActionValueIsMadeAndTakenApartUnchanged)
{
    AsynchronousHost session;
    expectQueryNodeCases(
        actionSetNodeTypes(),
        {
            {"MakeActionSelector", {}, {{"result", A("", "", 0, 0)}}},
            {"MakeActionSelector",
             {{"action_set_index", I(-1)},
              {"action_index", I(-1)},
              {"action_set_name", S("Mine")},
              {"action_name", S("Crop")}},
             {{"result", A("Mine", "Crop", -1, -1)}}},
            {"MakeActionSelector",
             {{"action_set_index", I(3)}, {"action_index", I(7)}},
             {{"result", A("", "", 3, 7)}}},
            {"GetActionSelectorInfo",
             {},
             {{"action_set_index", I(0)}, {"action_index", I(0)}, {"action_set_name", S("")}, {"action_name", S("")}}},
            {"GetActionSelectorInfo",
             {{"action", A("Mine", "Crop", -1, -1)}},
             {{"action_set_index", I(-1)},
              {"action_index", I(-1)},
              {"action_set_name", S("Mine")},
              {"action_name", S("Crop")}}},
            {"GetActionSelectorInfo",
             {{"action", A("Default Actions", "Frame", 0, 1)}},
             {{"action_set_index", I(0)},
              {"action_index", I(1)},
              {"action_set_name", S("Default Actions")},
              {"action_name", S("Frame")}}},
        });

    // Asked for a port it does not have, the reader gives the set index.
    OutputRecordingNode node(takeDescribed(actionSetNodeTypes(), "GetActionSelectorInfo"));
    ASSERT_TRUE(node.setConstant(0, A("Mine", "Crop", 2, 5)));
    node.description().compute(node, 7);
    ASSERT_EQ(node.recorded.size(), 1u);
    EXPECT_EQ(node.recorded[0].first, 7);
    ASSERT_TRUE(std::holds_alternative<std::int32_t>(node.recorded[0].second));
    EXPECT_EQ(std::get<std::int32_t>(node.recorded[0].second), 2);
}

TEST_F(ActionSetNodes, TheGettersReadTheActionSets)
{
    AsynchronousHost session;
    from(kSets)(session.host());
    expectQueryNodeCases(
        actionSetNodeTypes(),
        {
            {"GetActionSetsCount", {}, {{"count", I(2)}}},
            // Counted from 1, values below 1 as 1.
            {"GetActionSetNameByIndex", {}, {{"name", S("Default Actions")}}},
            {"GetActionSetNameByIndex", {{"index", I(0)}}, {{"name", S("Default Actions")}}},
            {"GetActionSetNameByIndex", {{"index", I(-4)}}, {{"name", S("Default Actions")}}},
            {"GetActionSetNameByIndex", {{"index", I(2)}}, {{"name", S("Mine")}}},
            refusedQueryCase("GetActionSetNameByIndex", {{"index", I(3)}}, {{"name", S("")}}),
            {"GetActionSetNameByID", {{"id", I(14)}}, {{"name", S("Mine")}}},
            refusedQueryCase("GetActionSetNameByID", {{"id", I(0)}}, {{"name", S("")}}),
            // Counted from 0, negative as the first.
            {"GetActionSetIDByIndex", {}, {{"id", I(4)}}},
            {"GetActionSetIDByIndex", {{"index", I(-4)}}, {{"id", I(4)}}},
            {"GetActionSetIDByIndex", {{"index", I(1)}}, {{"id", I(14)}}},
            refusedQueryCase("GetActionSetIDByIndex", {{"index", I(2)}}, {{"id", I(0)}}),
            {"GetActionSetIDByName", {{"name", S("Mine")}}, {{"id", I(14)}}},
            refusedQueryCase("GetActionSetIDByName", {{"name", S("Nope")}}, {{"id", I(0)}}),
            // Sent as it is: the image editor decides, here it matches exactly.
            refusedQueryCase("GetActionSetIDByName", {{"name", S("mine")}}, {{"id", I(0)}}),
            {"GetActionSetIndexByID", {{"id", I(14)}}, {{"index", I(1)}}},
            refusedQueryCase("GetActionSetIndexByID", {{"id", I(99)}}, {{"index", I(-1)}}),
            {"GetActionSetIndexByName", {{"name", S("Default Actions")}}, {{"index", I(0)}}},
            refusedQueryCase("GetActionSetIndexByName", {{"name", S("None")}}, {{"index", I(-1)}}),
            {"GetActionSetActionsCountByIndex", {{"index", I(1)}}, {{"count", I(3)}}},
            refusedQueryCase("GetActionSetActionsCountByIndex", {{"index", I(7)}}, {{"count", I(0)}}),
            {"GetActionSetActionsCountByID", {{"id", I(4)}}, {{"count", I(2)}}},
            {"GetActionSetActionsCountByName", {{"name", S("Mine")}}, {{"count", I(3)}}},
            refusedQueryCase("GetActionSetActionsCountByName", {{"name", S("No Such Set")}}, {{"count", I(0)}}),
            refusedQueryCase("GetActionSetActionsCountByName", {{"name", S("None")}}, {{"count", I(0)}}),
            {"GetActionIDByIndexByIndex", {}, {{"id", I(13)}}},
            {"GetActionIDByIndexByIndex", {{"set_index", I(1)}, {"index", I(2)}}, {{"id", I(1)}}},
            refusedQueryCase("GetActionIDByIndexByIndex", {{"set_index", I(1)}, {"index", I(3)}}, {{"id", I(0)}}),
            {"GetActionIDByIndexByName", {{"set_index", I(0)}, {"name", S("Frame")}}, {{"id", I(12)}}},
            // The first action: index 0 here, index 1 by the set's ID.
            {"GetActionIDByNameByIndex", {{"name", S("Mine")}, {"index", I(0)}}, {{"id", I(15)}}},
            {"GetActionIDByIDByIndex", {{"set_id", I(14)}, {"index", I(1)}}, {{"id", I(15)}}},
            {"GetActionIDByIDByIndex", {{"set_id", I(14)}, {"index", I(0)}}, {{"id", I(15)}}},
            {"GetActionIDByIDByIndex", {{"set_id", I(14)}, {"index", I(2)}}, {{"id", I(16)}}},
            {"GetActionIDByNameByName", {{"set_name", S("Mine")}, {"name", S("Vignette")}}, {{"id", I(16)}}},
            {"GetActionIDByNameByName", {{"set_name", S("Default Actions")}, {"name", S("Vignette")}}, {{"id", I(13)}}},
            {"GetActionIDByIDByName", {{"set_id", I(4)}, {"name", S("Frame")}}, {{"id", I(12)}}},
            refusedQueryCase("GetActionIDByIDByName", {{"set_id", I(4)}, {"name", S("Nothing")}}, {{"id", I(0)}}),
            {"GetActionNameByIndexByIndex", {}, {{"name", S("Vignette")}}},
            {"GetActionNameByIndexByIndex", {{"set_index", I(1)}, {"index", I(2)}}, {{"name", S("Crop")}}},
            {"GetActionNameByIndexByIndex", {{"set_index", I(-2)}, {"index", I(1)}}, {{"name", S("Frame")}}},
            refusedQueryCase("GetActionNameByIndexByIndex", {{"set_index", I(5)}}, {{"name", S("")}}),
            {"GetActionNameByID", {{"id", I(12)}}, {{"name", S("Frame")}}},
            // ID 0 asks for ID 1.
            {"GetActionNameByID", {{"id", I(0)}}, {{"name", S("Crop")}}},
            refusedQueryCase("GetActionNameByID", {{"id", I(99)}}, {{"name", S("")}}),
            {"GetActionIndexByID", {{"id", I(12)}}, {{"index", I(1)}}},
            {"GetActionIndexByID", {}, {{"index", I(2)}}},
            refusedQueryCase("GetActionIndexByID", {{"id", I(99)}}, {{"index", I(-1)}}),
        });
}

// An answer without 'Cnt ' is no count: refused (it counted one before); a
// host without sets answers a count of none.
TEST_F(ActionSetNodes, ActionSetsCountWithoutAnAnswerIsRefused)
{
    {
        AsynchronousHost session;
        from(R"({"documents": [], "actionSetsAnswerCount": false,
                 "actionSets": [{"name": "A"}, {"name": "B"}]})")(session.host());
        expectQueryNodeCases(actionSetNodeTypes(), {refusedQueryCase("GetActionSetsCount", {}, {{"count", I(0)}})});
    }
    AsynchronousHost session;
    from(R"({"documents": []})")(session.host());
    expectQueryNodeCases(actionSetNodeTypes(), {{"GetActionSetsCount", {}, {{"count", I(0)}}}});
}

// Run with the skip request, the play commands report 0 and play nothing.
TEST_F(ActionSetNodes, TheSkipRequestSkipsThePlay)
{
    ensureApplication();
    ensureParameterTypes();
    for (const char* identifier : {"PlayActionByName", "PlayActionByIndex", "PlayAction"}) {
        SCOPED_TRACE(identifier);
        for (bool plugin : {false, true}) {
            AsynchronousHost session;
            from(kSets)(session.host());
            const NodeDescription d = takeDescribed(actionSetNodeTypes(), identifier);
            EXPECT_FALSE(d.flag);
            const std::vector<OSErr> reports = plugin ? runPluginCommand(d, true)
                                                      : runEditorCommand(*prototypeFromDescription(d)->clone(false), true);
            EXPECT_EQ(reports, std::vector<OSErr>{noErr});
            EXPECT_TRUE(session.host().plays().empty());
            // Without the request the same node plays.
            const std::vector<OSErr> played = plugin ? runPluginCommand(d, false)
                                                     : runEditorCommand(*prototypeFromDescription(d)->clone(false));
            EXPECT_EQ(session.host().plays().size(), 1u);
            EXPECT_EQ(played.size(), 1u);
        }
    }
}

TEST_F(ActionSetNodes, WithoutAHostCommandsFailOnceAndGettersRefuseTheirFallback)
{
    expectNodesWithoutAHost(actionSetNodeTypes(), false);
    expectQueryNodeCases(actionSetNodeTypes(), {refusedQueryCase("GetActionSetsCount", {}, {{"count", I(0)}}),
                                                refusedQueryCase("GetActionSetNameByIndex", {}, {{"name", S("")}}),
                                                refusedQueryCase("GetActionSetIndexByName", {}, {{"index", I(-1)}}),
                                                refusedQueryCase("GetActionIDByNameByName", {}, {{"id", I(0)}})});
}

// When the image editor cannot make the reference a getter asks with, the
// owner's error is caught: each getter refuses its value (its node holding
// the failure value), in both programs, whichever way it reaches the image
// editor.
TEST_F(ActionSetNodes, AReferenceTheHostCannotMakeIsRefused)
{
    AsynchronousHost session;
    from(kSets)(session.host());
    HostFault fault = HostFault::on(HostCall::ReferenceMake, kHostErrInjected);
    fault.repeat = true;
    session.host().injectFault(fault);
    expectQueryNodeCases(
        actionSetNodeTypes(),
        {
            refusedQueryCase("GetActionSetsCount", {}, {{"count", I(0)}}),
            refusedQueryCase("GetActionSetNameByIndex", {}, {{"name", S("")}}),
            refusedQueryCase("GetActionSetIndexByID", {{"id", I(14)}}, {{"index", I(-1)}}),
            refusedQueryCase("GetActionSetActionsCountByName", {{"name", S("Mine")}}, {{"count", I(0)}}),
            refusedQueryCase("GetActionIDByIndexByIndex", {}, {{"id", I(0)}}),
            refusedQueryCase("GetActionIDByNameByName", {{"set_name", S("Mine")}, {"name", S("Vignette")}}, {{"id", I(0)}}),
            refusedQueryCase("GetActionNameByIndexByIndex", {}, {{"name", S("")}}),
            refusedQueryCase("GetActionIndexByID", {{"id", I(12)}}, {{"index", I(-1)}}),
        });
}
