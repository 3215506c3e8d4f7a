// Get Text Layer Text By Index, By ID and By Name: the whole text of one text
// layer, as its text object holds it; Get Text Layer Options By ID: its click
// point and box in the document's pixels, one value per output. A read the
// host could not answer (no such layer, a layer that is no text layer)
// refuses its value.
#include <string>

#include "catalogue/commandkit/Getters.h"
#include "catalogue/commandkit/OptionInputs.h"
#include "catalogue/text/TextNodeTypes.h"
#include "photoshop/text/TextBoxBuilders.h"
#include "photoshop/text/TextContentBuilders.h"

inline namespace getTextLayerTextFamily {

namespace {

// The text layer, the getters' one input.
enum GetterInput
{
    TextLayer,
};

NodeDescription describeGetText(const TargetForm& form)
{
    const Target target = form.target;
    NodeDescription d = describeQueryNode(form.caption, form.identifier);
    d.addParameter(targetInput(target, TextLayer, "Text"));
    addQueriedOutput(d, {NeutralValueType::String, "text", "Text"},
                     typedQuery<std::string>([target](CatalogueNode& node, std::string& text) {
                         return PsGetTextLayerText(readTarget(node, target, TextLayer), text);
                     }));
    d.setHelp(form.caption,
              "Returns the text content of the text layer specified by <b>" + targetInputName(target) + "</b>.");
    return d;
}

NodeDescription Instantiate_GetTextLayerOptionsByIDNode()
{
    NodeDescription d = describeQueryNode("Get Text Layer Options By ID", "GetTextLayerOptionsByID");
    d.addParameter(targetInput(Target::LayerById, TextLayer, "Options"));
    // Each output is named as its option input of the setter, without the colon.
    addOptionOutputs<TextBoxOptions>(d, [](CatalogueNode& node, int field, TextBoxOptions& values) {
        return PsGetTextLayerOptions(node.inputOr(TextLayer, std::int32_t(-1)), field, values);
    });
    d.setHelp("Get Text Layer Options By ID", "Returns information for the text layer specified by <b>Layer "
                                              "ID</b>.<br>Each value is returned through a separate output.");
    return d;
}
} // namespace

std::vector<NodeDescription> getTextLayerTextNodeTypes()
{
    std::vector<NodeDescription> all =
        describeTargetForms("GetTextLayerText", "Get Text Layer Text", kLayerTargets, describeGetText);
    all.push_back(Instantiate_GetTextLayerOptionsByIDNode());
    return all;
}

} // namespace getTextLayerTextFamily
