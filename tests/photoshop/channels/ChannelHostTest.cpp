// The in-memory host's channel model, driven by the channel builders and read
// back by the channel queries: component channels by colour mode, alpha
// channels from the fixture and from commands, the target channels, and the
// gets that must fail.
#include <string>

#include "photoshop/channels/ChannelBuilders.h"
#include "photoshop/channels/ChannelQueries.h"
#include "photoshop/channels/LayerMaskBuilders.h"
#include "photoshop/channels/SelectionChannelBuilders.h"
#include "platform/memhost/HostFixture.h"
#include "platform/photoshop/TextUnits.h"
#include "tests/photoshop/core/HostTestSupport.h"

namespace {

// Tests derived from this load a document, change it with play and read it back with count and
// name. That way a command and a query have to agree on the host's state, where the table tests
// just look at the descriptor sent.
class ChannelHost : public HostTest
{
protected:
    // Returns void because ASSERT_TRUE leaves its function with a plain return; the host's error
    // text goes into the failure message.
    void load(const std::string& json)
    {
        std::string error;
        ASSERT_TRUE(loadHostFixture(*host, json, error)) << error;
    }
    // Starts at -1, which no count can be, so a query that fails to write its result cannot match
    // an expected number.
    std::int32_t count()
    {
        std::int32_t n = -1;
        EXPECT_EQ(PsGetChannelsCount(n), noErr);
        return n;
    }
    // The error code is dropped on purpose: a failed query leaves "(failed)" in place, and tests
    // compare with that text to expect a failure. Indexes start at 1, and -1 reads the current
    // channel.
    std::string name(std::int32_t index)
    {
        std::string out = "(failed)";
        PsGetChannelNameByIndex(index, out);
        return out;
    }
    // Plays synchronously and gives the one report.
    template<class Build> OSErr play(Build build)
    {
        // Leaves playAsynchronously alone, so it must be false for the report to be there when
        // build returns.
        RecordingNode node;
        build(&node);
        EXPECT_EQ(node.reports().size(), 1u);
        // An error code takes the place of a missing report and keeps front() off an empty vector.
        // A caller that expects an error still fails in that case, through the size check above.
        return node.reports().empty() ? kErrBWer : node.reports().front();
    }
    // Needs an active document, since the pointer is used without a check; call load first.
    HostChannelModel& channels() { return host->documents().active()->channels; }
};

// The four component channels are not listed, as they follow from the mode. The alphas therefore
// sit at 5 and 6, and "Spot" starts hidden.
const char kCmyk[] = R"({"documents": [{"name": "Print", "mode": "CMYK",
    "channels": [{"name": "Alpha 1"}, {"name": "Spot", "visible": false}], "layers": [{"name": "A"}]}]})";

} // namespace

TEST_F(ChannelHost, ComponentChannelsFollowTheModeAndAlphasFollowThem)
{
    load(kCmyk);
    // Four components of CMYK plus the two alphas.
    EXPECT_EQ(count(), 6);
    const char* names[] = {"Cyan", "Magenta", "Yellow", "Black", "Alpha 1", "Spot"};
    for (std::int32_t i = 1; i <= 6; ++i)
        EXPECT_EQ(name(i), names[i - 1]);
    // One past the end: the name stays unread instead of wrapping round or falling back to the
    // current channel.
    EXPECT_EQ(name(7), "(failed)");

    // Black and Gray both name 'Blck'; red is no channel of a CMYK document.
    std::int32_t index = 0;
    EXPECT_EQ(PsGetPredefinedChannelIndex(7, index), noErr);
    EXPECT_EQ(index, 4);
    EXPECT_EQ(PsGetPredefinedChannelIndex(3, index), noErr);
    EXPECT_EQ(index, 4);
    // Starts as the opposite of Spot's flag, so the read by name further down has to write false
    // to pass.
    bool visible = true;
    EXPECT_NE(PsGetPredefinedChannelVisible(0, visible), noErr);

    // Only alpha channels carry an identifier.
    bool component = false;
    EXPECT_EQ(PsIsPredefinedChannelByIndex(2, component), noErr);
    EXPECT_TRUE(component);
    EXPECT_EQ(PsIsPredefinedChannelByIndex(5, component), noErr);
    EXPECT_FALSE(component);
    // An index without a channel is an error, not a plain "no".
    EXPECT_NE(PsIsPredefinedChannelByIndex(7, component), noErr);

    EXPECT_EQ(PsGetChannelVisibleByName("Spot", visible), noErr);
    EXPECT_FALSE(visible);
    EXPECT_NE(PsGetChannelVisibleByName("Nobody", visible), noErr);
}

TEST_F(ChannelHost, TheFixtureRefusesWhatNamesNoModeOrChannel)
{
    // In order: an unknown mode, channels given as an object instead of an array, a channel
    // without a name, and a target that names no listed channel.
    const char* bad[] = {
        R"({"documents": [{"mode": "HSB"}]})",
        R"({"documents": [{"channels": {"name": "A"}}]})",
        R"({"documents": [{"channels": [{"visible": true}]}]})",
        R"({"documents": [{"channels": [{"name": "A"}], "targetChannels": ["B"]}]})",
    };
    for (const char* json : bad) {
        std::string error;
        EXPECT_FALSE(loadHostFixture(*host, json, error)) << json;
        // A refusal must also say why, since load prints this text when a fixture is wrong.
        EXPECT_FALSE(error.empty()) << json;
    }
}

TEST_F(ChannelHost, MakeRenameDuplicateAndDeleteChangeTheList)
{
    load(R"({"documents": [{"name": "Doc", "layers": [{"name": "Background", "background": true}]}]})");
    // Without a mode the document gets three components, red, green and blue, so the first alpha
    // will be number 4.
    EXPECT_EQ(count(), 3);
    // An empty name lets the host choose, which gives "Alpha 1".
    EXPECT_EQ(play([](NodeInterface* n) { return PsMakeChannel("", Color(255, 0, 0), 50, n); }), noErr);
    EXPECT_EQ(play([](NodeInterface* n) { return PsMakeChannel("Mine", Color(0, 0, 255), 70, n); }), noErr);
    EXPECT_EQ(count(), 5);
    EXPECT_EQ(name(4), "Alpha 1");
    EXPECT_EQ(name(5), "Mine");
    // The new channel is the current one: index -1 reads it.
    EXPECT_EQ(name(-1), "Mine");

    EXPECT_EQ(play([](NodeInterface* n) { return PsRenameChannel(1, "Alpha 1", -1, "Renamed", n); }), noErr);
    EXPECT_EQ(name(4), "Renamed");
    // Component channels keep their names.
    EXPECT_NE(play([](NodeInterface* n) { return PsRenameChannel(0, "", 1, "Rot", n); }), noErr);
    EXPECT_EQ(name(1), "Red");

    // Number 2 is blue. An empty name in the command makes the host derive one from the source,
    // and the copy goes to the end of the list, at 6.
    EXPECT_EQ(play([](NodeInterface* n) { return PsDuplicateChannel({0, 2, "", -1}, "", false, n); }), noErr);
    EXPECT_EQ(name(6), "Blue copy");
    EXPECT_EQ(play([](NodeInterface* n) { return PsDuplicateChannel({2, -1, "", 4}, "Kept", true, n); }), noErr);
    EXPECT_EQ(name(7), "Kept");

    // Seven channels before, six after. Repeating the same delete must then fail, because the name
    // is gone.
    EXPECT_EQ(play([](NodeInterface* n) { return PsDeleteChannel({1, -1, "Blue copy", -1}, n); }), noErr);
    EXPECT_EQ(count(), 6);
    EXPECT_NE(play([](NodeInterface* n) { return PsDeleteChannel({1, -1, "Blue copy", -1}, n); }), noErr);
    EXPECT_NE(play([](NodeInterface* n) { return PsDeleteChannel({2, -1, "", 40}, n); }), noErr);
    // The two refused deletes have changed nothing.
    EXPECT_EQ(count(), 6);
}

TEST_F(ChannelHost, SelectingExtendsOrReplacesTheTargetChannels)
{
    load(kCmyk);
    // Joins the names of the targets with commas. An ID in targets must belong to an existing
    // channel, as the result of byId is used unchecked.
    const auto targetNames = [this] {
        std::string names;
        for (std::int32_t id : channels().targets())
            names += (names.empty() ? "" : ",") + utf16ToUtf8(channels().byId(id)->name);
        return names;
    };
    EXPECT_EQ(targetNames(), "Cyan,Magenta,Yellow,Black");
    EXPECT_EQ(play([](NodeInterface* n) { return PsSelectChannel(true, {1, -1, "Spot", -1}, false, n); }), noErr);
    EXPECT_EQ(targetNames(), "Spot");
    // Number 5 is magenta. It is chosen after Spot but comes first in the text: the targets follow
    // the order of the channels, not that of selection.
    EXPECT_EQ(play([](NodeInterface* n) { return PsSelectChannel(true, {0, 5, "", -1}, true, n); }), noErr);
    EXPECT_EQ(targetNames(), "Magenta,Spot");
    EXPECT_EQ(play([](NodeInterface* n) { return PsSelectChannel(false, {2, -1, "", 6}, false, n); }), noErr);
    EXPECT_EQ(targetNames(), "Magenta");
    // Deleting the current channels (index 0) leaves the components targeted.
    EXPECT_EQ(play([](NodeInterface* n) { return PsDeleteChannel({2, -1, "", 0}, n); }), noErr);
    EXPECT_EQ(count(), 5);
    // Magenta was the sole target and is deleted although it is a component; the three components
    // that remain take over as targets.
    EXPECT_EQ(targetNames(), "Cyan,Yellow,Black");
    // Number 8 is 'Lght', which a CMYK document does not have.
    EXPECT_NE(play([](NodeInterface* n) { return PsSelectChannel(true, {0, 8, "", -1}, false, n); }), noErr);
}

TEST_F(ChannelHost, ShowAndHideSetTheVisibleFlag)
{
    load(kCmyk);
    bool visible = false;
    EXPECT_EQ(play([](NodeInterface* n) { return PsSetChannelVisibility({1, -1, "Spot", -1}, true, n); }), noErr);
    EXPECT_EQ(PsGetChannelVisibleByIndex(6, visible), noErr);
    EXPECT_TRUE(visible);
    // Hidden through number 3 and read back through 7: both name 'Blck', so they must reach the
    // same channel.
    EXPECT_EQ(play([](NodeInterface* n) { return PsSetChannelVisibility({0, 3, "", -1}, false, n); }), noErr);
    EXPECT_EQ(PsGetPredefinedChannelVisible(7, visible), noErr);
    EXPECT_FALSE(visible);
    EXPECT_NE(play([](NodeInterface* n) { return PsSetChannelVisibility({2, -1, "", 9}, false, n); }), noErr);
}

TEST_F(ChannelHost, NoDocumentCountsNoChannels)
{
    // No document is loaded here. The odd starting value shows that the failing query leaves its
    // output alone.
    std::int32_t n = 5;
    EXPECT_NE(PsGetChannelsCount(n), noErr);
    EXPECT_EQ(n, 5);
    EXPECT_NE(play([](NodeInterface* n) { return PsMakeChannel("", Color(255, 0, 0), 50, n); }), noErr);
}
