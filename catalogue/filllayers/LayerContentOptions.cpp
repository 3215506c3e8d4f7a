// Layer > Layer Content Options of a fill layer, by index, ID or name: the
// setters change a solid colour, gradient or pattern fill (the gradient and
// pattern setters only the options whose check boxes are ticked), and the
// getters read one option of the fill per output, asking the image editor
// on every read. A getter that cannot read its option (no such layer, a fill
// of another kind, a missing option) refuses the value to its reader.
#include "base/catalogue/NodeRows.h"
#include "catalogue/commandkit/OptionInputs.h"
#include "catalogue/commandkit/QueriedOutputs.h"
#include "catalogue/commandkit/Targets.h"
#include "catalogue/filllayers/FillLayerNodeTypes.h"
#include "catalogue/filllayers/FillLayerOptions.h"

inline namespace layerContentOptionsFamily {

namespace {

constexpr std::int32_t kTargetInput = 0;
constexpr std::int32_t kFirstOption = 1;
// The gradient's and pattern's fields, each with its check box (unticked).
const OptionLayout kOptionInputs = {kFirstOption, {}, Unticked::KeepsValue};

// The target input whose tool tip says what the node does with the fill's
// options: "... which Gradient Fill options to set." or "... to get.".
ParameterDeclaration fillTargetInput(Target target, const std::string& kind, const std::string& verb)
{
    ParameterDeclaration input = targetInput(target, kTargetInput, kind + " Fill options");
    const std::string toReturn = " to return.";
    const std::size_t at = input.tooltip.find(toReturn);
    if (at != std::string::npos)
        input.tooltip.replace(at, toReturn.size(), " to " + verb + ".");
    return input;
}

std::string bold(Target target)
{
    return "<b>" + targetInputName(target) + "</b>";
}

NodeDescription describeSolidColorSetter(const TargetForm& form)
{
    NodeDescription d = describeCommandNode(
        [target = form.target](CatalogueNode& node, bool) {
            const LayerTarget layer = readTarget(node, target, kTargetInput);
            const Color color = readColor(node, kFirstOption);
            PsSetSolidColorFillLayer(layer, node.dialogValue() != 0, color, &node);
        },
        form.caption, form.identifier, true);
    d.addParameter(fillTargetInput(form.target, "Solid Color", "set"));
    addColorInput(d, kFirstOption);
    if (form.target != Target::LayerByName)
        d.setHelp(form.caption, "Updates solid color fill layer for the layer specified by " + bold(form.target) +
                                    ".<br>Use <b>Color</b> to set the options.");
    return d;
}

NodeDescription describeGradientSetter(const TargetForm& form)
{
    NodeDescription d = describeCommandNode(
        [target = form.target](CatalogueNode& node, bool) {
            const LayerTarget layer = readTarget(node, target, kTargetInput);
            GradientFillOptions fill;
            readFillContent(node, fill, kOptionInputs);
            PsSetGradientFillLayer(layer, node.dialogValue() != 0, fill, &node);
        },
        form.caption, form.identifier, true);
    d.addParameter(fillTargetInput(form.target, "Gradient", "set"));
    addOptionInputs(d, GradientFillOptions::table(), kOptionInputs);
    return d;
}

NodeDescription describePatternSetter(const TargetForm& form)
{
    NodeDescription d = describeCommandNode(
        [target = form.target](CatalogueNode& node, bool) {
            const LayerTarget layer = readTarget(node, target, kTargetInput);
            PatternFillOptions fill;
            readPatternOptions(node, fill, kOptionInputs);
            PsSetPatternFillLayer(layer, node.dialogValue() != 0, fill, &node);
        },
        form.caption, form.identifier, true);
    d.addParameter(fillTargetInput(form.target, "Pattern", "set"));
    addPatternInputs(d, kOptionInputs);
    return d;
}

NodeDescription describeSolidColorGetter(const TargetForm& form)
{
    NodeDescription d = describeQueryNode(form.caption, form.identifier);
    d.addParameter(fillTargetInput(form.target, "Solid Color", "get"));
    addQueriedOutput(d, {NeutralValueType::Color, "color", "Color"},
                     typedQuery<Color>([target = form.target](CatalogueNode& node, Color& color) {
                         return PsGetSolidColorFillLayer(readTarget(node, target, kTargetInput), color);
                     }));
    d.setHelp(form.caption,
              "Returns <b>Color</b> for the <b>Fill Layer</b> specified by " + bold(form.target) + ".");
    return d;
}

// A getter of several outputs, one a field of Options' table: each asks the
// reader for its own field.
template<class Options>
NodeDescription describeOptionsGetter(const TargetForm& form, const std::string& kind,
                                      OSErr (*read)(const LayerTarget&, std::int32_t, Options&))
{
    NodeDescription d = describeQueryNode(form.caption, form.identifier);
    d.addParameter(fillTargetInput(form.target, kind, "get"));
    addOptionOutputs<Options>(d, [target = form.target, read](CatalogueNode& node, int field, Options& fill) {
        return read(readTarget(node, target, kTargetInput), field, fill);
    });
    d.setHelp(form.caption, "Returns information for the <b>" + kind + " Fill Layer</b> specified by " +
                                bold(form.target) + ".<br>Each value is returned through a separate output.");
    return d;
}

NodeDescription describeGradientGetter(const TargetForm& form)
{
    return describeOptionsGetter<GradientFillOptions>(form, "Gradient", PsGetGradientFillLayer);
}

NodeDescription describePatternGetter(const TargetForm& form)
{
    return describeOptionsGetter<PatternFillOptions>(form, "Pattern", PsGetPatternFillLayer);
}

struct FormRow
{
    const char* stem;
    const char* caption;
    NodeDescription (*describe)(const TargetForm&);
};

const FormRow kRows[] = {
    {"SetSolidColorFillLayer", "Set Solid Color Fill Layer", describeSolidColorSetter},
    {"SetGradientFillLayer", "Set Gradient Fill Layer", describeGradientSetter},
    {"SetPatternFillLayer", "Set Pattern Fill Layer", describePatternSetter},
    {"GetSolidColorFillLayer", "Get Solid Color Fill Layer", describeSolidColorGetter},
    {"GetGradientFillLayer", "Get Gradient Fill Layer", describeGradientGetter},
    {"GetPatternFillLayer", "Get Pattern Fill Layer", describePatternGetter},
};

std::vector<NodeDescription> describeForms(const FormRow& row)
{
    return describeTargetForms(row.stem, row.caption, kLayerTargets, row.describe);
}

} // namespace

std::vector<NodeDescription> layerContentOptionNodeTypes()
{
    return describeRows(kRows, describeForms);
}

} // namespace layerContentOptionsFamily
