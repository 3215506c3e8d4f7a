// Set Text Layer Paragraph Options By Index, By ID and By Name: command nodes
// that give the paragraphs of a range of characters of one text layer one
// paragraph style (alignment, indents, spacing, hyphenation) through the
// paragraph options setter, which reports the outcome to the node. The
// lengths are points, sent as they are.
#include "catalogue/commandkit/OptionInputs.h"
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
    FirstOption,
};

// The paragraph style after the range.
const OptionLayout kOptionInputs = {FirstOption};

NodeDescription describeSetParagraphOptions(const TargetForm& form)
{
    const Target target = form.target;
    NodeDescription d = describeCommandNode(
        [target](CatalogueNode& node, bool) {
            const LayerTarget layer = readTarget(node, target, Layer);
            std::int32_t from = 1;
            std::int32_t to = 1;
            readCharacterRange(node, From, from, to);
            TextParagraphOptions paragraph;
            readOptionInputs(node, paragraph, kOptionInputs);
            PsSetTextLayerParagraphOptions(layer, from, to, paragraph, &node);
        },
        form.caption, form.identifier, false);
    d.addParameter(textSetterTargetInput(target, Layer, "options", "layer_index"));
    d.addParameter(rangeFromInput(From));
    d.addParameter(rangeToInput(To));
    addOptionInputs(d, TextParagraphOptions::table(), kOptionInputs);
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
