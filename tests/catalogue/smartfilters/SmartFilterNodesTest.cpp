// The Layer > Smart Filter node types: their descriptions against the
// folder's fixture, each command's play through both programs' node models,
// the queries read from the host's smart filters, a disable-then-get round
// trip, linked values, and the editor without a host.
#include <gtest/gtest.h>

#include "base/catalogue/NodeRows.h"
#include "catalogue/smartfilters/SmartFilterNodeTypes.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/nodes/DescribedNodePrototype.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/memhost/HostFixture.h"
#include "tests/catalogue/commandsupport/AsynchronousHost.h"
#include "tests/catalogue/commandsupport/CommandNodeCases.h"
#include "tests/catalogue/support/DescriptionFixture.h"
#include "tests/catalogue/support/NeutralNodeDouble.h"
#include "tests/catalogue/support/SourceNodes.h"
#include "tests/model/nodes/support/NodeTestSupport.h"

namespace {

// Bottom to top: the background (index 0, ID 1); "S" a smart object with its
// filters and mask on (index 1, ID 2, selected); "M" with both off (index 2,
// ID 3); "W" with its filters on and no mask (index 3, ID 4); "A" a pixel
// layer (index 4, ID 5).
const char kLayers[] = R"({"documents": [{"name": "Poster", "layers": [{"name": "Background", "background": true},
    {"name": "S", "smartObject": {"width": 640, "height": 480, "resolution": 300}, "smartFilters": {}},
    {"name": "M", "smartObject": {"width": 10, "height": 20, "resolution": 72},
     "smartFilters": {"enabled": false, "filterMaskEnabled": false}},
    {"name": "W", "smartFilters": {"filterMask": false}}, {"name": "A", "kind": 1}], "selected": ["S"]}]})";
// The same with "W" selected, for a new mask on the current layer.
const char kWithoutMaskSelected[] = R"({"documents": [{"name": "Poster", "layers": [
    {"name": "W", "smartFilters": {"filterMask": false}}]}]})";

// Expected target text for the Show, Hide and Delete commands on a layer's filters. The reference
// runs from the inside out: the "filterFX" class first, then the layer that holds it. The caller
// passes the layer already in its reference form, so filters("index 2") ends in the line 'Lyr '
// index 2.
std::string filters(const std::string& layer)
{
    return "'null' obj \n  \"filterFX\" class\n  'Lyr ' " + layer + "\n";
}

// The mask has the same nesting as the filters, but is addressed as a channel by an enumerated
// value, not by a class. Both are played with the Delete event, so this first line of the
// reference is what separates deleting a mask from clearing the filters.
std::string mask(const std::string& layer)
{
    return "'null' obj \n  'Chnl' enumerated 'Chnl' \"filterMask\"\n  'Lyr ' " + layer + "\n";
}

// Switching a mask on or off targets the layer itself, not the mask channel: the new state travels
// as a bool inside a layer object under 'T   '. That is why this text carries the value, while
// filters() has none and leaves on or off to the choice of event.
std::string maskEnabled(const std::string& layer, bool enabled)
{
    // The text is compared whole, so the padding matters: keys are four characters wide, as in 'T
    // ' and 'Lyr ', and each entry ends with a line break.
    return "'null' obj \n  'Lyr ' " + layer + "\n'T   ' Objc 'Lyr '\n  \"filterMaskEnable\" bool " +
           (enabled ? "true" : "false") + "\n";
}

// The fill comes with its quotes, as in "'RvlA'". No layer appears in the text, because a new mask
// goes to the current layer; cases using it therefore need a current layer that has no mask yet.
std::string newMask(const char* fill)
{
    // The explicit std::string is needed because two char pointers cannot be added with +; the
    // adjacent literals are joined first, then fill is appended.
    return std::string("'Nw  ' type 'Chnl'\n'At  ' obj \n  'Chnl' enumerated 'Chnl' \"filterMask\"\n"
                       "'Usng' enum 'UsrM' ") +
           fill + "\n";
}

// The layer form expected when a node's index or ID is left at its default, or when a negative
// index reaches it.
const std::string kCurrent = "enumerated 'Ordn' 'Trgt'";

// Builds a fresh editor node with its parameters at their defaults. The description is looked up
// by identifier, turned into a prototype and cloned, so values set on one node do not carry over
// to the next.
std::shared_ptr<BaseNodeDataModel> editorNode(const std::string& identifier)
{
    // The last test comes through here once per node type, so both calls have to tolerate being
    // repeated.
    ensureApplication();
    ensureParameterTypes();
    return prototypeFromDescription(takeDescribed(smartFilterFolderNodeTypes(), identifier))->clone(false);
}

// Each test gets its own session with kLayers loaded anew, so a test that disables filters or
// deletes a mask does not disturb the others.
class SmartFilterQueries : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string error;
        // A fatal failure in SetUp makes gtest skip the test body, so no query runs against a
        // half-loaded host.
        ASSERT_TRUE(loadHostFixture(m_session.host(), kLayers, error)) << error;
    }
    // Nodes are run without being handed this session, yet their events are read back from it, so
    // it must be alive before a node executes.
    AsynchronousHost m_session;
};

} // namespace

TEST(SmartFilterNodeDescriptions, MatchTheFolderFixture)
{
    expectDescriptionsMatchFixture(smartFilterFolderNodeTypes(), "smartfilters");
}

TEST(SmartFilterCommandNodes, EachPlaysItsEventInBothPrograms)
{
    // A row gives the node, the parameters to set, the expected event and the expected text; a
    // parameter not listed keeps its default. Enabled picks the event for filters, Show or Hide,
    // but is a value within Set for masks. Fill types 0 to 3 give 'RvlA', 'HdAl', 'RvlS' and
    // 'HdSl'. The AddFilterMask rows bring their own layers because "S", current in kLayers,
    // already has a mask.
    expectCommandNodeCases(
        smartFilterFolderNodeTypes(),
        {
            // Fresh nodes: the current layer, Enabled true.
            {"SetSmartFiltersEnabledByIndex", {}, 0, kEventShow, kDialogSilent, filters(kCurrent)},
            {"SetSmartFiltersEnabledByIndex", {{"index", I(2)}, {"enabled", B(false)}}, 0, kEventHide,
             kDialogSilent, filters("index 2")},
            {"SetSmartFiltersEnabledByID", {{"id", I(4)}, {"enabled", B(false)}}, 0, kEventHide, kDialogSilent,
             filters("identifier 4")},
            {"SetSmartFiltersEnabledByName", {{"name", S("M")}}, 0, kEventShow, kDialogSilent, filters("name \"M\"")},
            {"ClearSmartFiltersByIndex", {}, 0, kEventDelete, kDialogSilent, filters(kCurrent)},
            {"ClearSmartFiltersByID", {{"id", I(3)}}, 0, kEventDelete, kDialogSilent, filters("identifier 3")},
            {"ClearSmartFiltersByName", {{"name", S("W")}}, 0, kEventDelete, kDialogSilent, filters("name \"W\"")},
            {"DeleteFilterMaskByIndex", {{"index", I(2)}}, 0, kEventDelete, kDialogSilent, mask("index 2")},
            {"DeleteFilterMaskByID", {}, 0, kEventDelete, kDialogSilent, mask(kCurrent)},
            {"DeleteFilterMaskByName", {{"name", S("S")}}, 0, kEventDelete, kDialogSilent, mask("name \"S\"")},
            {"AddFilterMask", {}, 0, kEventMake, kDialogSilent, newMask("'RvlA'"), {}, kWithoutMaskSelected},
            {"AddFilterMask", {{"fill_type", I(1)}}, 0, kEventMake, kDialogSilent, newMask("'HdAl'"), {},
             kWithoutMaskSelected},
            {"AddFilterMask", {{"fill_type", I(2)}}, 0, kEventMake, kDialogSilent, newMask("'RvlS'"), {},
             kWithoutMaskSelected},
            {"AddFilterMask", {{"fill_type", I(3)}}, 0, kEventMake, kDialogSilent, newMask("'HdSl'"), {},
             kWithoutMaskSelected},
            {"SetFilterMaskEnabledByIndex", {{"index", I(1)}, {"enabled", B(false)}}, 0, kEventSet, kDialogSilent,
             maskEnabled("index 1", false)},
            {"SetFilterMaskEnabledByID", {}, 0, kEventSet, kDialogSilent, maskEnabled(kCurrent, true)},
            {"SetFilterMaskEnabledByName", {{"name", S("M")}, {"enabled", B(false)}}, 0, kEventSet, kDialogSilent,
             maskEnabled("name \"M\"", false)},
        },
        kLayers);
}

// False stands for filters or a mask that are off or absent, also on the
// background (index 0) and a pixel layer, by every form; a layer that does
// not exist is no answer, refused in both programs.
TEST_F(SmartFilterQueries, TheQueriesReadTheHostsSmartFilters)
{
    // The two helpers differ only in the output's name, which has to match the one the node
    // declares.
    const auto enabled = [](bool value) { return std::vector<std::pair<std::string, NodeValue>>{{"enabled", B(value)}}; };
    const auto hasMask = [](bool value) {
        return std::vector<std::pair<std::string, NodeValue>>{{"has_mask", B(value)}};
    };
    // IDs run one ahead of indexes here: index 3 and ID 4 are both "W", with filters on and no
    // mask, while index 2 and ID 3 are both "M". "M" shows that having a mask and having it
    // enabled are separate answers: HasFilterMaskByID with 3 is true, GetFilterMaskEnabledByIndex
    // with 2 is false. Index 4 answers false, but index 9 is refused; both hold false, so only the
    // refusal tells them apart.
    expectQueryNodeCases(smartFilterFolderNodeTypes(),
                         {
                             {"GetSmartFiltersEnabledByIndex", {}, enabled(true)},
                             {"GetSmartFiltersEnabledByIndex", {{"index", I(2)}}, enabled(false)},
                             {"GetSmartFiltersEnabledByIndex", {{"index", I(3)}}, enabled(true)},
                             {"GetSmartFiltersEnabledByIndex", {{"index", I(0)}}, enabled(false)},
                             {"GetSmartFiltersEnabledByIndex", {{"index", I(4)}}, enabled(false)},
                             {"GetSmartFiltersEnabledByID", {{"id", I(4)}}, enabled(true)},
                             refusedQueryCase("GetSmartFiltersEnabledByID", {{"id", I(9)}}, enabled(false)),
                             {"GetSmartFiltersEnabledByName", {{"name", S("W")}}, enabled(true)},
                             {"GetSmartFiltersEnabledByName", {{"name", S("M")}}, enabled(false)},
                             refusedQueryCase("GetSmartFiltersEnabledByName", {{"name", S("Z")}}, enabled(false)),
                             {"GetSmartFiltersEnabledByName", {{"name", S("A")}}, enabled(false)},
                             {"GetSmartFiltersEnabledByName", {{"name", S("Background")}}, enabled(false)},
                             {"HasFilterMaskByIndex", {}, hasMask(true)},
                             {"HasFilterMaskByIndex", {{"index", I(3)}}, hasMask(false)},
                             {"HasFilterMaskByIndex", {{"index", I(0)}}, hasMask(false)},
                             {"HasFilterMaskByID", {{"id", I(3)}}, hasMask(true)},
                             refusedQueryCase("HasFilterMaskByID", {{"id", I(9)}}, hasMask(false)),
                             {"HasFilterMaskByName", {{"name", S("M")}}, hasMask(true)},
                             {"HasFilterMaskByName", {{"name", S("W")}}, hasMask(false)},
                             refusedQueryCase("HasFilterMaskByName", {{"name", S("Z")}}, hasMask(false)),
                             {"HasFilterMaskByName", {{"name", S("A")}}, hasMask(false)},
                             {"GetFilterMaskEnabledByIndex", {}, enabled(true)},
                             {"GetFilterMaskEnabledByIndex", {{"index", I(2)}}, enabled(false)},
                             {"GetFilterMaskEnabledByIndex", {{"index", I(4)}}, enabled(false)},
                             {"GetFilterMaskEnabledByID", {{"id", I(2)}}, enabled(true)},
                             {"GetFilterMaskEnabledByName", {{"name", S("S")}}, enabled(true)},
                             {"GetFilterMaskEnabledByName", {{"name", S("A")}}, enabled(false)},
                             refusedQueryCase("GetFilterMaskEnabledByIndex", {{"index", I(9)}}, enabled(false)),
                             refusedQueryCase("GetFilterMaskEnabledByID", {{"id", I(9)}}, enabled(false)),
                             refusedQueryCase("GetFilterMaskEnabledByName", {{"name", S("Z")}}, enabled(false)),
                         });
}

// With no document every query could not ask: refused.
TEST(SmartFilterQueriesWithoutADocument, AreRefused)
{
    // A session with no fixture loaded: the host is there but has no document, unlike the last
    // test, where the host itself is gone.
    AsynchronousHost session;
    const std::vector<std::pair<std::string, NodeValue>> enabled = {{"enabled", B(false)}};
    expectQueryNodeCases(smartFilterFolderNodeTypes(),
                         {
                             refusedQueryCase("GetSmartFiltersEnabledByIndex", {}, enabled),
                             refusedQueryCase("GetFilterMaskEnabledByID", {}, enabled),
                             refusedQueryCase("GetFilterMaskEnabledByName", {{"name", S("S")}}, enabled),
                             refusedQueryCase("HasFilterMaskByIndex", {}, {{"has_mask", B(false)}}),
                         });
}

// Disable Smart Filters, then Get Smart Filters Enabled reads false from the
// host; deleting the mask, then Has Filter Mask reads false.
TEST_F(SmartFilterQueries, ACommandChangesWhatItsQueryReads)
{
    // Reading true first proves that the false values below come from the two commands and not
    // from the starting state.
    expectQueryNodeCases(smartFilterFolderNodeTypes(),
                         {{"GetSmartFiltersEnabledByName", {{"name", S("S")}}, {{"enabled", B(true)}}},
                          {"HasFilterMaskByName", {{"name", S("S")}}, {{"has_mask", B(true)}}}});
    // The disabling runs through the editor's node and the deletion through the plugin side, so
    // the queries afterwards see changes made by both programs.
    auto disable = editorNode("SetSmartFiltersEnabledByName");
    disable->parameter(0)->setValue(QStringLiteral("S"));
    // A fresh node has Enabled true, so without this line the command would play Show and the
    // filters would stay on.
    disable->parameter(1)->setValue(false);
    EXPECT_EQ(runEditorNode(*disable), std::vector<OSErr>{noErr});
    NeutralNodeDouble remove(takeDescribed(smartFilterFolderNodeTypes(), "DeleteFilterMaskByName"));
    remove.setSide(NodeSide::Plugin);
    ASSERT_TRUE(remove.setConstant(0, S("S")));
    remove.execute(false);
    EXPECT_EQ(remove.reports(), std::vector<OSErr>{noErr});
    // "S" is also the selected layer, so the query by index with no parameters must agree with the
    // one by name. The last row reads false although no command switched the mask off: it was on
    // when deleted, and an absent mask counts as not enabled.
    expectQueryNodeCases(smartFilterFolderNodeTypes(),
                         {{"GetSmartFiltersEnabledByName", {{"name", S("S")}}, {{"enabled", B(false)}}},
                          {"GetSmartFiltersEnabledByIndex", {}, {{"enabled", B(false)}}},
                          {"HasFilterMaskByName", {{"name", S("S")}}, {{"has_mask", B(false)}}},
                          {"GetFilterMaskEnabledByName", {{"name", S("S")}}, {{"enabled", B(false)}}}});
}

// A linked index of -5 acts as -1 (the current layer). Both programs read a
// linked list value as the item at that position, clamped (9 is Hide
// Selection, -2 Reveal All).
TEST_F(SmartFilterQueries, LinkedValuesReachTheBuilders)
{
    for (const NodeSide side : {NodeSide::Editor, NodeSide::Plugin}) {
        // Declared before the node that links to it, so it is destroyed after that node.
        NeutralNodeDouble minusFive(describeTestSourceNode(std::int32_t(-5)));
        NeutralNodeDouble show(takeDescribed(smartFilterFolderNodeTypes(), "SetSmartFiltersEnabledByIndex"));
        show.setSide(side);
        show.linkInput(0, minusFive, 0);
        show.execute(false);
        EXPECT_EQ(show.reports(), std::vector<OSErr>{noErr});
        // The expected text names the current layer, not "index -5". Enabled is not linked and
        // stays true, hence Show. Taking the event here leaves the second pass to be checked on
        // its own.
        EXPECT_EQ(m_session.takePlayed(kEventShow, kDialogSilent), filters(kCurrent));
    }
    // With four fills at positions 0 to 3, a linked 9 is clamped to 3 and gives 'HdSl', and -2 is
    // clamped to 0 and gives 'RvlA'. The values 1 and 3 are in range and pass through unchanged.
    const struct
    {
        NodeSide side;
        std::int32_t linked;
        const char* fill;
    } fills[] = {{NodeSide::Editor, 9, "'HdSl'"},  {NodeSide::Editor, -2, "'RvlA'"},
                 {NodeSide::Editor, 1, "'HdAl'"},  {NodeSide::Plugin, 9, "'HdSl'"},
                 {NodeSide::Plugin, -2, "'RvlA'"}, {NodeSide::Plugin, 3, "'HdSl'"}};
    {
        for (const auto& f : fills) {
            const NodeSide side = f.side;
            std::string error;
            // Drops the layers from SetUp or from the previous pass, whose "W" has just been given
            // a mask, so that each pass adds its mask to a layer without one.
            m_session.host().documents().documents().clear();
            ASSERT_TRUE(loadHostFixture(m_session.host(), kWithoutMaskSelected, error)) << error;
            NeutralNodeDouble source(describeTestSourceNode(f.linked));
            NeutralNodeDouble add(takeDescribed(smartFilterFolderNodeTypes(), "AddFilterMask"));
            add.setSide(side);
            add.linkInput(0, source, 0);
            add.execute(false);
            EXPECT_EQ(add.reports(), std::vector<OSErr>{noErr}) << f.linked;
            EXPECT_EQ(m_session.takePlayed(kEventMake, kDialogSilent), newMask(f.fill)) << f.linked;
        }
    }
}

// What the host refuses reaches the run as the node's one report: the
// background (index 0) has no smart filters.
TEST_F(SmartFilterQueries, ARefusedCommandIsTheNodesError)
{
    // Only the index is set, so Enabled keeps its default of true and the event expected below is
    // Show.
    auto hide = editorNode("SetSmartFiltersEnabledByIndex");
    hide->parameter(0)->setValue(std::int32_t(0));
    EXPECT_EQ(runEditorNode(*hide), std::vector<OSErr>{kHostErrNoSuchElement});
    // The event was still played with the background as its target: the refusal comes from the
    // host, not from a check in the node beforehand.
    EXPECT_EQ(m_session.takePlayed(kEventShow, kDialogSilent), filters("index 0"));
}

// Without a host every command reports 'BWer' once and every query refuses
// its value; nothing else escapes into the caller.
TEST(SmartFilterNodesInTheEditor, WithoutAHostNothingEscapes)
{
    // The order matters: suites are released through the basic suite, so the cached ones go first
    // and the pointer is cleared after. A suite still cached from an earlier test could otherwise
    // keep answering.
    ReleaseCachedSuites();
    basicSuite = nullptr;
    // Walks the folder's own list, so a node type added there is covered without a change here.
    for (const NodeDescription& d : smartFilterFolderNodeTypes()) {
        const auto node = editorNode(d.identifier);
        if (d.isCommand()) {
            // Declared outside the macro so that the reports are still in scope for the
            // comparison. The vector must hold exactly one kErrBWer: an empty list or a second
            // report fails too.
            std::vector<OSErr> reports;
            EXPECT_NO_THROW(reports = runEditorNode(*node));
            EXPECT_EQ(reports, std::vector<OSErr>{kErrBWer}) << d.identifier;
            continue;
        }
        // No query could ask: each refuses its value, its node holding false.
        EXPECT_TRUE(editorPullRefused(*node, 0)) << d.identifier;
        // The refusal and the held value are checked separately, since a false on its own would
        // look like a real answer from the host.
        EXPECT_EQ(describeValue(node->declaredOutputValue(0)), describeValue(B(false))) << d.identifier;
    }
}
