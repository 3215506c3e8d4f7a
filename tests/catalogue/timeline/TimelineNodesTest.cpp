// The video timeline node types: their descriptions against the folder's
// fixture, every getter read and every command played through both programs'
// node models against a document with a timeline, the commands that read the
// timeline before they set the playhead, and the editor without a host.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include <rapidjson/document.h>

#include "base/catalogue/NodeRows.h"
#include "catalogue/timeline/TimelineNodeTypes.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/nodes/BaseSequenceNodeDataModel.h"
#include "model/nodes/DescribedNodePrototype.h"
#include "model/parameters/BaseNodeParameter.h"
#include "photoshop/core/SuiteAccess.h"
#include "photoshop/timeline/TimelineQueries.h"
#include "platform/memhost/HostFixture.h"
#include "plugin/model/DescribedNodeModel.h"
#include "tests/catalogue/commandsupport/AsynchronousHost.h"
#include "tests/catalogue/commandsupport/CommandNodeCases.h"
#include "tests/catalogue/commandsupport/LinkedOptionReads.h"
#include "tests/catalogue/support/DescriptionFixture.h"
#include "tests/model/nodes/support/NodeTestSupport.h"

namespace {

// 24 frames per second; the playhead at 1 min 2 s frame 5, the duration 10 s
// frame 12, the work area from 1 s frame 6 to 8 s.
const char kClip[] =
    R"({"documents": [{"name": "Clip", "layers": [{"name": "A"}], "selected": ["A"], "timeline": {
    "frameRate": 24, "duration": {"seconds": 10, "frame": 12}, "time": {"minutes": 1, "seconds": 2, "frame": 5},
    "workIn": {"seconds": 1, "frame": 6}, "workOut": {"seconds": 8}, "enabled": true, "hasMotion": false}}]})";
// A document with no timeline at all, for the reads that must fail and as the starting point of
// the create and delete test.
const char kStill[] = R"({"documents": [{"name": "Still"}]})";

// ASSERT_TRUE needs a void function and returns from this one alone: a fixture that does not load
// marks the test as failed with the loader's message, but the calling test still runs its next
// lines.
void load(MemHost& host, const char* json)
{
    std::string error;
    ASSERT_TRUE(loadHostFixture(host, json, error)) << error;
}

// The four outputs of a time getter, smallest unit first, the order PsGetTimelineCurrentTime uses
// too. So timecode(5, 2, 1, 0) is 1 min 2 s frame 5, the reverse of how a time is read aloud.
std::vector<std::pair<std::string, NodeValue>> timecode(std::int32_t frames, std::int32_t seconds,
                                                        std::int32_t minutes, std::int32_t hours)
{
    return {{"frames", I(frames)}, {"seconds", I(seconds)}, {"minutes", I(minutes)}, {"hours", I(hours)}};
}

// The target part of a "set the playhead" descriptor as descriptorText prints it. The comparisons
// are on exact text, so the spaces and line ends count.
const std::string kTimeProperty = "'null' obj \n  'Prpr' property \"time\"\n  \"timeline\" class\n";

// The whole descriptor text of a playhead move. The caller gives the timecode's own lines, each
// indented by two spaces and ended by a line break, largest unit first: the result is compared as
// one string, so another order would not match.
std::string timeTo(const std::string& parts)
{
    return kTimeProperty + "'T   ' Objc \"timecode\"\n" + parts;
}

// The target of a menu command: the select event names the item by its string ID, so commands of
// this kind differ in nothing but stringId.
std::string menuItem(const char* stringId)
{
    return std::string("'null' obj \n  'Mn  ' enumerated 'MnIt' \"") + stringId + "\"\n";
}

// Runs the node in the editor (reloaded from what it saved, with the ticked
// inputs) or in the plug-in loaded from the same JSON.
std::vector<OSErr> runSaved(const NodeDescription& d,
                            const std::vector<std::pair<std::string, NodeValue>>& inputs,
                            const std::vector<std::string>& ticked, bool plugin);

// Googletest builds a new fixture object for each TEST_F, so each test starts with a host of its
// own and loads its document first. Inside one test the editor and the plug-in share that host,
// which is why the loops below clear the recorded plays between runs.
class TimelineNodes : public ::testing::Test
{
protected:
    AsynchronousHost m_session;
};

} // namespace

TEST(TimelineNodeDescriptions, MatchTheFolderFixture)
{
    expectDescriptionsMatchFixture(timelineNodeTypes(), "timeline");
}

TEST_F(TimelineNodes, GettersReadTheTimeline)
{
    load(m_session.host(), kClip);
    // The two frame numbers are worked out at 24 frames per second: 1 min 2 s is 62 s, so the
    // playhead is at 62 * 24 + 5 = 1493, and the duration is 10 * 24 + 12 = 252 frames. The
    // playhead lies past the end of the clip and is still expected as stored, not clamped. The
    // work area's end has no "frame" in the fixture and reads as frame 0.
    expectQueryNodeCases(timelineNodeTypes(),
                         {
                             {"GetTimelineCurrentTime", {}, timecode(5, 2, 1, 0)},
                             {"GetTimelineDuration", {}, timecode(12, 10, 0, 0)},
                             {"GetTimelineWorkareaStart", {}, timecode(6, 1, 0, 0)},
                             {"GetTimelineWorkareaEnd", {}, timecode(0, 8, 0, 0)},
                             {"GetTimelineCurrentFrame", {}, {{"frame", I(62 * 24 + 5)}}},
                             {"GetTimelineFramesCount", {}, {{"count", I(10 * 24 + 12)}}},
                             {"GetTimelineIsEnabled", {}, {{"enabled", B(true)}}},
                             {"GetTimelineHasMotion", {}, {{"has_motion", B(false)}}},
                             {"GetTimelineFrameRate", {}, {{"result", D(24.0)}}},
                         });
}

// A timeline that is off answers its "no" as a value.
TEST_F(TimelineNodes, ADisabledTimelineAnswersNo)
{
    // The two flags are the opposite of those in kClip, where the timeline is enabled without
    // motion. Between the two tests each getter has to give both answers, so one that returned a
    // constant or read the other's flag would fail. Motion is still reported as true while the
    // timeline is off.
    load(m_session.host(), R"({"documents": [{"name": "Clip", "timeline": {"frameRate": 24,
        "duration": {"seconds": 1}, "enabled": false, "hasMotion": true}}]})");
    expectQueryNodeCases(timelineNodeTypes(), {
                                                  {"GetTimelineIsEnabled", {}, {{"enabled", B(false)}}},
                                                  {"GetTimelineHasMotion", {}, {{"has_motion", B(true)}}},
                                              });
}

// The timeline's value getters of a document without a timeline, and every
// getter with no document, refuse their value in both programs, the node
// holding its zero; the two yes/no getters answer a document without a
// timeline with "no", as a value.
TEST(TimelineGetters, WithoutATimelineTheValueGettersAreRefusedAndTheYesNoGettersSayNo)
{
    // Both fixtures leave every output at zero or false. What tells them apart is whether the
    // yes/no getters count as answered or as refused.
    const struct
    {
        const char* fixture;
        // Chooses what is expected of the two yes/no getters: with a document open "no" is a real
        // answer, without one the read is refused.
        bool documentOpen;
    } cases[] = {{kStill, true}, {R"({"documents": []})", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        // This is a plain TEST without the shared fixture, so each case makes a host of its own
        // and nothing of the first document is left for the second.
        AsynchronousHost session;
        load(session.host(), c.fixture);
        // The expected value is false in both branches. Just the kind of case differs, so a getter
        // that answered "no" without a document would fail although its output looks the same.
        const auto yesNo = [&](const char* identifier, const char* key) {
            return c.documentOpen ? QueryNodeCase{identifier, {}, {{key, B(false)}}}
                                  : refusedQueryCase(identifier, {}, {{key, B(false)}});
        };
        // The refused cases still list outputs, since a refused getter has to hold zeros and not a
        // leftover or half-read time.
        expectQueryNodeCases(timelineNodeTypes(),
                             {
                                 refusedQueryCase("GetTimelineCurrentTime", {}, timecode(0, 0, 0, 0)),
                                 refusedQueryCase("GetTimelineDuration", {}, timecode(0, 0, 0, 0)),
                                 refusedQueryCase("GetTimelineWorkareaStart", {}, timecode(0, 0, 0, 0)),
                                 refusedQueryCase("GetTimelineWorkareaEnd", {}, timecode(0, 0, 0, 0)),
                                 refusedQueryCase("GetTimelineCurrentFrame", {}, {{"frame", I(0)}}),
                                 refusedQueryCase("GetTimelineFramesCount", {}, {{"count", I(0)}}),
                                 yesNo("GetTimelineIsEnabled", "enabled"),
                                 yesNo("GetTimelineHasMotion", "has_motion"),
                                 refusedQueryCase("GetTimelineFrameRate", {}, {{"result", D(0.0)}}),
                             });
    }
}

// Create Video Timeline and Delete Timeline played by their own nodes: the
// timeline is enabled while it is there and answers "no" once it is gone.
TEST_F(TimelineNodes, IsEnabledSaysNoBeforeTheTimelineIsMadeAndAfterItIsDeleted)
{
    load(m_session.host(), kStill);
    const auto described = timelineNodeTypes();
    // Reads the state through the getter node and not from the host, so this test covers the
    // getter together with the two commands.
    const auto enabled = [&](bool expected) {
        expectQueryNodeCases(described, {{"GetTimelineIsEnabled", {}, {{"enabled", B(expected)}}}});
    };
    // The whole vector of reports is compared, so a command that reported twice, or not at all,
    // fails just as one that reported an error does.
    const auto play = [&](const char* identifier) {
        EXPECT_EQ(runCommandWithInputs(describedType(described, identifier), {}, {}, true),
                  std::vector<OSErr>{noErr})
            << identifier;
    };
    // The order is the test: the first "no" shows that the later "yes" comes from the create
    // command, and the last "no" that the delete command changed the document and did not merely
    // play its event.
    enabled(false);
    play("CreateVideoTimeline");
    enabled(true);
    play("DeleteTimeline");
    enabled(false);
}

// The cases run against a document that has a timeline. The number after the inputs is the node's
// dialog value: 0 goes with a silent play and 1 with one that displays the dialog.
TEST(TimelineCommands, EachPlaysItsEventInBothPrograms)
{
    // The Go To Time cases fix which units are sent: from the largest one that is not zero down to
    // the frame, zeros in between included. One hour gives hours 1, minutes 0, seconds 0, frame 0;
    // 3 s frame 4 starts at the seconds; all zeros leave just frame 0. For the keyframe commands a
    // fresh node means the position track, while track_type 2 is opacity and 8 is text warp.
    std::vector<CommandNodeCase> cases = {
        {"CreateVideoTimeline", {}, 0, "makeTimeline", kDialogSilent, ""},
        {"TimelineGoToTime", {}, 0, kEventSet, kDialogSilent, timeTo("  \"frame\" long 0\n")},
        {"TimelineGoToTime",
         {{"hours", I(1)}},
         1,
         kEventSet,
         kDialogDisplay,
         timeTo("  \"hours\" long 1\n  \"minutes\" long 0\n  \"seconds\" long 0\n  \"frame\" long 0\n")},
        {"TimelineGoToTime",
         {{"seconds", I(3)}, {"frames", I(4)}},
         0,
         kEventSet,
         kDialogSilent,
         timeTo("  \"seconds\" long 3\n  \"frame\" long 4\n")},
        // No carrying: 75 seconds go as they are.
        {"TimelineGoToTime",
         {{"seconds", I(75)}, {"minutes", I(2)}},
         0,
         kEventSet,
         kDialogSilent,
         timeTo("  \"minutes\" long 2\n  \"seconds\" long 75\n  \"frame\" long 0\n")},
        {"TimelineFirstFrame", {}, 0, kEventSet, kDialogSilent, timeTo("  \"frame\" long 0\n")},
        {"TimelineNextFrame", {}, 0, "nextFrame", kDialogSilent, "\"toNextWholeSecond\" bool false\n"},
        {"TimelinePreviousFrame",
         {},
         0,
         "previousFrame",
         kDialogSilent,
         "\"toNextWholeSecond\" bool false\n"},
        {"NextKeyframe",
         {},
         0,
         "nextKeyframe",
         kDialogSilent,
         "\"trackID\" Objc \"animationTrack\"\n  \"trackID\" enum \"stdTrackID\" \"sheetPositionTrack\"\n"},
        {"NextKeyframe",
         {{"track_type", I(8)}},
         0,
         "nextKeyframe",
         kDialogSilent,
         "\"trackID\" Objc \"animationTrack\"\n  \"trackID\" enum \"stdTrackID\" \"textWarpTrack\"\n"},
        {"PrevKeyframe",
         {{"track_type", I(2)}},
         0,
         "previousKeyframe",
         kDialogSilent,
         "\"trackID\" Objc \"animationTrack\"\n  \"trackID\" enum \"stdTrackID\" \"opacityTrack\"\n"},
        {"SplitAtPlayhead", {}, 0, "splitVideoLayer", kDialogSilent, ""},
        {"ConvertToFrameAnimation", {}, 0, "convertTimeline", kDialogSilent, ""},
    };
    // Node identifier and menu string ID are both spelled out because one does not follow from the
    // other: a node that speaks of clips selects an item that speaks of layers, as
    // MakeFramesFromClips does with timelineMakeFramesFromLayers.
    const std::pair<const char*, const char*> menuCommands[] = {
        {"MoveStartToPlayhead", "timelineMoveLayerInPoint"},
        {"MoveEndToPlayhead", "timelineMoveLayerEndPoint"},
        {"TrimStartToPlayhead", "timelineTrimLayerStart"},
        {"TrimEndToPlayhead", "timelineTrimLayerEnd"},
        {"MakeFramesFromClips", "timelineMakeFramesFromLayers"},
        {"FlattenFramesIntoClips", "timelineFlattenFramesIntoLayers"},
        {"SetWorkAreaStartAtPlayhead", "timelineSetStartOfWorkArea"},
        {"SetWorkAreaEndAtPlayhead", "timelineSetEndOfWorkArea"},
        {"ExtractWorkArea", "timelineExtractWorkArea"},
        {"LiftWorkArea", "timelineLiftWorkArea"},
    };
    // A menu command takes no inputs here, so its case is the select event, silent, with the item
    // as the target. Joining them to the cases above lets one call check them all.
    for (const auto& [identifier, stringId] : menuCommands)
        cases.push_back({identifier, {}, 0, kEventSelect, kDialogSilent, menuItem(stringId)});
    // The document is given as a function that loads it into the host it is handed, so these cases
    // need no session of their own in this test.
    expectCommandNodeCases(timelineNodeTypes(), cases, [](MemHost& host) { load(host, kClip); });
}

// Last Frame and the two work-area nodes read first, then set the playhead
// to what they read, without dialog; the host's playhead follows.
TEST_F(TimelineNodes, ReadThenSetNodesMoveThePlayheadToWhatTheyRead)
{
    load(m_session.host(), kClip);
    ensureApplication();
    ensureParameterTypes();
    // One node that takes its time from the timeline: the descriptor it has to play and the
    // playhead expected afterwards.
    struct Case
    {
        const char* identifier;
        // The timecode's lines as timeTo wants them, indented and ended by line breaks.
        const char* parts;
        // The playhead read back after the run. Minutes and hours have no field because they are 0
        // in all three cases.
        std::int32_t frame, seconds;
    };
    // The values come from kClip: the duration, 10 s frame 12, and the work area from 1 s frame 6
    // to 8 s. The last frame is set to the duration just as it was read, with nothing taken off.
    // The minutes and hours, both zero, are left out, but the frame is sent even when it is 0, as
    // at the work area's end.
    const Case cases[] = {
        {"TimelineLastFrame", "  \"seconds\" long 10\n  \"frame\" long 12\n", 12, 10},
        {"GoToStartOfWorkArea", "  \"seconds\" long 1\n  \"frame\" long 6\n", 6, 1},
        {"GoToEndOfWorkArea", "  \"seconds\" long 8\n  \"frame\" long 0\n", 0, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.identifier);
        const NodeDescription d = takeDescribed(timelineNodeTypes(), c.identifier);
        // Both programs are built from the same description and held to the same expectations, one
        // after the other on one host.
        for (const bool plugin : {false, true}) {
            SCOPED_TRACE(plugin ? "plug-in" : "editor");
            // The host keeps recording across runs. Without this the second run would find four
            // plays instead of two, and plays[0] would belong to the run before.
            m_session.host().clearPlays();
            const std::vector<OSErr> reports =
                plugin ? runPluginCommand(d) : runEditorCommand(*prototypeFromDescription(d)->clone(false));
            EXPECT_EQ(reports, std::vector<OSErr>{noErr});
            // A copy of the list, taken before the read further down, so whatever that read makes
            // the host record cannot shift the plays checked here.
            const auto plays = m_session.host().plays();
            // An assertion and not an expectation, because the lines below index both entries.
            ASSERT_EQ(plays.size(), 2u);
            // The order matters: the get has to come first, since the time that the set carries is
            // its answer.
            EXPECT_EQ(plays[0].event, kEventGet);
            EXPECT_EQ(plays[1].event, kEventSet);
            EXPECT_EQ(plays[1].options, kDialogSilent);
            EXPECT_EQ(descriptorText(plays[1].descriptor, &m_session.host()), timeTo(c.parts));
            // The -1 start values cannot be mistaken for a result. Minutes and hours are expected
            // to be 0, so variables that started at 0 would pass even if the read left them
            // untouched.
            std::int32_t frame = -1, seconds = -1, minutes = -1, hours = -1;
            // Reads the playhead back from the host, which shows that the set event took effect
            // and was not just recorded.
            ASSERT_EQ(PsGetTimelineCurrentTime(frame, seconds, minutes, hours), noErr);
            EXPECT_EQ(frame, c.frame);
            EXPECT_EQ(seconds, c.seconds);
            // The fixture's playhead stood at 1 min 2 s, so a zero here also shows that the set
            // replaces the whole time: a unit missing from the descriptor does not keep its old
            // value.
            EXPECT_EQ(minutes, 0);
            EXPECT_EQ(hours, 0);
        }
    }
}

// A failed read plays nothing and reports 'BWer' (no answer is no time).
TEST_F(TimelineNodes, ReadThenSetNodesWithoutATimelineReportBWerAndPlayNothing)
{
    load(m_session.host(), kStill);
    ensureApplication();
    ensureParameterTypes();
    for (const char* identifier : {"TimelineLastFrame", "GoToStartOfWorkArea", "GoToEndOfWorkArea"}) {
        SCOPED_TRACE(identifier);
        const NodeDescription d = takeDescribed(timelineNodeTypes(), identifier);
        for (const bool plugin : {false, true}) {
            // Each run must be counted alone: the exact count of one play below would fail on a
            // get left over from the previous run.
            m_session.host().clearPlays();
            const std::vector<OSErr> reports =
                plugin ? runPluginCommand(d) : runEditorCommand(*prototypeFromDescription(d)->clone(false));
            EXPECT_EQ(reports, std::vector<OSErr>{kErrBWer});
            const auto plays = m_session.host().plays();
            // One play, the get, is what proves that no set followed. A node that went on with
            // zeros after the failed read would move the playhead to the start and show up here as
            // a second play.
            ASSERT_EQ(plays.size(), 1u);
            EXPECT_EQ(plays[0].event, kEventGet);
        }
    }
}

// Without a host every command reports once, with an error, and every
// getter gives its zero; nothing escapes into the caller.
TEST(TimelineNodesInTheEditor, WithoutAHostCommandsFailOnceAndGettersGiveTheirZero)
{
    // With nothing ticked Timeline Make Motion asks nothing and plays nothing.
    expectNodesWithoutAHost(timelineNodeTypes(), true, {"TimelineMakeMotion"});
}

// A case may end with a list of ticked inputs. An optional input that is set but not ticked must
// leave no trace: frame_rate 12 in the second Interpret Footage case and pan_angle 90 in the last
// Make Motion case are missing from the expected text. The fill-canvas flag is sent although it is
// not in the ticked list.
TEST(TimelineCommands, VideoLayerPanelAndMediaCommandsPlayTheirEvents)
{
    // The same .txt path serves both export nodes, so the HTML case shows that the extension has
    // no say in the format.
    static const std::string exported = ::testing::TempDir() + "notes.txt";
    // The line that both export descriptors begin with; the format line is added in each case.
    const std::string file = "'File' alis \"" + exported + "\"\n";
    // What a fresh Interpret Footage node sends. The field, the de-interlace method, the frame
    // rate and the profile are absent, not sent as defaults, so the second case can reuse this
    // text to show that its two inputs were ignored.
    const char interpretDefaults[] = "'Vrsn' long 1\n\"interpretAlpha\" enum \"alphaInterpretation\" 'Ignr'\n"
                                     "\"colorConvertAlterations\" bool false\n\"muteVideo\" bool false\n";
    // A transition's duration is written with all four units, zeros included, unlike the time of
    // Go To Time, which starts at its first unit that is not zero. It does not carry either: 90
    // seconds stay "seconds" 90 and do not become 1 min 30 s. The matte colour of Interpret
    // Footage appears with alpha_channel 2 and is absent from the default text, and transition 4
    // brings a colour of its own inside its object.
    std::vector<CommandNodeCase> cases = {
        {"NewVideoLayerFromFile",
         {{"video_file", S("/media/take.mov")}},
         1,
         "addVideoLayer",
         kDialogDisplay,
         "'null' alis \"/media/take.mov\"\n"},
        {"ReplaceFootage",
         {{"video_file", S("/media/b.mov")}},
         0,
         "replaceFootage",
         kDialogSilent,
         "'null' alis \"/media/b.mov\"\n"},
        {"InterpretFootage", {}, 0, "interpretFootage", kDialogSilent, interpretDefaults},
        // Unticked, the frame rate and profile go nowhere; de-interlace off ignores field and method.
        {"InterpretFootage",
         {{"frame_rate", D(12.0)}, {"deint_use", I(1)}},
         0,
         "interpretFootage",
         kDialogSilent,
         interpretDefaults},
        {"InterpretFootage",
         {{"alpha_channel", I(2)}, {"deinterlace", B(true)}, {"frame_rate", D(30.0)}, {"mute", B(true)}},
         1,
         "interpretFootage",
         kDialogDisplay,
         "'Vrsn' long 1\n\"interpretAlpha\" enum \"alphaInterpretation\" \"premultipliedColor\"\n"
         "\"premultipliedColor\" Objc 'RGBC'\n  'Rd  ' doub 0\n  'Grn ' doub 0\n  'Bl  ' doub 0\n"
         "\"useField\" enum \"videoField\" 'Upr '\n\"deinterlaceMethod\" enum \"deinterlaceMethod\" 'Intr'\n"
         "\"frameRate\" doub 30\n\"profile\" TEXT \"\"\n\"colorConvertAlterations\" bool "
         "false\n\"muteVideo\" bool true\n",
         {"frame_rate", "profile"}},
        {"ShowHideAlteredVideo", {}, 0, "hideAlteredVideo", kDialogSilent, ""},
        {"ShowHideAlteredVideo", {{"show_hide", B(true)}}, 0, "showAlteredVideo", kDialogSilent, ""},
        {"EditTimelineComment",
         {{"comment", S("Cut here")}},
         1,
         "editComment",
         kDialogDisplay,
         "\"text\" TEXT \"Cut here\"\n"},
        // The format follows the node type, not the extension.
        {"ExportCommentsAsHtml",
         {{"file_name", S(exported)}},
         0,
         "exportTimelineComments",
         kDialogSilent,
         file + "'Fmt ' enum \"timelineCommentsFormat\" \"html\"\n"},
        {"ExportCommentsAsText",
         {{"file_name", S(exported)}},
         1,
         "exportTimelineComments",
         kDialogDisplay,
         file + "'Fmt ' enum \"timelineCommentsFormat\" \"text\"\n"},
        {"SetTimelineFrameRate",
         {},
         0,
         kEventSet,
         kDialogSilent,
         "'null' obj \n  'Prpr' property \"documentTimelineSettings\"\n  \"timeline\" class\n"
         "\"frameRate\" doub 30\n"},
        {"SetTimelineFrameRate",
         {{"frame_rate", D(0.5)}},
         1,
         kEventSet,
         kDialogDisplay,
         "'null' obj \n  'Prpr' property \"documentTimelineSettings\"\n  \"timeline\" class\n"
         "\"frameRate\" doub 0.5\n"},
        {"EnableKeyframeAnimation",
         {},
         0,
         "enable",
         kDialogSilent,
         "'null' obj \n  \"animationTrack\" enumerated \"stdTrackID\" \"sheetPositionTrack\"\n"},
        {"EnableKeyframeAnimation",
         {{"enable", B(false)}, {"track_type", I(2)}},
         0,
         "disable",
         kDialogSilent,
         "'null' obj \n  \"animationTrack\" enumerated \"stdTrackID\" \"opacityTrack\"\n"},
        {"TimelineAddMedia",
         {{"video_file", S("/media/c.mov")}},
         0,
         "addClipsToTimeline",
         kDialogSilent,
         "'flst' VlLs\n  [0] alis \"/media/c.mov\"\n"},
        {"AddAudio",
         {{"audio_file", S("/media/a.mp3")}},
         1,
         "addAudioClipsToTimeline",
         kDialogDisplay,
         "'flst' VlLs\n  [0] alis \"/media/a.mp3\"\n"},
        {"NewVideoGroup",
         {},
         0,
         kEventMake,
         kDialogSilent,
         "'null' obj \n  \"sceneSection\" class\n'Usng' Objc \"sceneSection\"\n  'Opct' UntF '#Prc' 100\n"
         "  'Clr ' enum 'Clr ' 'None'\n  'Md  ' enum 'BlnM' \"passThrough\"\n  'Nm  ' TEXT \"\"\n"},
        {"NewVideoGroupFromClips",
         {{"name", S("G")}, {"mode", I(27)}, {"color", I(7)}},
         1,
         kEventMake,
         kDialogDisplay,
         "'null' obj \n  \"sceneSection\" class\n'From' obj \n  'Lyr ' enumerated 'Ordn' 'Trgt'\n"
         "'Usng' Objc \"sceneSection\"\n  'Opct' UntF '#Prc' 100\n  'Clr ' enum 'Clr ' 'Gry '\n"
         "  'Md  ' enum 'BlnM' 'Lmns'\n  'Nm  ' TEXT \"G\"\n"},
        {"AddTransition",
         {},
         0,
         "addTimelineTransition",
         kDialogSilent,
         "'Usng' Objc \"opacityDissolveTransition\"\n\"duration\" Objc \"timecode\"\n  \"hours\" long 0\n"
         "  \"minutes\" long 0\n  \"seconds\" long 1\n  \"frame\" long 0\n"
         "\"placement\" enum \"transitionPlacement\" 'Strt'\n"},
        {"AddTransition",
         {{"transition", I(1)}, {"place", I(1)}, {"dur_seconds", I(90)}},
         0,
         "addTimelineTransition",
         kDialogSilent,
         "'Usng' Objc \"crossDissolveTransition\"\n\"duration\" Objc \"timecode\"\n  \"hours\" long 0\n"
         "  \"minutes\" long 0\n  \"seconds\" long 90\n  \"frame\" long 0\n"
         "\"placement\" enum \"transitionPlacement\" \"join\"\n"},
        {"AddTransition",
         {{"transition", I(4)}},
         0,
         "addTimelineTransition",
         kDialogSilent,
         "'Usng' Objc \"colorDissolveTransition\"\n  'Clr ' Objc 'RGBC'\n    'Rd  ' long 160\n    'Grn ' "
         "long 160\n"
         "    'Bl  ' long 164\n\"duration\" Objc \"timecode\"\n  \"hours\" long 0\n  \"minutes\" long 0\n"
         "  \"seconds\" long 1\n  \"frame\" long 0\n\"placement\" enum \"transitionPlacement\" 'Strt'\n"},
        {"TimelineMakeMotion",
         {{"zoom_dir", I(1)}},
         0,
         "setClipMotionProperties",
         kDialogSilent,
         "\"zoomDirection\" enum \"inOut\" \"out\"\n\"fillCanvas\" bool true\n",
         {"zoom_dir"}},
        {"TimelineMakeMotion",
         {{"zoom_from", I(4)}, {"pan_angle", D(90.0)}},
         0,
         "setClipMotionProperties",
         kDialogSilent,
         "\"zoomOrigin\" enum \"quadAnchor\" 'Cntr'\n\"fillCanvas\" bool true\n",
         {"zoom_from"}},
    };
    // Commands that are an event and nothing else: no inputs and an empty descriptor, so the
    // event's string ID is all that tells them apart.
    const std::pair<const char*, const char*> events[] = {
        {"NewBlankVideoLayer", "addBlankVideoLayer"},
        {"VideoLayerInsertBlankFrame", "insertBlankFrame"},
        {"VideoLayerDuplicateFrame", "duplicateFrame"},
        {"VideoLayerDeleteFrame", "deleteFrame"},
        {"RestoreFrame", "restoreFrame"},
        {"RestoreAllFrames", "restoreAllFrames"},
        {"ReloadFrame", "reloadFrame"},
        {"DuplicateAudioClip", "duplicateAudioClips"},
        {"DeleteAudioClip", "deleteAudioClips"},
    };
    for (const auto& [identifier, stringId] : events)
        cases.push_back({identifier, {}, 0, stringId, kDialogSilent, ""});
    // Deleting the timeline goes through a menu item, although making it has an event of its own.
    // As in the other menu table the names do not map by rule: KeyframesDeselectAll, for one,
    // selects timelineSelectNoKeyframes.
    const std::pair<const char*, const char*> menuCommands[] = {
        {"DeleteTimeline", "timelineDeleteTimeline"},
        {"KeyframesDelete", "timelineDeleteKeyframes"},
        {"KeyframesCopy", "timelineCopyKeyframes"},
        {"KeyframesPaste", "timelinePasteKeyframes"},
        {"KeyframesSelectAll", "timelineSelectAllKeyframes"},
        {"KeyframesDeselectAll", "timelineSelectNoKeyframes"},
        {"KeyframesSetLinearInterpolation", "timelineKeyframeInterpolationLinear"},
        {"KeyframesSetHoldInterpolation", "timelineKeyframeInterpolationHold"},
        {"TimelineShowAllClips", "timelineShowAllLayers"},
        {"TimelineShowFavoriteClipsOnly", "timelineShowFavoriteLayers"},
        {"TimelineSetFavoriteClips", "timelineShowSetFavoriteLayers"},
        {"EnableTimelineShortcutKeys", "timelineEnableShortcutKeys"},
        {"EnableOnionSkins", "timelineEnableOnionSkins"},
        {"Enable3DTracks", "timelineEnable3DTracksKeys"},
    };
    for (const auto& [identifier, stringId] : menuCommands)
        cases.push_back({identifier, {}, 0, kEventSelect, kDialogSilent, menuItem(stringId)});
    expectCommandNodeCases(timelineNodeTypes(), cases, [](MemHost& host) { load(host, kClip); });
}

// Set Audio Clip Properties reads the frame rate first, always; its fades go
// at that rate. Without a timeline the failed read is the node's result and
// nothing is set.
TEST_F(TimelineNodes, AudioClipPropertiesReadTheFrameRateFirst)
{
    load(m_session.host(), kClip);
    ensureApplication();
    ensureParameterTypes();
    const NodeDescription d = takeDescribed(timelineNodeTypes(), "SetAudioClipProperties");
    for (const bool plugin : {false, true}) {
        SCOPED_TRACE(plugin ? "plug-in" : "editor");
        m_session.host().clearPlays();
        // The fade is cut down to whole frames, not rounded: 0.99 s at 24 frames per second is
        // 23.76, which gives 0 s frame 23. The volume is set but not ticked, so it must not appear
        // in the descriptor below.
        EXPECT_EQ(runSaved(d, {{"fade_in", D(0.99)}, {"volume", D(150.0)}}, {"fade_in"}, plugin),
                  std::vector<OSErr>{noErr});
        const auto plays = m_session.host().plays();
        ASSERT_EQ(plays.size(), 2u);
        EXPECT_EQ(plays[0].event, kEventGet);
        // The frame rate inside the timecode is the one just read from the document, which is why
        // the get has to come before the set.
        EXPECT_EQ(descriptorText(plays[1].descriptor, &m_session.host()),
                  "\"fadeIn\" Objc \"timecode\"\n  \"seconds\" long 0\n  \"frame\" long 23\n  \"frameRate\" "
                  "doub 24\n");
        // Nothing ticked: the read, then 0 and nothing more.
        m_session.host().clearPlays();
        EXPECT_EQ(runSaved(d, {}, {}, plugin), std::vector<OSErr>{noErr});
        // The single play is the frame rate read, which happens even though there is no fade to
        // convert. No set follows, because an empty descriptor would change nothing.
        EXPECT_EQ(m_session.host().plays().size(), 1u);
    }
}

TEST_F(TimelineNodes, AudioClipPropertiesWithoutATimelineReportTheFailedRead)
{
    load(m_session.host(), kStill);
    ensureApplication();
    ensureParameterTypes();
    const NodeDescription d = takeDescribed(timelineNodeTypes(), "SetAudioClipProperties");
    for (const bool plugin : {false, true}) {
        m_session.host().clearPlays();
        // The fade is ticked so that there is something to set. The node still has to stop at the
        // failed read and report that read's error instead of converting the fade at some assumed
        // rate.
        EXPECT_EQ(runSaved(d, {{"fade_out", D(2.0)}}, {"fade_out"}, plugin), std::vector<OSErr>{kErrBWer});
        ASSERT_EQ(m_session.host().plays().size(), 1u);
        EXPECT_EQ(m_session.host().plays()[0].event, kEventGet);
    }
}

// Which option inputs Interpret Footage and the two partial clip setters
// read, in both programs, with every option input linked to a source of its
// own that counts its reads: Interpret Footage reads its frame rate and
// profile only while ticked and every other option always; Set Audio Clip
// Properties reads only its ticked options; Timeline Make Motion its ticked
// motion and always Resize to Fill Canvas. A source of another type fails
// the read: the method then counts as duplication and the zoom origin as
// the top left, whatever their inputs' defaults.
TEST_F(TimelineNodes, OptionSettersReadTheirTickedOptionsInBothPrograms)
{
    // One setter with its options linked. The lists of linked, ticked and read keys are kept apart
    // because they differ: an input may be linked but not read, or read without being ticked.
    struct Case
    {
        const char* identifier;
        // The option inputs by key, each linked to a source of the value.
        std::vector<std::pair<std::string, NodeValue>> linked;
        // The keys whose use-value box is on. An option that is read in any case does not have to
        // be listed.
        std::vector<std::string> ticked;
        // The keys whose sources are read (once); the others are not read.
        std::vector<std::string> read;
        // The event's string ID; the host turns it into the number that is compared with the
        // recorded play.
        const char* event;
        std::string descriptor;
    };
    // The value of deint_method is a text where the node wants a list index, which is the source
    // of another type described above. The other values differ from what a fresh node sends, as
    // far as the descriptor shows them, so a default that slipped in instead of a linked value
    // would be seen.
    const std::vector<std::pair<std::string, NodeValue>> interpretLinks = {
        {"alpha_channel", I(2)},        {"alpha_matte_color", NodeValue(Color(10, 20, 30))},
        {"deinterlace", B(true)},       {"deint_use", I(1)},
        {"deint_method", S("failed")},  {"frame_rate", D(25.0)},
        {"profile", S("Rec. 709")},     {"convert_content", B(true)},
        {"mute", B(false)}};
    // The seven inputs read whatever is ticked; the two left out of the nine links are the frame
    // rate and the profile.
    const std::vector<std::string> interpretAlways = {"alpha_channel", "alpha_matte_color", "deinterlace",
                                                      "deint_use",     "deint_method",      "convert_content",
                                                      "mute"};
    // Built from the list above, so an input added there is expected in the ticked case as well.
    std::vector<std::string> interpretEvery = interpretAlways;
    interpretEvery.insert(interpretEvery.end(), {"frame_rate", "profile"});
    // The descriptor is split where the optional entries go: the frame rate and the profile come
    // between the de-interlace method and the conversion flag, and the text comparison is
    // sensitive to that place. deint_use 1 shows as the lower field, and the colour 10, 20, 30
    // arrives as three doubles.
    const std::string interpretHead =
        "'Vrsn' long 1\n\"interpretAlpha\" enum \"alphaInterpretation\" \"premultipliedColor\"\n"
        "\"premultipliedColor\" Objc 'RGBC'\n  'Rd  ' doub 10\n  'Grn ' doub 20\n  'Bl  ' doub 30\n"
        "\"useField\" enum \"videoField\" 'Lwr '\n\"deinterlaceMethod\" enum \"deinterlaceMethod\" "
        "\"duplication\"\n";
    const std::string interpretTail = "\"colorConvertAlterations\" bool true\n\"muteVideo\" bool false\n";
    // The first two cases have the same links and differ in their ticks alone, so the frame rate
    // and profile lines are there because of the ticks. For the audio clip the two fades are
    // linked but neither read nor sent. Make Motion gets fill_canvas as false without a tick; the
    // text shows that linked false and not the true of a fresh node.
    const Case cases[] = {
        {"InterpretFootage",
         interpretLinks,
         {},
         interpretAlways,
         "interpretFootage",
         interpretHead + interpretTail},
        {"InterpretFootage",
         interpretLinks,
         {"frame_rate", "profile"},
         interpretEvery,
         "interpretFootage",
         interpretHead + "\"frameRate\" doub 25\n\"profile\" TEXT \"Rec. 709\"\n" + interpretTail},
        {"SetAudioClipProperties",
         {{"volume", D(150.0)}, {"fade_in", D(1.5)}, {"fade_out", D(2.0)}, {"mute_audio", B(true)}},
         {"volume", "mute_audio"},
         {"volume", "mute_audio"},
         "setAudioClipProperties",
         "\"muted\" bool true\n\"volume\" UntF '#Prc' 150\n"},
        {"TimelineMakeMotion",
         {{"pan_angle", D(30.0)},
          {"zoom_dir", I(1)},
          {"zoom_from", S("failed")},
          {"rotate", I(1)},
          {"fill_canvas", B(false)}},
         {"zoom_from", "rotate"},
         {"zoom_from", "rotate", "fill_canvas"},
         "setClipMotionProperties",
         "\"zoomOrigin\" enum \"quadAnchor\" \"topLeft\"\n\"rotationDirection\" enum \"clockDir\" "
         "\"counterclockwise\"\n\"fillCanvas\" bool false\n"},
    };
    load(m_session.host(), kClip);
    const std::vector<NodeDescription> types = timelineNodeTypes();
    for (const Case& c : cases) {
        for (const NodeSide side : {NodeSide::Editor, NodeSide::Plugin}) {
            SCOPED_TRACE(std::string(c.identifier) +
                         (side == NodeSide::Editor ? " in the editor" : " in the plug-in"));
            // A new node for each program, told which side it stands for before it is linked and
            // run, so no link or read count is carried over from the other side.
            NeutralNodeDouble setter(describedType(types, c.identifier));
            setter.setSide(side);
            // Clears what the previous run recorded, so that the last play checked below can come
            // from this run alone.
            m_session.host().clearPlays();
            // Links the sources, ticks the boxes and runs the node; the list of expected reads
            // goes along so that the sources' counts can be checked against it.
            executeWithLinkedOptions(setter, c.linked, c.ticked, c.read);
            // Set Audio Clip Properties reads the timeline's frame rate first.
            const auto plays = m_session.host().plays();
            // Calling back() on an empty list is undefined, so a node that played nothing has to
            // end the test here.
            ASSERT_FALSE(plays.empty());
            // Looks at the last play and not at a fixed position, because the number of plays
            // differs between these nodes.
            EXPECT_EQ(plays.back().event, m_session.host().stringId(c.event));
            EXPECT_EQ(plays.back().options, kDialogSilent);
            EXPECT_EQ(descriptorText(plays.back().descriptor, &m_session.host()), c.descriptor);
        }
    }
}

// Add Video Layer makes a video layer (layerKind 6) above the current one.
TEST_F(TimelineNodes, NewVideoLayerFromFileMakesAVideoLayer)
{
    load(m_session.host(), kClip);
    ensureApplication();
    ensureParameterTypes();
    const NodeDescription d = takeDescribed(timelineNodeTypes(), "NewVideoLayerFromFile");
    // The last argument picks the plug-in. The layer's name expected below is the file's name
    // without folder and extension: /media/Beach.mp4 gives "Beach".
    EXPECT_EQ(runSaved(d, {{"video_file", S("/media/Beach.mp4")}}, {}, true), std::vector<OSErr>{noErr});
    // The pointers taken below point into the host's own document, so the lock is held until the
    // test ends and is taken after the node has run.
    auto guard = m_session.host().lock();
    const HostDocument* doc = m_session.host().documents().active();
    // kClip starts with one layer, so two means that exactly one was added; the new layer stands
    // last in the list.
    ASSERT_EQ(doc->layers.size(), 2u);
    EXPECT_EQ(doc->layers.back().name, u"Beach");
    const HostValue* kind = doc->layers.back().extra.find(m_session.host().stringId("layerKind"));
    // A layer without the key gives a null pointer, so this has to stop the test before the value
    // is read.
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->integer, 6);
}

// Run with the skip request, Replace Footage and the comment exports report
// 0 and play nothing; New Video Layer From File does not skip (without a file
// it reports the path it refuses).
TEST_F(TimelineNodes, TheSkipRequestSkipsFootageAndCommentExports)
{
    load(m_session.host(), kClip);
    ensureApplication();
    ensureParameterTypes();
    for (const char* identifier : {"ReplaceFootage", "ExportCommentsAsHtml", "ExportCommentsAsText"}) {
        SCOPED_TRACE(identifier);
        const NodeDescription d = takeDescribed(timelineNodeTypes(), identifier);
        EXPECT_FALSE(d.flag);
        // The second argument is the skip request. None of these nodes was given a file, so a run
        // that did not skip would have to deal with an empty path.
        EXPECT_EQ(runPluginCommand(d, true), std::vector<OSErr>{noErr});
        EXPECT_EQ(runEditorCommand(*prototypeFromDescription(d)->clone(false), true),
                  std::vector<OSErr>{noErr});
        // Checked after both programs have run, and without clearing in between: the list must
        // still be empty after every run of the loop.
        EXPECT_TRUE(m_session.host().plays().empty());
    }
    const std::vector<OSErr> reports =
        runPluginCommand(takeDescribed(timelineNodeTypes(), "NewVideoLayerFromFile"), true);
    // The size is asserted before the first report is read. Which error comes back is left open;
    // what counts is that the skip request did not turn the refused path into a success.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0], noErr);
}

namespace {

// The settings are made on an editor node, saved to JSON, and run from that saved form in either
// program, so a value lost in saving or loading shows up as a wrong play or report. Inputs may
// hold a double or a text: a value of another type, or a key the description does not have, is
// passed over and the parameter keeps its default.
std::vector<OSErr> runSaved(const NodeDescription& d,
                            const std::vector<std::pair<std::string, NodeValue>>& inputs,
                            const std::vector<std::string>& ticked, bool plugin)
{
    const auto editor = prototypeFromDescription(d)->clone(false);
    for (const auto& [key, value] : inputs) {
        for (const ParameterDeclaration& p : d.parameters) {
            if (p.key != key)
                continue;
            // get_if gives null when the variant holds another type, so this chain picks the
            // setter that fits the value.
            if (const auto* v = std::get_if<double>(&value))
                editor->parameter(p.index)->setValue(*v);
            else if (const auto* t = std::get_if<std::string>(&value))
                editor->parameter(p.index)->setValue(QString::fromStdString(*t));
        }
    }
    for (const std::string& key : ticked)
        for (const ParameterDeclaration& p : d.parameters)
            if (p.key == key)
                editor->parameter(p.index)->useValue = true;
    if (!plugin) {
        // A second node from the same description: it starts from the defaults, so what it plays
        // can have come just from the saved JSON.
        const auto reloaded = prototypeFromDescription(d)->clone(false);
        EXPECT_TRUE(reloaded->load(editor->save()));
        return runEditorCommand(*reloaded);
    }
    // The editor saves through Qt's JSON classes and the plug-in loads a rapidjson document, so
    // the settings cross as text. The length is passed to the parser because the bytes are handed
    // over as a plain pointer.
    const QByteArray bytes = QJsonDocument(editor->save()).toJson(QJsonDocument::Compact);
    rapidjson::Document document;
    document.Parse(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const plugin::NodeModelPtr node = plugin::modelFromDescription(d)->clone();
    EXPECT_TRUE(node->loadFromJson(document, 0));
    // The plug-in's JSON form of a port carries no use-value box.
    for (const std::string& key : ticked) {
        // The plug-in finds the port by its key, while the editor's parameters are reached by the
        // index in their declaration.
        const std::int32_t port = node->portIndex(plugin::PortType::In, key);
        // An expectation, since a googletest assertion cannot be used in a function that returns a
        // value. The test goes on after a failure here, so the check below keeps a negative index
        // from being cast and used.
        EXPECT_GE(port, 0) << key;
        if (port >= 0)
            node->inputPortData(static_cast<plugin::PortIndex>(port))->setChecked(true);
    }
    std::vector<OSErr> reports;
    // The handler has to be set before the node is executed. It adds an entry for every report,
    // which lets the callers check that the node reported exactly once. It holds the local vector
    // by reference, so it must not be called after this function has returned.
    node->setExecutedHandler([&reports](plugin::BaseNodeDataModel&, OSErr e) { reports.push_back(e); });
    node->execute(0, false);
    return reports;
}

} // namespace
