// The channel node types: their descriptions against the folder's fixture,
// each command's play through both programs' node models, the queries read
// from the host's channel model, command-then-query round trips, and the
// editor without a host.
#include <gtest/gtest.h>

#include "catalogue/channels/ChannelNodeTypes.h"
#include "catalogue/core/NodeRows.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/nodes/BaseSequenceNodeDataModel.h"
#include "model/nodes/DescribedNodePrototype.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/memhost/HostFixture.h"
#include "tests/catalogue/commandsupport/AsynchronousHost.h"
#include "tests/catalogue/commandsupport/CommandNodeCases.h"
#include "tests/catalogue/support/DescriptionFixture.h"
#include "tests/catalogue/support/NeutralNodeDouble.h"
#include "tests/catalogue/support/SourceNodes.h"
#include "tests/model/nodes/support/NodeTestSupport.h"
#include "tests/model/nodes/support/RunContextDouble.h"

namespace {

// An RGB document with two alpha channels: Red 1, Green 2, Blue 3,
// "Alpha 1" 4 (hidden), "Mask" 5.
const char kDocument[] = R"({"documents": [{"name": "Poster", "layers": [{"name": "Background",
    "background": true}, {"name": "A"}], "channels": [{"name": "Alpha 1", "visible": false}, {"name": "Mask"}]}]})";
// The four ink channels take indexes 1 to 4, so Black is 4 and "Spot" is 5; the query test further
// down relies on both numbers.
const char kCmyk[] = R"({"documents": [{"name": "Print", "mode": "CMYK", "channels": [{"name": "Spot"}]}]})";

// The expectation for a refused value. In a query row it stands in the optional fourth field,
// beside the neutral value that the editor's node is expected to hold in the third.
const NodeValue kNoValue = std::monostate();

// Builds the expected text of a reference to one channel from the part that varies, such as "index
// 4" or a quoted name. It ends with a newline, so a case can append the event's remaining keys
// directly.
std::string channel(const char* form)
{
    return std::string("'null' obj \n  'Chnl' ") + form + "\n";
}

// GoogleTest makes a new fixture object for each test, so every query test gets its own host, and
// what one test renames or deletes can't reach another.
class ChannelQueries : public ::testing::Test
{
protected:
    // Called by the tests themselves and not from a SetUp, because they need different documents:
    // kDocument, kCmyk or none. A failed load ends this function only, not the test that called
    // it.
    void load(const char* json)
    {
        std::string error;
        ASSERT_TRUE(loadHostFixture(m_session.host(), json, error)) << error;
    }
    // Neither editorNode() nor pulled() takes the session as an argument. They work on the host
    // that is in place, so this object has to live as long as the test does.
    AsynchronousHost m_session;
};

// Makes an editor node for one channel node type. Each call clones a new node, so parameter values
// set on one never carry over to the next, and only the host keeps state between steps.
std::shared_ptr<BaseNodeDataModel> editorNode(const std::string& identifier)
{
    // Both calls have to come before the prototype is made. Doing them here lets a test that uses
    // editorNode() run alone or in any order.
    ensureApplication();
    ensureParameterTypes();
    return prototypeFromDescription(takeDescribed(channelNodeTypes(), identifier))->clone(false);
}

// Reads a query's first output through a new editor node, after setting the inputs by key. Inputs
// must be Integers: std::get throws for a value of another kind. A key that matches no declared
// parameter is passed over, which leaves the node at its default.
NodeValue pulled(const std::string& identifier, const std::vector<std::pair<std::string, NodeValue>>& inputs = {})
{
    const auto node = editorNode(identifier);
    const NodeDescription d = takeDescribed(channelNodeTypes(), identifier);
    // The key is looked up in the description to find the parameter's index, so a test can write
    // "index" without knowing where the node declares it.
    for (const auto& [key, value] : inputs)
        for (const ParameterDeclaration& p : d.parameters)
            if (p.key == key)
                node->parameter(p.index)->setValue(std::get<std::int32_t>(value));
    // The returned data is dropped, because the call is made only to have the node work out its
    // output, which the next line reads. The two lines count differently: outData() takes a port
    // index, where the declared outputs start at firstDeclaredOutput(), while
    // declaredOutputValue() counts from 0.
    node->outData(static_cast<QtNodes::PortIndex>(node->firstDeclaredOutput()));
    return node->declaredOutputValue(0);
}

} // namespace

// The fixture is chosen by the name "channels"; it has to change whenever a description in
// channelNodeTypes() does.
TEST(ChannelNodeDescriptions, MatchTheFolderFixture)
{
    expectDescriptionsMatchFixture(channelNodeTypes(), "channels");
}

// The last field of a row is the document it runs on, since the channel it names has to exist
// there: the Black cases use kCmyk and the Lightness case a Lab document, while the others use
// kDocument.
TEST(ChannelCommandNodes, EachPlaysItsEventInBothPrograms)
{
    const std::string kTarget = channel("enumerated 'Ordn' 'Trgt'");
    // List values count from 0, so 0, 1 and 2 give 'Rd  ', 'Grn ' and 'Bl  ', and 8 gives 'Lght'.
    // Some inputs choose more than a value: visible true plays kEventShow and the default plays
    // kEventHide, both with the reference inside a list, and type 1 adds 'Extd' while type 0
    // leaves that key out altogether. NewChannel without inputs checks its defaults, a red colour
    // at opacity 50 with an empty name.
    expectCommandNodeCases(
        channelNodeTypes(),
        {
            {"NewChannel", {}, 0, kEventMake, kDialogSilent,
             "'Nw  ' Objc 'Chnl'\n  'ClrI' enum 'MskI' 'MskA'\n  'Clr ' Objc 'RGBC'\n    'Rd  ' doub 255\n"
             "    'Grn ' doub 0\n    'Bl  ' doub 0\n  'Opct' long 50\n  'Nm  ' TEXT \"\"\n",
             {}, kDocument},
            {"NewChannel", {{"ch_name", S("Sky")}, {"ch_color", Color(0, 128, 255)}, {"ch_opacity", I(100)}}, 0,
             kEventMake, kDialogSilent,
             "'Nw  ' Objc 'Chnl'\n  'ClrI' enum 'MskI' 'MskA'\n  'Clr ' Objc 'RGBC'\n    'Rd  ' doub 0\n"
             "    'Grn ' doub 128\n    'Bl  ' doub 255\n  'Opct' long 100\n  'Nm  ' TEXT \"Sky\"\n",
             {}, kDocument},
            {"SetPredefinedChannelVisible", {{"channel", I(2)}, {"visible", B(true)}}, 0, kEventShow, kDialogSilent,
             "'null' VlLs\n  [0] obj \n    'Chnl' enumerated 'Chnl' 'Bl  '\n", {}, kDocument},
            {"SetChannelVisibleByName", {{"ch_name", S("Mask")}}, 0, kEventHide, kDialogSilent,
             "'null' VlLs\n  [0] obj \n    'Chnl' name \"Mask\"\n", {}, kDocument},
            {"SetChannelVisibleByIndex", {{"ch_index", I(4)}, {"visible", B(true)}}, 0, kEventShow, kDialogSilent,
             "'null' VlLs\n  [0] obj \n    'Chnl' index 4\n", {}, kDocument},
            {"RenameChannelByIndex", {{"ch_index", I(5)}, {"new_name", S("Sky")}}, 0, kEventSet, kDialogSilent,
             channel("index 5") + "'T   ' Objc 'Chnl'\n  'Nm  ' TEXT \"Sky\"\n", {}, kDocument},
            {"RenameChannelByName", {{"ch_name", S("Alpha 1")}, {"new_name", S("Sky")}}, 0, kEventSet,
             kDialogSilent, channel("name \"Alpha 1\"") + "'T   ' Objc 'Chnl'\n  'Nm  ' TEXT \"Sky\"\n", {}, kDocument},
            {"SelectPredefinedChannel", {{"channel", I(1)}}, 0, kEventSelect, kDialogSilent,
             channel("enumerated 'Chnl' 'Grn '"), {}, kDocument},
            {"SelectChannelByName", {{"ch_name", S("Mask")}, {"type", I(1)}}, 0, kEventSelect, kDialogSilent,
             channel("name \"Mask\"") + "'Extd' bool true\n", {}, kDocument},
            {"SelectChannelByName", {{"ch_name", S("Mask")}, {"type", I(0)}}, 0, kEventSelect, kDialogSilent,
             channel("name \"Mask\""), {}, kDocument},
            {"SelectChannelByIndex", {{"ch_index", I(4)}, {"type", I(1)}}, 0, kEventSelect, kDialogSilent,
             channel("index 4") + "'Extd' bool true\n", {}, kDocument},
            {"DeselectPredefinedChannel", {{"channel", I(0)}}, 0, kEventDeselect, kDialogSilent,
             channel("enumerated 'Chnl' 'Rd  '"), {}, kDocument},
            {"DeselectChannelByName", {{"ch_name", S("Mask")}}, 0, kEventDeselect, kDialogSilent,
             channel("name \"Mask\""), {}, kDocument},
            {"DeselectChannelByIndex", {{"ch_index", I(3)}}, 0, kEventDeselect, kDialogSilent, channel("index 3"),
             {}, kDocument},
            // Gray and Black both name 'Blck'.
            {"DeletePredefinedChannel", {{"channel", I(3)}}, 0, kEventDelete, kDialogSilent,
             channel("enumerated 'Chnl' 'Blck'"), {}, kCmyk},
            {"DeletePredefinedChannel", {{"channel", I(7)}}, 0, kEventDelete, kDialogSilent,
             channel("enumerated 'Chnl' 'Blck'"), {}, kCmyk},
            {"DeleteChannelByName", {{"ch_name", S("Alpha 1")}}, 0, kEventDelete, kDialogSilent,
             channel("name \"Alpha 1\""), {}, kDocument},
            {"DeleteChannelByIndex", {{"ch_index", I(5)}}, 0, kEventDelete, kDialogSilent, channel("index 5"),
             {}, kDocument},
            {"DuplicatePredefinedChannel", {{"channel", I(8)}, {"new_name", S("L")}, {"invert", B(true)}}, 0,
             kEventDuplicate, kDialogSilent,
             channel("enumerated 'Chnl' 'Lght'") + "'Nm  ' TEXT \"L\"\n'Invr' bool true\n",
             {}, R"({"documents": [{"mode": "Lab"}]})"},
            {"DuplicateChannelByName", {{"ch_name", S("Mask")}}, 0, kEventDuplicate, kDialogSilent,
             channel("name \"Mask\"") + "'Nm  ' TEXT \"\"\n'Invr' bool false\n", {}, kDocument},
            {"DuplicateChannelByIndex", {{"ch_index", I(1)}, {"new_name", S("Red 2")}}, 0, kEventDuplicate,
             kDialogSilent, channel("index 1") + "'Nm  ' TEXT \"Red 2\"\n'Invr' bool false\n", {}, kDocument},
        });
}

// A linked Integer can give what the index input's minimum keeps out: 0
// deletes the current channels; a list value past the items is the last.
TEST(ChannelCommandNodes, LinkedValuesReachTheBuildersUnchecked)
{
    AsynchronousHost session;
    std::string error;
    // "Mask" is also the target channel here, so a delete aimed at the current channels has
    // something to remove and its effect can be seen.
    ASSERT_TRUE(loadHostFixture(session.host(), R"({"documents": [{"channels": [{"name": "Mask"}],
        "targetChannels": ["Mask"]}]})", error)) << error;
    {
        // Declared before the node that links to it, so it is destroyed after that node and the
        // link never outlives its source.
        NeutralNodeDouble zero(describeTestSourceNode(std::int32_t(0)));
        NeutralNodeDouble remove(takeDescribed(channelNodeTypes(), "DeleteChannelByIndex"));
        remove.linkInput(0, zero, 0);
        remove.execute(false);
        EXPECT_EQ(remove.reports(), std::vector<OSErr>{noErr});
        // The played reference shows how index 0 is turned into the target channel instead of
        // being sent as an index.
        EXPECT_EQ(session.takePlayed(kEventDelete, kDialogSilent), channel("enumerated 'Ordn' 'Trgt'"));
        // Checks the effect as well as the event: the host has really removed the targeted
        // channel.
        EXPECT_EQ(session.host().documents().active()->channels.byName(u"Mask"), nullptr);
    }
    {
        // The visible input stays at its default, which is why a kEventHide is expected below.
        auto show = editorNode("SetPredefinedChannelVisible");
        auto source = prototypeFromDescription(describeTestSourceNode(std::int32_t(20)))->clone(false);
        // The input port is found by its key, because the port numbers of an editor node don't
        // have to match the order of its parameters.
        RunContextDouble::connectNodes(source, source->firstDeclaredOutput(), show,
                                       show->inPortIndex(QStringLiteral("channel")));
        const std::vector<OSErr> reports = runEditorNode(*show);
        // 'B   ' is no channel of an RGB document: the host refuses it.
        EXPECT_EQ(reports.size(), 1u);
        // The event can be checked although the host refused it, since it is recorded as played
        // either way. The 'B   ' at its end is what the list value 20 came down to.
        EXPECT_EQ(session.takePlayed(kEventHide, kDialogSilent),
                  "'null' VlLs\n  [0] obj \n    'Chnl' enumerated 'Chnl' 'B   '\n");
    }
}

// Three colour channels and two alpha channels make the count of 5, and the first alpha channel is
// index 4.
TEST_F(ChannelQueries, ReadTheHostsChannels)
{
    load(kDocument);
    // List values start at 0 and channel indexes at 1, so predefined channel 1, Green, is found at
    // index 2. HasPredefinedChannel answers false for a channel this mode lacks, which is a real
    // answer, whereas asking for the index or visibility of a missing channel is refused. Rows
    // that expect a refusal have the fourth field; there the neutral 0, false or empty string is
    // not the host's answer.
    expectQueryNodeCases(channelNodeTypes(),
                         {
                             {"GetChannelsCount", {}, {{"count", I(5)}}},
                             {"GetChannelNameByIndex", {{"index", I(1)}}, {{"name", S("Red")}}},
                             {"GetChannelNameByIndex", {{"index", I(4)}}, {{"name", S("Alpha 1")}}},
                             {"GetChannelNameByIndex", {{"index", I(6)}}, {{"name", S("")}}, {{"name", kNoValue}}},
                             {"HasPredefinedChannel", {{"channel", I(2)}}, {{"result", B(true)}}},
                             {"HasPredefinedChannel", {{"channel", I(4)}}, {{"result", B(false)}}},
                             {"GetPredefinedChannelIndex", {{"channel", I(1)}}, {{"index", I(2)}}},
                             {"GetPredefinedChannelIndex", {{"channel", I(7)}}, {{"index", I(0)}}, {{"index", kNoValue}}},
                             {"IsPredefinedChannelByIndex", {{"index", I(3)}}, {{"result", B(true)}}},
                             {"IsPredefinedChannelByIndex", {{"index", I(4)}}, {{"result", B(false)}}},
                             // Past the last channel: there is no channel to answer.
                             {"IsPredefinedChannelByIndex", {{"index", I(9)}}, {{"result", B(false)}}, {{"result", kNoValue}}},
                             {"GetPredefinedChannelVisible", {{"channel", I(0)}}, {{"visible", B(true)}}},
                             {"GetPredefinedChannelVisible", {{"channel", I(9)}}, {{"visible", B(false)}}, {{"visible", kNoValue}}},
                             {"GetChannelVisibleByName", {{"ch_name", S("Alpha 1")}}, {{"visible", B(false)}}},
                             {"GetChannelVisibleByName", {{"ch_name", S("Mask")}}, {{"visible", B(true)}}},
                             {"GetChannelVisibleByName", {{"ch_name", S("None")}}, {{"visible", B(false)}}, {{"visible", kNoValue}}},
                             {"GetChannelVisibleByIndex", {{"index", I(5)}}, {{"visible", B(true)}}},
                             {"GetChannelVisibleByIndex", {{"index", I(4)}}, {{"visible", B(false)}}},
                         });
}

TEST_F(ChannelQueries, GrayAndBlackNameOneChannel)
{
    load(kCmyk);
    // List values 3 and 7 both lead to the one 'Blck' channel at index 4, so either finds it.
    // Value 0, Red, is absent from a CMYK document and gives a plain false.
    expectQueryNodeCases(channelNodeTypes(),
                         {
                             {"HasPredefinedChannel", {{"channel", I(3)}}, {{"result", B(true)}}},
                             {"HasPredefinedChannel", {{"channel", I(7)}}, {{"result", B(true)}}},
                             {"HasPredefinedChannel", {{"channel", I(0)}}, {{"result", B(false)}}},
                             {"GetPredefinedChannelIndex", {{"channel", I(3)}}, {{"index", I(4)}}},
                             {"GetPredefinedChannelIndex", {{"channel", I(7)}}, {{"index", I(4)}}},
                             {"GetChannelsCount", {}, {{"count", I(5)}}},
                         });
}

// Without a document no query is answered: each refuses its value, and the
// editor's node holds the neutral value.
TEST_F(ChannelQueries, WithoutADocumentEveryQueryIsRefused)
{
    // The test never calls load(), so the session's host has no document. The inputs stay at their
    // defaults, because no value could make a difference here.
    expectQueryNodeCases(channelNodeTypes(),
                         {
                             {"GetChannelsCount", {}, {{"count", I(0)}}, {{"count", kNoValue}}},
                             {"GetChannelNameByIndex", {}, {{"name", S("")}}, {{"name", kNoValue}}},
                             {"HasPredefinedChannel", {}, {{"result", B(false)}}, {{"result", kNoValue}}},
                             {"IsPredefinedChannelByIndex", {}, {{"result", B(false)}}, {{"result", kNoValue}}},
                             {"GetChannelVisibleByIndex", {}, {{"visible", B(false)}}, {{"visible", kNoValue}}},
                         });
}

// A linked index below 1 addresses no channel: refused, as one past the end,
// without asking the image editor.
TEST_F(ChannelQueries, IsPredefinedChannelRefusesBelowIndex1WithoutAsking)
{
    load(kDocument);
    // Taken after the load, so reads made while the document was set up are not counted against
    // the nodes.
    const int gets = m_session.host().callCount(HostCall::ControlGet);
    // Covers the value just below the first index and a negative one, which must not be taken as
    // counting from the end.
    for (const std::int32_t index : {0, -3}) {
        NeutralNodeDouble below(describeTestSourceNode(index));
        NeutralNodeDouble test(takeDescribed(channelNodeTypes(), "IsPredefinedChannelByIndex"));
        test.linkInput(0, below, 0);
        // Both sides go through describeValue(), so a failure prints readable text. The index is
        // streamed too, as the loop runs the same line twice.
        EXPECT_EQ(describeValue(test.output(0)), describeValue(NodeValue(std::monostate()))) << index;
        EXPECT_NE(test.refusal(), noErr) << index;
    }
    // An unchanged count shows that the index was turned down before any read of the host; a
    // refusal by the host itself would have raised it.
    EXPECT_EQ(m_session.host().callCount(HostCall::ControlGet), gets);
}

// The steps build on one another and their order matters: the channel count goes from 5 to 6 and
// back to 5, and the indexes below hold only for the state that the step before has left.
TEST_F(ChannelQueries, CommandsChangeWhatTheQueriesRead)
{
    load(kDocument);
    // The starting point, which the later counts are measured against.
    EXPECT_EQ(describeValue(pulled("GetChannelsCount")), describeValue(I(5)));
    auto make = editorNode("NewChannel");
    EXPECT_EQ(runEditorNode(*make), std::vector<OSErr>{noErr});
    EXPECT_EQ(describeValue(pulled("GetChannelsCount")), describeValue(I(6)));
    // The node was given no name, so the host chose one. "Alpha 1" is already taken, which makes
    // the new channel "Alpha 2", placed last at index 6.
    EXPECT_EQ(describeValue(pulled("GetChannelNameByIndex", {{"index", I(6)}})), describeValue(S("Alpha 2")));

    auto rename = editorNode("RenameChannelByName");
    // Set by position: parameter 0 is the name to look for and parameter 1 the new one. Swapped,
    // the node would search for a "Clouds" that doesn't exist yet.
    rename->parameter(0)->setValue(QStringLiteral("Mask"));
    rename->parameter(1)->setValue(QStringLiteral("Clouds"));
    EXPECT_EQ(runEditorNode(*rename), std::vector<OSErr>{noErr});
    // The renamed channel keeps its place at index 5, ahead of the "Alpha 2" added before.
    EXPECT_EQ(describeValue(pulled("GetChannelNameByIndex", {{"index", I(5)}})), describeValue(S("Clouds")));

    auto remove = editorNode("DeleteChannelByIndex");
    // Index 4 is "Alpha 1", which lies ahead of the renamed channel, so removing it moves the
    // later channels.
    remove->parameter(0)->setValue(std::int32_t(4));
    EXPECT_EQ(runEditorNode(*remove), std::vector<OSErr>{noErr});
    EXPECT_EQ(describeValue(pulled("GetChannelsCount")), describeValue(I(5)));
    // "Clouds" has moved up from index 5 to 4. An index kept from before a delete can therefore
    // name a different channel afterwards.
    EXPECT_EQ(describeValue(pulled("GetChannelNameByIndex", {{"index", I(4)}})), describeValue(S("Clouds")));
}

// Without a host (the editor's own state) every command reports 'BWer' once
// and every query refuses its value, its node holding the neutral value;
// nothing else escapes into the caller.
TEST(ChannelNodesInTheEditor, WithoutAHostNothingEscapes)
{
    // Suites cached by an earlier test would otherwise still answer. They are released before the
    // pointer is cleared on the next line, since suites are handed back through the basic suite.
    ReleaseCachedSuites();
    basicSuite = nullptr;
    for (const NodeDescription& d : channelNodeTypes()) {
        const auto node = editorNode(d.identifier);
        if (d.isCommand()) {
            // Declared outside the macro, because EXPECT_NO_THROW runs its statement in a block of
            // its own and the next check still needs the result.
            std::vector<OSErr> reports;
            EXPECT_NO_THROW(reports = runEditorNode(*node));
            EXPECT_EQ(reports, std::vector<OSErr>{kErrBWer}) << d.identifier;
            // Commands are finished here; the checks below are for queries and read an output.
            continue;
        }
        // The pull comes first, so the value compared next is the one the node holds after being
        // refused.
        EXPECT_TRUE(editorPullRefused(*node, 0)) << d.identifier;
        // The expected neutral value follows the type of the first output: 0 for an Integer, an
        // empty string for a String and false for anything else. A query whose output has another
        // type would need a branch of its own.
        EXPECT_EQ(describeValue(node->declaredOutputValue(0)), describeValue(d.outputs[0].type ==
                                                                                      NeutralValueType::Integer
                                                                                  ? I(0)
                                                                              : d.outputs[0].type ==
                                                                                      NeutralValueType::String
                                                                                  ? S("")
                                                                                  : B(false)))
            << d.identifier;
    }
}
