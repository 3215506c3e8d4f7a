/*
 * Joins the descriptions of each listed family into one vector, in the order the families are
 * listed.
 */
#include "catalogue/layerdocument/LayerDocumentNodeTypes.h"

std::vector<NodeDescription> layerDocumentNodeTypes()
{
    std::vector<NodeDescription> all;
    for (auto family : {alignArrangeCanvasSizeNodeTypes}) {
        // The loop keeps the returned vector alive until it ends, so its elements can be bound by
        // reference and moved out.
        for (NodeDescription& description : family()) {
            all.push_back(std::move(description));
        }
    }
    return all;
}
