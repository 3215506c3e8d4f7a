// Set Text Layer Font Options By Index, By ID and By Name: command nodes that
// give a range of characters of one text layer a character style through the
// font options setter, which limits leading, scales and baseline shift and
// reports the outcome to the node. Every option is sent each time; the font
// only when its name is in the image editor's font list.
#include <limits>
#include <string>

#include "catalogue/text/TextInputs.h"
#include "catalogue/text/TextNodeTypes.h"
#include "photoshop/text/TextContentBuilders.h"

inline namespace setTextLayerFontOptionsFamily {

namespace {
enum Input
{
    Layer,
    From,
    To,
    Font,
    Size,
    Leading,
    VerticalScale,
    HorizontalScale,
    BaselineShift,
    TextColor,
};


NodeDescription describeSetFontOptions(const TargetForm& form)
{
    const Target target = form.target;
    NodeDescription d = describeCommandNode(
        [target](CatalogueNode& node, bool) {
            const LayerTarget layer = readTarget(node, target, Layer);
            std::int32_t from = 1;
            std::int32_t to = 1;
            readCharacterRange(node, From, from, to);
            const std::string font = node.inputOr(Font, std::string());
            const std::int32_t size = node.inputOr(Size, std::int32_t(12));
            const double leading = node.inputOr(Leading, 0.0);
            const std::int32_t verticalScale = node.inputOr(VerticalScale, std::int32_t(100));
            const std::int32_t horizontalScale = node.inputOr(HorizontalScale, std::int32_t(100));
            const double baselineShift = node.inputOr(BaselineShift, 0.0);
            const Color color = node.inputOr(TextColor, Color(0, 0, 0));
            PsSetTextLayerFontOptions(layer, from, to, font, size, leading, horizontalScale, verticalScale,
                                      baselineShift, color, &node);
        },
        form.caption, form.identifier, false);
    d.addParameter(textSetterTargetInput(target, Layer, "options", "layer_index"));
    d.addParameter(rangeFromInput(From));
    d.addParameter(rangeToInput(To));
    d.addParameter(fontListInput(Font, "Font:", "font"));
    d.addParameter(integerInput(Size, "Size:", "size").byDefault(12).range(1, kIntHighest).units(" pt"));
    d.addParameter(decimalInput(Leading, "Leading:", "leading")
                       .range(0.0, std::numeric_limits<double>::max())
                       .step(1.0)
                       .units(" pt")
                       .specialValueText("(Auto)"));
    d.addParameter(
        integerInput(VerticalScale, "Vertical Scale:", "v_scale").byDefault(100).range(0, 1000).units(" %"));
    d.addParameter(
        integerInput(HorizontalScale, "Horizontal Scale:", "h_scale").byDefault(100).range(0, 1000).units(" %"));
    d.addParameter(decimalInput(BaselineShift, "Baseline Shift:", "baseline_shift")
                       .range(-1296.0, 1296.0)
                       .step(1.0)
                       .units(" pt"));
    d.addParameter(colorInput(TextColor, "Color:", "color").byDefault(Color(0, 0, 0)));
    d.setHelp(form.caption, "Sets text layer font options for the text layer specified by <b>" +
                                targetInputName(target) +
                                "</b>.<br>Use <b>From</b>, <b>To</b>, and <b>Size</b> to set the options.");
    return d;
}
} // namespace

std::vector<NodeDescription> setTextLayerFontOptionsNodeTypes()
{
    return describeTargetForms("SetTextLayerFontOptions", "Set Text Layer Font Options", kLayerTargets,
                               describeSetFontOptions);
}

} // namespace setTextLayerFontOptionsFamily
