// The channel and layer-mask builders: the one event each plays, its
// descriptor's keys in order with their values, the dialog option, and the
// one report.
#include <iterator>

#include "photoshop/channels/ChannelBuilders.h"
#include "photoshop/channels/LayerMaskBuilders.h"
#include "photoshop/channels/SelectionChannelBuilders.h"
#include "platform/photoshop/FourCharCode.h"
#include "tests/photoshop/core/BuilderCases.h"
#include "tests/photoshop/core/OptionValuesOf.h"

namespace {

// The whole descriptor of a command whose one key is a reference to the current channels. Cases
// with more keys spell these two lines out again, because the runner compares the complete text,
// line breaks and indentation included.
const char kCurrent[] = "'null' obj \n  'Chnl' enumerated 'Ordn' 'Trgt'\n";

// Plays every case asynchronously and checks the one recorded event, its
// dialog option and descriptor, and the one report, which is the host's
// outcome of it: the host's channel model refuses some of these commands
// (a channel the document lacks), which ChannelHostTest.cpp tests; here
// only what the builder plays counts.
void expectRecordedPlays(MemHost& host, const BuilderCase* begin, const BuilderCase* end)
{
    // A flag outside the host and the test fixture, so it has to be put back after the loop. The
    // option check below depends on it, as the dialog option reaches the host with an asynchronous
    // play.
    playAsynchronously = true;
    // The checks read the node straight after build returns and wait for nothing, so the outcome
    // must have been reported by then.
    host.setAsyncMode(AsyncMode::Immediate);
    for (const BuilderCase* c = begin; c != end; ++c) {
        SCOPED_TRACE(c->name);
        // Drops the record of the previous case, so that the size check and plays[0] speak of this
        // case alone.
        host.clearPlays();
        RecordingNode node;
        const OSErr returned = c->build(&node);
        const auto plays = host.plays();
        // An ASSERT rather than an EXPECT, because the lines below index plays[0], which does not
        // exist if the builder played nothing.
        ASSERT_EQ(plays.size(), 1u);
        DescriptorEventID event = 0;
        // The case may give its event as a text id, which has to be turned into a number before it
        // can be compared with the recorded one.
        ASSERT_EQ(c->event.resolve(event), noErr);
        EXPECT_EQ(plays[0].event, event);
        EXPECT_EQ(plays[0].options, c->options);
        EXPECT_EQ(descriptorText(plays[0].descriptor, &host), c->descriptor);
        // Comparing with a vector of one element checks number and value together: a missing
        // report or a second one fails as surely as a wrong code.
        EXPECT_EQ(node.reports(), std::vector<OSErr>{plays[0].result});
        // The return value and the report are separate results. Even where the host refuses the
        // command and the node gets an error, the builder must return noErr. expectPlays in
        // BuilderCases.h is stricter and wants a report of noErr as well.
        EXPECT_EQ(returned, noErr);
    }
    // Later tests that play synchronously rely on the flag being false again.
    playAsynchronously = false;
}

} // namespace

// The number is what a node hands over for a predefined channel; the conversion is total, so a
// number outside the table gives a usable code and no error.
TEST(PredefinedChannels, NumbersGiveTheirChannelAndEveryOtherNumberRed)
{
    // 3 and 7 both give 'Blck', so a code does not lead back to one number. 10 is the last number
    // with a channel of its own; 11 is the first past it, and -1 and 1000 probe both sides of the
    // range.
    const std::pair<std::int32_t, const char*> table[] = {
        {0, "'Rd  '"},  {1, "'Grn '"}, {2, "'Bl  '"}, {3, "'Blck'"}, {4, "'Cyn '"},  {5, "'Mgnt'"},
        {6, "'Yllw'"},  {7, "'Blck'"}, {8, "'Lght'"}, {9, "'A   '"}, {10, "'B   '"}, {11, "'Rd  '"},
        {-1, "'Rd  '"}, {1000, "'Rd  '"},
    };
    // The text form keeps the quotes and the padding blanks, so a code with the wrong number of
    // blanks would fail here.
    for (const auto& [number, code] : table)
        EXPECT_EQ(fourCharCodeText(PredefinedChannelToTypeID(number)), code) << number;
}

// The braces that describe a channel hold kind, predefined number, name and index, and the kind
// picks which of them counts: 0 the number, 1 the name, 2 the index. Another kind falls back to
// the number, so {5, 9, "x", 4} ignores "x" and 4 and gives number 9, 'A   '.
TEST_F(HostTest, ChannelCommandsNameTheirChannelByKind)
{
    // Index 0 is not treated alike: select sends it as index 0, while delete and rename turn it
    // into the current channel. Duplicate and hide do the same with -1. 'Extd' appears just for a
    // select that extends, but duplicate writes 'Nm  ' and 'Invr' even when the name is empty or
    // invert is false. Show and hide wrap their reference in a list, unlike the other commands
    // here.
    const BuilderCase cases[] = {
        {"select predefined, extended", [](NodeInterface* n) { return PsSelectChannel(true, {0, 3, "", -1}, true, n); },
         kEventSelect, kDialogSilent, "'null' obj \n  'Chnl' enumerated 'Chnl' 'Blck'\n'Extd' bool true\n"},
        {"deselect never extends", [](NodeInterface* n) { return PsSelectChannel(false, {1, -1, "A", -1}, true, n); },
         kEventDeselect, kDialogSilent, "'null' obj \n  'Chnl' name \"A\"\n"},
        {"select by index 0 sends index 0",
         [](NodeInterface* n) { return PsSelectChannel(true, {2, -1, "", 0}, false, n); }, kEventSelect, kDialogSilent,
         "'null' obj \n  'Chnl' index 0\n"},
        {"kind 5 is predefined", [](NodeInterface* n) { return PsDeleteChannel({5, 9, "x", 4}, n); }, kEventDelete,
         kDialogSilent, "'null' obj \n  'Chnl' enumerated 'Chnl' 'A   '\n"},
        {"delete index 0: the current channels", [](NodeInterface* n) { return PsDeleteChannel({2, -1, "", 0}, n); },
         kEventDelete, kDialogSilent, kCurrent},
        {"delete by index", [](NodeInterface* n) { return PsDeleteChannel({2, -1, "", 4}, n); }, kEventDelete,
         kDialogSilent, "'null' obj \n  'Chnl' index 4\n"},
        {"duplicate, empty name and invert",
         [](NodeInterface* n) { return PsDuplicateChannel({2, -1, "", -1}, "", true, n); }, kEventDuplicate,
         kDialogSilent, "'null' obj \n  'Chnl' enumerated 'Ordn' 'Trgt'\n'Nm  ' TEXT \"\"\n'Invr' bool true\n"},
        {"duplicate by name", [](NodeInterface* n) { return PsDuplicateChannel({1, -1, "Alpha 1", -1}, "Ü", false, n); },
         kEventDuplicate, kDialogSilent,
         "'null' obj \n  'Chnl' name \"Alpha 1\"\n'Nm  ' TEXT \"Ü\"\n'Invr' bool false\n"},
        {"show is a list of one", [](NodeInterface* n) { return PsSetChannelVisibility({0, 7, "", -1}, true, n); },
         kEventShow, kDialogSilent, "'null' VlLs\n  [0] obj \n    'Chnl' enumerated 'Chnl' 'Blck'\n"},
        {"hide index -1: the current channels",
         [](NodeInterface* n) { return PsSetChannelVisibility({2, -1, "", -1}, false, n); }, kEventHide, kDialogSilent,
         "'null' VlLs\n  [0] obj \n    'Chnl' enumerated 'Ordn' 'Trgt'\n"},
        {"rename: every kind but 1 is by index",
         [](NodeInterface* n) { return PsRenameChannel(0, "ignored", 5, "Mask", n); }, kEventSet, kDialogSilent,
         "'null' obj \n  'Chnl' index 5\n'T   ' Objc 'Chnl'\n  'Nm  ' TEXT \"Mask\"\n"},
        {"rename by name", [](NodeInterface* n) { return PsRenameChannel(1, "Alpha 1", -1, "Mask", n); }, kEventSet,
         kDialogSilent, "'null' obj \n  'Chnl' name \"Alpha 1\"\n'T   ' Objc 'Chnl'\n  'Nm  ' TEXT \"Mask\"\n"},
        {"rename index 0: the current channel", [](NodeInterface* n) { return PsRenameChannel(0, "", 0, "M", n); },
         kEventSet, kDialogSilent, "'null' obj \n  'Chnl' enumerated 'Ordn' 'Trgt'\n'T   ' Objc 'Chnl'\n  'Nm  ' TEXT \"M\"\n"},
        {"make: masked areas, colour, unclamped opacity",
         [](NodeInterface* n) { return PsMakeChannel("Spot", Color(10, 20, 30), 150, n); }, kEventMake,
         kDialogSilent,
         "'Nw  ' Objc 'Chnl'\n  'ClrI' enum 'MskI' 'MskA'\n  'Clr ' Objc 'RGBC'\n    'Rd  ' doub 10\n"
         "    'Grn ' doub 20\n    'Bl  ' doub 30\n  'Opct' long 150\n  'Nm  ' TEXT \"Spot\"\n"},
    };
    // The table is passed as a pair of pointers, so a new row needs no count to be changed.
    expectRecordedPlays(*host, std::begin(cases), std::end(cases));
    // Checked once after the whole table, outside the runner's SCOPED_TRACE, so a failure here
    // does not say which row caused it.
    expectNoLeaks();
}

// The operation number picks the event and the key of the second reference: 0 set with 'T   ', 1
// add with 'T   ', 2 subtract with 'From', 3 intersect with 'With'; 7 falls back to set. The two
// references also change places. Set has the channel in 'null' and the selection in 'T   ',
// whereas the other three have the selection in 'null' and the channel in the second key.
TEST_F(HostTest, SavingTheSelectionCombinesItIntoTheChannel)
{
    // The first argument of these builders decides the dialog option: false gives kDialogSilent,
    // true gives kDialogDisplay.
    const BuilderCase cases[] = {
        {"new channel in the current document",
         [](NodeInterface* n) {
             // The values are channel name, new document, document ID. ID 0 means the current
             // document and leaves the 'T   ' key out altogether.
             return PsSaveSelectionToNewChannel(
                 false, valuesOf<SaveSelectionToNewChannelOptions>({std::string("Saved"), false, 0}), n);
         },
         kEventDuplicate, kDialogSilent, "'null' obj \n  'Chnl' property 'fsel'\n'Nm  ' TEXT \"Saved\"\n"},
        {"new channel in document 5",
         [](NodeInterface* n) {
             // Document 5 adds a 'T   ' reference between the source and the name; the order of
             // keys is part of what is compared.
             return PsSaveSelectionToNewChannel(
                 true, valuesOf<SaveSelectionToNewChannelOptions>({std::string("Saved"), false, 5}), n);
         },
         kEventDuplicate, kDialogDisplay,
         "'null' obj \n  'Chnl' property 'fsel'\n'T   ' obj \n  'Dcmn' identifier 5\n"
         "'Nm  ' TEXT \"Saved\"\n"},
        {"new document ignores the document ID",
         [](NodeInterface* n) {
             // With new document set, the command is a make instead of a duplicate: the selection
             // moves to 'Usng', the name to 'ChnN', and the ID 5 leaves no trace in the
             // descriptor.
             return PsSaveSelectionToNewChannel(
                 false, valuesOf<SaveSelectionToNewChannelOptions>({std::string("Saved"), true, 5}), n);
         },
         kEventMake, kDialogSilent,
         "'Usng' obj \n  'Chnl' property 'fsel'\n'Nw  ' type 'Dcmn'\n'ChnN' TEXT \"Saved\"\n"},
        {"replace by index 0, no document",
         [](NodeInterface* n) {
             // The values are document ID, channel index, operation. Index 0 is sent as it stands
             // here, unlike in PsDeleteChannel or in loading by index, where 0 becomes the current
             // channel.
             return PsSaveSelectionToChannelByIndex(
                 false, valuesOf<SaveSelectionToChannelByIndexOptions>({0, 0, 0}), n);
         },
         kEventSet, kDialogSilent, "'null' obj \n  'Chnl' index 0\n'T   ' obj \n  'Chnl' property 'fsel'\n"},
        {"add into document 5",
         [](NodeInterface* n) {
             // The document goes into the same reference as the channel, after it: channel 4 of
             // document 5. It is not a key of its own, as it is for a new channel.
             return PsSaveSelectionToChannelByIndex(
                 true, valuesOf<SaveSelectionToChannelByIndexOptions>({5, 4, 1}), n);
         },
         kEventAdd, kDialogDisplay,
         "'null' obj \n  'Chnl' property 'fsel'\n'T   ' obj \n  'Chnl' index 4\n  'Dcmn' identifier 5\n"},
        {"subtract by name, document -1",
         [](NodeInterface* n) {
             // The values are document ID, name, operation. A negative ID acts like 0 and adds no
             // 'Dcmn' line.
             return PsSaveSelectionToChannelByName(
                 false, valuesOf<SaveSelectionToChannelByNameOptions>({-1, std::string("A"), 2}), n);
         },
         kEventSubtract, kDialogSilent,
         "'null' obj \n  'Chnl' property 'fsel'\n'From' obj \n  'Chnl' name \"A\"\n"},
        {"intersect with the layer mask",
         [](NodeInterface* n) { return PsSaveSelectionToLayerMask(false, 3, n); }, kEventIntersect,
         kDialogSilent,
         "'null' obj \n  'Chnl' property 'fsel'\n'With' obj \n  'Chnl' enumerated 'Chnl' 'Msk '\n"},
        {"operation 7 replaces", [](NodeInterface* n) { return PsSaveSelectionToLayerMask(true, 7, n); },
         kEventSet, kDialogDisplay,
         "'null' obj \n  'Chnl' enumerated 'Chnl' 'Msk '\n'T   ' obj \n  'Chnl' property 'fsel'\n"},
    };
    expectRecordedPlays(*host, std::begin(cases), std::end(cases));
    expectNoLeaks();
}

// The mirror image of saving. A replace has the selection in 'null' and the channel in 'T   ';
// add, subtract and intersect have the channel in 'null' and the selection in the second key.
// Swapping the two would turn a load into a save. 'Invr' comes last and is written for false too.
TEST_F(HostTest, LoadingCombinesTheChannelIntoTheSelection)
{
    const BuilderCase cases[] = {
        {"replace from a predefined channel",
         [](NodeInterface* n) {
             // The values are predefined number, invert, operation: 1 gives 'Grn ' by the same
             // table as PredefinedChannelToTypeID.
             return PsLoadSelectionFromPredefinedChannel(
                 false, valuesOf<LoadSelectionFromPredefinedChannelOptions>({1, false, 0}), n);
         },
         kEventSet, kDialogSilent,
         "'null' obj \n  'Chnl' property 'fsel'\n'T   ' obj \n  'Chnl' enumerated 'Chnl' 'Grn '\n'Invr' bool false\n"},
        {"add by name, inverted",
         [](NodeInterface* n) {
             // Invert travels as a key of the command, so the channel reference and the event are
             // the same as without it.
             return PsLoadSelectionFromChannelByName(
                 true, valuesOf<LoadSelectionFromChannelByNameOptions>({std::string("A"), true, 1}), n);
         },
         kEventAdd, kDialogDisplay,
         "'null' obj \n  'Chnl' name \"A\"\n'T   ' obj \n  'Chnl' property 'fsel'\n'Invr' bool true\n"},
        {"subtract index 0: the current channel",
         [](NodeInterface* n) {
             // Index 0 becomes the enumerated current channel, so there is no 'index 0' in the
             // text.
             return PsLoadSelectionFromChannelByIndex(
                 false, valuesOf<LoadSelectionFromChannelByIndexOptions>({0, false, 2}), n);
         },
         kEventSubtract, kDialogSilent,
         "'null' obj \n  'Chnl' enumerated 'Ordn' 'Trgt'\n'From' obj \n  'Chnl' property 'fsel'\n"
         "'Invr' bool false\n"},
        {"intersect with the mask of layer 7",
         [](NodeInterface* n) {
             // The values are layer ID, invert, operation. Layer 7 is added to the mask's
             // reference after the channel, just as a document is when saving.
             return PsLoadSelectionFromLayerMask(false, valuesOf<LoadSelectionFromMaskOptions>({7, false, 3}), n);
         },
         kEventIntersect, kDialogSilent,
         "'null' obj \n  'Chnl' enumerated 'Chnl' 'Msk '\n  'Lyr ' identifier 7\n'With' obj \n"
         "  'Chnl' property 'fsel'\n'Invr' bool false\n"},
        // Layer ID 0 is the current layer, as the nodes describe it.
        {"layer ID 0 is the current layer",
         [](NodeInterface* n) {
             // ID 0 drops the 'Lyr ' line from the reference, and operation 9, like 7 above, falls
             // back to replace.
             return PsLoadSelectionFromLayerMask(true, valuesOf<LoadSelectionFromMaskOptions>({0, true, 9}), n);
         },
         kEventSet, kDialogDisplay,
         "'null' obj \n  'Chnl' property 'fsel'\n'T   ' obj \n  'Chnl' enumerated 'Chnl' 'Msk '\n"
         "'Invr' bool true\n"},
    };
    expectRecordedPlays(*host, std::begin(cases), std::end(cases));
    expectNoLeaks();
}

// Enabling and linking are no commands on a channel: they set one boolean of the current layer,
// 'UsrM' or 'Usrs', through an object of class 'Lyr '.
TEST_F(HostTest, LayerMaskCommandsActOnTheCurrentLayer)
{
    // Delete without applying leaves 'Aply' out instead of sending false, so its descriptor equals
    // that of deleting the current channels. Make names the mask itself, 'Msk ', as the place of
    // the new channel.
    const BuilderCase cases[] = {
        {"make from transparency", [](NodeInterface* n) { return PsMakeLayerMask(kEnumMaskFromTransparency, n); },
         kEventMake, kDialogSilent,
         "'Nw  ' type 'Chnl'\n'At  ' obj \n  'Chnl' enumerated 'Chnl' 'Msk '\n'Usng' enum 'UsrM' 'Trns'\n"},
        {"delete without applying", [](NodeInterface* n) { return PsDeleteLayerMask(false, n); }, kEventDelete,
         kDialogSilent, kCurrent},
        {"apply", [](NodeInterface* n) { return PsDeleteLayerMask(true, n); }, kEventDelete, kDialogSilent,
         "'null' obj \n  'Chnl' enumerated 'Ordn' 'Trgt'\n'Aply' bool true\n"},
        {"disable", [](NodeInterface* n) { return PsSetLayerMaskEnabled(false, n); }, kEventSet, kDialogSilent,
         "'null' obj \n  'Lyr ' enumerated 'Ordn' 'Trgt'\n'T   ' Objc 'Lyr '\n  'UsrM' bool false\n"},
        {"link", [](NodeInterface* n) { return PsSetLayerMaskLinked(true, n); }, kEventSet, kDialogSilent,
         "'null' obj \n  'Lyr ' enumerated 'Ordn' 'Trgt'\n'T   ' Objc 'Lyr '\n  'Usrs' bool true\n"},
    };
    expectRecordedPlays(*host, std::begin(cases), std::end(cases));
    expectNoLeaks();
}

// Without a host every builder reports kErrBWer once and throws nothing.
TEST_F(NoHostTest, EveryChannelBuilderReportsBWer)
{
    // The builders listed start their descriptors in different ways, with a reference, a list, an
    // object or a class, so the missing host is met at different points. A failing entry is traced
    // by its position, counted from 0.
    expectEveryBuilderReportsBWer({
        [](NodeInterface* n) {
            return PsSelectChannel(true, {0, 0, "", -1}, false, n);
        },
        [](NodeInterface* n) {
            // Showing builds a list before the event is played, unlike selecting above.
            return PsSetChannelVisibility({0, 0, "", -1}, true, n);
        },
        [](NodeInterface* n) { return PsMakeChannel("", Color(255, 0, 0), 50, n); },
        [](NodeInterface* n) {
            // New document is true here, which takes the make path and not the duplicate path.
            return PsSaveSelectionToNewChannel(
                false, valuesOf<SaveSelectionToNewChannelOptions>({std::string(), true, 0}), n);
        },
        [](NodeInterface* n) {
            return PsLoadSelectionFromLayerMask(false, valuesOf<LoadSelectionFromMaskOptions>({0, false, 0}), n);
        },
        [](NodeInterface* n) { return PsMakeLayerMask(kEnumMaskRevealAll, n); },
    });
}
