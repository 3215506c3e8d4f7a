// Set ... Effect By Index, By ID and By Name: one command per layer effect
// that fills the effect's options from its inputs and applies them to the
// addressed layer's style. The enabled state is always written, every other
// setting only when its input is ticked. The five effects a layer may hold
// several times take the copy to set, counted from 0; a copy at or past the
// layer's count adds one after the last.
//
// Each effect is one row: its words, its options class and its inputs after
// "enabled", made from the class's field records (LayerEffectOptions.h) in
// the order of the fields' indexes, so that input i feeds field first + i.
#include <algorithm>
#include <limits>
#include <type_traits>

#include "catalogue/commandkit/Targets.h"
#include "catalogue/core/NodeRows.h"
#include "catalogue/layerstyle/LayerStyleInputs.h"
#include "catalogue/layerstyle/LayerStyleNodeTypes.h"
#include "photoshop/layerstyle/EffectFieldTables.h"

inline namespace effectSetterFamily {

namespace {

using namespace effectFieldTables;

enum class Kind
{
    Boolean,
    Decimal,
    Colour,
    Gradient,
    List,
    BlendMode,
    Contour,
    Pattern,
};

// One input after "enabled". Lists start at item byDefault.
struct SetterInput
{
    Kind kind;
    const char* key;
    const char* caption;
    double byDefault = 0.0;
    double minimum = std::numeric_limits<double>::lowest();
    double maximum = std::numeric_limits<double>::max();
    const char* units = "";
    std::vector<std::string> items = {};
    Color colour = Color(0, 0, 0);
};

SetterInput boolean(const char* key, const char* caption, bool byDefault)
{
    return {Kind::Boolean, key, caption, byDefault ? 1.0 : 0.0};
}
SetterInput decimal(const char* key, const char* caption, double byDefault, double minimum, double maximum,
                    const char* units)
{
    return {Kind::Decimal, key, caption, byDefault, minimum, maximum, units};
}
SetterInput offset(const char* key, const char* caption)
{
    return {Kind::Decimal, key, caption};
}
SetterInput colour(const char* key, const char* caption, Color byDefault)
{
    SetterInput input{Kind::Colour, key, caption};
    input.colour = byDefault;
    return input;
}
SetterInput gradient(const char* key, const char* caption)
{
    return {Kind::Gradient, key, caption};
}
SetterInput list(const char* key, const char* caption, std::vector<std::string> items, std::int32_t byDefault)
{
    SetterInput input{Kind::List, key, caption, static_cast<double>(byDefault)};
    input.items = std::move(items);
    return input;
}
SetterInput blendMode(const char* key, const char* caption, std::int32_t byDefault)
{
    return {Kind::BlendMode, key, caption, static_cast<double>(byDefault)};
}
SetterInput contour(const char* key, const char* caption)
{
    return {Kind::Contour, key, caption};
}
SetterInput pattern(const char* key, const char* caption)
{
    return {Kind::Pattern, key, caption};
}

const Color kWhite(255, 255, 255);
const Color kBlack(0, 0, 0);

// The name at position value of names, clamped into it; empty (the list is
// never indexed) when there are none.
std::string nameAt(const std::vector<std::string>& names, std::int32_t value)
{
    if (names.empty())
        return std::string();
    const std::int32_t last = static_cast<std::int32_t>(names.size()) - 1;
    return names[static_cast<std::size_t>(std::clamp(value, 0, last))];
}

// The value of input index as the field of kind takes it.
NodeValue inputValue(CatalogueNode& node, const SetterInput& input, int index,
                     const std::function<std::vector<std::string>(Kind)>& names)
{
    switch (input.kind) {
    case Kind::Boolean:
        return node.inputOr(index, input.byDefault != 0.0);
    case Kind::Decimal:
        return node.inputOr(index, input.byDefault);
    case Kind::Colour:
        return node.inputOr(index, input.colour);
    case Kind::Gradient:
        return node.inputOr(index, GradientData());
    case Kind::List:
    case Kind::BlendMode:
        return node.inputOr(index, static_cast<std::int32_t>(input.byDefault));
    case Kind::Pattern: {
        // A pattern is saved by name too: that name plays wherever the
        // running program's list holds it, or when its list lacks it.
        std::string saved;
        if (node.readInputItemText(index, saved))
            return saved;
        return nameAt(names(input.kind), node.inputOr(index, std::int32_t(0)));
    }
    case Kind::Contour:
        return nameAt(names(input.kind), node.inputOr(index, std::int32_t(0)));
    }
    return std::monostate();
}

template<class T> void assign(T* field, const NodeValue& value)
{
    if (const T* v = std::get_if<T>(&value))
        *field = *v;
}

// Puts value into field number field of options and its present flag.
template<class O>
void setField(O& options, const std::vector<EffectField<O>>& fields, std::int32_t field,
              const NodeValue& value, bool present)
{
    for (const EffectField<O>& row : fields) {
        const FieldAccess a = accessOf(options, row);
        if (row.indexY >= 0 && row.indexY == field) {
            assign(a.valueY, value);
            options.*row.presentY = present;
            return;
        }
        if (row.index == field) {
            std::visit([&](auto* member) { assign(member, value); }, a.value);
            if (row.present)
                options.*row.present = present;
            return;
        }
    }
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
    // The field the first input after "enabled" feeds.
    std::int32_t firstField;
    Apply apply;
    std::vector<SetterInput> inputs;
};

template<class O, const std::vector<EffectField<O>>& (*Fields)()>
void applySetter(CatalogueNode& node, const LayerTarget& target, const EffectSetter& row)
{
    O options;
    options.target = target;
    int index = 1;
    std::int32_t copy = 0;
    if (row.hasCopies)
        copy = node.inputOr(index++, std::int32_t(0));
    options.enabled = node.inputOr(index++, true);
    // The contour and pattern names, fetched once when first needed.
    std::vector<std::string> contours, patterns;
    bool fetchedContours = false, fetchedPatterns = false;
    const auto names = [&](Kind kind) {
        if (kind == Kind::Contour) {
            if (!fetchedContours)
                contours = effectContourNames(node.side());
            fetchedContours = true;
            return contours;
        }
        if (!fetchedPatterns)
            patterns = effectPatternNames(node.side());
        fetchedPatterns = true;
        return patterns;
    };
    std::int32_t field = row.firstField;
    for (const SetterInput& input : row.inputs) {
        setField(options, Fields(), field++, inputValue(node, input, index, names),
                 node.isInputChecked(index));
        ++index;
    }
    // The contour and texture pages: an unticked empty name takes the
    // list's first (written only where the effect has none yet); one offset
    // ticked makes the other 0, its flag clear (a fresh texture takes both).
    if constexpr (std::is_same_v<O, BevelContourOptions>) {
        if (!options.contourPresent && options.contour.empty())
            options.contour = nameAt(names(Kind::Contour), 0);
    }
    if constexpr (std::is_same_v<O, BevelTextureOptions>) {
        if (!options.patternPresent && options.pattern.empty())
            options.pattern = nameAt(names(Kind::Pattern), 0);
        if (options.offsetXPresent != options.offsetYPresent)
            (options.offsetXPresent ? options.offsetY : options.offsetX) = 0.0;
    }
    const bool dialog = node.dialogValue() != 0;
    if constexpr (std::is_base_of_v<BaseListLayerOptions, O>) {
        options.effectIndex = copy;
        options.applyToLayer(copy, dialog, &node);
    } else {
        options.applyToLayer(dialog, &node);
    }
}

// The inputs of an effect from its field records, in the order of the
// fields' indexes (a sub-setting's switch has its own "enabled" input).
// clang-format off
#define BW_INPUT(maker, ...) maker(__VA_ARGS__)
#define BW_SETTER_FIELD(type, name, output, input, row, key, index, ...) {index, BW_INPUT input},
#define BW_SETTER_PAIR(kind, key, x, y, indexX, indexY, outputX, outputY, inputX, inputY) \
    {indexX, BW_INPUT inputX}, {indexY, BW_INPUT inputY},
#define BW_SETTER_SWITCH(key, output)
#define BW_INPUTS(FIELDS) inIndexOrder<SetterInput>({FIELDS(BW_SETTER_FIELD, BW_SETTER_PAIR, BW_SETTER_SWITCH)})
// clang-format on

const std::vector<EffectSetter>& effectSetters()
{
    static const std::vector<EffectSetter> setters = {
        {"Bevel", "Bevel", "Bevel", "Bevel & Emboss", false, 0, applySetter<BevelOptions, bevelFields>,
         BW_INPUTS(BW_BEVEL_FIELDS)},
        {"BevelContour", "Bevel Contour", "Bevel Contour", "Bevel & Emboss > Contour", false, 1,
         applySetter<BevelContourOptions, bevelContourFields>, BW_INPUTS(BW_BEVEL_CONTOUR_FIELDS)},
        {"BevelTexture", "Bevel Texture", "Bevel Texture", "Bevel & Emboss > Texture", false, 1,
         applySetter<BevelTextureOptions, bevelTextureFields>, BW_INPUTS(BW_BEVEL_TEXTURE_FIELDS)},
        {"ColorOverlay", "Color Overlay", "Color Overlay", "Color Overlay", true, 0,
         applySetter<ColorOverlayOptions, colorOverlayFields>, BW_INPUTS(BW_COLOR_OVERLAY_FIELDS)},
        {"DropShadow", "Drop Shadow", "Drop Shadow", "Drop Shadow", true, 0,
         applySetter<DropShadowOptions, dropShadowFields>, BW_INPUTS(BW_DROP_SHADOW_FIELDS)},
        {"GradientOverlay", "Gradient Overlay", "Gradient Overlay", "Gradient Overlay", true, 0,
         applySetter<GradientOverlayOptions, gradientOverlayFields>, BW_INPUTS(BW_GRADIENT_OVERLAY_FIELDS)},
        {"InnerGlow", "Inner Glow", "Inner Glow", "Inner Glow", false, 0,
         applySetter<InnerGlowOptions, innerGlowFields>, BW_INPUTS(BW_INNER_GLOW_FIELDS)},
        {"InnerShadow", "Inner Shadow", "Inner Shadow", "Inner Shadow", true, 0,
         applySetter<InnerShadowOptions, innerShadowFields>, BW_INPUTS(BW_INNER_SHADOW_FIELDS)},
        {"OuterGlow", "Outer Glow", "Outer Glow", "Outer Glow", false, 0,
         applySetter<OuterGlowOptions, outerGlowFields>, BW_INPUTS(BW_OUTER_GLOW_FIELDS)},
        {"PatternOverlay", "Pattern Overlay", "Pattern Overlay", "Pattern Overlay", false, 0,
         applySetter<PatternOverlayOptions, patternOverlayFields>, BW_INPUTS(BW_PATTERN_OVERLAY_FIELDS)},
        {"Satin", "Satin", "Satin", "Satin", false, 0, applySetter<SatinOptions, satinFields>,
         BW_INPUTS(BW_SATIN_FIELDS)},
        {"Stroke", "Stroke", "Stroke Effects", "Stroke", true, 0, applySetter<StrokeOptions, strokeFields>,
         BW_INPUTS(BW_STROKE_FIELDS)},
    };
    return setters;
}

#undef BW_INPUTS
#undef BW_SETTER_SWITCH
#undef BW_SETTER_PAIR
#undef BW_SETTER_FIELD
#undef BW_INPUT

// Parameter 0: the setters' own keys ("layer_index") and tool tips with line
// breaks.
ParameterDeclaration setterTargetInput(Target target, const std::string& words)
{
    const std::string head = words + " options to set.";
    switch (target) {
    case Target::LayerByIndex:
        return integerInput(0, "Layer Index:", "layer_index")
            .byDefault(-1)
            .range(-1, std::numeric_limits<std::int32_t>::max())
            .specialValueText("Current Layer")
            .tooltip(
                "Layer's index which " + head +
                "\nNormal layer's index starts from 1.\nIf it is present, the background layer's index is "
                "0.\n-1 corresponds to the currently selected layer's index.");
    case Target::LayerById:
        return integerInput(0, "Layer ID:", "layer_id")
            .byDefault(-1)
            .range(-1, std::numeric_limits<std::int32_t>::max())
            .specialValueText("Current Layer")
            .tooltip("Layer's ID which " + head + "\n-1 corresponds to the currently selected layer's ID.");
    default:
        return stringInput(0, "Layer Name:", "layer_name").tooltip("Layer's Name which " + head);
    }
}

ParameterDeclaration declarationOf(const SetterInput& input, std::int32_t index)
{
    switch (input.kind) {
    case Kind::Boolean:
        return booleanInput(index, input.caption, input.key).byDefault(input.byDefault != 0.0).checkable();
    case Kind::Decimal: {
        DecimalInput d = decimalInput(index, input.caption, input.key).byDefault(input.byDefault).step(1.0);
        d.range(input.minimum, input.maximum);
        if (*input.units)
            d.units(input.units);
        return d.checkable();
    }
    case Kind::Colour:
        return colorInput(index, input.caption, input.key).byDefault(input.colour).checkable();
    case Kind::Gradient:
        return gradientInput(index, input.caption, input.key)
            .byDefault(GradientData::makeDefault())
            .checkable();
    case Kind::List:
        return listInput(index, input.caption, input.key)
            .options(input.items)
            .byDefault(static_cast<std::int32_t>(input.byDefault))
            .checkable();
    case Kind::BlendMode:
        return layerEffectBlendModeInput(index, input.caption, input.key,
                                         static_cast<std::int32_t>(input.byDefault))
            .checkable();
    case Kind::Contour:
        return listInput(index, input.caption, input.key).options(heldEffectContourNames()).checkable();
    case Kind::Pattern:
        return listInput(index, input.caption, input.key)
            .options(heldEffectPatternNames())
            .keepsItemText()
            .checkable();
    }
    return ParameterDeclaration();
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
                    setter->apply(node, readTarget(node, target, 0), *setter);
                },
                form.caption, form.identifier, true);
            d.addParameter(setterTargetInput(target, row.targetWords));
            std::int32_t index = 1;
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
            for (const SetterInput& input : row.inputs)
                d.addParameter(declarationOf(input, index++));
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
