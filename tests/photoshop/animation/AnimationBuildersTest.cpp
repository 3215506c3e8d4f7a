// The frame animation builders: the one event each plays with its keys in
// order, and the animation queries reading back what the host's frames hold
// after the builders changed them.
#include <iterator>

#include "photoshop/animation/AnimationBuilders.h"
#include "photoshop/timeline/TimelineQueries.h"
#include "platform/memhost/HostFixture.h"
#include "tests/photoshop/core/BuilderCases.h"

namespace {

// Three frames, the second current and the second and third selected.
const char kAnimated[] = R"({"documents": [{"name": "Anim", "animation": {
    "frames": [{"delay": 0.1}, {"delay": 0.5, "replace": 1}, {"delay": 2, "replace": 2}],
    "current": 2, "selected": [2, 3], "loopCount": 3}}]})";

// Adds a loader to the host fixture; each test calls it itself, because one of them needs a
// document without an animation.
class AnimationBuilders : public HostTest
{
protected:
    // Defaults to the three-frame animation; other JSON can be passed instead.
    void load(const char* json = kAnimated)
    {
        std::string error;
        // A failed `ASSERT` leaves only this function, not the test that called it, so the test
        // goes on with whatever the host holds. The parser's message is added to make that first
        // failure readable.
        ASSERT_TRUE(loadHostFixture(*host, json, error)) << error;
    }
};

// The reference to the targeted frames, shared by the commands that act on the current selection;
// the whole-animation commands use the one below, which differs only in its class.
const char kFrames[] = "'null' obj \n  \"animationFrameClass\" enumerated 'Ordn' 'Trgt'\n";
const char kAnimation[] = "'null' obj \n  \"animationClass\" enumerated 'Ordn' 'Trgt'\n";

} // namespace

// Plays every command against the loaded animation. Note the index forms: select 3 is sent as
// index 3 unchanged, extend to frame 1 is sent as 0, and activate turns 3 and 4 into the ordinals
// last and next.
TEST_F(AnimationBuilders, FrameCommandsPlayTheirEvents)
{
    // Held as `std::string` so that `+` can join them with literals. The joined texts are named
    // locals declared before the table because the cases take their `c_str()`, which must stay
    // valid until `expectPlays` is done.
    const std::string frames(kFrames), animation(kAnimation);
    // The case passes 2 as the frame count and true, false, true for position, opacity and
    // effects, which appear here in that order.
    const std::string tween = frames + "\"animationTweenSel\" bool true\n\"animationTweenNumFrames\" long 2\n"
                                       "\"animationTweenSelLayers\" bool true\n\"animationTweenPosition\" bool true\n"
                                       "\"animationTweenOpacity\" bool false\n\"animationTweenEffects\" bool true\n";
    // The destination goes under `'T   '` as an index reference, with the number as given: 1 stays
    // 1.
    const std::string move = frames + "'T   ' obj \n  \"animationFrameClass\" index 1\n";
    // Mode 3 means forever, so the 7 passed as a count must not appear: the loop type is the only
    // key.
    const std::string loop =
        animation +
        "'T   ' Objc \"animationClass\"\n  \"animationLoopEnum\" enum \"animationLoopType\" \"animationLoopForever\"\n";
    // Replace type 2 is expected as the dispose value.
    const std::string replace = frames + "'T   ' Objc \"animationFrameClass\"\n  \"animationFrameReplace\" enum "
                                         "\"animationFrameReplaceType\" \"animationFrameReplaceDispose\"\n";
    const std::string delay = frames + "'T   ' Objc \"animationFrameClass\"\n  \"animationFrameDelay\" doub 0.5\n";
    const BuilderCase cases[] = {
        {"duplicate", [](NodeInterface* n) { return PsDuplicateAnimationFrame(n); }, kEventDuplicate, kDialogSilent,
         kFrames},
        {"copy", [](NodeInterface* n) { return PsCopyAnimationFrame(n); }, fourCharCode("copy"), kDialogSilent,
         kFrames},
        {"reverse", [](NodeInterface* n) { return PsReverseAnimationFrames(n); }, kEventReverse, kDialogSilent,
         kFrames},
        {"paste replaces on the class alone", [](NodeInterface* n) { return PsPasteAnimationFrames(false, 0, true, n); },
         "animationPasteFrames", kDialogSilent,
         "'null' obj \n  \"animationFrameClass\" class\n\"animationPasteFramesMethod\" enum "
         "\"animationPasteFramesMethod\" \"animationPasteFramesReplace\"\n\"animationPasteFramesLink\" bool true\n"},
        {"paste after", [](NodeInterface* n) { return PsPasteAnimationFrames(true, 3, false, n); },
         "animationPasteFrames", kDialogDisplay,
         "'null' obj \n  \"animationFrameClass\" class\n\"animationPasteFramesMethod\" enum "
         "\"animationPasteFramesMethod\" \"animationPasteFramesAfter\"\n\"animationPasteFramesLink\" bool false\n"},
        {"select by index", [](NodeInterface* n) { return PsSelectAnimationFrame(3, n); }, kEventSelect,
         kDialogSilent, "'null' obj \n  \"animationFrameClass\" index 3\n"},
        {"activate: 4 is the next", [](NodeInterface* n) { return PsActivateAnimationFrame(4, n); },
         "animationFrameActivate", kDialogSilent, "'null' obj \n  \"animationFrameClass\" enumerated 'Ordn' 'Nxt '\n"},
        {"activate the last", [](NodeInterface* n) { return PsActivateAnimationFrame(3, n); },
         "animationFrameActivate", kDialogSilent, "'null' obj \n  \"animationFrameClass\" enumerated 'Ordn' 'Lst '\n"},
        {"tween with the selection", [](NodeInterface* n) { return PsTweenAnimationFrames(true, 0, 2, 5, true, false, true, n); },
         "animationTween", kDialogDisplay,
         tween.c_str()},
        {"match layer", [](NodeInterface* n) { return PsMatchLayerAcrossFrames(false, true, false, true, n); },
         "animationMatchLayer", kDialogSilent,
         "\"animationMatchLayerPosition\" bool true\n\"animationMatchLayerVisibility\" bool false\n"
         "\"animationMatchLayerStyle\" bool true\n"},
        {"extend from frame 1 sends 0", [](NodeInterface* n) { return PsExtendAnimationFrameSelection(1, 0, n); },
         "animationFrameExtendSelection", kDialogSilent,
         "\"animationToFrame\" long 0\n\"animationFramesContiguous\" bool true\n"},
        {"move", [](NodeInterface* n) { return PsMoveAnimationFrame(1, n); }, kEventMove, kDialogSilent,
         move.c_str()},
        {"loop forever", [](NodeInterface* n) { return PsSetAnimationLoopCount(7, 3, n); }, kEventSet, kDialogSilent,
         loop.c_str()},
        {"replace type", [](NodeInterface* n) { return PsSetAnimationFrameReplaceType(2, n); }, kEventSet,
         kDialogSilent,
         replace.c_str()},
        {"delay", [](NodeInterface* n) { return PsSetAnimationFrameDelay(0.5, n); }, kEventSet, kDialogSilent,
         delay.c_str()},
        {"delete the frames", [](NodeInterface* n) { return PsDeleteAnimationFrame(n); }, kEventDelete,
         kDialogSilent, kFrames},
        {"delete the animation", [](NodeInterface* n) { return PsDeleteAnimation(n); }, kEventDelete, kDialogSilent,
         kAnimation},
    };
    // The callback prepares the document for the plays, as commands such as delete and reverse
    // change it and would spoil the start state of a later case.
    expectPlays(*host, std::begin(cases), std::end(cases), [this] {
        // Dropping the old documents first keeps frames left by an earlier play out of the newly
        // loaded state.
        host->documents() = HostDocumentModel();
        load();
        // Frames are copied in advance so that the paste cases have something to paste. The copy
        // has its own node, which keeps its report apart from those of the case under test.
        RecordingNode copy;
        PsCopyAnimationFrame(&copy);
    });
    expectNoLeaks();
}

// What the host's animation reads back: the fixture, then the state the
// frame commands leave.
TEST_F(AnimationBuilders, TheQueriesReadWhatTheCommandsLeave)
{
    load();
    // The start values differ from what the fixture holds (2, 3, 3), so a query that returned
    // `noErr` without writing its output would be caught.
    std::int32_t current = 0, count = 0, loops = 0, replace = -1;
    double delay = -1;
    bool enabled = false;
    EXPECT_EQ(PsGetAnimationCurrentFrame(current), noErr);
    // Frame numbers count from 1: the fixture's `"current": 2` is the second frame.
    EXPECT_EQ(current, 2);
    EXPECT_EQ(PsGetAnimationFrameCount(count), noErr);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(PsIsAnimationEnabled(enabled), noErr);
    EXPECT_TRUE(enabled);
    EXPECT_EQ(PsGetAnimationLoopCount(loops), noErr);
    EXPECT_EQ(loops, 3);
    EXPECT_EQ(PsGetAnimationFrameDelay(3, delay), noErr);
    EXPECT_DOUBLE_EQ(delay, 2.0);
    // Index 0 or less: the selected frames, answered by the first of them.
    EXPECT_EQ(PsGetAnimationFrameDelay(0, delay), noErr);
    // Frames 2 and 3 are selected with delays 0.5 and 2, so 0.5 shows that the first one answers.
    EXPECT_DOUBLE_EQ(delay, 0.5);
    EXPECT_EQ(PsGetAnimationFrameReplaceType(-4, replace), noErr);
    // Frame 2 again, this time by a negative index; its replace type is 1, while frame 3 has 2.
    EXPECT_EQ(replace, 1);
    EXPECT_EQ(PsGetAnimationFrameReplaceType(3, replace), noErr);
    EXPECT_EQ(replace, 2);

    // One node serves all seven commands below; its reports are checked together at the end.
    RecordingNode node;
    // Activating frame 2 also drops frame 3 from the selection, as the next count shows:
    // duplicating one frame gives 4, two would give 5. The commands use `ASSERT` because each
    // builds on the state left by the one before.
    ASSERT_EQ(PsActivateAnimationFrame(2, &node), noErr);
    ASSERT_EQ(PsDuplicateAnimationFrame(&node), noErr);
    ASSERT_EQ(PsSetAnimationFrameDelay(1.25, &node), noErr);
    ASSERT_EQ(PsSetAnimationLoopCount(0, 9, &node), noErr);
    EXPECT_EQ(PsGetAnimationFrameCount(count), noErr);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(PsGetAnimationCurrentFrame(current), noErr);
    EXPECT_EQ(current, 2);
    EXPECT_EQ(PsGetAnimationFrameDelay(2, delay), noErr);
    // The new delay landed on the current frame, while frame 1 below still has its 0.1.
    EXPECT_DOUBLE_EQ(delay, 1.25);
    EXPECT_EQ(PsGetAnimationFrameDelay(1, delay), noErr);
    EXPECT_DOUBLE_EQ(delay, 0.1);
    EXPECT_EQ(PsGetAnimationLoopCount(loops), noErr);
    // Mode 0 reads back as one loop; the 9 passed with it has no effect.
    EXPECT_EQ(loops, 1);
    // Moves the current frame from place 2 to place 4. Its delay of 1.25 is unique, so it serves
    // to find the frame again.
    ASSERT_EQ(PsMoveAnimationFrame(4, &node), noErr);
    EXPECT_EQ(PsGetAnimationFrameDelay(4, delay), noErr);
    EXPECT_DOUBLE_EQ(delay, 1.25);
    // Extends from frame 4 back to frame 1 as a contiguous run, which selects all four frames.
    ASSERT_EQ(PsExtendAnimationFrameSelection(1, 0, &node), noErr);
    ASSERT_EQ(PsDeleteAnimationFrame(&node), noErr);
    EXPECT_EQ(PsGetAnimationFrameCount(count), noErr);
    // Deleting the full selection still leaves one frame, not zero.
    EXPECT_EQ(count, 1);
    // Seven commands, seven `noErr` reports. The round brackets matter: they ask for seven copies,
    // where braces would list two elements.
    EXPECT_EQ(node.reports(), std::vector<OSErr>(7, noErr));
    expectNoLeaks();
}

// A document without an animation gives no answer: no query succeeds and
// no output changes; a frame command fails.
TEST_F(AnimationBuilders, WithoutAnAnimationNothingIsRead)
{
    load(R"({"documents": [{"name": "Still"}]})");
    // Arbitrary non-zero marks: if a failing query wrote to its output, even a 0, the value would
    // change.
    std::int32_t count = 12, frame = 7;
    EXPECT_EQ(PsGetAnimationFrameCount(count), kErrBWer);
    EXPECT_EQ(count, 12);
    EXPECT_EQ(PsGetAnimationCurrentFrame(frame), kErrBWer);
    EXPECT_EQ(frame, 7);
    RecordingNode node;
    EXPECT_NE(PsDuplicateAnimationFrame(&node), noErr);
    // An `ASSERT`, since the next line indexes the first report and must not run on an empty list.
    ASSERT_EQ(node.reports().size(), 1u);
    EXPECT_NE(node.reports()[0], noErr);
}

// Uses a selection of builders with ordinary arguments, so the absent host is the cause of the
// error.
TEST_F(NoHostTest, WithoutAHostEveryAnimationBuilderReportsOnce)
{
    const std::function<OSErr(NodeInterface*)> builders[] = {
        [](NodeInterface* n) { return PsDuplicateAnimationFrame(n); },
        [](NodeInterface* n) { return PsPasteAnimationFrames(false, 1, false, n); },
        [](NodeInterface* n) { return PsSelectAnimationFrame(1, n); },
        [](NodeInterface* n) { return PsTweenAnimationFrames(false, 1, 5, 0, true, true, true, n); },
        [](NodeInterface* n) { return PsSetAnimationLoopCount(2, 4, n); },
        [](NodeInterface* n) { return PsMoveAnimationFrame(2, n); },
    };
    for (const auto& build : builders) {
        // A new node for each builder, so a missing report from one cannot be hidden by an extra
        // one from another.
        RecordingNode node;
        EXPECT_EQ(build(&node), kErrBWer);
        EXPECT_EQ(node.reports(), std::vector<OSErr>{kErrBWer});
    }
}
