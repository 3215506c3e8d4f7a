// Get Text Layer Text By Index, By ID and By Name: the whole text of one text
// layer, as its text object holds it. A failed read (no such layer, a layer
// that is no text layer) gives the empty text.
#include <string>

#include "catalogue/commandkit/Getters.h"
#include "catalogue/text/TextNodeTypes.h"
#include "photoshop/text/TextContentBuilders.h"

inline namespace getTextLayerTextFamily {

namespace {
NodeDescription describeGetText(const TargetForm& form)
{
    const Target target = form.target;
    NodeDescription d = describePureNode(
        [target](CatalogueNode& node, int output) {
            setQueriedOutput(node, output, std::string(), FailedQuery::GivesFallback,
                             [&](std::string& text) { return PsGetTextLayerText(readTarget(node, target, 0), text); });
        },
        form.caption, form.identifier);
    d.addParameter(targetInput(target, 0, "Text"));
    d.addOutput(NeutralValueType::String, "text", "Text");
    d.setHelp(form.caption,
              "Returns the text content of the text layer specified by <b>" + targetInputName(target) + "</b>.");
    return d;
}
} // namespace

std::vector<NodeDescription> getTextLayerTextNodeTypes()
{
    return describeTargetForms("GetTextLayerText", "Get Text Layer Text", kLayerTargets, describeGetText);
}

} // namespace getTextLayerTextFamily
