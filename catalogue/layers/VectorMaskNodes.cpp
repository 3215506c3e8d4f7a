// The Layer > Vector Mask commands on the current layer: Reveal All and Hide
// All, Make Current Path a Vector Mask, Delete, Disable and Enable, Unlink
// and Link. None has an input; each callback calls its builder with the
// constant of its row.
#include "catalogue/layers/LayersNodeTypes.h"
#include "photoshop/layers/VectorMasks.h"
#include "platform/photoshop/DescriptorCodes.h"

inline namespace vectorMaskFamily {

namespace {

struct VectorMaskRow
{
    const char* identifier;
    const char* caption;
    const char* help;
    OSErr (*command)(NodeInterface*);
};

const VectorMaskRow kRows[] = {
    {"RevealAllOnVectorMask", "Reveal All on Vector Mask",
     "Makes the entire vector mask visible for the selected layer.",
     [](NodeInterface* n) { return PsMakeVectorMask(kEnumRevealAll, n); }},
    {"HideAllOnVectorMask", "Hide All on Vector Mask", "Hides the entire vector mask for the selected layer.",
     [](NodeInterface* n) { return PsMakeVectorMask(kEnumHideAll, n); }},
    {"MakeCurrentPathVectorMask", "Make Current Path a Vector Mask",
     "Converts the current path into a vector mask for the selected layer.", PsMakeVectorMaskFromPath},
    {"DeleteVectorMask", "Delete Vector Mask", "Removes the vector mask for the current layer.", PsDeleteVectorMask},
    {"DisableVectorMask", "Disable Vector Mask", "Disables the vector mask for the current layer.",
     [](NodeInterface* n) { return PsSetVectorMaskEnabled(false, n); }},
    {"EnableVectorMask", "Enable Vector Mask", "Enables the vector mask for the current layer.",
     [](NodeInterface* n) { return PsSetVectorMaskEnabled(true, n); }},
    {"UnlinkVectorMask", "Unlink Vector Mask", "Unlinks the vector mask for the current layer.",
     [](NodeInterface* n) { return PsSetVectorMaskLinked(false, n); }},
    {"LinkVectorMask", "Link Vector Mask", "Links the vector mask for the current layer.",
     [](NodeInterface* n) { return PsSetVectorMaskLinked(true, n); }},
};

} // namespace

std::vector<NodeDescription> vectorMaskNodeTypes()
{
    std::vector<NodeDescription> all;
    for (const VectorMaskRow& row : kRows) {
        const auto command = row.command;
        NodeDescription d =
            describeCommandNode([command](CatalogueNode& node, bool) { command(&node); }, row.caption,
                                row.identifier, false);
        d.setHelp(row.caption, row.help);
        all.push_back(std::move(d));
    }
    return all;
}

} // namespace vectorMaskFamily
