// The frame animation node types: their descriptions against the folder's
// fixture, every command played and every getter read through both programs'
// node models against a document with an animation, New Frame counted by Get
// Animation Frames Count, and the editor without a host.
#include <gtest/gtest.h>

#include "catalogue/animation/AnimationNodeTypes.h"
#include "catalogue/core/NodeRows.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/nodes/BaseSequenceNodeDataModel.h"
#include "model/nodes/DescribedNodePrototype.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/memhost/HostFixture.h"
#include "tests/catalogue/commandsupport/AsynchronousHost.h"
#include "tests/catalogue/commandsupport/CommandNodeCases.h"
#include "tests/catalogue/support/DescriptionFixture.h"
#include "tests/model/nodes/support/NodeTestSupport.h"

namespace {

// Four frames, the third current, the second and third selected.
const char kAnimated[] = R"({"documents": [{"name": "Anim", "animation": {
    "frames": [{"delay": 0.1}, {"delay": 0.25, "replace": 2}, {"delay": 0.5, "replace": 1}, {"delay": 3}],
    "current": 3, "selected": [2, 3], "loopCount": 2, "enabled": false}}]})";

// Loads the JSON into the given host, replacing nothing else in the test. It returns void because
// ASSERT_TRUE needs that, and the assertion leaves only this function: after a failed load the
// test is marked failed but its body still runs on.
void load(MemHost& host, const char* json)
{
    // Filled by loadHostFixture() and streamed into the failure, so a mistake in a fixture's JSON
    // shows its reason in the test output.
    std::string error;
    ASSERT_TRUE(loadHostFixture(host, json, error)) << error;
}

// The expected text of a reference to the current target of the frame class. Keys stand at column
// zero and what belongs to them is indented by two spaces. The closing newline has to stay,
// because cases append further keys straight after it.
const std::string kFrames = "'null' obj \n  \"animationFrameClass\" enumerated 'Ordn' 'Trgt'\n";
// The same form for the animation as a whole; DeleteAnimation expects it alone, and the loop count
// cases add the 'T   ' object behind it.
const std::string kAnimation = "'null' obj \n  \"animationClass\" enumerated 'Ordn' 'Trgt'\n";

// Gives the text of kFrames with another ordinal in place of 'Trgt'. The ordinal is a
// four-character code, so short ones carry their trailing space, as in "Nxt " and "Lst ".
std::string activate(const char* ordinal)
{
    return std::string("'null' obj \n  \"animationFrameClass\" enumerated 'Ordn' '") + ordinal + "'\n";
}

} // namespace

// The whole list is compared under the fixture name "animation", so a change to a node type's
// description has to go together with a change to that fixture.
TEST(AnimationNodeDescriptions, MatchTheFolderFixture)
{
    expectDescriptionsMatchFixture(animationNodeTypes(), "animation");
}

// A row gives the node type, the parameter values by key, a 0 or 1, the event, the dialog mode and
// the expected descriptor text. The 0 goes with kDialogSilent and the 1 with kDialogDisplay
// throughout. An empty parameter list checks the defaults: Tween alone must give the previous
// frame, 5 frames and all layers.
TEST(AnimationCommands, EachPlaysItsEventInBothPrograms)
{
    // What follows the direction key in a Tween left at its defaults. The second Tween case can't
    // share it: layers 1 puts animationTweenSelLayers where animationTweenAllLayers stood, opacity
    // is false and the frame count is 3.
    const std::string tweenTail = "\"animationTweenNumFrames\" long 5\n\"animationTweenAllLayers\" bool true\n"
                                  "\"animationTweenPosition\" bool true\n\"animationTweenOpacity\" bool true\n"
                                  "\"animationTweenEffects\" bool true\n";
    // Stops after the enumeration's type and a space, so each paste case completes the line with
    // its own method value. The reference is to the frame class itself, with no ordinal.
    const std::string paste = "'null' obj \n  \"animationFrameClass\" class\n\"animationPasteFramesMethod\" enum "
                              "\"animationPasteFramesMethod\" ";
    // Frame numbers are where the rows differ most. AnimationGoToFrame and MoveFrame pass their
    // number through, so frame 2 is index 2, but SelectFrames counts from zero: sel_index 1
    // becomes animationToFrame 0, and 4 becomes 3. For the loop count, count is written for
    // loop_type 2 only: loop_type 0 with count 8 gives animationLoopOnce and no 8, while loop_type
    // 2 with count 3 gives animationLoopCount 3.
    const std::vector<CommandNodeCase> cases = {
        {"CreateFrameAnimation", {}, 0, "makeFrameAnimation", kDialogSilent, ""},
        {"NewFrame", {}, 0, kEventDuplicate, kDialogSilent, kFrames},
        {"DeleteFrame", {}, 0, kEventDelete, kDialogSilent, kFrames},
        {"DeleteAnimation", {}, 0, kEventDelete, kDialogSilent, kAnimation},
        {"CopyFrame", {}, 0, fourCharCode("copy"), kDialogSilent, kFrames},
        {"SelectAllFrames", {}, 0, "animationSelectAll", kDialogSilent, ""},
        {"AnimationGoToFrame", {{"frame", I(2)}}, 0, kEventSelect, kDialogSilent,
         "'null' obj \n  \"animationFrameClass\" index 2\n"},
        {"AnimationNextFrame", {}, 0, "animationFrameActivate", kDialogSilent, activate("Nxt ")},
        {"AnimationPrevFrame", {}, 0, "animationFrameActivate", kDialogSilent, activate("Prvs")},
        {"AnimationFirstFrame", {}, 0, "animationFrameActivate", kDialogSilent, activate("Frst")},
        {"AnimationLastFrame", {}, 0, "animationFrameActivate", kDialogSilent, activate("Lst ")},
        {"Tween", {}, 0, "animationTween", kDialogSilent, kFrames + "\"animationTweenWithPrev\" bool true\n" + tweenTail},
        {"Tween", {{"tween_with", I(2)}, {"layers", I(1)}, {"opacity", B(false)}, {"frames", I(3)}}, 1,
         "animationTween", kDialogDisplay,
         kFrames + "\"animationTweenWithNext\" bool true\n\"animationTweenNumFrames\" long 3\n"
                   "\"animationTweenSelLayers\" bool true\n\"animationTweenPosition\" bool true\n"
                   "\"animationTweenOpacity\" bool false\n\"animationTweenEffects\" bool true\n"},
        {"ReverseFrames", {}, 0, kEventReverse, kDialogSilent, kFrames},
        {"MakeFramesFromLayers", {}, 0, "animationFramesFromLayers", kDialogSilent, ""},
        {"FlattenFramesIntoLayers", {}, 0, "animationFramesToLayers", kDialogSilent, ""},
        {"MatchLayerAcrossFrames", {{"visibility", B(false)}}, 1, "animationMatchLayer", kDialogDisplay,
         "\"animationMatchLayerPosition\" bool true\n\"animationMatchLayerVisibility\" bool false\n"
         "\"animationMatchLayerStyle\" bool true\n"},
        {"CreateNewLayerForEachNewFrame", {}, 0, kEventSelect, kDialogSilent,
         "'null' obj \n  'Mn  ' enumerated 'MnIt' \"animationNewLayerPerFrame\"\n"},
        {"NewLayersVisibleInAllFrames", {}, 0, kEventSelect, kDialogSilent,
         "'null' obj \n  'Mn  ' enumerated 'MnIt' \"animationShowNewLayersInFrames\"\n"},
        {"ConvertToVideoTimeline", {}, 0, "convertAnimation", kDialogSilent, ""},
        {"AnimationSetLoopCount", {}, 0, kEventSet, kDialogSilent,
         kAnimation + "'T   ' Objc \"animationClass\"\n  \"animationLoopEnum\" enum \"animationLoopType\" "
                      "\"animationLoopForever\"\n"},
        {"AnimationSetLoopCount", {{"loop_type", I(0)}, {"count", I(8)}}, 0, kEventSet, kDialogSilent,
         kAnimation + "'T   ' Objc \"animationClass\"\n  \"animationLoopEnum\" enum \"animationLoopType\" "
                      "\"animationLoopOnce\"\n"},
        {"AnimationSetLoopCount", {{"loop_type", I(2)}, {"count", I(3)}}, 0, kEventSet, kDialogSilent,
         kAnimation + "'T   ' Objc \"animationClass\"\n  \"animationLoopCount\" long 3\n"},
        {"SetAnimationFrameReplaceType", {{"replace_type", I(1)}}, 0, kEventSet, kDialogSilent,
         kFrames + "'T   ' Objc \"animationFrameClass\"\n  \"animationFrameReplace\" enum \"animationFrameReplaceType\" "
                   "\"animationFrameReplaceDontDispose\"\n"},
        {"SetAnimationFrameDelay", {{"delay", D(0.5)}}, 0, kEventSet, kDialogSilent,
         kFrames + "'T   ' Objc \"animationFrameClass\"\n  \"animationFrameDelay\" doub 0.5\n"},
        {"MoveFrame", {{"to_index", I(1)}}, 0, kEventMove, kDialogSilent,
         kFrames + "'T   ' obj \n  \"animationFrameClass\" index 1\n"},
        {"SelectFrames", {{"sel_index", I(1)}}, 0, "animationFrameExtendSelection", kDialogSilent,
         "\"animationToFrame\" long 0\n\"animationFramesContiguous\" bool true\n"},
        {"SelectFrames", {{"sel_index", I(4)}, {"sel_type", I(1)}}, 0, "animationFrameExtendSelection", kDialogSilent,
         "\"animationToFrame\" long 3\n\"animationFramesContiguous\" bool false\n"},
    };
    // Each case on a fresh copy of the animation, with a frame copied to paste.
    expectCommandNodeCases(animationNodeTypes(), cases, [](MemHost& host) { load(host, kAnimated); });
    // PasteFrame stands apart from the table above because its setup has a second step. The two
    // rows cover the default method, which replaces without linking, and method 2, which pastes
    // before and links the layers.
    expectCommandNodeCases(animationNodeTypes(),
                           {
                               {"PasteFrame", {}, 0, "animationPasteFrames", kDialogSilent,
                                paste + "\"animationPasteFramesReplace\"\n\"animationPasteFramesLink\" bool false\n"},
                               {"PasteFrame", {{"method", I(2)}, {"link_layers", B(true)}}, 1, "animationPasteFrames",
                                kDialogDisplay,
                                paste + "\"animationPasteFramesBefore\"\n\"animationPasteFramesLink\" bool true\n"},
                           },
                           [](MemHost& host) {
                               // The load comes first, since active() on the next line has to find
                               // the document that the fixture brings.
                               load(host, kAnimated);
                               // Put into the host's model directly instead of by a CopyFrame
                               // node, so the setup plays no event of its own. A single default
                               // frame is enough, as the expected text names only the method and
                               // the link flag.
                               host.documents().active()->animation->copied = {HostAnimationFrame()};
                           });
}

TEST(AnimationGetters, ReadTheAnimation)
{
    // Made before the load and kept to the end of the test, because the query cases take no host
    // argument and read whichever one is in place.
    AsynchronousHost session;
    load(session.host(), kAnimated);
    // The rows trace back to kAnimated: index 4 has delay 3, and index 3 has replace type 1. The
    // rows without an index show the default: they give delay 0.25 and replace type 2, which
    // belong to frame 2, the first selected frame, and not to frame 3, the current one, whose
    // delay is 0.5.
    expectQueryNodeCases(animationNodeTypes(),
                         {
                             {"GetAnimationCurrentFrame", {}, {{"frame", I(3)}}},
                             {"GetAnimationFramesCount", {}, {{"count", I(4)}}},
                             {"GetIsAnimationEnabled", {}, {{"enabled", B(false)}}},
                             {"GetAnimationLoopCount", {}, {{"count", I(2)}}},
                             {"GetAnimationFrameDelay", {{"index", I(4)}}, {{"delay", D(3.0)}}},
                             {"GetAnimationFrameDelay", {}, {{"delay", D(0.25)}}},
                             {"GetAnimationFrameReplaceType", {{"index", I(3)}}, {{"replace_type", I(1)}}},
                             {"GetAnimationFrameReplaceType", {}, {{"replace_type", I(2)}}},
                             // No fifth frame: nothing to read, refused.
                             refusedQueryCase("GetAnimationFrameDelay", {{"index", I(5)}}, {{"delay", D(0.0)}}),
                             refusedQueryCase("GetAnimationFrameReplaceType", {{"index", I(5)}},
                                              {{"replace_type", I(0)}}),
                         });
}

// Without an animation, or without a document, no getter could ask: each
// refuses its value, the node holding its zero; only whether the animation
// is on is answered, no, by a document without one.
TEST(AnimationGetters, WithoutAnAnimationEveryGetterIsRefused)
{
    // The two passes part two situations that look alike to a getter: a document that has no
    // animation, and no document at all.
    for (const bool document : {true, false}) {
        const char* fixture = document ? R"({"documents": [{"name": "Still"}]})" : R"({"documents": []})";
        // Both passes run the same lines, so a failure needs the fixture's text to tell which of
        // them it came from.
        SCOPED_TRACE(fixture);
        // Built inside the loop, so the second pass starts on a host that never held the "Still"
        // document.
        AsynchronousHost session;
        load(session.host(), fixture);
        // One row depends on the pass. Its first branch has to spell out QueryNodeCase, because a
        // bare braced list can't be an operand of the conditional operator.
        expectQueryNodeCases(animationNodeTypes(),
                             {
                                 refusedQueryCase("GetAnimationCurrentFrame", {}, {{"frame", I(0)}}),
                                 refusedQueryCase("GetAnimationFramesCount", {}, {{"count", I(0)}}),
                                 document ? QueryNodeCase{"GetIsAnimationEnabled", {}, {{"enabled", B(false)}}}
                                          : refusedQueryCase("GetIsAnimationEnabled", {}, {{"enabled", B(false)}}),
                                 refusedQueryCase("GetAnimationLoopCount", {}, {{"count", I(0)}}),
                                 refusedQueryCase("GetAnimationFrameDelay", {}, {{"delay", D(0.0)}}),
                                 refusedQueryCase("GetAnimationFrameReplaceType", {}, {{"replace_type", I(0)}}),
                             });
    }
}

// New Frame, then Get Animation Frames Count counts one more.
TEST(AnimationCommands, NewFrameAddsOneToTheFramesCount)
{
    AsynchronousHost session;
    load(session.host(), kAnimated);
    // This test builds its node model by hand, so it sets up the application and the parameter
    // types itself before the prototype is made.
    ensureApplication();
    ensureParameterTypes();
    const auto newFrame = prototypeFromDescription(takeDescribed(animationNodeTypes(), "NewFrame"))->clone(false);
    // Comparing with a one-element list checks two things at once: the command reported exactly
    // once, and that report was noErr.
    EXPECT_EQ(runEditorCommand(*newFrame), std::vector<OSErr>{noErr});
    // Read from the same host the command has just changed. The fixture's 4 frames have become 5,
    // and the current frame has moved from 3 to 4, so the new frame follows the one it was copied
    // from and becomes current.
    expectQueryNodeCases(animationNodeTypes(), {
                                                   {"GetAnimationFramesCount", {}, {{"count", I(5)}}},
                                                   {"GetAnimationCurrentFrame", {}, {{"frame", I(4)}}},
                                               });
}

// No host session is made here. The node types are passed as a whole list, so a type added to the
// folder is covered without an edit to this test.
TEST(AnimationNodesInTheEditor, WithoutAHostCommandsFailOnceAndGettersGiveTheirZero)
{
    expectNodesWithoutAHost(animationNodeTypes(), true);
}
