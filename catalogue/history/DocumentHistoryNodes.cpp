// The commands on whole documents of the Document and History menus and the
// View menu: Create Document, Close Document, Clear History, New Document
// From Current State and Clear Guides. The first four skip their command on
// the run's request and report 0; Clear Guides plays whatever the request.
#include <limits>

#include "base/catalogue/NodeRows.h"
#include "catalogue/history/HistoryNodeTypes.h"
#include "photoshop/core/BuilderGuard.h"
#include "photoshop/core/PlayEvents.h"
#include "photoshop/documents/DocumentBuilders.h"
#include "photoshop/history/HistoryBuilders.h"
#include "photoshop/layers/LayerCreation.h"
#include "platform/photoshop/DescriptorCodes.h"

inline namespace documentHistoryFamily {

namespace {

// A node without parameters that calls build unless the run asks it to skip.
using PlainBuilder = OSErr (*)(NodeInterface* node);

NodeDescription describeSkippingCommand(const char* identifier, const char* caption, PlainBuilder build,
                                        const char* help)
{
    NodeDescription d = describeCommandNode(
        [build](CatalogueNode& node, bool skip) {
            if (skip) {
                node.reportExecuted(noErr);
                return;
            }
            build(&node);
        },
        caption, identifier, false);
    if (help)
        d.setHelp(caption, help);
    return d;
}

enum CreateDocumentInput
{
    DocumentName,
    DocumentWidth,
    DocumentHeight,
    DocumentArtboards,
    DocumentResolution,
    DocumentDepth,
    DocumentBackground,
    DocumentBackgroundColor,
    DocumentPixelScale,
};

// The colour mode and bits per channel of each "Depth:" option, in option
// order; any other value is RGB at 8 bits.
struct DepthChoice
{
    std::int32_t mode;
    std::int32_t bits;
};

const DepthChoice kDepths[] = {{0, 1},  {1, 8}, {1, 16}, {1, 32}, {2, 8}, {2, 16},
                               {2, 32}, {3, 8}, {3, 16}, {4, 8},  {4, 16}};

// The factor of each "Pixel Aspect Ratio:" option; any other value is square.
const double kPixelScales[] = {1.0, 0.91, 1.09, 1.21, 1.33, 1.46, 2.0, 1.5};

template<class T, std::size_t N> const T* choiceAt(const T (&table)[N], std::int32_t value)
{
    return value >= 0 && static_cast<std::size_t>(value) < N ? &table[value] : nullptr;
}

void Execute_CreateDocumentNode(CatalogueNode& node, bool skip)
{
    if (skip) {
        node.reportExecuted(noErr);
        return;
    }
    NewDocumentOptions document;
    node.input(DocumentName, document.name);
    node.input(DocumentWidth, document.width);
    node.input(DocumentHeight, document.height);
    node.input(DocumentArtboards, document.artboard);
    node.input(DocumentResolution, document.resolution);
    const DepthChoice* depth = choiceAt(kDepths, node.inputOr(DocumentDepth, std::int32_t(4)));
    document.mode = depth ? depth->mode : 2;
    document.depth = depth ? depth->bits : 8;
    const std::int32_t background = node.inputOr(DocumentBackground, std::int32_t(2));
    document.background = background >= 0 && background <= 4 ? background : 2;
    node.input(DocumentBackgroundColor, document.color);
    const double* scale = choiceAt(kPixelScales, node.inputOr(DocumentPixelScale, std::int32_t(0)));
    document.pixelScale = scale ? *scale : 1.0;
    PsMakeDocument(node.dialogValue() != 0, document, &node);
}

NodeDescription Instantiate_CreateDocumentNode()
{
    constexpr double kLargest = std::numeric_limits<double>::max();
    NodeDescription d = describeCommandNode(Execute_CreateDocumentNode, "Create Document", "CreateDocument", true);
    // Like the other document commands of the History panel it skips on the
    // run's request (its callback above), so its description says so.
    d.flag = false;
    d.addParameter(stringInput(DocumentName, "Name:", "name"));
    d.addParameter(
        decimalInput(DocumentWidth, "Width:", "width").byDefault(640.0).range(1.0, kLargest).step(1.0).units(" px"));
    d.addParameter(decimalInput(DocumentHeight, "Height:", "height")
                       .byDefault(480.0)
                       .range(1.0, kLargest)
                       .step(1.0)
                       .units(" px"));
    d.addParameter(booleanInput(DocumentArtboards, "Artboards", "art"));
    d.addParameter(
        decimalInput(DocumentResolution, "Resolution:", "resolution").byDefault(72.0).range(1.0, kLargest).step(0.01));
    // A separator closes each colour mode's group but the last.
    d.addParameter(listInput(DocumentDepth, "Depth:", "depth")
                       .options({"Bitmap (1 bit)", "Grayscale (8 bit)", "Grayscale (16 bit)", "Grayscale (32 bit)",
                                 "RGB Color (8 bit)", "RGB Color (16 bit)", "RGB Color (32 bit)", "CMYK Color (8 bit)",
                                 "CMYK Color (16 bit)", "Lab Color (8 bit)", "Lab Color (16 bit)"})
                       .separatorsAt({1, 5, 9, 12})
                       .byDefault(4));
    d.addParameter(listInput(DocumentBackground, "Background Contents:", "back_contents")
                       .options({"White", "Black", "Background Color", "Transparent", "Custom"})
                       .byDefault(2));
    // The caption's spelling is the one users know from saved actions.
    d.addParameter(colorInput(DocumentBackgroundColor, "Custom Bakground Color:", "custom_back_color")
                       .byDefault(Color(255, 255, 255)));
    d.addParameter(listInput(DocumentPixelScale, "Pixel Aspect Ratio:", "pixel_scale")
                       .options({"Square Pixels", "D1/DV NTSC (0.91)", "D1/DV PAL (1.09)",
                                 "D1/DV NTSC Widescreen (1.21)", "HDV 1080/DVCPRO HD 720 (1.33)",
                                 "D1/DV PAL Widescreen (1.46)", "Anamorphic 2:1 (2)", "DVCPRO HD 1080 (1.5)"})
                       .byDefault(0));
    return d;
}

NodeDescription describeCloseDocument()
{
    return describeCommandNode(
        [](CatalogueNode& node, bool skip) {
            if (skip) {
                node.reportExecuted(noErr);
                return;
            }
            PsCloseDocument(node.dialogValue() != 0, &node);
        },
        "Close Document", "CloseDocument", true);
}

enum ClearGuidesInput
{
    ClearType,
};

const char* clearGuidesEvent(std::int32_t type)
{
    switch (type) {
    case 1:
        return kIdClearSelectedArtboardGuides;
    case 2:
        return kIdClearCanvasGuides;
    default:
        return kIdClearAllGuides;
    }
}

NodeDescription describeClearGuides()
{
    NodeDescription d = describeCommandNode(
        [](CatalogueNode& node, bool) {
            RunBuilder(&node, [&] {
                return PlayEventByStringID(clearGuidesEvent(node.inputOr(ClearType, std::int32_t(0))), &node);
            });
        },
        "Clear Guides", "ClearGuides", false);
    d.addParameter(listInput(ClearType, "Clear Type:", "clear_type")
                       .options({"All Guides", "All of Selected Artboard", "All of Canvas"}));
    d.setHelp("Clear Guides", "Performs the <b>View > Guides > Clear > Clear Guides</b> command.");
    return d;
}

} // namespace

std::vector<NodeDescription> documentHistoryNodeTypes()
{
    return {Instantiate_CreateDocumentNode(), describeCloseDocument(),
            describeSkippingCommand("ClearHistory", "Clear History", PsClearHistory,
                                    "Performs the <b>Clear History</b> command."),
            describeSkippingCommand("NewDocumentFromCurrentState", "New Document From Current State",
                                    PsMakeDocumentFromCurrentState,
                                    "Performs the <b>New Document</b> command from the History panel menu."),
            describeClearGuides()};
}

} // namespace documentHistoryFamily
