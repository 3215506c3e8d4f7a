// Lock Layer Transparent Pixels, Image Pixels, Position, Auto-nesting and
// All, each by index, by ID and by name: one lock of one layer on or off.
// Each callback reads the layer and the flag and calls the lock's builder,
// which sends that lock's key alone and reports the outcome to the node.
#include "catalogue/layers/LayerInputs.h"
#include "catalogue/layers/LayersNodeTypes.h"
#include "photoshop/layers/LayerProperties.h"

inline namespace layerLockFamily {

namespace {

enum LockInput
{
    Layer,
    Lock,
};

using LockBuilder = OSErr (*)(const LayerTarget&, bool, NodeInterface*);

struct LockKind
{
    const char* identifierWord;
    const char* captionWords;
    // What the target's tool tip says is locked ("Transparent Pixels"); empty
    // for All, whose tool tip names no lock.
    const char* lockWords;
    LockBuilder builder;
    const char* key;
    const char* caption;
    // The help body's name of the lock, before " parameter on or off".
    const char* helpName;
};

const LockKind kLockKinds[] = {
    {"TranspPixels", "Transparent Pixels", "Transparent Pixels", PsLockLayerTransparentPixels, "lock_transp",
     "Lock Transparent Pixels:", "<b>Lock Transparent Pixels</b>"},
    {"ImagePixels", "Image Pixels", "Image Pixels", PsLockLayerImagePixels, "lock_image", "Lock Image Pixels:",
     "<b>Lock Image Pixels</b>"},
    {"Pos", "Position", "Position", PsLockLayerPosition, "lock_pos", "Lock Position:", "<b>Lock Position</b>"},
    {"Autonest", "Auto-nesting", "Auto-nesting", PsLockLayerAutoNesting, "lock_autonest", "Lock Auto-nesting:",
     "<b>Lock Auto-nesting</b>"},
    {"All", "All", "", PsLockLayerAll, "lock_all", "Lock All:", "All Lock"},
};

std::vector<NodeDescription> describeLockForms(const LockKind& kind)
{
    return describeTargetForms(
        std::string("LockLayer") + kind.identifierWord, std::string("Lock Layer ") + kind.captionWords,
        kLayerTargets, [&kind](const TargetForm& form) {
            const Target target = form.target;
            const LockBuilder builder = kind.builder;
            NodeDescription d = describeCommandNode(
                [target, builder](CatalogueNode& node, bool) {
                    const LayerTarget layer = readTarget(node, target, Layer);
                    builder(layer, node.inputOr(Lock, false), &node);
                },
                form.caption, form.identifier, false);
            const std::string locked = *kind.lockWords ? std::string(kind.lockWords) + " to lock" : "to lock";
            d.addParameter(layerCommandTarget(target, Layer, locked));
            d.addParameter(booleanInput(Lock, kind.caption, kind.key));
            d.setHelp(form.caption, std::string("Sets ") + kind.helpName +
                                        " parameter on or off for the layer specified by <b>" +
                                        targetInputName(target) + "</b>.");
            return d;
        });
}

} // namespace

std::vector<NodeDescription> layerLockNodeTypes()
{
    std::vector<NodeDescription> all;
    for (const LockKind& kind : kLockKinds)
        for (NodeDescription& d : describeLockForms(kind))
            all.push_back(std::move(d));
    return all;
}

} // namespace layerLockFamily
