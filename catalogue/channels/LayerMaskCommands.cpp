// Photoshop > Layer > Layer Mask: add a mask that reveals or hides all or
// the selection or comes from the transparency, delete or apply it, disable
// or enable it, unlink or link it. Each acts on the current layer and calls
// one mask builder with its row's constant; nothing of the node changes
// what is sent.
#include "base/catalogue/NodeRows.h"
#include "catalogue/channels/ChannelNodeTypes.h"
#include "photoshop/channels/LayerMaskBuilders.h"
#include "platform/photoshop/DescriptorCodes.h"

inline namespace layerMaskFamily {

namespace {

enum class MaskAction
{
    Make,
    Delete,
    Enable,
    Link,
};

struct LayerMaskRow
{
    const char* identifier;
    const char* caption;
    MaskAction action;
    // The mask kind ('UsrM' value) of Make; the flag of the others.
    DescriptorEnumID kind;
    bool flag;
    const char* menu;
};

const LayerMaskRow kRows[] = {
    {"RevealAllOnLayerMask", "Reveal All on Layer Mask", MaskAction::Make, kEnumMaskRevealAll, false, "Reveal All"},
    {"HideAllOnLayerMask", "Hide All on Layer Mask", MaskAction::Make, kEnumMaskHideAll, false, "Hide All"},
    {"RevealSelectionOnLayerMask", "Reveal Selection on Layer Mask", MaskAction::Make, kEnumMaskRevealSelection,
     false, "Reveal Selection"},
    {"HideSelectionOnLayerMask", "Hide Selection on Layer Mask", MaskAction::Make, kEnumMaskHideSelection, false,
     "Hide Selection"},
    {"LayerMaskFromTransparency", "Layer Mask From Transparency", MaskAction::Make, kEnumMaskFromTransparency,
     false, "From Transparency"},
    {"DeleteLayerMask", "Delete Layer Mask", MaskAction::Delete, 0, false, "Delete"},
    {"ApplyLayerMask", "Apply Layer Mask", MaskAction::Delete, 0, true, "Apply"},
    {"DisableLayerMask", "Disable Layer Mask", MaskAction::Enable, 0, false, "Disable"},
    {"EnableLayerMask", "Enable Layer Mask", MaskAction::Enable, 0, true, "Enable"},
    {"UnlinkLayerMask", "Unlink Layer Mask", MaskAction::Link, 0, false, "Unlink"},
    {"LinkLayerMask", "Link Layer Mask", MaskAction::Link, 0, true, "Link"},
};

void execute(CatalogueNode& node, const LayerMaskRow& row)
{
    switch (row.action) {
    case MaskAction::Make:
        PsMakeLayerMask(row.kind, &node);
        break;
    case MaskAction::Delete:
        PsDeleteLayerMask(row.flag, &node);
        break;
    case MaskAction::Enable:
        PsSetLayerMaskEnabled(row.flag, &node);
        break;
    case MaskAction::Link:
        PsSetLayerMaskLinked(row.flag, &node);
        break;
    }
}

NodeDescription describeMaskCommand(const LayerMaskRow& row)
{
    NodeDescription d = describeCommandNode([&row](CatalogueNode& node, bool) { execute(node, row); }, row.caption,
                                            row.identifier, false);
    d.setHelp(row.caption,
              std::string("Performs the <b>Layer > Layer Mask > ") + row.menu + "</b> menu command.");
    return d;
}

} // namespace

std::vector<NodeDescription> layerMaskNodeTypes()
{
    return describeRows(kRows, describeMaskCommand);
}

} // namespace layerMaskFamily
