// Image > Image Size: resizes the current document to a pixel width and
// height or to a new resolution, with a resampling method. The node's
// defaults leave all three sizes at 0 ("Proportional"), so a width or height
// the user gives takes effect unless a resolution is given too (the builder
// then sends the resolution alone).
#include <limits>

#include "catalogue/documents/DocumentNodeTypes.h"
#include "photoshop/documents/DocumentBuilders.h"

inline namespace imageSizeFamily {

NodeDescription Instantiate_ImageSizeNode();

std::vector<NodeDescription> imageSizeNodeTypes()
{
    return {Instantiate_ImageSizeNode()};
}

namespace {

enum Input
{
    Width,
    Height,
    Resolution,
    Resample,
    ReduceNoise,
};

void Execute_ImageSizeNode(CatalogueNode& node, bool)
{
    const double width = node.inputOr(Width, 0.0);
    const double height = node.inputOr(Height, 0.0);
    const double resolution = node.inputOr(Resolution, 0.0);
    const std::int32_t resample = node.inputOr(Resample, std::int32_t(0));
    const std::int32_t noise = node.inputOr(ReduceNoise, std::int32_t(70));
    PsResizeImage(node.dialogValue() != 0, width, height, resolution, resample, noise, &node);
}

DecimalInput sizeInput(Input index, const char* caption, const char* key, const char* units)
{
    return decimalInput(index, caption, key)
        .range(0.0, std::numeric_limits<double>::max())
        .step(1.0)
        .units(units)
        .specialValueText("Proportional");
}

} // namespace

NodeDescription Instantiate_ImageSizeNode()
{
    NodeDescription d = describeCommandNode(Execute_ImageSizeNode, "Image Size", "ImageSize", true);
    d.addParameter(sizeInput(Width, "Width:", "width", " px"));
    d.addParameter(sizeInput(Height, "Height:", "height", " px"));
    d.addParameter(sizeInput(Resolution, "Resolution:", "resolution", " Pixels/Inch"));
    d.addParameter(listInput(Resample, "Resample:", "resample")
                       .options({"Automatic", "Preserve Details (enlargement)", "Preserve Details 2.0",
                                 "Bicubic Smoother (enlargement)", "Bicubic Sharper (reduction)",
                                 "Bicubic (smooth gradients)", "Nearest Neighbor (hard edges)", "Bilinear"})
                       .separatorsAt({1, 5, 7}));
    d.addParameter(integerInput(ReduceNoise, "Reduce Noise:", "reduce_noise").byDefault(70).range(0, 100).units(" %"));
    d.setHelp("Image Size", "Performs the <b>Image > Image Size...</b> menu command.<br>Use <b>Width</b>, "
                            "<b>Height</b>, and <b>Resolution</b> to set the options.");
    return d;
}

} // namespace imageSizeFamily
