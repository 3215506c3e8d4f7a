// The fill, flip, transform, merge, move, smart object copy and vector-mask
// node types through both programs' node models: the one event each plays
// with its inputs clamped or passed on as their Parts say.
#include <gtest/gtest.h>

#include "catalogue/layers/LayersNodeTypes.h"
#include "platform/photoshop/DescriptorCodes.h"
#include "tests/catalogue/commandsupport/CommandNodeCases.h"

namespace paintMaskNodesTest {

namespace {

// Bottom to top: the background, "A" (selected) and "B".
const std::string kLayers = R"({"documents": [{"name": "Poster", "layers": [
    {"name": "Background", "background": true}, {"name": "A"}, {"name": "B"}], "selected": ["A"]}]})";

// The reference to the current layer, ending in a line break so that the keys that follow can be
// appended directly.
const std::string kTarget = "'null' obj \n  'Lyr ' enumerated 'Ordn' 'Trgt'\n";

// The full descriptor of a fill, which is written with all its keys even at the defaults. One
// `point` serves both coordinates, so a case has to give x and y the same value, as the one with 4
// and 4 does. Numbers come as the text expected after clamping; `source` and `mode` bring their
// own quotes.
std::string fill(const std::string& point, const std::string& tolerance, bool antiAlias, const char* source,
                 const std::string& opacity, const char* mode, bool allLayers)
{
    // The conditionals need their parentheses, because + binds more tightly than ?: and would
    // otherwise take the whole text before it as the condition.
    return "'From' Objc 'Pnt '\n  'Hrzn' UntF '#Pxl' " + point + "\n  'Vrtc' UntF '#Pxl' " + point +
           "\n'Tlrn' long " + tolerance + "\n'AntA' bool " + (antiAlias ? "true" : "false") +
           "\n'Usng' enum 'FlCn' " + source + "\n'Opct' UntF '#Prc' " + opacity + "\n'Md  ' enum 'BlnM' " + mode +
           "\n'Mrgd' bool " + (allLayers ? "true" : "false") + "\n";
}

// The offset and the skew are fixed at zero, as no case changes them. `centre` is either empty or
// the whole 'Pstn' block with its line break, and `size` holds both the width and height lines.
// `interpolation` carries its quotes because the values differ in kind: 'Bcbc' is a four-character
// code, "bicubicAutomatic" a string.
std::string transformOf(const char* point, const std::string& centre, const std::string& size, const char* angle,
                      const char* interpolation)
{
    return kTarget + "'FTcs' enum 'QCSt' " + point + "\n" + centre +
           "'Ofst' Objc 'Ofst'\n  'Hrzn' UntF '#Pxl' 0\n  'Vrtc' UntF '#Pxl' 0\n" + size + "'Angl' UntF '#Ang' " +
           angle + "\n'Skew' Objc 'Pnt '\n  'Hrzn' UntF '#Ang' 0\n  'Vrtc' UntF '#Ang' 0\n'Intr' enum 'Intp' " +
           interpolation + "\n";
}

// Width and height are percentages of the present size, not pixels, so 100 leaves the layer as it
// is.
const std::string kFullSize = "'Wdth' UntF '#Prc' 100\n'Hght' UntF '#Prc' 100\n";
// The start shared by the three commands that make a vector mask: a new path placed at the layer's
// vector mask. What follows under 'Usng' tells them apart.
const std::string kVectorMaskAt =
    "'null' obj \n  'Path' class\n'At  ' obj \n  'Path' enumerated 'Path' \"vectorMask\"\n";

} // namespace

// The fill clamps at both ends: tolerance 300 goes out as 255 and -1 as 0, opacity 250 as 100 and
// -5 as 0. The transform passes its numbers on, so height 200 and angle -90 arrive unchanged.
// Position 9 is the custom centre and brings the 'Pstn' block with 5 and 6; with position 0 the
// same center_x of 5 is left out.
TEST(PaintMaskNodes, FillFlipAndTransformPlayTheirCommand)
{
    expectCommandNodeCases(
        layersNodeTypes(),
        {
            {"FillLayerColor", {}, 0, kEventFill, kDialogSilent, fill("0", "32", true, "'FrgC'", "100", "'Nrml'", false),
             {}, kLayers},
            // Opacity and tolerance clamped; Behind and Clear after Dissolve.
            {"FillLayerColor",
             {{"color_type", I(1)}, {"mode", I(2)}, {"opacity", D(250.0)}, {"tolerance", I(300)}, {"x", D(4.0)},
              {"y", D(4.0)}, {"antialias", B(false)}, {"all_layers", B(true)}},
             1, kEventFill, kDialogDisplay, fill("4", "255", false, "'BckC'", "100", "'Bhnd'", true), {}, kLayers},
            {"FillLayerColor", {{"mode", I(3)}, {"opacity", D(-5.0)}, {"tolerance", I(-1)}}, 0, kEventFill,
             kDialogSilent, fill("0", "0", true, "'FrgC'", "0", "'Clar'", false), {}, kLayers},
            {"FillLayerColor", {{"mode", I(4)}}, 0, kEventFill, kDialogSilent,
             fill("0", "32", true, "'FrgC'", "100", "'Drkn'", false), {}, kLayers},
            {"FlipCurrentLayer", {}, 0, kEventFlip, kDialogSilent, kTarget + "'Axis' enum 'Ornt' 'Hrzn'\n", {}, kLayers},
            {"FlipCurrentLayer", {{"dir", I(1)}}, 0, kEventFlip, kDialogSilent,
             kTarget + "'Axis' enum 'Ornt' 'Vrtc'\n", {}, kLayers},
            // Fresh: no move, full size, the centre, bicubic.
            {"TransformCrrLayer", {}, 0, kEventTransform, kDialogSilent, transformOf("'Qcsa'", "", kFullSize, "0", "'Bcbc'"),
             {}, kLayers},
            // The custom centre goes only with Custom.
            {"TransformCrrLayer", {{"center_pos", I(0)}, {"center_x", D(5.0)}, {"interpolation", I(0)}}, 1,
             kEventTransform, kDialogDisplay, transformOf("'Qcs0'", "", kFullSize, "0", "'Nrst'"), {}, kLayers},
            {"TransformCrrLayer",
             {{"center_pos", I(9)}, {"center_x", D(5.0)}, {"center_y", D(6.0)}, {"width", D(50.0)},
              {"height", D(200.0)}, {"angle", D(-90.0)}, {"interpolation", I(5)}},
             0, kEventTransform, kDialogSilent,
             transformOf("'Qcsi'", "'Pstn' Objc 'Pnt '\n  'Hrzn' UntF '#Pxl' 5\n  'Vrtc' UntF '#Pxl' 6\n",
                       "'Wdth' UntF '#Prc' 50\n'Hght' UntF '#Prc' 200\n", "-90", "\"bicubicAutomatic\""),
             {}, kLayers},
        });
}

// Both merges and the smart object copy play an event with an empty descriptor, so the selection
// alone decides what they work on. That is why the copy has its own document with a smart object
// selected. For the move, an index left alone is sent as 0; it does not fall back to the current
// layer as the index of DeleteLayerByIndex does.
TEST(PaintMaskNodes, MergeMoveAndCopyPlayTheirCommand)
{
    expectCommandNodeCases(
        layersNodeTypes(),
        {
            {"MergeLayers", {}, 0, kEventMergeLayers, kDialogSilent, "", {}, kLayers},
            {"MergeVisible", {}, 0, kEventMergeVisible, kDialogSilent, "", {}, kLayers},
            {"MoveCrrLayerToIndex", {}, 0, kEventMove, kDialogSilent, kTarget + "'T   ' obj \n  'Lyr ' index 0\n", {},
             kLayers},
            {"MoveCrrLayerToIndex", {{"to_index", I(2)}}, 0, kEventMove, kDialogSilent,
             kTarget + "'T   ' obj \n  'Lyr ' index 2\n", {}, kLayers},
            {"NewSmartObjectViaCopy", {}, 0, kIdPlacedLayerMakeCopy, kDialogSilent, "", {},
             R"({"documents": [{"name": "Poster", "layers": [{"name": "S", "smartObject": {"width": 10, "height": 10,
                 "resolution": 72}}],
                 "selected": ["S"]}]})"},
        });
}

// Three makes differ only under 'Usng': reveal all, hide all, or a reference to the current path.
// The delete names the path first and then the layer that holds it. The last four are sets on the
// current layer that send a single flag each, so enabling does not touch the link and linking does
// not touch the enabled state.
TEST(PaintMaskNodes, VectorMaskCommandsPlayOnTheCurrentLayer)
{
    // "A" with a vector mask, for the delete.
    const std::string withMask = R"({"documents": [{"name": "Poster", "layers": [{"name": "A",
        "vectorMask": {}}], "selected": ["A"]}]})";
    expectCommandNodeCases(
        layersNodeTypes(),
        {
            {"RevealAllOnVectorMask", {}, 0, kEventMake, kDialogSilent,
             kVectorMaskAt + "'Usng' enum \"vectorMaskEnabled\" 'RvlA'\n", {}, kLayers},
            {"HideAllOnVectorMask", {}, 0, kEventMake, kDialogSilent,
             kVectorMaskAt + "'Usng' enum \"vectorMaskEnabled\" 'HdAl'\n", {}, kLayers},
            {"MakeCurrentPathVectorMask", {}, 0, kEventMake, kDialogSilent,
             kVectorMaskAt + "'Usng' obj \n  'Path' enumerated 'Ordn' 'Trgt'\n", {}, kLayers},
            {"DeleteVectorMask", {}, 0, kEventDelete, kDialogSilent,
             "'null' obj \n  'Path' enumerated 'Path' \"vectorMask\"\n  'Lyr ' enumerated 'Ordn' 'Trgt'\n", {},
             withMask},
            {"DisableVectorMask", {}, 0, kEventSet, kDialogSilent,
             kTarget + "'T   ' Objc 'Lyr '\n  \"vectorMaskEnabled\" bool false\n", {}, kLayers},
            {"EnableVectorMask", {}, 0, kEventSet, kDialogSilent,
             kTarget + "'T   ' Objc 'Lyr '\n  \"vectorMaskEnabled\" bool true\n", {}, kLayers},
            {"UnlinkVectorMask", {}, 0, kEventSet, kDialogSilent,
             kTarget + "'T   ' Objc 'Lyr '\n  \"vectorMaskLinked\" bool false\n", {}, kLayers},
            {"LinkVectorMask", {}, 0, kEventSet, kDialogSilent,
             kTarget + "'T   ' Objc 'Lyr '\n  \"vectorMaskLinked\" bool true\n", {}, kLayers},
        });
}

} // namespace paintMaskNodesTest
