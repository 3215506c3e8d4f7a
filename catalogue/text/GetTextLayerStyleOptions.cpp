// Get Text Layer Font Options and Get Text Layer Paragraph Options, By
// Index, By ID and By Name: the character or paragraph style of one
// character of a text layer. Each pulled output reads its one value; a
// value the style lacks gives the output's fallback as the answer, while a
// layer that is not there or no text layer, and a character no style range
// holds (past the text), refuse the value.
#include <string>
#include <vector>

#include "catalogue/commandkit/QueriedOutputs.h"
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

NodeValue fontValue(const TextFontValues& values, TextFontValue which)
{
    switch (which) {
    case TextFontValue::FontName:
        return values.fontName;
    case TextFontValue::Size:
        return values.size;
    case TextFontValue::Leading:
        return values.leading;
    case TextFontValue::VerticalScale:
        return values.verticalScale;
    case TextFontValue::HorizontalScale:
        return values.horizontalScale;
    case TextFontValue::BaselineShift:
        return values.baselineShift;
    case TextFontValue::Color:
        return values.color;
    }
    return values.fontName;
}

NodeValue paragraphValue(const TextParagraphValues& values, TextParagraphValue which)
{
    switch (which) {
    case TextParagraphValue::Alignment:
        return values.alignment;
    case TextParagraphValue::StartIndent:
        return values.startIndent;
    case TextParagraphValue::EndIndent:
        return values.endIndent;
    case TextParagraphValue::FirstLineIndent:
        return values.firstLineIndent;
    case TextParagraphValue::SpaceBefore:
        return values.spaceBefore;
    case TextParagraphValue::SpaceAfter:
        return values.spaceAfter;
    case TextParagraphValue::Hyphenate:
        return values.hyphenate;
    }
    return values.alignment;
}

NodeDescription describeGetFontOptions(const TargetForm& form)
{
    const Target target = form.target;
    NodeDescription d = describeQueryNode(form.caption, form.identifier);
    d.addParameter(targetInput(target, Layer, "Font options"));
    d.addParameter(positionInput(Position, "position", "Font options"));
    addQueriedOutputs(d,
                      {{NeutralValueType::String, "font_name", "Font Name"},
                       {NeutralValueType::Integer, "font_size", "Font Size"},
                       {NeutralValueType::Decimal, "leading", "Leading"},
                       {NeutralValueType::Integer, "vert_scale", "Vertical Scale"},
                       {NeutralValueType::Integer, "horiz_scale", "Horizontal Scale"},
                       {NeutralValueType::Decimal, "base_shift", "Baseline Shift"},
                       {NeutralValueType::Color, "color", "Color"}},
                      [target](CatalogueNode& node, int output, NodeValue& value) {
                          const TextFontValue which = textFontValueOf(output);
                          TextFontValues values;
                          const OSErr result = PsGetTextLayerFontOptions(
                              readTarget(node, target, Layer), node.inputOr(Position, std::int32_t(1)), which, values);
                          if (result == noErr)
                              value = fontValue(values, which);
                          return result;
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
    addQueriedOutputs(d,
                      {{NeutralValueType::Integer, "align", "Alignment"},
                       {NeutralValueType::Decimal, "left_ind", "Left Indent"},
                       {NeutralValueType::Decimal, "right_ind", "Right Indent"},
                       {NeutralValueType::Decimal, "first_ind", "First Line Indent"},
                       {NeutralValueType::Decimal, "space_before", "Space Before"},
                       {NeutralValueType::Decimal, "space_after", "Space After"},
                       {NeutralValueType::Boolean, "hyphenate", "Hyphenate"}},
                      [target](CatalogueNode& node, int output, NodeValue& value) {
                          const TextParagraphValue which = textParagraphValueOf(output);
                          TextParagraphValues values;
                          const OSErr result = PsGetTextLayerParagraphOptions(
                              readTarget(node, target, Layer), node.inputOr(Position, std::int32_t(1)), which,
                              values);
                          if (result == noErr)
                              value = paragraphValue(values, which);
                          return result;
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
