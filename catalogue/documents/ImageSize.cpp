// Image > Image Size: resizes the current document to a pixel width and
// height or to a new resolution, with a resampling method. The node's
// defaults leave all three sizes at 0 ("Proportional"), so a width or height
// the user gives takes effect unless a resolution is given too (the builder
// then sends the resolution alone). Its inputs are the builder's table
// (photoshop/documents/DocumentBuilders.h).
#include "catalogue/commandkit/OptionPlays.h"
#include "catalogue/documents/DocumentNodeTypes.h"
#include "photoshop/documents/DocumentBuilders.h"

inline namespace imageSizeFamily {

NodeDescription Instantiate_ImageSizeNode();

std::vector<NodeDescription> imageSizeNodeTypes()
{
    return {Instantiate_ImageSizeNode()};
}

NodeDescription Instantiate_ImageSizeNode()
{
    NodeDescription d = describeCommandNode(playOptions<ResizeImageOptions, PsResizeImage>, "Image Size",
                                            "ImageSize", true);
    addOptionInputsOf<ResizeImageOptions>(d);
    d.setHelp("Image Size", "Performs the <b>Image > Image Size...</b> menu command.<br>Use <b>Width</b>, "
                            "<b>Height</b>, and <b>Resolution</b> to set the options.");
    return d;
}

} // namespace imageSizeFamily
