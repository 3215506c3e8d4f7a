// Get Text Layer Text By Index, By ID and By Name: the whole text of one text
// layer, as its text object holds it; Get Text Layer Options By ID: its click
// point and box in the document's pixels, one value per output. A read the
// host could not answer (no such layer, a layer that is no text layer)
// refuses its value.
#include <string>

#include "catalogue/commandkit/Getters.h"
#include "catalogue/text/TextNodeTypes.h"
#include "photoshop/text/TextBoxBuilders.h"
#include "photoshop/text/TextContentBuilders.h"

inline namespace getTextLayerTextFamily {

namespace {
NodeDescription describeGetText(const TargetForm& form)
{
    const Target target = form.target;
    NodeDescription d = describeQueryNode(form.caption, form.identifier);
    d.addParameter(targetInput(target, 0, "Text"));
    addQueriedOutput(d, {NeutralValueType::String, "text", "Text"},
                     typedQuery<std::string>([target](CatalogueNode& node, std::string& text) {
                         return PsGetTextLayerText(readTarget(node, target, 0), text);
                     }));
    d.setHelp(form.caption,
              "Returns the text content of the text layer specified by <b>" + targetInputName(target) + "</b>.");
    return d;
}

NodeValue boxValue(const TextBoxOptions& values, TextBoxValue which)
{
    switch (which) {
    case TextBoxValue::X:
        return values.x;
    case TextBoxValue::Y:
        return values.y;
    case TextBoxValue::Width:
        return values.width;
    case TextBoxValue::Height:
        return values.height;
    case TextBoxValue::Indents:
        return values.indents;
    case TextBoxValue::Columns:
        return values.columns;
    case TextBoxValue::ColumnGutter:
        return values.columnGutter;
    case TextBoxValue::Rows:
        return values.rows;
    case TextBoxValue::RowGutter:
        return values.rowGutter;
    }
    return values.x;
}

NodeDescription Instantiate_GetTextLayerOptionsByIDNode()
{
    NodeDescription d = describeQueryNode("Get Text Layer Options By ID", "GetTextLayerOptionsByID");
    d.addParameter(targetInput(Target::LayerById, 0, "Options"));
    addQueriedOutputs(d,
                      {{NeutralValueType::Decimal, "x", "X"},
                       {NeutralValueType::Decimal, "y", "Y"},
                       {NeutralValueType::Decimal, "w", "Width"},
                       {NeutralValueType::Decimal, "h", "Height"},
                       {NeutralValueType::Integer, "indents", "Indents"},
                       {NeutralValueType::Integer, "columns", "Columns"},
                       {NeutralValueType::Integer, "col_space", "Columns Space"},
                       {NeutralValueType::Integer, "rows", "Rows"},
                       {NeutralValueType::Integer, "row_space", "Rows Space"}},
                      [](CatalogueNode& node, int output, NodeValue& value) {
                          const auto which = static_cast<TextBoxValue>(output);
                          TextBoxOptions values;
                          const OSErr result = PsGetTextLayerOptions(node.inputOr(0, std::int32_t(-1)), which, values);
                          if (result == noErr)
                              value = boxValue(values, which);
                          return result;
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
