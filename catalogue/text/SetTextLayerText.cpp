// Set Text Layer Text By Index, By ID and By Name: command nodes that replace
// the whole text of one text layer through the text setter, which reports the
// outcome to the node.
#include <string>

#include "catalogue/commandkit/Targets.h"
#include "catalogue/text/TextNodeTypes.h"
#include "photoshop/text/TextContentBuilders.h"

inline namespace setTextLayerTextFamily {

namespace {
enum Input
{
    Layer,
    Text,
};

// The target input of a setter: the getters' input whose tool tip says what
// the node sets.
ParameterDeclaration setterTargetInput(Target target, const std::string& words)
{
    ParameterDeclaration p = targetInput(target, Layer, words);
    const std::string ending = " to return.";
    if (const auto at = p.tooltip.find(ending); at != std::string::npos)
        p.tooltip.replace(at, ending.size(), " to set.");
    return p;
}

NodeDescription describeSetText(const TargetForm& form)
{
    const Target target = form.target;
    NodeDescription d = describeCommandNode(
        [target](CatalogueNode& node, bool) {
            PsSetTextLayerText(readTarget(node, target, Layer), node.inputOr(Text, std::string()), &node);
        },
        form.caption, form.identifier, false);
    d.addParameter(setterTargetInput(target, "text"));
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
