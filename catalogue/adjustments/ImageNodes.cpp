// The Image menu's commands other than the adjustments: the auto commands,
// the rotations and flips, Crop, Trim, Reveal All and Duplicate. Each reads
// its inputs in order and calls one document builder once.
#include <string>
#include <vector>

#include "base/catalogue/NodeRows.h"
#include "catalogue/adjustments/AdjustmentNodeTypes.h"
#include "catalogue/adjustments/CommandRows.h"
#include "catalogue/commandkit/OptionPlays.h"
#include "photoshop/adjustments/ImageAdjustments.h"
#include "photoshop/core/BuilderGuard.h"
#include "photoshop/core/PlayEvents.h"
#include "photoshop/documents/DocumentBuilders.h"
#include "platform/photoshop/DescriptorCodes.h"

// The header declares imageMenuNodeTypes inside this same inline namespace, so its definition has
// to sit here too; being inline, the namespace lets callers use the name unqualified.
inline namespace imageMenuFamily {

namespace {

// The bool is unnamed because the auto commands ignore it: the builder is called whether the flag
// is set or not.
void Execute_ImageAutoToneNode(CatalogueNode& node, bool)
{
    PsApplyAutoTone(&node);
}
void Execute_ImageAutoContrastNode(CatalogueNode& node, bool)
{
    PsApplyAutoContrast(&node);
}
void Execute_ImageAutoColorNode(CatalogueNode& node, bool)
{
    PsApplyAutoColor(&node);
}

// The fixed rotations never show a dialog.
template<int degrees> void Execute_ImageRotateFixedNode(CatalogueNode& node, bool)
{
    // The builder takes the angle by address and a template argument has none, so it is copied
    // into a local. Positive angles turn clockwise: the table uses 90 for its clockwise row and
    // -90 for the counter clockwise one.
    const double angle = degrees;
    PsRotateCanvas(false, &angle, &node);
}

void Execute_ImageFlipHorizontalNode(CatalogueNode& node, bool)
{
    // Both flips share one builder: true flips horizontally, and the vertical node below passes
    // false.
    PsFlipCanvas(true, &node);
}
void Execute_ImageFlipVerticalNode(CatalogueNode& node, bool)
{
    PsFlipCanvas(false, &node);
}

void Execute_ImageCropNode(CatalogueNode& node, bool)
{
    PsCrop(&node);
}

void Execute_ImageRevealAllNode(CatalogueNode& node, bool flag)
{
    // The event is played directly, inside RunBuilder, and the flag is handed on to it, whereas
    // the auto, flip and crop nodes drop theirs.
    RunBuilder(&node, [&] { return PlayEventWithoutDescriptor(kEventRevealAll, flag, &node); });
}

// Input positions of the Duplicate node, title 0 and merged 1. The declarations and the reads both
// use them, so a renumbering stays consistent only while both go through these names.
enum DuplicateInput
{
    DuplicateTitle,
    DuplicateMerged,
};

void addDuplicateInputs(NodeDescription& d)
{
    // The check box added here is the one Execute_ImageDuplicateNode asks about before it reads
    // the title.
    d.addParameter(stringInput(DuplicateTitle, "Title:", "title").checkable());
    d.addParameter(booleanInput(DuplicateMerged, "Duplicate Merged Layers Only", "merge"));
}
// The title counts only when ticked. Executed with the flag set the command
// is skipped, and the node is told it ran (it would otherwise wait forever).
void Execute_ImageDuplicateNode(CatalogueNode& node, bool flag)
{
    std::string title;
    // With the box unticked the input's text is never read, and the builder receives the title
    // still empty.
    if (node.isInputChecked(DuplicateTitle))
        node.input(DuplicateTitle, title);
    // Falls back to false, an ordinary unmerged duplicate, when the input yields no value. Both
    // inputs are read before the flag is looked at, so a skipped run differs only in the builder
    // call.
    const bool merged = node.inputOr(DuplicateMerged, false);
    if (flag) {
        node.reportExecuted(noErr);
        return;
    }
    PsDuplicateDocument(title, merged, &node);
}

// The rows with a dialog are also the ones with inputs: Arbitrary, Trim and Duplicate. Where a row
// names an options type, addOptionInputsOf and playOptions must name the same one, or the inputs
// declared would not match those read. Registries and tests look nodes up by identifier, so
// renaming one breaks those lookups.
const CommandRow kImageMenu[] = {
    {"ImageAutoTone", "Auto Tone", false, addNoInputs, Execute_ImageAutoToneNode,
     "Performs the <b>Image > Auto Tone</b> menu command."},
    {"ImageAutoContrast", "Auto Contrast", false, addNoInputs, Execute_ImageAutoContrastNode,
     "Performs the <b>Image > Auto Contrast</b> menu command."},
    {"ImageAutoColor", "Auto Color", false, addNoInputs, Execute_ImageAutoColorNode,
     "Performs the <b>Image > Auto Color</b> menu command."},
    {"ImageRotate180", "Rotate Image 180\u00B0", false, addNoInputs, Execute_ImageRotateFixedNode<180>,
     "Performs the <b>Image > Image Rotation > 180\u00B0</b> menu command."},
    {"ImageRotate90Clockwise", "Rotate Image 90\u00B0 Clockwise", false, addNoInputs,
     Execute_ImageRotateFixedNode<90>, "Performs the <b>Image > Image Rotation > 90\u00B0 Clockwise</b> menu command."},
    {"ImageRotate90CounterClockwise", "Rotate Image 90\u00B0 Counter Clockwise", false, addNoInputs,
     Execute_ImageRotateFixedNode<-90>,
     "Performs the <b>Image > Image Rotation > 90\u00B0 Counter Clockwise</b> menu command."},
    {"ImageRotateArbitrary", "Rotate Image Arbitrary", true, addOptionInputsOf<RotateCanvasOptions>,
     playOptions<RotateCanvasOptions, PsRotateCanvasBy>,
     "Performs the <b>Image > Image Rotation > Arbitrary</b> menu command.<br>Use <b>Angle</b> and "
     "<b>Direction</b> to set the options."},
    {"ImageRotateFlipCanvasHorizontal", "Flip Canvas Horizontal", false, addNoInputs,
     Execute_ImageFlipHorizontalNode, "Flips the entire canvas horizontally."},
    {"ImageRotateFlipCanvasVertical", "Flip Canvas Vertical", false, addNoInputs, Execute_ImageFlipVerticalNode,
     "Flips the entire canvas vertically."},
    {"ImageCrop", "Crop", false, addNoInputs, Execute_ImageCropNode,
     "Performs the <b>Image > Crop</b> menu command, cropping the image to the current selection."},
    {"ImageTrim", "Trim", true, addOptionInputsOf<TrimOptions>, playOptions<TrimOptions, PsTrim>,
     "Performs the <b>Image > Trim</b> menu command.<br>Use <b>Based On</b>, <b>Top</b>, and <b>Bottom</b> to "
     "set the options."},
    {"ImageRevealAll", "Reveal All", false, addNoInputs, Execute_ImageRevealAllNode,
     "Expands the canvas to reveal all content in the document."},
    {"ImageDuplicate", "Duplicate", true, addDuplicateInputs, Execute_ImageDuplicateNode,
     "Performs the <b>Duplicate</b> command.<br>Use <b>Title</b> to set the options."},
};

} // namespace

std::vector<NodeDescription> imageMenuNodeTypes()
{
    // For each row, describeCommandRow makes the command node, lets the row add its inputs, then
    // sets the help under the caption.
    return describeRows(kImageMenu, describeCommandRow);
}

} // namespace imageMenuFamily
