// Set one property of one layer, by index, by ID or by name: its blending
// mode, colour mark, visibility, name (by index and by ID only), opacity and
// fill opacity. Each callback reads the layer and the value in port order and
// calls one builder, which reports the outcome to the node; the value goes
// to it as read.
#include "catalogue/layers/LayerInputs.h"
#include "catalogue/layers/LayersNodeTypes.h"
#include "photoshop/layers/LayerProperties.h"

inline namespace layerPropertyFamily {

std::vector<NodeDescription> describeBlendModeForms();
std::vector<NodeDescription> describeColorMarkForms();
std::vector<NodeDescription> describeVisibleForms();
std::vector<NodeDescription> describeNameForms();
std::vector<NodeDescription> describeOpacityForms();
std::vector<NodeDescription> describeFillOpacityForms();

std::vector<NodeDescription> layerPropertyNodeTypes()
{
    std::vector<NodeDescription> all;
    for (auto forms : {describeBlendModeForms, describeColorMarkForms, describeVisibleForms, describeNameForms,
                       describeOpacityForms, describeFillOpacityForms}) {
        for (NodeDescription& d : forms())
            all.push_back(std::move(d));
    }
    return all;
}

namespace {

enum SetterInput
{
    Layer,
    Value,
};

// One setter in the given forms: the target input with the tool tip
// "Layer's ... which <what> to set.", the value input that value declares,
// and the help body that body makes of the target input's name.
template<class Value, class Play>
std::vector<NodeDescription> describeSetter(const std::string& identifierStem, const std::string& captionStem,
                                            const std::vector<Target>& targets, const std::string& what,
                                            std::function<ParameterDeclaration(Target)> value, Value start,
                                            Play play, std::function<std::string(const std::string&)> body)
{
    return describeTargetForms(identifierStem, captionStem, targets, [=](const TargetForm& form) {
        const Target target = form.target;
        NodeDescription d = describeCommandNode(
            [target, start, play](CatalogueNode& node, bool) {
                const LayerTarget layer = readTarget(node, target, Layer);
                play(layer, node.inputOr(SetterInput::Value, start), &node);
            },
            form.caption, form.identifier, false);
        d.addParameter(layerCommandTarget(target, Layer, what + " to set"));
        d.addParameter(value(target));
        d.setHelp(form.caption, body("<b>" + targetInputName(target) + "</b>"));
        return d;
    });
}

DecimalInput percentInput(const std::string& caption, const std::string& key)
{
    return decimalInput(Value, caption, key).byDefault(100.0).range(0.0, 100.0).step(1.0).units(" %");
}

} // namespace

std::vector<NodeDescription> describeBlendModeForms()
{
    return describeSetter(
        "SetLayerBlendMode", "Set Layer Blending Mode", kLayerTargets, "Blending Mode",
        [](Target) { return ParameterDeclaration(groupBlendModeInput(Value, "Blend Mode:", "mode")); },
        std::int32_t(0), PsSetLayerBlendMode, [](const std::string& layer) {
            return "Sets the blend mode for the layer specified by " + layer +
                   ".<br>Use <b>Blend Mode</b> to choose the new mode.";
        });
}

std::vector<NodeDescription> describeColorMarkForms()
{
    return describeSetter(
        "SetLayerColorMark", "Set Layer Color Mark", kLayerTargets, "Color Mark",
        [](Target) { return ParameterDeclaration(colorLabelInput(Value, "Color:", "color")); }, std::int32_t(0),
        PsSetLayerColorLabel, [](const std::string& layer) {
            return "Sets the color label for the layer specified by " + layer +
                   ".<br>Use <b>Color Mark</b> to choose the label color.";
        });
}

std::vector<NodeDescription> describeVisibleForms()
{
    return describeSetter(
        "SetLayerVisible", "Set Layer Visible", kLayerTargets, "Visible status",
        [](Target) { return ParameterDeclaration(booleanInput(Value, "Visible:", "visible").byDefault(true)); },
        false, PsSetLayerVisibility,
        [](const std::string& layer) { return "Shows or hides the layer specified by " + layer + "."; });
}

std::vector<NodeDescription> describeNameForms()
{
    return describeSetter(
        "SetLayerName", "Set Layer Name", {Target::LayerByIndex, Target::LayerById}, "Name",
        [](Target) { return ParameterDeclaration(stringInput(Value, "Name:", "new_name")); }, std::string(),
        PsSetLayerName, [](const std::string& layer) {
            return "Renames the layer specified by " + layer + ".<br>Use <b>Name</b> to enter the new name.";
        });
}

std::vector<NodeDescription> describeOpacityForms()
{
    return describeSetter(
        "SetLayerOpacity", "Set Layer Opacity", kLayerTargets, "Opacity",
        [](Target) { return ParameterDeclaration(percentInput("Opacity:", "opacity")); }, 0.0, PsSetLayerOpacity,
        [](const std::string& layer) { return "Sets the Opacity for the layer specified by " + layer + "."; });
}

// By Index keeps its value under "fill_opacity", the other two under
// "fillOpacity": stored actions name the value by its key.
std::vector<NodeDescription> describeFillOpacityForms()
{
    return describeSetter(
        "SetLayerFillOpacity", "Set Layer Fill Opacity", kLayerTargets, "Fill Opacity",
        [](Target target) {
            return ParameterDeclaration(
                percentInput("Fill Opacity:", target == Target::LayerByIndex ? "fill_opacity" : "fillOpacity"));
        },
        0.0, PsSetLayerFillOpacity, [](const std::string& layer) {
            return "Sets the Fill Opacity for the layer specified by " + layer +
                   ".<br>Use <b>Fill Opacity</b> to choose the new value.";
        });
}

} // namespace layerPropertyFamily
