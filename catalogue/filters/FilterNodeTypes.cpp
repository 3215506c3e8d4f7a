#include "catalogue/filters/FilterNodeTypes.h"

std::vector<NodeDescription> filterNodeTypes()
{
    std::vector<NodeDescription> all;
    for (auto family : {eventOnlyFilterNodeTypes, blurFilterNodeTypes, distortRenderFilterNodeTypes,
                        pixelateFilterNodeTypes, noiseSharpenFilterNodeTypes, stylizeVideoFilterNodeTypes,
                        otherFilterNodeTypes, galleryBrushStrokesNodeTypes, galleryArtisticNodeTypes,
                        gallerySketchNodeTypes, galleryDistortStylizeTextureNodeTypes}) {
        for (NodeDescription& description : family()) {
            all.push_back(std::move(description));
        }
    }
    return all;
}
