/*
 * Joins the family lists into one, in the order of the braced list, which is thus the registration
 * order.
 */
#include "catalogue/text/TextNodeTypes.h"

std::vector<NodeDescription> textNodeTypes()
{
    std::vector<NodeDescription> all;
    for (auto family : {newTextLayerNodeTypes, setTextLayerTextNodeTypes, setTextLayerFontOptionsNodeTypes,
                        setTextLayerParagraphOptionsNodeTypes, getTextLayerTextNodeTypes,
                        getTextLayerStyleOptionsNodeTypes, setTextLayerOptionsNodeTypes}) {
        // The returned vector lives until the loop ends, so moving from it is fine.
        for (NodeDescription& description : family())
            all.push_back(std::move(description));
    }
    return all;
}
