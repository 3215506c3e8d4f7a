// The frame animation's settings and state: the loop count, the replace type
// and delay of the selected frames, moving the selected frame and extending
// the frame selection; and the getters of the current frame (from 1), the
// frame count, whether the animation is enabled, the loop count, and the
// delay and replace type of one frame or of the selected frames. A failed
// read gives 0, false or 0.0 in both programs.
#include "catalogue/animation/AnimationNodeTypes.h"
#include "catalogue/core/NodeRows.h"
#include "catalogue/timeline/UntargetedGetters.h"
#include "photoshop/animation/AnimationBuilders.h"
#include "photoshop/timeline/TimelineQueries.h"

inline namespace animationTimelineFamily {

namespace {

constexpr std::int32_t kLargest = 2147483647;

enum LoopInput
{
    LoopType,
    Count,
};

NodeDescription describeSetLoopCount()
{
    NodeDescription d = describeCommandNode(
        [](CatalogueNode& node, bool) {
            PsSetAnimationLoopCount(node.inputOr(LoopType, std::int32_t(1)),
                                    node.inputOr(Count, std::int32_t(3)), &node);
        },
        "Set Animation Loop Count", "AnimationSetLoopCount", false);
    d.addParameter(listInput(LoopType, "Loop Type", "loop_type")
                       .options({"Once", "Forever", "Specified Count"})
                       .byDefault(1));
    d.addParameter(integerInput(Count, "Count", "count").byDefault(3).range(1, kLargest).step(1));
    d.setHelp("Set Animation Loop Count",
              "Sets the number of times the frame animation will be repeated.<br>Use "
              "<b>Loop Type</b> and <b>Count</b> to set the options.");
    return d;
}

enum ReplaceInput
{
    ReplaceType,
};

NodeDescription describeSetReplaceType()
{
    NodeDescription d = describeCommandNode(
        [](CatalogueNode& node, bool) {
            PsSetAnimationFrameReplaceType(node.inputOr(ReplaceType, std::int32_t(0)), &node);
        },
        "Set Animation Frame Replace Type", "SetAnimationFrameReplaceType", false);
    d.addParameter(listInput(ReplaceType, "Replace Type", "replace_type")
                       .options({"Automatic", "Do not dispose", "Dispose"}));
    d.setHelp("Set Animation Frame Replace Type", "Sets the frame replacement type for the selected "
                                                  "frames.<br>Use <b>Replace Type</b> to set the options.");
    return d;
}

enum DelayInput
{
    Delay,
};

NodeDescription describeSetDelay()
{
    NodeDescription d = describeCommandNode(
        [](CatalogueNode& node, bool) { PsSetAnimationFrameDelay(node.inputOr(Delay, 0.0), &node); },
        "Set Animation Frame Delay", "SetAnimationFrameDelay", false);
    d.addParameter(
        decimalInput(Delay, "Delay", "delay").byDefault(0.0).range(0.0, 240.0).step(1.0).units(" s"));
    d.setHelp(
        "Set Animation Frame Delay",
        "Sets the delay time for displaying the selected frames.<br>Use <b>Delay</b> to set the options.");
    return d;
}

enum MoveInput
{
    ToIndex,
};

NodeDescription describeMoveFrame()
{
    NodeDescription d =
        describeCommandNode([](CatalogueNode& node,
                               bool) { PsMoveAnimationFrame(node.inputOr(ToIndex, std::int32_t(0)), &node); },
                            "Move Frame", "MoveFrame", false);
    d.addParameter(integerInput(ToIndex, "To Index", "to_index").byDefault(0).range(0, kLargest).step(1));
    d.setHelp("Move Frame", "Moves the selected frame to the specified position.");
    return d;
}

enum SelectInput
{
    SelectionType,
    SelectionIndex,
};

NodeDescription describeSelectFrames()
{
    NodeDescription d = describeCommandNode(
        [](CatalogueNode& node, bool) {
            PsExtendAnimationFrameSelection(node.inputOr(SelectionIndex, std::int32_t(0)),
                                            node.inputOr(SelectionType, std::int32_t(0)), &node);
        },
        "Select Frames", "SelectFrames", false);
    d.addParameter(listInput(SelectionType, "Selection Type:", "sel_type")
                       .options({"Contiguous (Shift)", "Toggle (Ctrl)"}));
    d.addParameter(
        integerInput(SelectionIndex, "Selection Index", "sel_index").byDefault(0).range(0, kLargest).step(1));
    d.setHelp("Select Frames", "Selects frames using the specified selection type up to the specified "
                               "position.<br>Use <b>Selection Type</b> to set the options.");
    return d;
}

const GetterRow kGetters[] = {
    untargetedGetter("GetAnimationCurrentFrame", "Get Animation Current Frame",
                     {NeutralValueType::Integer, "frame", "Current Frame"},
                     "Returns the position of the current frame on the timeline.",
                     valueQuery(PsGetAnimationCurrentFrame)),
    untargetedGetter("GetAnimationFramesCount", "Get Animation Frames Count",
                     {NeutralValueType::Integer, "count", "Count"},
                     "Returns the number of animation frames.", valueQuery(PsGetAnimationFrameCount)),
    untargetedGetter("GetIsAnimationEnabled", "Get Is Animation Enabled",
                     {NeutralValueType::Boolean, "enabled", "Enabled"},
                     "Returns whether the animation is currently enabled.", valueQuery(PsIsAnimationEnabled)),
    untargetedGetter("GetAnimationLoopCount", "Get Animation Loop Count",
                     {NeutralValueType::Integer, "count", "Count"},
                     "Returns the number of animation loop.", valueQuery(PsGetAnimationLoopCount)),
};

enum FrameGetterInput
{
    Index,
};

// A getter of one frame: "Index" 1 or more names the frame, 0 the selected
// frames.
template<class T>
NodeDescription describeFrameGetter(const char* identifier, const char* caption, OutputDeclaration output,
                                    const char* help, OSErr (*read)(std::int32_t, T&))
{
    NodeDescription d = describeQueryNode(caption, identifier);
    d.addParameter(integerInput(Index, "Index", "index")
                       .byDefault(0)
                       .range(0, kLargest)
                       .step(1)
                       .specialValueText("Selected Frames"));
    addQueriedOutput(d, std::move(output), typedQuery<T>([read](CatalogueNode& node, T& value) {
                         return read(node.inputOr(Index, std::int32_t(0)), value);
                     }));
    d.setHelp(caption, help);
    return d;
}

} // namespace

std::vector<NodeDescription> animationTimelineNodeTypes()
{
    std::vector<NodeDescription> all = {describeSetLoopCount(), describeSetReplaceType(), describeSetDelay(),
                                        describeMoveFrame(), describeSelectFrames()};
    for (NodeDescription& d : describeRows(kGetters, describeGetter))
        all.push_back(std::move(d));
    all.push_back(describeFrameGetter<double>(
        "GetAnimationFrameDelay", "Get Animation Frame Delay", {NeutralValueType::Decimal, "delay", "Delay"},
        "Returns <b>Delay</b> for the frame specified by <b>Index</b>.", PsGetAnimationFrameDelay));
    all.push_back(describeFrameGetter<std::int32_t>(
        "GetAnimationFrameReplaceType", "Get Animation Frame Replace Type",
        {NeutralValueType::Integer, "replace_type", "Replace Type"},
        "Returns <b>Replace Type</b> for the frame specified by <b>Index</b>.",
        PsGetAnimationFrameReplaceType));
    return all;
}

} // namespace animationTimelineFamily
