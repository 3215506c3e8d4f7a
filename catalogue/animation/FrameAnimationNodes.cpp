// The frame animation of the current document as the Timeline panel shows
// it: create and delete it, add, delete, copy, paste, reverse and select
// frames, go to a numbered, the next, previous, first or last frame, tween,
// turn layers into frames and back, match a layer across frames, the two
// panel options, and conversion to a video timeline. Each plays one request.
#include "base/catalogue/NodeRows.h"
#include "catalogue/animation/AnimationNodeTypes.h"
#include "catalogue/timeline/StringIdCommands.h"
#include "photoshop/animation/AnimationBuilders.h"
#include "platform/photoshop/DescriptorCodes.h"

inline namespace frameAnimationFamily {

namespace {

constexpr StringIdPlay kEvent = StringIdPlay::Event;
constexpr StringIdPlay kMenu = StringIdPlay::MenuItem;

// A command without parameters over one builder of the node alone.
struct FrameCommand
{
    const char* identifier;
    const char* caption;
    OSErr (*build)(NodeInterface*);
    const char* help;
};

NodeDescription describeFrameCommand(const FrameCommand& row)
{
    NodeDescription d = describeCommandNode([build = row.build](CatalogueNode& node, bool) { build(&node); },
                                            row.caption, row.identifier, false);
    d.setHelp(row.caption, row.help);
    return d;
}

OSErr activateNext(NodeInterface* node)
{
    return PsActivateAnimationFrame(0, node);
}
OSErr activatePrevious(NodeInterface* node)
{
    return PsActivateAnimationFrame(1, node);
}
OSErr activateFirst(NodeInterface* node)
{
    return PsActivateAnimationFrame(2, node);
}
OSErr activateLast(NodeInterface* node)
{
    return PsActivateAnimationFrame(3, node);
}

const StringIdCommand kCreate = {
    "CreateFrameAnimation", "Create Frame Animation", kEvent, kIdMakeFrameAnimation,
    "Executes the \"Create Frame Animation\" menu command on the empty Timeline."};

const FrameCommand kEditCommands[] = {
    {"NewFrame", "New Frame", PsDuplicateAnimationFrame,
     "Executes the \"New Frame\" command from the Timeline panel menu."},
    {"DeleteFrame", "Delete Frame", PsDeleteAnimationFrame,
     "Executes the \"Delete Frame\" command from the Timeline panel menu."},
    {"DeleteAnimation", "Delete Animation", PsDeleteAnimation,
     "Executes the \"Delete Animation\" command from the Timeline panel menu."},
    {"CopyFrame", "Copy Frame", PsCopyAnimationFrame,
     "Executes the \"Copy Frame\" command from the Timeline panel menu."},
};

const StringIdCommand kSelectAll = {
    "SelectAllFrames", "Select All Frames", kEvent, kIdAnimationSelectAll,
    "Executes the \"Select All Frames\" command from the Timeline panel menu."};

const FrameCommand kGoTo[] = {
    {"AnimationNextFrame", "Animation Next Frame", activateNext, "Goes to the next frame of the animation."},
    {"AnimationPrevFrame", "Animation Previous Frame", activatePrevious,
     "Goes to the previous frame of the animation."},
    {"AnimationFirstFrame", "Animation First Frame", activateFirst,
     "Goes to the first frame of the animation."},
    {"AnimationLastFrame", "Animation Last Frame", activateLast, "Goes to the last frame of the animation."},
};

const FrameCommand kReverse = {"ReverseFrames", "Reverse Frames", PsReverseAnimationFrames,
                               "Executes the \"Reverse Frames\" command from the Timeline panel menu."};

const StringIdCommand kLayerCommands[] = {
    {"MakeFramesFromLayers", "Make Frames From Layers", kEvent, kIdAnimationFramesFromLayers,
     "Executes the \"Make Frames From Layers\" command from the Timeline panel menu."},
    {"FlattenFramesIntoLayers", "Flatten Frames Into Layers", kEvent, kIdAnimationFramesToLayers,
     "Executes the \"Flatten Frames Into Layers\" command from the Timeline panel menu."},
};

const StringIdCommand kPanelCommands[] = {
    {"CreateNewLayerForEachNewFrame", "Create New Layer for Each New Frame", kMenu,
     kIdAnimationNewLayerPerFrame,
     "Executes the \"Create New Layer for Each New Frame\" command from the Timeline panel menu."},
    {"NewLayersVisibleInAllFrames", "New Layers Visible in All Frames", kMenu,
     kIdAnimationShowNewLayersInFrames,
     "Executes the \"New Layers Visible in All Frames\" command from the Timeline panel menu."},
    {"ConvertToVideoTimeline", "Convert To Video Timeline", kEvent, kIdConvertAnimation,
     "Executes the \"Convert To Video Timeline\" command from the Timeline panel menu."},
};

enum PasteInput
{
    Method,
    LinkLayers,
};

NodeDescription describePasteFrame()
{
    NodeDescription d = describeCommandNode(
        [](CatalogueNode& node, bool) {
            PsPasteAnimationFrames(node.dialogValue() != 0, node.inputOr(Method, std::int32_t(0)),
                                   node.inputOr(LinkLayers, false), &node);
        },
        "Paste Frame", "PasteFrame", true);
    d.addParameter(listInput(Method, "Paste Method:", "method")
                       .options({"Replace Frames", "Paste Over Selection", "Paste Before Selection",
                                 "Paste After Selection"}));
    d.addParameter(booleanInput(LinkLayers, "Link Added Layers", "link_layers"));
    d.setHelp("Paste Frame", "Executes the \"Paste Frame...\" command from the Timeline panel menu.<br>Use "
                             "<b>Paste Method</b> to set the options.");
    return d;
}

enum GoToInput
{
    Frame,
};

NodeDescription describeGoToFrame()
{
    NodeDescription d =
        describeCommandNode([](CatalogueNode& node,
                               bool) { PsSelectAnimationFrame(node.inputOr(Frame, std::int32_t(0)), &node); },
                            "Animation Go To Frame", "AnimationGoToFrame", false);
    d.addParameter(integerInput(Frame, "Frame:", "frame").byDefault(0).range(0, 2147483647).step(1));
    d.setHelp("Animation Go To Frame", "Moves to specified frame number.");
    return d;
}

enum TweenInput
{
    TweenWith,
    FramesToAdd,
    Layers,
    Position,
    Opacity,
    Effects,
};

NodeDescription describeTween()
{
    NodeDescription d = describeCommandNode(
        [](CatalogueNode& node, bool) {
            PsTweenAnimationFrames(node.dialogValue() != 0, node.inputOr(TweenWith, std::int32_t(1)),
                                   node.inputOr(FramesToAdd, std::int32_t(5)),
                                   node.inputOr(Layers, std::int32_t(0)), node.inputOr(Position, true),
                                   node.inputOr(Opacity, true), node.inputOr(Effects, true), &node);
        },
        "Tween", "Tween", true);
    d.addParameter(listInput(TweenWith, "Tween With:", "tween_with")
                       .options({"Selection", "Previous Frame", "Next Frame"})
                       .byDefault(1));
    d.addParameter(integerInput(FramesToAdd, "Frames to Add:", "frames").byDefault(5).range(1, 999).step(1));
    d.addParameter(listInput(Layers, "Layers:", "layers").options({"All Layers", "Selected Layers"}));
    d.addParameter(booleanInput(Position, "Position", "position").byDefault(true));
    d.addParameter(booleanInput(Opacity, "Opacity", "opacity").byDefault(true));
    d.addParameter(booleanInput(Effects, "Effects", "effects").byDefault(true));
    d.setHelp("Tween",
              "Executes the \"Tween...\" command from the Timeline panel menu.<br>Use <b>Tween With</b>, "
              "<b>Layers</b>, and <b>Position</b> to set the options.");
    return d;
}

enum MatchInput
{
    LayerPosition,
    LayerVisibility,
    LayerStyle,
};

NodeDescription describeMatchLayer()
{
    NodeDescription d = describeCommandNode(
        [](CatalogueNode& node, bool) {
            PsMatchLayerAcrossFrames(node.dialogValue() != 0, node.inputOr(LayerPosition, true),
                                     node.inputOr(LayerVisibility, true), node.inputOr(LayerStyle, true),
                                     &node);
        },
        "Match Layer Across Frames", "MatchLayerAcrossFrames", true);
    d.addParameter(booleanInput(LayerPosition, "Layer Position", "position").byDefault(true));
    d.addParameter(booleanInput(LayerVisibility, "Layer Visibility", "visibility").byDefault(true));
    d.addParameter(booleanInput(LayerStyle, "Layer Style", "style").byDefault(true));
    d.setHelp("Match Layer Across Frames",
              "Executes the \"Match Layer Across Frames...\" command from the Timeline "
              "panel menu.<br>Use <b>Layer Visibility</b> and <b>Layer Style</b> to set "
              "the options.");
    return d;
}

template<class Rows, class Describe>
void append(std::vector<NodeDescription>& all, const Rows& rows, Describe describe)
{
    for (NodeDescription& d : describeRows(rows, describe))
        all.push_back(std::move(d));
}

} // namespace

std::vector<NodeDescription> frameAnimationNodeTypes()
{
    std::vector<NodeDescription> all = {describeStringIdCommand(kCreate)};
    append(all, kEditCommands, describeFrameCommand);
    all.push_back(describePasteFrame());
    all.push_back(describeStringIdCommand(kSelectAll));
    all.push_back(describeGoToFrame());
    append(all, kGoTo, describeFrameCommand);
    all.push_back(describeTween());
    all.push_back(describeFrameCommand(kReverse));
    append(all, kLayerCommands, describeStringIdCommand);
    all.push_back(describeMatchLayer());
    append(all, kPanelCommands, describeStringIdCommand);
    return all;
}

} // namespace frameAnimationFamily
