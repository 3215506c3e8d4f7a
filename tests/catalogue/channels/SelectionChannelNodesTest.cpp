// The layer-mask and selection-channel node types: each play through both
// programs' node models against the in-memory host, and the host's channels
// and masks as the commands leave them.
#include <gtest/gtest.h>

#include "base/catalogue/NodeRows.h"
#include "catalogue/channels/ChannelNodeTypes.h"
#include "platform/memhost/HostFixture.h"
#include "tests/catalogue/commandsupport/AsynchronousHost.h"
#include "tests/catalogue/commandsupport/CommandNodeCases.h"
#include "tests/catalogue/support/NeutralNodeDouble.h"

namespace selectionChannelNodesTest {

namespace selectionChannelNodesTest {
namespace {

// "A" (ID 2) is selected and has a mask; "B" (ID 3) has none; the document
// has a selection and one alpha channel, "Alpha 1" (index 4).
const char kDocument[] = R"({"documents": [{"name": "Poster", "selection": true,
    "layers": [{"name": "Background", "background": true}, {"name": "A"}, {"name": "B"}], "selected": ["A"],
    "channels": [{"name": "Alpha 1"}], "masks": [{"layer": "A"}]}]})";
// The same with "B" selected, which has no mask.
const char kNoMask[] = R"({"documents": [{"name": "Poster", "selection": true,
    "layers": [{"name": "Background", "background": true}, {"name": "A"}, {"name": "B"}], "selected": ["B"],
    "channels": [{"name": "Alpha 1"}], "masks": [{"layer": "A"}]}]})";

// The selection is addressed as a property of the channel class. This is only the inner line of a
// reference; obj() puts it under whichever key the event uses, such as 'null', 'T   ' or 'Usng'.
const std::string kSelection = "'Chnl' property 'fsel'\n";
// Names a mask without saying whose. Alone it means the current layer's; the LoadSelectionFromMask
// case with a layer ID adds a 'Lyr ' line behind it.
const std::string kMask = "'Chnl' enumerated 'Chnl' 'Msk '\n";

// Wraps elements as an object reference under a key. The key brings its own quotes, and the
// elements bring their newline and, from the second line on, their indent: "'null'" with kMask
// gives "'null' obj", then the indented 'Chnl' line.
std::string obj(const std::string& key, const std::string& elements)
{
    return key + " obj \n  " + elements;
}

// Keeps one host through several commands, so a test can check what each leaves behind. The tables
// of cases don't use it; it serves the tests that play commands one after another on the same
// document.
class Host
{
public:
    // Uses EXPECT_TRUE because the ASSERT macros return from the function they stand in, which a
    // constructor doesn't allow.
    explicit Host(const char* json)
    {
        std::string error;
        EXPECT_TRUE(loadHostFixture(m_session.host(), json, error)) << error;
    }
    // Runs the plug-in-side node of the type with the constants and gives its
    // reports.
    std::vector<OSErr> run(const std::string& identifier, const std::vector<std::pair<int, NodeValue>>& inputs = {})
    {
        // A new node for each run: the inputs of one run never reach the next, and only the host's
        // state carries over.
        NeutralNodeDouble node(takeDescribed(channelNodeTypes(), identifier));
        // Inputs are given by position, not by key as in the tables. A constant the node won't
        // take fails the test, so a wrong position or type doesn't pass as a default.
        for (const auto& [index, value] : inputs)
            EXPECT_TRUE(node.setConstant(index, value));
        node.execute(false);
        // The whole list is returned, so callers check the number of reports together with their
        // codes.
        return node.reports();
    }
    // Looks up the active document on each call, so after a command has made a new document this
    // gives the new one. It dereferences the result, so the host must have a document open.
    HostDocument& document() { return *m_session.host().documents().active(); }
    MemHost& host() { return m_session.host(); }

private:
    AsynchronousHost m_session;
};

// What a successful run gives: one report, and that one noErr.
const std::vector<OSErr> kDone = {noErr};

} // namespace
} // namespace selectionChannelNodesTest

using namespace selectionChannelNodesTest;

// The document of each row follows from what the command needs. Making a mask runs on kNoMask, as
// a layer can hold only one, while deleting, applying, disabling and linking run on kDocument,
// where the selected layer already has a mask.
TEST(LayerMaskNodes, EachPlaysItsEventInBothPrograms)
{
    // Stops inside the layer object, after the indent, so each case adds just the key it changes:
    // 'UsrM' for enabled or 'Usrs' for linked.
    const std::string kTargetLayer = "'null' obj \n  'Lyr ' enumerated 'Ordn' 'Trgt'\n'T   ' Objc 'Lyr '\n  ";
    // The five commands that make a mask play the same event and differ only in this
    // four-character code, which says what the mask is filled from.
    const auto make = [](const char* kind) {
        return "'Nw  ' type 'Chnl'\n" + obj("'At  '", kMask) + "'Usng' enum 'UsrM' '" + kind + "'\n";
    };
    expectCommandNodeCases(channelNodeTypes(),
                           {
                               {"RevealAllOnLayerMask", {}, 0, kEventMake, kDialogSilent, make("RvlA"), {}, kNoMask},
                               {"HideAllOnLayerMask", {}, 0, kEventMake, kDialogSilent, make("HdAl"), {}, kNoMask},
                               {"RevealSelectionOnLayerMask", {}, 0, kEventMake, kDialogSilent, make("RvlS"), {}, kNoMask},
                               {"HideSelectionOnLayerMask", {}, 0, kEventMake, kDialogSilent, make("HdSl"), {}, kNoMask},
                               {"LayerMaskFromTransparency", {}, 0, kEventMake, kDialogSilent, make("Trns"), {}, kNoMask},
                               // Delete carries no 'Aply' at all; the mask is the current channel once selected.
                               {"DeleteLayerMask", {}, 0, kEventDelete, kDialogSilent,
                                "'null' obj \n  'Chnl' enumerated 'Ordn' 'Trgt'\n", {}, kDocument},
                               {"ApplyLayerMask", {}, 0, kEventDelete, kDialogSilent,
                                "'null' obj \n  'Chnl' enumerated 'Ordn' 'Trgt'\n'Aply' bool true\n", {}, kDocument},
                               {"DisableLayerMask", {}, 0, kEventSet, kDialogSilent, kTargetLayer + "'UsrM' bool false\n",
                                {}, kDocument},
                               {"EnableLayerMask", {}, 0, kEventSet, kDialogSilent, kTargetLayer + "'UsrM' bool true\n",
                                {}, kDocument},
                               {"UnlinkLayerMask", {}, 0, kEventSet, kDialogSilent, kTargetLayer + "'Usrs' bool false\n",
                                {}, kDocument},
                               {"LinkLayerMask", {}, 0, kEventSet, kDialogSilent, kTargetLayer + "'Usrs' bool true\n",
                                {}, kDocument},
                           });
}

// Follows a single mask through its life: refused while absent, made, refused a second time,
// changed, and applied.
TEST(LayerMaskNodes, TheHostKeepsOneMaskPerLayer)
{
    Host session(kNoMask);
    // The layer's ID is kept because the host stores its masks by layer ID.
    const std::int32_t b = session.document().targetLayerId();
    // Enabling comes before there is any mask, so the host finds nothing to change and the node
    // reports that.
    EXPECT_EQ(session.run("EnableLayerMask"), std::vector<OSErr>{kHostErrNoSuchElement});
    EXPECT_EQ(session.run("HideAllOnLayerMask"), kDone);
    // An ASSERT, since the reads of masks()[b] further down need the entry to be there.
    ASSERT_EQ(session.document().channels.masks().count(b), 1u);
    // A second mask on the same layer is refused.
    EXPECT_EQ(session.run("RevealAllOnLayerMask"), std::vector<OSErr>{kHostErrNoSuchElement});
    EXPECT_EQ(session.run("DisableLayerMask"), kDone);
    EXPECT_EQ(session.run("UnlinkLayerMask"), kDone);
    // Both flags are read after both commands, so this also shows that unlinking leaves the mask
    // disabled.
    EXPECT_FALSE(session.document().channels.masks()[b].enabled);
    EXPECT_FALSE(session.document().channels.masks()[b].linked);
    // The new mask is the current channel: Apply deletes it, not a channel.
    const std::int32_t channels = session.document().channels.count();
    EXPECT_EQ(session.run("ApplyLayerMask"), kDone);
    // Applying takes the mask off the layer, just as deleting does.
    EXPECT_EQ(session.document().channels.masks().count(b), 0u);
    // An unchanged count shows that no channel of the document was removed in place of the mask.
    EXPECT_EQ(session.document().channels.count(), channels);
}

// With the composite targeted the current channel is the current layer's
// mask; an alpha channel targeted is deleted instead, and the composite
// itself never is.
TEST(LayerMaskNodes, DeletingTheCurrentChannelTakesTheMaskOnlyWhenItIsCurrent)
{
    {
        Host masked(kDocument);
        // Read before the delete, so the check afterwards asks about the same layer.
        const std::int32_t a = masked.document().targetLayerId();
        EXPECT_EQ(masked.run("DeleteLayerMask"), kDone);
        EXPECT_EQ(masked.document().channels.masks().count(a), 0u);
        // With the mask gone the composite is still targeted, so there is nothing left to delete
        // and the command reports an error.
        EXPECT_EQ(masked.run("DeleteLayerMask"), std::vector<OSErr>{kHostErrNoSuchElement});
        // The three colour channels and "Alpha 1" are all still there after the refused delete.
        EXPECT_EQ(masked.document().channels.count(), 4);
    }
    // The layer has a mask here too, but the target is the alpha channel "Gone", so the same
    // command has two candidates.
    Host alpha(R"({"documents": [{"layers": [{"name": "A"}], "selected": ["A"], "masks": [{"layer": "A"}],
        "channels": [{"name": "Kept"}, {"name": "Gone"}], "targetChannels": ["Gone"]}]})");
    EXPECT_EQ(alpha.run("DeleteLayerMask"), kDone);
    EXPECT_EQ(alpha.document().channels.byName(u"Gone"), nullptr);
    // The mask survives, because the targeted channel was the one deleted.
    EXPECT_EQ(alpha.document().channels.masks().size(), 1u);
}

// Two inputs of SaveSelectionToNewChannel change its event. A doc_id adds that document under 'T
// ', but new_doc true turns the duplicate into a kEventMake with the name under 'ChnN', and the
// doc_id 5 given along with it doesn't appear at all.
TEST(SelectionChannelNodes, EachPlaysItsEventInBothPrograms)
{
    // The operation picks the event and the key of the second reference: 0 sets with 'T   ', 1
    // adds with 'T   ', 2 subtracts with 'From' and 3 intersects with 'With'. It also decides
    // which side comes first. When saving, a set has the channel under 'null' and the selection
    // second, and the other operations swap them. Loading is the mirror image: a set has the
    // selection under 'null', and the others have the channel there.
    expectCommandNodeCases(
        channelNodeTypes(),
        {
            {"SaveSelectionToNewChannel", {{"ch_name", S("Saved")}}, 0, kEventDuplicate, kDialogSilent,
             obj("'null'", kSelection) + "'Nm  ' TEXT \"Saved\"\n", {}, kDocument},
            {"SaveSelectionToNewChannel", {{"ch_name", S("Saved")}, {"doc_id", I(1)}}, 1, kEventDuplicate,
             kDialogDisplay, obj("'null'", kSelection) + obj("'T   '", "'Dcmn' identifier 1\n") + "'Nm  ' TEXT \"Saved\"\n",
             {}, kDocument},
            {"SaveSelectionToNewChannel", {{"ch_name", S("Saved")}, {"new_doc", B(true)}, {"doc_id", I(5)}}, 0,
             kEventMake, kDialogSilent,
             obj("'Usng'", kSelection) + "'Nw  ' type 'Dcmn'\n'ChnN' TEXT \"Saved\"\n", {}, kDocument},
            {"SaveSelectionToExstingChannelByName", {{"ch_name", S("Alpha 1")}}, 0, kEventSet, kDialogSilent,
             obj("'null'", "'Chnl' name \"Alpha 1\"\n") + obj("'T   '", kSelection), {}, kDocument},
            {"SaveSelectionToExstingChannelByName", {{"ch_name", S("Alpha 1")}, {"doc_id", I(1)}, {"operation", I(2)}},
             0, kEventSubtract, kDialogSilent,
             obj("'null'", kSelection) + obj("'From'", "'Chnl' name \"Alpha 1\"\n  'Dcmn' identifier 1\n"), {}, kDocument},
            {"SaveSelectionToExstingChannelByIndex", {{"ch_index", I(4)}, {"operation", I(1)}}, 0, kEventAdd,
             kDialogSilent, obj("'null'", kSelection) + obj("'T   '", "'Chnl' index 4\n"), {}, kDocument},
            {"SaveSelectionToMask", {{"operation", I(3)}}, 1, kEventIntersect, kDialogDisplay,
             obj("'null'", kSelection) + obj("'With'", kMask), {}, kDocument},
            {"SaveSelectionToMask", {}, 0, kEventSet, kDialogSilent, obj("'null'", kMask) + obj("'T   '", kSelection),
             {}, kDocument},
            {"LoadSelectionFromPredefinedChannel", {{"channel", I(7)}}, 0, kEventSet, kDialogSilent,
             obj("'null'", kSelection) + obj("'T   '", "'Chnl' enumerated 'Chnl' 'Blck'\n") + "'Invr' bool false\n",
             {}, R"({"documents": [{"mode": "CMYK"}]})"},
            {"LoadSelectionFromChannelByName", {{"ch_name", S("Alpha 1")}, {"invert", B(true)}, {"operation", I(1)}},
             0, kEventAdd, kDialogSilent,
             obj("'null'", "'Chnl' name \"Alpha 1\"\n") + obj("'T   '", kSelection) + "'Invr' bool true\n", {}, kDocument},
            // Index 0, the default, is the current channel.
            {"LoadSelectionFromChannelByIndex", {}, 0, kEventSet, kDialogSilent,
             obj("'null'", kSelection) + obj("'T   '", "'Chnl' enumerated 'Ordn' 'Trgt'\n") + "'Invr' bool false\n",
             {}, kDocument},
            {"LoadSelectionFromChannelByIndex", {{"ch_index", I(1)}, {"operation", I(2)}}, 1, kEventSubtract,
             kDialogDisplay, obj("'null'", "'Chnl' index 1\n") + obj("'From'", kSelection) + "'Invr' bool false\n",
             {}, kDocument},
            // Layer ID 0, the default, is the mask of the current layer.
            {"LoadSelectionFromMask", {}, 0, kEventSet, kDialogSilent,
             obj("'null'", kSelection) + obj("'T   '", kMask) + "'Invr' bool false\n", {}, kDocument},
            {"LoadSelectionFromMask", {{"layer_id", I(2)}, {"operation", I(3)}}, 0, kEventIntersect, kDialogSilent,
             obj("'null'", kMask + "  'Lyr ' identifier 2\n") + obj("'With'", kSelection) + "'Invr' bool false\n",
             {}, kDocument},
        });
}

TEST(SelectionChannelNodes, SavingAndLoadingChangeTheHostsChannelsAndSelection)
{
    Host session(kDocument);
    // Counted from the host and not written as a number, so the check below is about the
    // difference the command makes.
    const std::int32_t before = session.document().channels.count();
    // Position 0 is the channel's name; position 1, used further down, is the flag for a new
    // document.
    EXPECT_EQ(session.run("SaveSelectionToNewChannel", {{0, S("Saved")}}), kDone);
    EXPECT_EQ(session.document().channels.count(), before + 1);
    EXPECT_NE(session.document().channels.byName(u"Saved"), nullptr);

    // The saved selection makes a document of its own, holding the channel.
    const std::size_t documents = session.host().documents().documents().size();
    EXPECT_EQ(session.run("SaveSelectionToNewChannel", {{0, S("Own")}, {1, B(true)}}), kDone);
    EXPECT_EQ(session.host().documents().documents().size(), documents + 1);
    // document() now gives the document just made, which has become the active one, and that is
    // where the channel is found.
    EXPECT_NE(session.document().channels.byName(u"Own"), nullptr);
}

TEST(SelectionChannelNodes, WhatTheHostLacksIsTheNodesError)
{
    // The fixture leaves out the selection, channels and masks, so what the commands look for is
    // missing.
    Host session(R"({"documents": [{"name": "Plain", "layers": [{"name": "A"}], "selected": ["A"]}]})");
    // No selection to save, no channel of that name, no mask to load.
    EXPECT_EQ(session.run("SaveSelectionToNewChannel", {{0, S("Saved")}}), std::vector<OSErr>{kHostErrNoSuchElement});
    // The name is at position 1 for this node type, not at 0 as for SaveSelectionToNewChannel.
    EXPECT_EQ(session.run("SaveSelectionToExstingChannelByName", {{1, S("Nobody")}}),
              std::vector<OSErr>{kHostErrNoSuchElement});
    EXPECT_EQ(session.run("LoadSelectionFromMask"), std::vector<OSErr>{kHostErrNoSuchElement});
    // The failed load must not leave a selection behind; this also sets the starting point for the
    // successful one below.
    EXPECT_FALSE(session.document().hasSelection);
    // Loading a channel that exists leaves a selection.
    EXPECT_EQ(session.run("LoadSelectionFromPredefinedChannel", {{0, I(1)}}), kDone);
    // List value 1 is Green, which this document has although its fixture lists no channels, so
    // the load succeeds and the flag turns true.
    EXPECT_TRUE(session.document().hasSelection);
}

} // namespace selectionChannelNodesTest
