// Set Text Layer Text By Index, By ID and By Name: command nodes that replace
// the whole text of one text layer through the text setter, which reports the
// outcome to the node.
#include <string>

#include "catalogue/commandkit/Targets.h"
#include "catalogue/text/TextInputs.h"
#include "catalogue/text/TextNodeTypes.h"
#include "photoshop/text/TextContentBuilders.h"

inline namespace setTextLayerTextFamily {

namespace {
enum Input
{
    Layer,
    Text,
};

NodeDescription describeSetText(const TargetForm& form)
{
    const Target target = form.target;
    NodeDescription d = describeCommandNode(
        [target](CatalogueNode& node, bool) {
            PsSetTextLayerText(readTarget(node, target, Layer), node.inputOr(Text, std::string()), &node);
        },
        form.caption, form.identifier, false);
    d.addParameter(textSetterTargetInput(target, Layer, "text"));
    d.addParameter(stringInput(Text, "Text:", "text"));
    d.setHelp(form.caption, "Sets the text for the text layer specified by <b>" + targetInputName(target) +
                                "</b>.<br>Use <b>Text</b> to set the options.");
    return d;
}
} // namespace

std::vector<NodeDescription> setTextLayerTextNodeTypes()
{
    return describeTargetForms("SetTextLayerText", "Set Text Layer Text", kLayerTargets, describeSetText);
}

} // namespace setTextLayerTextFamily
