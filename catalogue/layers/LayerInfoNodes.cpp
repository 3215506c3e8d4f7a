// Set Layer Info by index, by ID and by name: any of eleven properties of one
// layer in one go. Every property input is checkable; the callback reads
// them all and hands the ticked ones to SetLayerInfo, which plays them as one
// chain of events and reports the chain's outcome to the node.
#include "catalogue/layers/LayerInputs.h"
#include "catalogue/layers/LayersNodeTypes.h"
#include "photoshop/layers/LayerProperties.h"

// Describes the nodes that set several properties of one layer together. Each run fills a fresh
// LayerInfoOptions in two steps, first the target, then a value and a ticked flag per property,
// and passes it to SetLayerInfo. The reading helper does not filter: it carries the flags along
// and leaves their use to the builder. The forms differ in how the layer is addressed and in their
// help text, while the property inputs are the same.
inline namespace layerInfoFamily {

std::vector<NodeDescription> describeSetLayerInfoForms();

std::vector<NodeDescription> layerInfoNodeTypes()
{
    return describeSetLayerInfoForms();
}

namespace {

// These numbers tie declaration to reading. The inputs are added below in this same order, so a
// new property needs a place here, a declaration, a value and a flag.
enum InfoInput
{
    Layer,
    Visible,
    NewName,
    Opacity,
    FillOpacity,
    Mode,
    ColorLabel,
    LockTransparency,
    LockImage,
    LockPosition,
    LockAutoNesting,
    LockAll,
};

// Every value is read, ticked or not; the ticked state of each goes with it.
void ReadLayerInfoParameters(CatalogueNode& node, LayerInfoOptions& o)
{
    // The fallbacks repeat the defaults declared for the inputs where those are given, such as
    // true for Visible and 100 percent for both opacities.
    o.visible = node.inputOr(Visible, true);
    o.newName = node.inputOr(NewName, std::string());
    o.opacity = node.inputOr(Opacity, 100.0);
    o.fillOpacity = node.inputOr(FillOpacity, 100.0);
    o.blendMode = node.inputOr(Mode, std::int32_t(0));
    o.colorLabel = node.inputOr(ColorLabel, std::int32_t(0));
    o.lockTransparency = node.inputOr(LockTransparency, false);
    o.lockImage = node.inputOr(LockImage, false);
    o.lockPosition = node.inputOr(LockPosition, false);
    o.lockAutoNesting = node.inputOr(LockAutoNesting, false);
    o.lockAll = node.inputOr(LockAll, false);

    // The flags keep an untouched input apart from a deliberate choice. An opacity of 100 reads
    // the same in both cases; only hasOpacity tells whether it was ticked. Each flag must use the
    // same enumerator as its value.
    o.hasVisible = node.isInputChecked(Visible);
    o.hasNewName = node.isInputChecked(NewName);
    o.hasOpacity = node.isInputChecked(Opacity);
    o.hasFillOpacity = node.isInputChecked(FillOpacity);
    o.hasBlendMode = node.isInputChecked(Mode);
    o.hasColorLabel = node.isInputChecked(ColorLabel);
    o.hasLockTransparency = node.isInputChecked(LockTransparency);
    o.hasLockImage = node.isInputChecked(LockImage);
    o.hasLockPosition = node.isInputChecked(LockPosition);
    o.hasLockAutoNesting = node.isInputChecked(LockAutoNesting);
    o.hasLockAll = node.isInputChecked(LockAll);
}

// Returns the DecimalInput itself so that callers can go on chaining, as both opacity inputs do
// with checkable(). Values are percentages from 0 to 100, not fractions.
DecimalInput percentInput(std::int32_t index, const std::string& caption, const std::string& key)
{
    return decimalInput(index, caption, key).byDefault(100.0).range(0.0, 100.0).step(1.0).units(" %");
}

std::string helpBody(Target target)
{
    const std::string head =
        "Sets general layer info for the layer specified by <b>" + targetInputName(target) + "</b>.<br>";
    // The By Name form ends with a shorter sentence that mentions the new name alone; the other
    // forms share the longer one below.
    if (target == Target::LayerByName)
        return head + "Use <b>Name</b> to enter the new name.";
    return head + "Use <b>Visible</b>, <b>Name</b>, and <b>Opacity</b> to set the options.";
}

} // namespace

std::vector<NodeDescription> describeSetLayerInfoForms()
{
    return describeTargetForms("SetLayerInfo", "Set Layer Info", kLayerTargets, [](const TargetForm& form) {
        const Target target = form.target;
        NodeDescription d = describeCommandNode(
            [target](CatalogueNode& node, bool) {
                // A new struct for each run, so no value or flag carries over from an earlier one.
                LayerInfoOptions options;
                // The target is set here because ReadLayerInfoParameters fills in only the
                // properties.
                options.target = readTarget(node, target, Layer);
                ReadLayerInfoParameters(node, options);
                SetLayerInfo(options, &node);
            },
            form.caption, form.identifier, false);
        // Unlike the inputs that follow, the target has no check box: a layer is needed whichever
        // properties are ticked.
        d.addParameter(layerCommandTarget(target, Layer, "info to set"));
        d.addParameter(booleanInput(Visible, "Visible:", "visible").byDefault(true).checkable());
        d.addParameter(stringInput(NewName, "Name:", "new_name").checkable());
        d.addParameter(percentInput(Opacity, "Opacity:", "opacity").checkable());
        d.addParameter(percentInput(FillOpacity, "Fill Opacity:", "fill_opacity").checkable());
        d.addParameter(blendModeInput(Mode, "Blend Mode:", "mode").checkable());
        d.addParameter(colorLabelInput(ColorLabel, "Color:", "color").checkable());
        d.addParameter(booleanInput(LockTransparency, "Lock Transparent Pixels:", "lock_transp").checkable());
        d.addParameter(booleanInput(LockImage, "Lock Image Pixels:", "lock_image").checkable());
        d.addParameter(booleanInput(LockPosition, "Lock Position:", "lock_pos").checkable());
        d.addParameter(booleanInput(LockAutoNesting, "Lock Auto-nesting:", "lock_autonest").checkable());
        d.addParameter(booleanInput(LockAll, "Lock All:", "lock_all").checkable());
        d.setHelp(form.caption, helpBody(target));
        return d;
    });
}

} // namespace layerInfoFamily
