// Set Text Layer Paragraph Options By Index, By ID and By Name: command nodes
// that give the paragraphs of a range of characters of one text layer one
// paragraph style (alignment, indents, spacing, hyphenation) through the
// paragraph options setter, which reports the outcome to the node. The
// lengths are points, sent as they are.
#include <string>

#include "catalogue/text/TextInputs.h"
#include "catalogue/text/TextNodeTypes.h"
#include "photoshop/text/TextParagraphBuilders.h"

inline namespace setTextLayerParagraphOptionsFamily {

namespace {
enum Input
{
    Layer,
    From,
    To,
    Alignment,
    LeftIndent,
    RightIndent,
    FirstIndent,
    SpaceBefore,
    SpaceAfter,
    Hyphenate,
};

ParameterDeclaration lengthInput(std::int32_t index, const std::string& caption, const std::string& key)
{
    return decimalInput(index, caption, key).range(-1296.0, 1296.0).step(1.0).units(" pt");
}

NodeDescription describeSetParagraphOptions(const TargetForm& form)
{
    const Target target = form.target;
    NodeDescription d = describeCommandNode(
        [target](CatalogueNode& node, bool) {
            const LayerTarget layer = readTarget(node, target, Layer);
            std::int32_t from = 1;
            std::int32_t to = 1;
            readCharacterRange(node, From, from, to);
            PsSetTextLayerParagraphOptions(
                layer, from, to, node.inputOr(Alignment, std::int32_t(0)), node.inputOr(LeftIndent, 0.0),
                node.inputOr(RightIndent, 0.0), node.inputOr(FirstIndent, 0.0), node.inputOr(SpaceBefore, 0.0),
                node.inputOr(SpaceAfter, 0.0), node.inputOr(Hyphenate, true), &node);
        },
        form.caption, form.identifier, false);
    d.addParameter(textSetterTargetInput(target, Layer, "options", "layer_index"));
    d.addParameter(rangeFromInput(From));
    d.addParameter(rangeToInput(To));
    d.addParameter(listInput(Alignment, "Alignment:", "alignment").options({"Left", "Center", "Right"}));
    d.addParameter(lengthInput(LeftIndent, "Left Indent:", "left_indent"));
    d.addParameter(lengthInput(RightIndent, "Right Indent:", "right_indent"));
    d.addParameter(lengthInput(FirstIndent, "First Line Indent:", "first_indent"));
    d.addParameter(lengthInput(SpaceBefore, "Space Before:", "space_before"));
    d.addParameter(lengthInput(SpaceAfter, "Space After:", "space_after"));
    d.addParameter(booleanInput(Hyphenate, "Hyphenate:", "hyphenate").byDefault(true));
    d.setHelp(form.caption, "Sets text layer paragraph options for the text layer specified by <b>" +
                                targetInputName(target) +
                                "</b>.<br>Use <b>From</b>, <b>To</b>, and <b>Alignment</b> to set the options.");
    return d;
}
} // namespace

std::vector<NodeDescription> setTextLayerParagraphOptionsNodeTypes()
{
    return describeTargetForms("SetTextLayerParagraphOptions", "Set Text Layer Paragraph Options", kLayerTargets,
                               describeSetParagraphOptions);
}

} // namespace setTextLayerParagraphOptionsFamily
