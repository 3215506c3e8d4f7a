/*
 * Joins the lists of the five shape families into one, in the header's order, moving each
 * description out of its family's temporary list.
 */
#include "catalogue/shapes/ShapeNodeTypes.h"

std::vector<NodeDescription> shapeNodeTypes()
{
    std::vector<NodeDescription> all;
    for (auto family : {shapeKindTestNodeTypes, shapeGetterNodeTypes, shapeSetterNodeTypes,
                        shapeGeometryNodeTypes, newShapeNodeTypes}) {
        for (NodeDescription& description : family()) {
            all.push_back(std::move(description));
        }
    }
    return all;
}
