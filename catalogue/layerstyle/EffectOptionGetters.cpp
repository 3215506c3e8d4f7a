// Get ... Effect Options By Index, By ID and By Name: one output per setting
// of one of the twelve layer effects, made from the class's field records
// (LayerEffectOptions.h), each pulled output reading its one field (its port
// is the field's index) from the addressed layer's effect.
// The five effects a layer may hold several times take the copy to read,
// counted from 1. A read that finds nothing (no effects, no such effect or
// copy, a missing key) gives the port's fallback, never a value nothing set.
#include <algorithm>
#include <limits>
#include <type_traits>

#include "catalogue/commandkit/QueriedOutputs.h"
#include "catalogue/core/NodeRows.h"
#include "catalogue/layerstyle/LayerStyleInputs.h"
#include "catalogue/layerstyle/LayerStyleNodeTypes.h"
#include "photoshop/layerstyle/EffectFieldTables.h"

inline namespace effectOptionGetterFamily {

namespace {

using namespace effectFieldTables;

enum Input
{
    Layer,
    EffectIndex,
};

struct Output
{
    NeutralValueType type;
    const char* key;
    const char* caption;
};

// The value of field index of options, as the port hands it on.
template<class O>
NodeValue fieldValue(O& options, const std::vector<EffectField<O>>& fields, std::int32_t index)
{
    for (const EffectField<O>& field : fields) {
        const FieldAccess a = accessOf(options, field);
        if (field.indexY >= 0 && field.indexY == index)
            return *a.valueY;
        if (field.index == index)
            return std::visit([](auto* value) { return NodeValue(*value); }, a.value);
    }
    return std::monostate();
}

template<class O>
OSErr readField(const std::vector<EffectField<O>>& (*fields)(), const LayerTarget& target, std::int32_t copy,
                std::int32_t port, NodeValue& value)
{
    O options;
    options.target = target;
    OSErr result = noErr;
    if constexpr (std::is_base_of_v<BaseListLayerOptions, O>)
        result = options.readFromLayer(copy, port);
    else
        result = options.readFromLayer(port);
    if (result == noErr)
        value = fieldValue(options, fields(), port);
    return result;
}

using FieldReader = OSErr (*)(const LayerTarget& target, std::int32_t copy, std::int32_t port,
                              NodeValue& value);

template<class O, const std::vector<EffectField<O>>& (*Fields)()>
OSErr readerOf(const LayerTarget& target, std::int32_t copy, std::int32_t port, NodeValue& value)
{
    return readField<O>(Fields, target, copy, port, value);
}

struct EffectGetter
{
    const char* idWord;
    const char* captionWord;
    const char* helpName;
    bool hasCopies;
    FieldReader read;
    std::vector<Output> outputs;
};

constexpr NeutralValueType B = NeutralValueType::Boolean;
constexpr NeutralValueType I = NeutralValueType::Integer;
constexpr NeutralValueType D = NeutralValueType::Decimal;
constexpr NeutralValueType S = NeutralValueType::String;
constexpr NeutralValueType C = NeutralValueType::Color;
constexpr NeutralValueType G = NeutralValueType::Gradient;

// The outputs of an effect from its field records, in the order of the
// fields' indexes.
// clang-format off
#define BW_OUTPUT(type, key, caption) Output{type, key, caption}
#define BW_GETTER_FIELD(type, name, output, input, row, key, index, ...) {index, BW_OUTPUT output},
#define BW_GETTER_PAIR(kind, key, x, y, indexX, indexY, outputX, outputY, ...) \
    {indexX, BW_OUTPUT outputX}, {indexY, BW_OUTPUT outputY},
#define BW_GETTER_SWITCH(key, output) {0, BW_OUTPUT output},
#define BW_OUTPUTS(FIELDS) inIndexOrder<Output>({FIELDS(BW_GETTER_FIELD, BW_GETTER_PAIR, BW_GETTER_SWITCH)})
// clang-format on

const std::vector<EffectGetter>& effectGetters()
{
    static const std::vector<EffectGetter> getters = {
        {"Bevel", "Bevel", "Bevel & Emboss", false, readerOf<BevelOptions, bevelFields>,
         BW_OUTPUTS(BW_BEVEL_FIELDS)},
        {"BevelContour", "Bevel Contour", "Bevel & Emboss > Contour", false,
         readerOf<BevelContourOptions, bevelContourFields>, BW_OUTPUTS(BW_BEVEL_CONTOUR_FIELDS)},
        {"BevelTexture", "Bevel Texture", "Bevel & Emboss > Texture", false,
         readerOf<BevelTextureOptions, bevelTextureFields>, BW_OUTPUTS(BW_BEVEL_TEXTURE_FIELDS)},
        {"Stroke", "Stroke", "Stroke", true, readerOf<StrokeOptions, strokeFields>,
         BW_OUTPUTS(BW_STROKE_FIELDS)},
        {"InnerShadow", "Inner Shadow", "Inner Shadow", true, readerOf<InnerShadowOptions, innerShadowFields>,
         BW_OUTPUTS(BW_INNER_SHADOW_FIELDS)},
        {"InnerGlow", "Inner Glow", "Inner Glow", false, readerOf<InnerGlowOptions, innerGlowFields>,
         BW_OUTPUTS(BW_INNER_GLOW_FIELDS)},
        {"Satin", "Satin", "Satin", false, readerOf<SatinOptions, satinFields>, BW_OUTPUTS(BW_SATIN_FIELDS)},
        {"ColorOverlay", "Color Overlay", "Color Overlay", true,
         readerOf<ColorOverlayOptions, colorOverlayFields>, BW_OUTPUTS(BW_COLOR_OVERLAY_FIELDS)},
        {"GradientOverlay", "Gradient Overlay", "Gradient Overlay", true,
         readerOf<GradientOverlayOptions, gradientOverlayFields>, BW_OUTPUTS(BW_GRADIENT_OVERLAY_FIELDS)},
        {"PatternOverlay", "Pattern Overlay", "Pattern Overlay", false,
         readerOf<PatternOverlayOptions, patternOverlayFields>, BW_OUTPUTS(BW_PATTERN_OVERLAY_FIELDS)},
        {"OuterGlow", "Outer Glow", "Outer Glow", false, readerOf<OuterGlowOptions, outerGlowFields>,
         BW_OUTPUTS(BW_OUTER_GLOW_FIELDS)},
        {"DropShadow", "Drop Shadow", "Drop Shadow", true, readerOf<DropShadowOptions, dropShadowFields>,
         BW_OUTPUTS(BW_DROP_SHADOW_FIELDS)},
    };
    return getters;
}

#undef BW_OUTPUTS
#undef BW_GETTER_SWITCH
#undef BW_GETTER_PAIR
#undef BW_GETTER_FIELD
#undef BW_OUTPUT

std::vector<NodeDescription> describeEffectGetter(const EffectGetter& row)
{
    return describeTargetForms(
        std::string("Get") + row.idWord + "EffectOptions",
        std::string("Get ") + row.captionWord + " Effect Options", kLayerTargets,
        [&row](const TargetForm& form) {
            const Target target = form.target;
            const FieldReader read = row.read;
            const bool hasCopies = row.hasCopies;
            NodeDescription d = describeQueryNode(form.caption, form.identifier);
            d.addParameter(targetInput(target, Layer, std::string(row.captionWord) + " effect options"));
            if (row.hasCopies)
                d.addParameter(integerInput(EffectIndex, "Effect Index:", "effect_index")
                                   .byDefault(1)
                                   .range(1, std::numeric_limits<std::int32_t>::max()));
            std::vector<OutputDeclaration> outputs;
            for (const Output& o : row.outputs)
                outputs.push_back({o.type, o.key, o.caption});
            addQueriedOutputs(d, outputs,
                              [target, read, hasCopies](CatalogueNode& node, int output, NodeValue& value) {
                                  const LayerTarget layer = readTarget(node, target, Layer);
                                  const std::int32_t copy =
                                      hasCopies ? node.inputOr(EffectIndex, std::int32_t(1)) : 1;
                                  return read(layer, copy, output, value);
                              });
            d.setHelp(form.caption, std::string("Returns the <b>") + row.helpName +
                                        "</b> effect settings for the layer specified by <b>" +
                                        targetInputName(target) + "</b>.");
            return d;
        });
}

} // namespace

std::vector<NodeDescription> effectOptionGetterNodeTypes()
{
    return describeRows(effectGetters(), describeEffectGetter);
}

} // namespace effectOptionGetterFamily
