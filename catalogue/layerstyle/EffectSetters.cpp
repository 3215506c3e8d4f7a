// Set ... Effect By Index, By ID and By Name: one command per layer effect
// that fills the effect's options from its inputs and applies them to the
// addressed layer's style. The enabled state is always written, every other
// setting only when its input is ticked. The five effects a layer may hold
// several times take the copy to set, counted from 0; a copy at or past the
// layer's count adds one after the last.
//
// Each effect is one row: its words and its options class, whose table of
// field records (LayerEffectOptions.h) makes its inputs after "enabled", in
// field order, and reads them, ticked or not, a contour's or pattern's list
// position as the preset's name (a sub-setting's switch, field 0, is set from
// the "enabled" input).
#include <limits>
#include <type_traits>

#include "base/catalogue/NodeRows.h"
#include "catalogue/commandkit/OptionInputs.h"
#include "catalogue/commandkit/Targets.h"
#include "catalogue/layerstyle/LayerStyleInputs.h"
#include "catalogue/layerstyle/LayerStyleNodeTypes.h"
#include "photoshop/layerstyle/EffectFields.h"
#include "photoshop/layerstyle/LayerEffectOptions.h"

inline namespace effectSetterFamily {

namespace {

// The layer the setter addresses comes first; the copy's index (where the
// effect has copies) and "enabled" follow it, then the fields.
enum SetterInput
{
    SetterLayer,
    AfterLayer,
};

// The running program's contour or pattern names.
std::vector<std::string> presetNamesOf(PresetList list, NodeSide side)
{
    return list == PresetList::Contours ? effectContourNames(side) : effectPatternNames(side);
}

// The list items of a contour or pattern input: the presets the program
// holds when the node type is described.
template<class O> void presetItems(int field, ParameterDeclaration& input)
{
    const EffectValue kind = O::table().record(field).kind;
    if (kind == EffectValue::Contour)
        input.listCaptions = heldEffectContourNames();
    else if (kind == EffectValue::Pattern)
        input.listCaptions = heldEffectPatternNames();
}

struct EffectSetter;
using Apply = void (*)(CatalogueNode& node, const LayerTarget& target, const EffectSetter& row);

struct EffectSetter
{
    const char* idWord;
    const char* captionWord;
    // The words of the target input's tool tip before " options to set.".
    const char* targetWords;
    const char* helpName;
    bool hasCopies;
    // The field the first input after "enabled" feeds; the others follow in
    // field order.
    std::int32_t firstField;
    const EffectTable& (*table)();
    Apply apply;
    AdjustOptionInput items;

    // Where the node's inputs hold the fields, from input first on.
    OptionLayout layout(std::int32_t first) const
    {
        std::vector<int> fields;
        for (int field = firstField; firstField > 0 && field < table().size(); ++field)
            fields.push_back(field);
        return OptionLayout(first, std::move(fields), Unticked::ReadUnset, presetNamesOf);
    }
};

template<class O> void applySetter(CatalogueNode& node, const LayerTarget& target, const EffectSetter& row)
{
    O options;
    options.target = target;
    int index = AfterLayer;
    std::int32_t copy = 0;
    if (row.hasCopies)
        copy = node.inputOr(index++, std::int32_t(0));
    options.enabled = node.inputOr(index++, true);
    readOptionInputs(node, options, row.layout(index));
    // The texture page: an unticked empty name (one the node kept empty)
    // takes the list's first (written only where the effect has none yet);
    // one offset ticked makes the other 0, its flag clear (a fresh texture
    // takes both).
    if constexpr (std::is_same_v<O, BevelTextureOptions>) {
        if (!options.isSet(O::Pattern) && options.text(O::Pattern).empty()) {
            const std::vector<std::string> patterns = effectPatternNames(node.side());
            if (!patterns.empty())
                options.text(O::Pattern) = patterns.front();
        }
        if (options.isSet(O::OffsetX) != options.isSet(O::OffsetY))
            options.decimal(options.isSet(O::OffsetX) ? O::OffsetY : O::OffsetX) = 0.0;
    }
    const bool dialog = node.dialogValue() != 0;
    if constexpr (std::is_base_of_v<BaseListLayerOptions, O>) {
        options.effectIndex = copy;
        options.applyToLayer(copy, dialog, &node);
    } else {
        options.applyToLayer(dialog, &node);
    }
}

// The row of options class O; an effect a layer may hold several times takes
// the copy to set.
template<class O>
EffectSetter setterOf(const char* idWord, const char* captionWord, const char* targetWords,
                      const char* helpName, std::int32_t firstField = 0)
{
    return {
        idWord,     captionWord, targetWords,    helpName,      std::is_base_of_v<BaseListLayerOptions, O>,
        firstField, O::table,    applySetter<O>, presetItems<O>};
}

const std::vector<EffectSetter>& effectSetters()
{
    static const std::vector<EffectSetter> setters = {
        setterOf<BevelOptions>("Bevel", "Bevel", "Bevel", "Bevel & Emboss"),
        setterOf<BevelContourOptions>("BevelContour", "Bevel Contour", "Bevel Contour",
                                      "Bevel & Emboss > Contour", BevelContourOptions::Contour),
        setterOf<BevelTextureOptions>("BevelTexture", "Bevel Texture", "Bevel Texture",
                                      "Bevel & Emboss > Texture", BevelTextureOptions::Pattern),
        setterOf<ColorOverlayOptions>("ColorOverlay", "Color Overlay", "Color Overlay", "Color Overlay"),
        setterOf<DropShadowOptions>("DropShadow", "Drop Shadow", "Drop Shadow", "Drop Shadow"),
        setterOf<GradientOverlayOptions>("GradientOverlay", "Gradient Overlay", "Gradient Overlay",
                                         "Gradient Overlay"),
        setterOf<InnerGlowOptions>("InnerGlow", "Inner Glow", "Inner Glow", "Inner Glow"),
        setterOf<InnerShadowOptions>("InnerShadow", "Inner Shadow", "Inner Shadow", "Inner Shadow"),
        setterOf<OuterGlowOptions>("OuterGlow", "Outer Glow", "Outer Glow", "Outer Glow"),
        setterOf<PatternOverlayOptions>("PatternOverlay", "Pattern Overlay", "Pattern Overlay",
                                        "Pattern Overlay"),
        setterOf<SatinOptions>("Satin", "Satin", "Satin", "Satin"),
        setterOf<StrokeOptions>("Stroke", "Stroke", "Stroke Effects", "Stroke"),
    };
    return setters;
}

// The layer input: the setters' own keys ("layer_index") and tool tips with line
// breaks.
ParameterDeclaration setterTargetInput(Target target, const std::string& words)
{
    const std::string head = words + " options to set.";
    switch (target) {
    case Target::LayerByIndex:
        return integerInput(SetterLayer, "Layer Index:", "layer_index")
            .byDefault(-1)
            .range(-1, std::numeric_limits<std::int32_t>::max())
            .specialValueText("Current Layer")
            .tooltip(
                "Layer's index which " + head +
                "\nNormal layer's index starts from 1.\nIf it is present, the background layer's index is "
                "0.\n-1 corresponds to the currently selected layer's index.");
    case Target::LayerById:
        return integerInput(SetterLayer, "Layer ID:", "layer_id")
            .byDefault(-1)
            .range(-1, std::numeric_limits<std::int32_t>::max())
            .specialValueText("Current Layer")
            .tooltip("Layer's ID which " + head + "\n-1 corresponds to the currently selected layer's ID.");
    default:
        return stringInput(SetterLayer, "Layer Name:", "layer_name").tooltip("Layer's Name which " + head);
    }
}

std::vector<NodeDescription> describeEffectSetter(const EffectSetter& row)
{
    return describeTargetForms(
        std::string("Set") + row.idWord + "Effect", std::string("Set ") + row.captionWord + " Effect",
        kLayerTargets, [&row](const TargetForm& form) {
            const Target target = form.target;
            const EffectSetter* setter = &row;
            NodeDescription d = describeCommandNode(
                [target, setter](CatalogueNode& node, bool) {
                    setter->apply(node, readTarget(node, target, SetterLayer), *setter);
                },
                form.caption, form.identifier, true);
            d.addParameter(setterTargetInput(target, row.targetWords));
            std::int32_t index = AfterLayer;
            if (row.hasCopies) {
                const std::string words = row.captionWord;
                d.addParameter(integerInput(index++, "Index:", "index")
                                   .byDefault(0)
                                   .range(0, std::numeric_limits<std::int32_t>::max())
                                   .tooltip("Index of the " + words +
                                            " effect to set for the currently selected layer. Indexes start "
                                            "from 0. If the index is more or equal to the " +
                                            words + " effects count, then a new " + words +
                                            " effect will be added."));
            }
            d.addParameter(booleanInput(index++, "Enabled:", "enabled").byDefault(true));
            addOptionInputs(d, row.table(), row.layout(index), row.items);
            d.setHelp(form.caption, std::string("Updates ") + row.helpName +
                                        " effect for the layer specified by <b>" + targetInputName(target) +
                                        "</b>.");
            return d;
        });
}

} // namespace

std::vector<NodeDescription> effectSetterNodeTypes()
{
    return describeRows(effectSetters(), describeEffectSetter);
}

} // namespace effectSetterFamily
