// Get Layer Bounds By Index, By ID and By Name: the six values of one layer's
// bounding rectangle (a text layer's "boundingBox", any other layer's
// "bounds"), as the image editor reports them. A layer that is not there, or
// one without a rectangle, refuses the values.
#include "base/catalogue/NodeRows.h"
#include "catalogue/commandkit/Getters.h"
#include "catalogue/getters/GetterNodeTypes.h"
#include "photoshop/core/LayerQueries.h"

inline namespace layerBoundsFamily {

namespace {

// The getter's one input: the layer whose bounds are read.
enum BoundsGetterInput
{
    BoundsLayer,
};

NodeDescription describeBounds(const TargetForm& form)
{
    const Target target = form.target;
    NodeDescription d = describeQueryNode(form.caption, form.identifier);
    d.addParameter(targetInputToGet(target, BoundsLayer, "bounds"));
    addBoundsOutputs(d, [target](CatalogueNode& node, int output, NodeValue& value) {
        double bound = 0.0;
        const OSErr result = PsGetLayerBounds(readTarget(node, target, BoundsLayer),
                                              static_cast<LayerBoundsKey>(output), bound);
        value = bound;
        return result;
    });
    d.setHelp(form.caption, "Returns layer bounds for the layer specified by <b>" + targetInputName(target) + "</b>.");
    return d;
}

std::vector<NodeDescription> describeBoundsForms()
{
    return describeTargetForms("GetLayerBounds", "Get Layer Bounds", kLayerTargets, describeBounds);
}

} // namespace

std::vector<NodeDescription> layerBoundsGetterNodeTypes()
{
    return describeBoundsForms();
}

NodeDescription Instantiate_GetLayerBoundsByIndexNode() { return takeDescribed(describeBoundsForms(), "GetLayerBoundsByIndex"); }
NodeDescription Instantiate_GetLayerBoundsByIDNode() { return takeDescribed(describeBoundsForms(), "GetLayerBoundsByID"); }
NodeDescription Instantiate_GetLayerBoundsByNameNode() { return takeDescribed(describeBoundsForms(), "GetLayerBoundsByName"); }

} // namespace layerBoundsFamily
