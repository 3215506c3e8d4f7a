// Set Text Layer Font Options By Index, By ID and By Name: command nodes that
// give a range of characters of one text layer a character style through the
// font options setter, which limits leading, scales and baseline shift and
// reports the outcome to the node. Every option is sent each time; the font
// only when its name is in the image editor's font list.
#include "catalogue/commandkit/OptionInputs.h"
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
    FirstOption,
};

// The character style after the range.
const OptionLayout kOptionInputs = {FirstOption};

NodeDescription describeSetFontOptions(const TargetForm& form)
{
    const Target target = form.target;
    NodeDescription d = describeCommandNode(
        [target](CatalogueNode& node, bool) {
            const LayerTarget layer = readTarget(node, target, Layer);
            std::int32_t from = 1;
            std::int32_t to = 1;
            readCharacterRange(node, From, from, to);
            TextFontOptions font;
            readOptionInputs(node, font, kOptionInputs);
            PsSetTextLayerFontOptions(layer, from, to, font, &node);
        },
        form.caption, form.identifier, false);
    d.addParameter(textSetterTargetInput(target, Layer, "options", "layer_index"));
    d.addParameter(rangeFromInput(From));
    d.addParameter(rangeToInput(To));
    addOptionInputs(d, TextFontOptions::table(), kOptionInputs);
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
