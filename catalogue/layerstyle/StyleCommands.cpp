// The Layer Style menu on whole styles: copy, paste and clear the current
// layer's style, the document's global light, layers from the style, all
// effects of the document or of the current layer shown or hidden, and
// effects scaled. Each node plays one command; none reads anything back.
#include "catalogue/layerstyle/LayerStyleNodeTypes.h"
#include "photoshop/layerstyle/LayerStyleCommands.h"

inline namespace styleCommandFamily {

namespace {

// Input numbers need to differ only within one node. Angle, Scale and Enable are all 0, which
// works because no node here declares two of them.
enum GlobalLightInput
{
    Angle,
    Altitude,
};
enum ScaleInput
{
    Scale,
};
enum ToggleInput
{
    Enable,
};

// Builds a command node with its help but without inputs, which the caller adds to the returned
// description. dialog is true for just the two nodes whose callbacks read dialogValue.
NodeDescription describe(ExecuteCallback execute, const char* caption, const char* identifier, bool dialog,
                         const char* help)
{
    NodeDescription d = describeCommandNode(std::move(execute), caption, identifier, dialog);
    d.setHelp(caption, help);
    return d;
}

// The default of true matches the fallback in both toggle callbacks, so an Enable input without a
// value shows the effects.
NodeDescription describeToggle(ExecuteCallback execute, const char* caption, const char* identifier,
                               const char* help)
{
    NodeDescription d = describe(std::move(execute), caption, identifier, false, help);
    d.addParameter(booleanInput(Enable, "Enable:", "enable").byDefault(true));
    return d;
}

} // namespace

std::vector<NodeDescription> styleCommandNodeTypes()
{
    std::vector<NodeDescription> all;
    // Copy, paste and clear take no inputs, so their descriptions go into the list as they are
    // returned.
    all.push_back(describe([](CatalogueNode& node, bool) { PsCopyLayerStyle(&node); }, "Copy Layer Style",
                           "CopyLayerStyle", false,
                           "Performs the <b>Layer > Layer Style > Copy Layer Style</b> menu command."));
    all.push_back(describe([](CatalogueNode& node, bool) { PsPasteLayerStyle(&node); }, "Paste Layer Style",
                           "PasteLayerStyle", false,
                           "Performs the <b>Layer > Layer Style > Paste Layer Style</b> menu command."));
    all.push_back(describe([](CatalogueNode& node, bool) { PsClearLayerStyle(&node); }, "Clear Layer Style",
                           "ClearLayerStyle", false,
                           "Performs the <b>Layer > Layer Style > Clear Layer Style</b> menu command."));
    // Kept in a variable because its inputs must be added before the description is moved into the
    // list.
    NodeDescription light = describe(
        [](CatalogueNode& node, bool) {
            // Any dialog value other than 0 is passed on as true. The fallbacks of 90 and 30
            // repeat the defaults declared below, so a change to one must be made to the other.
            PsSetGlobalLight(node.dialogValue() != 0, node.inputOr(Angle, 90.0), node.inputOr(Altitude, 30.0),
                             &node);
        },
        "Set Global Light", "SetGlobalLight", true,
        "Performs the <b>Layer > Layer Style > Global Light</b> menu command on the currently selected "
        "layer.<br>Use <b>Angle</b> and <b>Altitude</b> to set the options.");
    // Angle accepts a full turn either way, so -90 and 270 are both allowed although they point in
    // the same direction. Altitude stops at 0 and 90 degrees.
    light.addParameter(
        decimalInput(Angle, "Angle:", "angle").byDefault(90.0).range(-360.0, 360.0).step(1.0).units("\u00b0"));
    light.addParameter(
        decimalInput(Altitude, "Altitude:", "altitude").byDefault(30.0).range(0.0, 90.0).step(1.0).units("\u00b0"));
    all.push_back(std::move(light));
    all.push_back(describe([](CatalogueNode& node, bool) { PsMakeLayersFromLayerStyle(&node); },
                           "Create Layers From Styles", "CreateLayersFromStyles", false,
                           "Performs the <b>Layer > Layer Style > Create Layer</b> menu command."));
    // This toggle and the last one in the list have the same Enable input but play different
    // commands: this one reaches the whole document, the other only the current layer.
    all.push_back(describeToggle(
        [](CatalogueNode& node, bool) { PsSetDocumentEffectsVisibility(node.inputOr(Enable, true), &node); },
        "Toggle All Effects", "ToggleAllEffects",
        "Performs the <b>Layer > Layer Style > Hide/Show All Effects</b> menu command.<br>Use <b>Enable</b> to "
        "choose whether effects are shown."));
    NodeDescription scale = describe(
        [](CatalogueNode& node, bool) {
            // Scale is passed on as the percentage itself and not as a fraction: 100 keeps the
            // effects at their size and 50 halves them.
            PsScaleEffects(node.dialogValue() != 0, node.inputOr(Scale, 100.0), &node);
        },
        "Scale Effects", "ScaleEffects", true,
        "Performs the <b>Layer > Layer Style > Scale Effects...</b> menu command.<br>Use <b>Scale</b> to set the "
        "scaling amount.");
    // The range starts at 1, so effects cannot be scaled to nothing, and ends at 1000, ten times
    // their size.
    scale.addParameter(decimalInput(Scale, "Scale:", "scale").byDefault(100.0).range(1.0, 1000.0).step(1.0).units(" %"));
    all.push_back(std::move(scale));
    all.push_back(describeToggle(
        [](CatalogueNode& node, bool) { PsSetLayerEffectsVisibility(node.inputOr(Enable, true), &node); },
        "Toggle All Layer Effects", "ToggleAllLayerEffects",
        "Enables or disables all layer style effects on the current layer.<br>Use <b>Enable</b> to set the "
        "state."));
    return all;
}

} // namespace styleCommandFamily
