// The Timeline panel's own commands: delete the timeline, the keyframe
// clipboard, selection and interpolation, the timeline comments, the Show
// commands for clips, the panel's three enable toggles, the frame rate, and
// keyframe animation of one track of the current layer switched on or off.
#include <limits>

#include "base/catalogue/NodeRows.h"
#include "catalogue/timeline/StringIdCommands.h"
#include "catalogue/timeline/TimelineNodeTypes.h"
#include "photoshop/timeline/TimelineBuilders.h"
#include "platform/photoshop/DescriptorCodes.h"

inline namespace timelinePanelFamily {

namespace {

constexpr StringIdPlay kMenu = StringIdPlay::MenuItem;

const StringIdCommand kDeleteTimeline = {
    "DeleteTimeline", "Delete Timeline", kMenu, kIdTimelineDeleteTimeline,
    "Executes the \"Delete Timeline\" command from the Timeline panel menu."};

const StringIdCommand kKeyframeCommands[] = {
    {"KeyframesDelete", "Delete Keyframes", kMenu, kIdTimelineDeleteKeyframes,
     "Performs the Keyframes > Delete command from the Timeline panel menu."},
    {"KeyframesCopy", "Copy Keyframes", kMenu, kIdTimelineCopyKeyframes,
     "Performs the Keyframes > Copy command from the Timeline panel menu."},
    {"KeyframesPaste", "Paste Keyframes", kMenu, kIdTimelinePasteKeyframes,
     "Performs the Keyframes > Paste command from the Timeline panel menu."},
    {"KeyframesSelectAll", "Select All Keyframes", kMenu, kIdTimelineSelectAllKeyframes,
     "Performs the Keyframes > Select All command from the Timeline panel menu."},
    {"KeyframesDeselectAll", "Deselect All Keyframes", kMenu, kIdTimelineSelectNoKeyframes,
     "Performs the Keyframes > Deselect All command from the Timeline panel menu."},
    {"KeyframesSetLinearInterpolation", "Set Linear Interpolation", kMenu,
     kIdTimelineKeyframeInterpolationLinear,
     "Changes the interpolation type for the selected keyframes to linear."},
    {"KeyframesSetHoldInterpolation", "Set Hold Interpolation", kMenu, kIdTimelineKeyframeInterpolationHold,
     "Changes the interpolation type for the selected keyframes to \u201chold\u201d."},
};

const StringIdCommand kViewCommands[] = {
    {"TimelineShowAllClips", "Show All Clips", kMenu, kIdTimelineShowAllLayers,
     "Executes the Show > All Clips command from the Timeline panel menu."},
    {"TimelineShowFavoriteClipsOnly", "Show Favorite Clips Only", kMenu, kIdTimelineShowFavoriteLayers,
     "Executes the Show > Favorite Clips Only command from the Timeline panel menu."},
    {"TimelineSetFavoriteClips", "Set Favorite Clips", kMenu, kIdTimelineShowSetFavoriteLayers,
     "Adds the selected clips to favorites."},
    {"EnableTimelineShortcutKeys", "Enable Timeline Shortcut Keys", kMenu, kIdTimelineEnableShortcutKeys,
     "Executes the \"Enable Timeline Shortcut Keys\" command from the Timeline panel menu."},
    {"EnableOnionSkins", "Enable Onion Skins", kMenu, kIdTimelineEnableOnionSkins,
     "Executes the \"Enable Onion Skins\" command from the Timeline panel menu."},
    {"Enable3DTracks", "Enable 3D Tracks", kMenu, kIdTimelineEnable3DTracksKeys,
     "Executes the \"Enable 3D Tracks\" command from the Timeline panel menu."},
};

enum CommentInput
{
    Comment,
};

NodeDescription describeEditComment()
{
    NodeDescription d = describeCommandNode(
        [](CatalogueNode& node, bool) {
            PsEditTimelineComment(node.dialogValue() != 0, node.inputOr(Comment, std::string()), &node);
        },
        "Edit Timeline Comment", "EditTimelineComment", true);
    d.addParameter(stringInput(Comment, "Comment:", "comment"));
    d.setHelp(
        "Edit Timeline Comment",
        "Executes the \u201cComments > Edit Timeline Comment...\u201d command from the Timeline panel menu.");
    return d;
}

enum ExportInput
{
    FileName,
};

// The format follows the node type, never the file name's extension.
NodeDescription describeExport(const char* identifier, const char* caption, const char* filter, bool asText,
                               const char* help)
{
    NodeDescription d = describeCommandNode(
        // Run with the skip request, the export reports 0 and plays nothing.
        [asText](CatalogueNode& node, bool skip) {
            if (skip) {
                node.reportExecuted(noErr);
                return;
            }
            PsExportTimelineComments(node.dialogValue() != 0, asText, node.inputOr(FileName, std::string()),
                                     &node);
        },
        caption, identifier, true);
    d.addParameter(fileNameInput(FileName, "File Name:", "file_name")
                       .dialogTitle("Save Comments")
                       .filters(filter)
                       .saveDialog());
    d.setHelp(caption, help);
    return d;
}

enum FrameRateInput
{
    FrameRate,
};

NodeDescription describeSetFrameRate()
{
    NodeDescription d = describeCommandNode(
        [](CatalogueNode& node, bool) {
            PsSetTimelineFrameRate(node.dialogValue() != 0, node.inputOr(FrameRate, 30.0), &node);
        },
        "Set Timeline Frame Rate", "SetTimelineFrameRate", true);
    d.addParameter(decimalInput(FrameRate, "Frame Rate:", "frame_rate")
                       .byDefault(30.0)
                       .range(1.0, std::numeric_limits<double>::max())
                       .step(1.0));
    d.setHelp("Set Timeline Frame Rate",
              "Executes the \"Set Timeline Frame Rate...\" command from the Timeline panel "
              "menu.<br>Use <b>Frame Rate</b> to choose the new value.");
    return d;
}

enum KeyframeAnimationInput
{
    Enable,
    TrackType,
};

NodeDescription describeEnableKeyframeAnimation()
{
    NodeDescription d = describeCommandNode(
        [](CatalogueNode& node, bool) {
            PsEnableKeyframeAnimation(node.inputOr(Enable, true), node.inputOr(TrackType, std::int32_t(0)),
                                      &node);
        },
        "Enable Keyframe Animation", "EnableKeyframeAnimation", false);
    d.addParameter(booleanInput(Enable, "Enable:", "enable").byDefault(true));
    d.addParameter(
        listInput(TrackType, "Track Type:", "track_type")
            .options({"Position", "Transform", "Opacity", "Style", "Layer Mask Position", "Layer Mask Enable",
                      "Vector Mask Position", "Vector Mask Enable", "Text Warp"}));
    d.setHelp("Enable Keyframe Animation", "Performs the \"Enable Keyframe Animation\" command.<br>Use "
                                           "<b>Enable</b> and <b>Track Type</b> to set the options.");
    return d;
}

} // namespace

std::vector<NodeDescription> timelinePanelNodeTypes()
{
    std::vector<NodeDescription> all = {describeStringIdCommand(kDeleteTimeline)};
    for (NodeDescription& d : describeRows(kKeyframeCommands, describeStringIdCommand))
        all.push_back(std::move(d));
    all.push_back(describeEditComment());
    all.push_back(
        describeExport("ExportCommentsAsHtml", "Export Comments As Html", "HTML (*.html)", false,
                       "Executes the \u201cComments > Export As HTML...\u201d command from the Timeline "
                       "panel menu."));
    all.push_back(
        describeExport("ExportCommentsAsText", "Export Comments As Text", "Text (*.txt)", true,
                       "Executes the \u201cComments > Export As Text...\u201d command from the Timeline "
                       "panel menu."));
    for (NodeDescription& d : describeRows(kViewCommands, describeStringIdCommand))
        all.push_back(std::move(d));
    all.push_back(describeSetFrameRate());
    all.push_back(describeEnableKeyframeAnimation());
    return all;
}

} // namespace timelinePanelFamily
