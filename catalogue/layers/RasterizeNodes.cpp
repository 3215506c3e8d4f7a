// Rasterize Layer by index, by ID and by name (one part of one layer, or the
// whole layer) and Rasterize All Layers.
#include "catalogue/layers/LayerInputs.h"
#include "catalogue/layers/LayersNodeTypes.h"
#include "photoshop/core/PlayEvents.h"
#include "photoshop/layers/SmartObjects.h"
#include "platform/photoshop/DescriptorCodes.h"

inline namespace rasterizeFamily {

namespace {

enum Input
{
    Layer,
    Mode,
};

// By Index offers every part, its values their positions; By ID and By Name
// leave out Smart Object, Video and 3D, "Layer" keeping its value 8.
ListInput modeInput(Target target)
{
    if (target == Target::LayerByIndex)
        return listInput(Mode, "Mode:", "mode")
            .options({"Type", "Shape", "Fill Content", "Vector Mask", "Layer Style", "Smart Object", "Video", "3D",
                      "Layer"})
            .separatorsAt({8})
            .byDefault(8);
    return listInput(Mode, "Mode:", "mode")
        .options({"Type", "Shape", "Fill Content", "Vector Mask", "Layer Style", "Layer"})
        .separatorsAt({5})
        .values({0, 1, 2, 3, 4, 8})
        .byDefault(5);
}

} // namespace

std::vector<NodeDescription> rasterizeNodeTypes()
{
    std::vector<NodeDescription> all =
        describeTargetForms("RasterizeLayer", "Rasterize Layer", kLayerTargets, [](const TargetForm& form) {
            const Target target = form.target;
            NodeDescription d = describeCommandNode(
                [target](CatalogueNode& node, bool) {
                    const LayerTarget layer = readTarget(node, target, Layer);
                    std::int32_t mode = node.inputOr(Mode, std::int32_t(0));
                    // A short list saved by its option position names "Layer" 5.
                    if (target != Target::LayerByIndex && mode == 5)
                        mode = 8;
                    PsRasterizeLayer(layer, mode, &node);
                },
                form.caption, form.identifier, false);
            d.addParameter(layerCommandTarget(target, Layer, "rasterize"));
            d.addParameter(modeInput(target));
            d.setHelp(form.caption, "Performs a <b>Layer > Rasterize</b> command for the layer specified by <b>" +
                                        targetInputName(target) +
                                        "</b>.<br>Use <b>Mode</b> to choose which command to execute.");
            return d;
        });
    NodeDescription allLayers = describeCommandNode(
        [](CatalogueNode& node, bool) { PlayEventByStringID(kIdRasterizeAll, &node); }, "Rasterize All Layers",
        "RasterizeAllLayers", false);
    allLayers.setHelp("Rasterize All Layers", "Performs the <b>Layer > Rasterize > All Layers</b> menu command.");
    all.push_back(std::move(allLayers));
    return all;
}

} // namespace rasterizeFamily
