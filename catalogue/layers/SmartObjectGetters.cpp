// Get Linked Smart Object Info and Get Smart Object Sizes, by index, by ID
// and by name: pure getters of a smart object layer, every output asked of
// the host when it is pulled, refused where the layer is not there or has
// no smart object (a pixel layer); an embedded one answers an empty link.
#include "catalogue/commandkit/QueriedOutputs.h"
#include "catalogue/commandkit/Targets.h"
#include "catalogue/layers/LayersNodeTypes.h"
#include "photoshop/layers/SmartObjectSize.h"
#include "photoshop/layers/SmartObjects.h"

inline namespace smartObjectGetterFamily {

namespace {

// The getter's one input: the smart object read.
enum SmartObjectGetterInput
{
    SmartObjectLayer,
};

enum LinkOutput
{
    Link,
    LinkMissing,
    LinkChanged,
};

OSErr readLinkedSmartObjectInfo(CatalogueNode& node, int output, Target target, NodeValue& value)
{
    LinkedSmartObjectInfo info;
    const OSErr result = PsGetLinkedSmartObjectInfo(readTarget(node, target, SmartObjectLayer), info);
    if (result == noErr)
        value = output == LinkMissing ? NodeValue(info.linkMissing)
                : output == LinkChanged ? NodeValue(info.linkChanged)
                                        : NodeValue(info.link);
    return result;
}

// One of the three sizes; a layer without them (no smart object, or one
// that answers no size) refuses it.
OSErr readSmartObjectSize(CatalogueNode& node, int output, Target target, NodeValue& value)
{
    double size = 0.0;
    const OSErr result = PsGetSmartObjectSize(readTarget(node, target, SmartObjectLayer), output, size);
    if (result == noErr)
        value = size;
    return result;
}

ParameterDeclaration getterTarget(Target target, const std::string& what)
{
    ParameterDeclaration input = targetInput(target, SmartObjectLayer, "");
    switch (target) {
    case Target::LayerByIndex:
        input.tooltip = "Layer's index which " + what +
                        " to get. Normal layer's index starts from 1. If it is present, the background layer's "
                        "index is 0. -1 corresponds to the currently selected layer's index.";
        break;
    case Target::LayerById:
        input.tooltip = "Layer's ID which " + what + " to get. -1 corresponds to the currently selected layer's ID.";
        break;
    default:
        input.tooltip = "Layer's Name which " + what + " to get.";
    }
    return input;
}

} // namespace

std::vector<NodeDescription> smartObjectGetterNodeTypes()
{
    std::vector<NodeDescription> all = describeTargetForms(
        "GetSmartObjectSizes", "Get Smart Object Sizes", kLayerTargets, [](const TargetForm& form) {
            const Target target = form.target;
            NodeDescription d = describeQueryNode(form.caption, form.identifier);
            d.addParameter(getterTarget(target, "smart object sizes"));
            addQueriedOutputs(d,
                              {{NeutralValueType::Decimal, "width", "Width"},
                               {NeutralValueType::Decimal, "height", "Height"},
                               {NeutralValueType::Decimal, "resol", "Resolution"}},
                              [target](CatalogueNode& node, int output, NodeValue& value) {
                                  return readSmartObjectSize(node, output, target, value);
                              });
            d.setHelp(form.caption, "Returns smart object sizes for the smart object specified by <b>" +
                                        targetInputName(target) + "</b>.");
            return d;
        });
    for (NodeDescription& d : describeTargetForms(
             "GetLinkedSmartObjectInfo", "Get Linked Smart Object Info", kLayerTargets, [](const TargetForm& form) {
                 const Target target = form.target;
                 NodeDescription d = describeQueryNode(form.caption, form.identifier);
                 d.addParameter(getterTarget(target, "linked smart object info"));
                 addQueriedOutputs(d,
                                   {{NeutralValueType::String, "link", "Link"},
                                    {NeutralValueType::Boolean, "link_missing", "Link Missing"},
                                    {NeutralValueType::Boolean, "link_changed", "Link Changed"}},
                                   [target](CatalogueNode& node, int output, NodeValue& value) {
                                       return readLinkedSmartObjectInfo(node, output, target, value);
                                   });
                 d.setHelp(form.caption, "Returns linked smart object info for the smart object specified by <b>" +
                                             targetInputName(target) + "</b>.");
                 return d;
             }))
        all.push_back(std::move(d));
    return all;
}

} // namespace smartObjectGetterFamily
