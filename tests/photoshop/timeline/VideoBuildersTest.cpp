// The video layer, media, group, transition and clip builders: the one event
// each plays, its keys in order, the dialog option and the one report; a path
// without alias and the partial setters with nothing to set play nothing.
#include <iterator>

#include "photoshop/timeline/VideoBuilders.h"
#include "platform/memhost/HostFixture.h"
#include "tests/photoshop/core/BuilderCases.h"

namespace videoBuildersTest {

namespace {

// The document every test here starts from: a single layer A, selected, and a timeline of 4 s at
// 30 frames per second. AVideoLayerJoinsTheDocument counts on that single layer when it expects
// two afterwards, so a layer added here changes its result.
const char kClip[] = R"({"documents": [{"name": "Clip", "layers": [{"name": "A"}], "selected": ["A"],
    "timeline": {"frameRate": 30, "duration": {"seconds": 4}}}]})";

// Loads kClip afresh for each test, so the plays and layers of one test do not depend on another.
// The base set-up has to come first, because the load goes into the host that HostTest provides.
class VideoBuilders : public HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        std::string error;
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so no builder is
        // tried against a half-loaded document.
        ASSERT_TRUE(loadHostFixture(*host, kClip, error)) << error;
    }
};

// Fills in the values but marks no field as set, so the frame rate and the profile stay out of the
// event unless a case marks them. As the cases below show, alpha 0 gives 'Ignr', 1 straight and 2
// premultipliedColor; field 1 gives 'Lwr ' and method 1 'Intr'.
FootageInterpretation interpretation(std::int32_t alpha, bool deinterlace, std::int32_t field, std::int32_t method)
{
    FootageInterpretation o;
    o.integer(FootageInterpretation::AlphaMode) = alpha;
    // The matte is given in every case, yet it is expected only with alpha mode 2; this shows that
    // the mode, and not the presence of a colour, decides whether it is sent.
    o.color(FootageInterpretation::MatteColor) = Color(255, 128, 0);
    o.boolean(FootageInterpretation::Deinterlace) = deinterlace;
    o.integer(FootageInterpretation::UseField) = field;
    o.integer(FootageInterpretation::Method) = method;
    return o;
}

// The two flags that end every interpretation event. They are sent as false even when nobody
// touched them, unlike the frame rate and the profile, which need a mark.
const char kInterpretTail[] = "\"colorConvertAlterations\" bool false\n\"muteVideo\" bool false\n";

} // namespace

TEST_F(VideoBuilders, FilesFootageAndClips)
{
    static const std::string ignore = std::string("'Vrsn' long 1\n\"interpretAlpha\" enum \"alphaInterpretation\" 'Ignr'\n") + kInterpretTail;
    // Mode 2 puts the colour between the alpha mode and the closing flags, with its channels as
    // doubles: Color(255, 128, 0) becomes 255, 128 and 0.
    static const std::string matte =
        std::string("'Vrsn' long 1\n\"interpretAlpha\" enum \"alphaInterpretation\" \"premultipliedColor\"\n"
                    "\"premultipliedColor\" Objc 'RGBC'\n  'Rd  ' doub 255\n  'Grn ' doub 128\n  'Bl  ' doub 0\n") +
        kInterpretTail;
    static const std::string deinterlaced =
        std::string("'Vrsn' long 1\n\"interpretAlpha\" enum \"alphaInterpretation\" \"straight\"\n"
                    "\"useField\" enum \"videoField\" 'Lwr '\n\"deinterlaceMethod\" enum \"deinterlaceMethod\" 'Intr'\n") +
        kInterpretTail;
    // Each case holds a name, the call, the event expected, the dialog option and the descriptor
    // written out as text, where the order of the keys counts. Where a builder takes a leading
    // bool, true stands for kDialogDisplay and false for kDialogSilent.
    const BuilderCase cases[] = {
        {"video layer", [](NodeInterface* n) { return PsAddVideoLayer(true, "/media/take 1.mov", n); }, "addVideoLayer",
         kDialogDisplay, "'null' alis \"/media/take 1.mov\"\n"},
        {"replace footage", [](NodeInterface* n) { return PsReplaceFootage(false, "/media/b.mp4", n); },
         "replaceFootage", kDialogSilent, "'null' alis \"/media/b.mp4\"\n"},
        {"interpret: ignore, no field keys without de-interlace",
         [](NodeInterface* n) { return PsInterpretFootage(false, interpretation(0, false, 1, 1), n); },
         "interpretFootage", kDialogSilent, ignore.c_str()},
        {"interpret: premultiplied with the matte colour",
         [](NodeInterface* n) { return PsInterpretFootage(true, interpretation(2, false, 0, 0), n); },
         "interpretFootage", kDialogDisplay, matte.c_str()},
        {"interpret: straight, lower field, interpolation",
         [](NodeInterface* n) { return PsInterpretFootage(false, interpretation(1, true, 1, 1), n); },
         "interpretFootage", kDialogSilent, deinterlaced.c_str()},
        {"interpret: frame rate and profile",
         [](NodeInterface* n) {
             // Alpha -1 and field 7 lie outside the choices and are not refused: they fall back to
             // 'Ignr' and 'Upr '. Method 0 is a regular choice and gives duplication.
             FootageInterpretation o = interpretation(-1, true, 7, 0);
             o.markSet(FootageInterpretation::FrameRate);
             o.decimal(FootageInterpretation::FrameRate) = 25;
             // Marked but given no text, so the profile is sent as an empty string: the mark
             // decides whether the key appears, not the content.
             o.markSet(FootageInterpretation::Profile);
             // The two flags need no mark. ConvertEditedFrames is sent as
             // "colorConvertAlterations" and MuteAudio as "muteVideo", so the keys do not match
             // the names of the fields.
             o.boolean(FootageInterpretation::ConvertEditedFrames) = true;
             o.boolean(FootageInterpretation::MuteAudio) = true;
             return PsInterpretFootage(false, o, n);
         },
         "interpretFootage", kDialogSilent,
         "'Vrsn' long 1\n\"interpretAlpha\" enum \"alphaInterpretation\" 'Ignr'\n\"useField\" enum \"videoField\" "
         "'Upr '\n\"deinterlaceMethod\" enum \"deinterlaceMethod\" \"duplication\"\n\"frameRate\" doub 25\n"
         "\"profile\" TEXT \"\"\n\"colorConvertAlterations\" bool true\n\"muteVideo\" bool true\n"},
        {"clips", [](NodeInterface* n) { return PsAddClipsToTimeline(false, "/media/c.mov", n); },
         "addClipsToTimeline", kDialogSilent, "'flst' VlLs\n  [0] alis \"/media/c.mov\"\n"},
        {"audio clips", [](NodeInterface* n) { return PsAddAudioClipsToTimeline(true, "/media/a.mp3", n); },
         "addAudioClipsToTimeline", kDialogDisplay, "'flst' VlLs\n  [0] alis \"/media/a.mp3\"\n"},
    };
    expectPlays(*host, std::begin(cases), std::end(cases));
    expectNoLeaks();
}

TEST_F(VideoBuilders, GroupsAndTransitions)
{
    // For groups, 'From' appears only when the last argument is true, while an empty name and an
    // opacity of 0 are still sent. The transition takes its duration as frame, seconds, minutes,
    // hours but sends hours first: 5, 1, 2, 3 becomes 3 h 2 min 1 s frame 5. Nothing is carried
    // over, so 90 seconds stay 90. Placement 0 is 'Strt' for type 4 but "join" for type 1. Only
    // type 4 sends its colour, as whole numbers and without the alpha of 128.
    const BuilderCase cases[] = {
        {"group passing through", [](NodeInterface* n) { return PsMakeVideoGroup(false, "", 100, 0, 0, false, n); },
         kEventMake, kDialogSilent,
         "'null' obj \n  \"sceneSection\" class\n'Usng' Objc \"sceneSection\"\n  'Opct' UntF '#Prc' 100\n"
         "  'Clr ' enum 'Clr ' 'None'\n  'Md  ' enum 'BlnM' \"passThrough\"\n  'Nm  ' TEXT \"\"\n"},
        {"group of the clips, normal, red",
         [](NodeInterface* n) { return PsMakeVideoGroup(true, "G", 40, 1, 1, true, n); }, kEventMake, kDialogDisplay,
         "'null' obj \n  \"sceneSection\" class\n'From' obj \n  'Lyr ' enumerated 'Ordn' 'Trgt'\n"
         "'Usng' Objc \"sceneSection\"\n  'Opct' UntF '#Prc' 40\n  'Clr ' enum 'Clr ' 'Rd  '\n"
         "  'Md  ' enum 'BlnM' 'Nrml'\n  'Nm  ' TEXT \"G\"\n"},
        {"group subtracting", [](NodeInterface* n) { return PsMakeVideoGroup(false, "S", 0, 22, 9, false, n); },
         kEventMake, kDialogSilent,
         "'null' obj \n  \"sceneSection\" class\n'Usng' Objc \"sceneSection\"\n  'Opct' UntF '#Prc' 0\n"
         "  'Clr ' enum 'Clr ' 'None'\n  'Md  ' enum 'BlnM' \"blendSubtraction\"\n  'Nm  ' TEXT \"S\"\n"},
        {"cross fade joins whatever the placement",
         [](NodeInterface* n) { return PsAddTimelineTransition(1, Color(1, 2, 3), 0, 0, 90, 0, 0, n); },
         "addTimelineTransition", kDialogSilent,
         "'Usng' Objc \"crossDissolveTransition\"\n\"duration\" Objc \"timecode\"\n  \"hours\" long 0\n"
         "  \"minutes\" long 0\n  \"seconds\" long 90\n  \"frame\" long 0\n"
         "\"placement\" enum \"transitionPlacement\" \"join\"\n"},
        {"fade at the end", [](NodeInterface* n) { return PsAddTimelineTransition(7, Color(1, 2, 3), 1, 5, 1, 2, 3, n); },
         "addTimelineTransition", kDialogSilent,
         "'Usng' Objc \"opacityDissolveTransition\"\n\"duration\" Objc \"timecode\"\n  \"hours\" long 3\n"
         "  \"minutes\" long 2\n  \"seconds\" long 1\n  \"frame\" long 5\n"
         "\"placement\" enum \"transitionPlacement\" 'End '\n"},
        {"fade with a colour at the start",
         [](NodeInterface* n) { return PsAddTimelineTransition(4, Color(RgbaChannels{255, 0, 0, 128}), 0, 0, 1, 0, 0, n); },
         "addTimelineTransition", kDialogSilent,
         "'Usng' Objc \"colorDissolveTransition\"\n  'Clr ' Objc 'RGBC'\n    'Rd  ' long 255\n    'Grn ' long 0\n"
         "    'Bl  ' long 0\n\"duration\" Objc \"timecode\"\n  \"hours\" long 0\n  \"minutes\" long 0\n"
         "  \"seconds\" long 1\n  \"frame\" long 0\n\"placement\" enum \"transitionPlacement\" 'Strt'\n"},
    };
    expectPlays(*host, std::begin(cases), std::end(cases));
    expectNoLeaks();
}

TEST_F(VideoBuilders, AudioAndMotionSendOnlyWhatIsSet)
{
    const BuilderCase cases[] = {
        {"fades at 30 and 25 frames per second",
         [](NodeInterface* n) {
             // A fade is split into whole seconds and frames, and the fraction of a frame is cut
             // off. At 30 frames per second 2.5 s is 2 s and 0.5 * 30 = 15 frames; 1.999 s is 1 s
             // and 0.999 * 30 = 29.97, so frame 29. Rounding up would give frame 30, which does
             // not exist at that rate.
             AudioClipProperties p;
             p.markSet(AudioClipProperties::FadeIn);
             p.decimal(AudioClipProperties::FadeIn) = 2.5;
             p.markSet(AudioClipProperties::FadeOut);
             p.decimal(AudioClipProperties::FadeOut) = 1.999;
             return PsSetAudioClipProperties(p, 30, n);
         },
         "setAudioClipProperties", kDialogSilent,
         "\"fadeIn\" Objc \"timecode\"\n  \"seconds\" long 2\n  \"frame\" long 15\n  \"frameRate\" doub 30\n"
         "\"fadeOut\" Objc \"timecode\"\n  \"seconds\" long 1\n  \"frame\" long 29\n  \"frameRate\" doub 30\n"},
        {"mute and volume, muted first",
         [](NodeInterface* n) {
             // The volume is marked first and still sent second: the order of the keys is the
             // builder's own and does not follow the order of the marks. With no fade set, the
             // rate of 24 shows up nowhere.
             AudioClipProperties p;
             p.markSet(AudioClipProperties::Volume);
             p.decimal(AudioClipProperties::Volume) = 150;
             p.markSet(AudioClipProperties::Muted);
             p.boolean(AudioClipProperties::Muted) = true;
             return PsSetAudioClipProperties(p, 24, n);
         },
         "setAudioClipProperties", kDialogSilent, "\"muted\" bool true\n\"volume\" UntF '#Prc' 150\n"},
        {"zoom out alone",
         [](NodeInterface* n) {
             // FillCanvas is neither marked nor assigned here and is sent as true, its default,
             // because it goes along with whichever motion field is set.
             ClipMotion m;
             m.markSet(ClipMotion::ZoomDirection);
             m.integer(ClipMotion::ZoomDirection) = 1;
             return PsSetClipMotionProperties(m, n);
         },
         "setClipMotionProperties", kDialogSilent,
         "\"zoomDirection\" enum \"inOut\" \"out\"\n\"fillCanvas\" bool true\n"},
        {"all four",
         [](NodeInterface* n) {
             // The only motion case that sends fillCanvas as false, again without a mark. The
             // directions are indexes: zoom 0 is 'In  ' where 1 above was "out", origin 0 is
             // topLeft and rotation 1 is counterclockwise.
             ClipMotion m;
             for (int field : {ClipMotion::PanAngle, ClipMotion::ZoomDirection, ClipMotion::ZoomOrigin,
                               ClipMotion::Rotation})
                 m.markSet(field);
             m.decimal(ClipMotion::PanAngle) = -45.5;
             m.integer(ClipMotion::ZoomDirection) = 0;
             m.integer(ClipMotion::ZoomOrigin) = 0;
             m.integer(ClipMotion::Rotation) = 1;
             m.boolean(ClipMotion::FillCanvas) = false;
             return PsSetClipMotionProperties(m, n);
         },
         "setClipMotionProperties", kDialogSilent,
         "\"panAngle\" UntF '#Ang' -45.5\n\"zoomDirection\" enum \"inOut\" 'In  '\n"
         "\"zoomOrigin\" enum \"quadAnchor\" \"topLeft\"\n\"rotationDirection\" enum \"clockDir\" \"counterclockwise\"\n"
         "\"fillCanvas\" bool false\n"},
        {"an origin outside the grid is the centre",
         [](NodeInterface* n) {
             ClipMotion m;
             m.markSet(ClipMotion::ZoomOrigin);
             // An index beyond the choices does not stop the event; it is replaced by 'Cntr' and
             // played.
             m.integer(ClipMotion::ZoomOrigin) = 9;
             return PsSetClipMotionProperties(m, n);
         },
         "setClipMotionProperties", kDialogSilent,
         "\"zoomOrigin\" enum \"quadAnchor\" 'Cntr'\n\"fillCanvas\" bool true\n"},
    };
    expectPlays(*host, std::begin(cases), std::end(cases));

    // Nothing set: 0 once, nothing played (a fill-canvas change alone included).
    RecordingNode audio, motion;
    // Drops the plays recorded for the table above, so that the check for an empty list speaks
    // only of the two calls that follow.
    host->clearPlays();
    EXPECT_EQ(PsSetAudioClipProperties(AudioClipProperties(), 30, &audio), noErr);
    ClipMotion fillOnly;
    // Changed from its default but not counted as something set: the flag travels with other
    // fields and cannot cause an event by itself.
    fillOnly.boolean(ClipMotion::FillCanvas) = false;
    EXPECT_EQ(PsSetClipMotionProperties(fillOnly, &motion), noErr);
    EXPECT_EQ(audio.reports(), std::vector<OSErr>{noErr});
    EXPECT_EQ(motion.reports(), std::vector<OSErr>{noErr});
    EXPECT_TRUE(host->plays().empty());
    expectNoLeaks();
}

// A file that gives no alias plays nothing and is reported once.
TEST_F(VideoBuilders, APathWithoutAliasPlaysNothing)
{
    HostFault fault = HostFault::on(HostCall::AliasFromWidePath, kErrParm);
    // The fault has to last through all four builders below, each of which asks for an alias of
    // its own.
    fault.repeat = true;
    host->injectFault(fault);
    const std::function<OSErr(NodeInterface*)> builders[] = {
        [](NodeInterface* n) { return PsAddVideoLayer(false, "/nowhere.mov", n); },
        [](NodeInterface* n) { return PsReplaceFootage(false, "/nowhere.mov", n); },
        [](NodeInterface* n) { return PsAddClipsToTimeline(false, "/nowhere.mov", n); },
        [](NodeInterface* n) { return PsAddAudioClipsToTimeline(false, "/nowhere.mp3", n); },
    };
    for (const auto& build : builders) {
        // A new node for each builder, so that the count of one report belongs to that call alone.
        RecordingNode node;
        EXPECT_NE(build(&node), noErr);
        // Fatal on purpose: with no report, reading the first element below would go past the end
        // of an empty vector.
        ASSERT_EQ(node.reports().size(), 1u);
        EXPECT_NE(node.reports()[0], noErr);
    }
    EXPECT_TRUE(host->plays().empty());
    expectNoLeaks();
}

// A video layer from a file is a new layer of kind 6 above the current one,
// named after the file.
TEST_F(VideoBuilders, AVideoLayerJoinsTheDocument)
{
    RecordingNode node;
    ASSERT_EQ(PsAddVideoLayer(false, "/media/take 1.mov", &node), noErr);
    HostDocument* doc = host->documents().active();
    // Layer A from the fixture and the new one. The new layer is expected last in the list, which
    // is why back() is taken below.
    ASSERT_EQ(doc->layers.size(), 2u);
    const HostLayer& video = doc->layers.back();
    // The folder and the extension are dropped and the space is kept: "/media/take 1.mov" becomes
    // "take 1".
    EXPECT_EQ(video.name, u"take 1");
    // The kind is not a member of the layer but an entry in its extra values, looked up by the ID
    // this host gives the string. The lookup can come back null, hence the fatal check before the
    // value is read.
    const HostValue* kind = video.extra.find(host->stringId("layerKind"));
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->integer, 6);
    // The new layer also takes over as the target from A, which the fixture had selected.
    EXPECT_EQ(doc->targetLayerId(), video.id);
}

} // namespace videoBuildersTest
