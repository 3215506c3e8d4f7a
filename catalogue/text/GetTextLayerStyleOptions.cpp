// Get Text Layer Font Options and Get Text Layer Paragraph Options, By
// Index, By ID and By Name: the character or paragraph style of one
// character of a text layer, one output per option of the setter of the same
// style. Each pulled output reads its one value; a
// value the style lacks gives the output's fallback as the answer, while a
// layer that is not there or no text layer, and a character no style range
// holds (past the text), refuse the value.
#include <string>
#include <vector>

#include "catalogue/commandkit/OptionInputs.h"
#include "catalogue/text/TextInputs.h"
#include "catalogue/text/TextNodeTypes.h"
#include "photoshop/text/TextContentBuilders.h"
#include "photoshop/text/TextParagraphBuilders.h"

inline namespace getTextLayerStyleOptionsFamily {

namespace {
enum Input
{
    Layer,
    Position,
};

NodeDescription describeGetFontOptions(const TargetForm& form)
{
    const Target target = form.target;
    NodeDescription d = describeQueryNode(form.caption, form.identifier);
    d.addParameter(targetInput(target, Layer, "Font options"));
    d.addParameter(positionInput(Position, "position", "Font options"));
    addOptionOutputs<TextFontOptions>(d, [target](CatalogueNode& node, int field, TextFontOptions& values) {
        return PsGetTextLayerFontOptions(readTarget(node, target, Layer),
                                         node.inputOr(Position, std::int32_t(1)), field, values);
    });
    d.setHelp(form.caption, "Returns text layer font options for the text layer specified by <b>" +
                                targetInputName(target) + "</b>.");
    return d;
}

NodeDescription describeGetParagraphOptions(const TargetForm& form)
{
    const Target target = form.target;
    NodeDescription d = describeQueryNode(form.caption, form.identifier);
    d.addParameter(targetInput(target, Layer, "Paragraph options"));
    // The ID and name forms save their position under "index".
    d.addParameter(positionInput(Position, target == Target::LayerByIndex ? "position" : "index",
                                 "Paragraph options"));
    addOptionOutputs<TextParagraphOptions>(
        d, [target](CatalogueNode& node, int field, TextParagraphOptions& values) {
            return PsGetTextLayerParagraphOptions(readTarget(node, target, Layer),
                                                  node.inputOr(Position, std::int32_t(1)), field, values);
        });
    d.setHelp(form.caption, "Returns text layer paragraph options for the text layer specified by <b>" +
                                targetInputName(target) + "</b>.");
    return d;
}
} // namespace

std::vector<NodeDescription> getTextLayerStyleOptionsNodeTypes()
{
    std::vector<NodeDescription> all = describeTargetForms(
        "GetTextLayerFontOptions", "Get Text Layer Font Options", kLayerTargets, describeGetFontOptions);
    for (NodeDescription& d : describeTargetForms("GetTextLayerParagraphOptions", "Get Text Layer Paragraph Options",
                                                  kLayerTargets, describeGetParagraphOptions))
        all.push_back(std::move(d));
    return all;
}

} // namespace getTextLayerStyleOptionsFamily
