// Get ... Effect Options By Index, By ID and By Name: one output per setting
// of one of the twelve layer effects, each pulled output reading its one
// field (its port is the field's index) from the addressed layer's effect.
// The five effects a layer may hold several times take the copy to read,
// counted from 1. A read that finds nothing (no effects, no such effect or
// copy, a missing key) gives the port's fallback, never a value nothing set.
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
template<class O> NodeValue fieldValue(O& options, const std::vector<EffectField<O>>& fields, std::int32_t index)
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

using FieldReader = OSErr (*)(const LayerTarget& target, std::int32_t copy, std::int32_t port, NodeValue& value);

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

const std::vector<EffectGetter>& effectGetters()
{
    static const std::vector<EffectGetter> getters = {
        {"Bevel", "Bevel", "Bevel & Emboss", false, readerOf<BevelOptions, bevelFields>,
         {{I, "style", "Style"},
          {I, "technique", "Technique"},
          {D, "depth", "Depth"},
          {I, "direction", "Direction"},
          {D, "size", "Size"},
          {D, "soften", "Soften"},
          {D, "angle", "Angle"},
          {D, "altitude", "Altitude"},
          {B, "use_glob_light", "Use Global Light"},
          {S, "contour", "Gloss Contour"},
          {B, "antialiased", "Anti-aliased"},
          {I, "high_mode", "Highlight Mode"},
          {C, "high_color", "Highlight Color"},
          {D, "high_opacity", "Highlight Opacity"},
          {I, "sh_mode", "Shadow Mode"},
          {C, "sh_color", "Shadow Color"},
          {D, "sh_opacity", "Shadow Opacity"}}},
        {"BevelContour", "Bevel Contour", "Bevel & Emboss > Contour", false,
         readerOf<BevelContourOptions, bevelContourFields>,
         {{B, "enabled", "Enabled"}, {S, "contour", "Contour"}, {B, "antialiased", "Anti-aliased"}, {D, "range", "Range"}}},
        {"BevelTexture", "Bevel Texture", "Bevel & Emboss > Texture", false,
         readerOf<BevelTextureOptions, bevelTextureFields>,
         {{B, "enabled", "Enabled"},
          {S, "pattern", "Pattern"},
          {D, "shift_x", "X Offset"},
          {D, "shift_y", "Y Offset"},
          {D, "scale", "Scale"},
          {D, "depth", "Depth"},
          {B, "invert", "Invert"},
          {B, "link_with_layer", "Link with Layer"}}},
        {"Stroke", "Stroke", "Stroke", true, readerOf<StrokeOptions, strokeFields>,
         {{D, "size", "Size"},
          {I, "position", "Position"},
          {I, "mode", "Blend Mode"},
          {D, "opacity", "Opacity"},
          {B, "overprint", "Overprint"},
          {I, "fill_type", "Fill Type"},
          {C, "color", "Color"},
          {G, "gradient", "Gradient"},
          {D, "grad_offset_x", "Gradient Offset X"},
          {D, "grad_offset_y", "Gradient Offset Y"},
          {B, "grad_reverse", "Gradient Reverse"},
          {I, "grad_style", "Gradient Style"},
          {B, "grad_align_with_layer", "Gradient Align With Layer"},
          {D, "grad_angle", "Gradient Angle"},
          {B, "grad_dither", "Gradient Dither"},
          {D, "grad_scale", "Gradient Scale"},
          {S, "pattern", "Pattern"},
          {D, "pat_offset_x", "Pattern Offset X"},
          {D, "pat_offset_y", "Pattern Offset Y"},
          {D, "pat_angle", "Pattern Angle"},
          {D, "pat_scale", "Pattern Scale"},
          {B, "pat_link_with_layer", "Pattern Link with Layer"}}},
        {"InnerShadow", "Inner Shadow", "Inner Shadow", true, readerOf<InnerShadowOptions, innerShadowFields>,
         {{I, "blend_mode", "Blend Mode"},
          {C, "blend_color", "Blend Mode Color"},
          {D, "opacity", "Opacity"},
          {D, "angle", "Angle"},
          {B, "use_global_light", "Use Global Light"},
          {D, "distance", "Distance"},
          {D, "choke", "Choke"},
          {D, "size", "Size"},
          {S, "contour", "Contour"},
          {B, "antialiased", "Anti-aliased"},
          {D, "noise", "Noise"}}},
        {"InnerGlow", "Inner Glow", "Inner Glow", false, readerOf<InnerGlowOptions, innerGlowFields>,
         {{I, "blend_mode", "Blend Mode"},
          {D, "opacity", "Opacity"},
          {D, "noise", "Noise"},
          {C, "color", "Color"},
          {G, "gradient", "Gradient"},
          {I, "technique", "Technique"},
          {I, "source", "Source"},
          {D, "choke", "Choke"},
          {D, "size", "Size"},
          {S, "contour", "Contour"},
          {B, "antialiased", "Anti-aliased"},
          {D, "range", "Range"},
          {D, "jitter", "Jitter"}}},
        {"Satin", "Satin", "Satin", false, readerOf<SatinOptions, satinFields>,
         {{I, "blend_mode", "Blend Mode"},
          {C, "blend_color", "Blend Mode Color"},
          {D, "opacity", "Opacity"},
          {D, "angle", "Angle"},
          {D, "distance", "Distance"},
          {D, "size", "Size"},
          {S, "contour", "Contour"},
          {B, "antialiased", "Anti-aliased"},
          {B, "invert", "Invert"}}},
        {"ColorOverlay", "Color Overlay", "Color Overlay", true, readerOf<ColorOverlayOptions, colorOverlayFields>,
         {{I, "blend_mode", "Blend Mode"}, {C, "blend_color", "Blend Mode Color"}, {D, "opacity", "Opacity"}}},
        {"GradientOverlay", "Gradient Overlay", "Gradient Overlay", true,
         readerOf<GradientOverlayOptions, gradientOverlayFields>,
         {{I, "mode", "Blend Mode"},
          {B, "dither", "Dither"},
          {D, "opacity", "Opacity"},
          {G, "gradient", "Gradient"},
          {B, "reverse", "Reverse"},
          {I, "style", "Style"},
          {B, "align_with_layer", "Align With Layer"},
          {D, "angle", "Angle"},
          {D, "scale", "Scale"},
          {D, "offset_x", "Offset X"},
          {D, "offset_y", "Offset Y"}}},
        {"PatternOverlay", "Pattern Overlay", "Pattern Overlay", false,
         readerOf<PatternOverlayOptions, patternOverlayFields>,
         {{I, "mode", "Blend Mode"},
          {D, "opacity", "Opacity"},
          {S, "pattern", "Pattern"},
          {D, "offset_x", "Offset X"},
          {D, "offset_y", "Offset Y"},
          {D, "angle", "Angle"},
          {D, "scale", "Scale"},
          {B, "link_with_layer", "Link with Layer"}}},
        {"OuterGlow", "Outer Glow", "Outer Glow", false, readerOf<OuterGlowOptions, outerGlowFields>,
         {{I, "blend_mode", "Blend Mode"},
          {D, "opacity", "Opacity"},
          {D, "noise", "Noise"},
          {C, "color", "Color"},
          {G, "gradient", "Gradient"},
          {I, "technique", "Technique"},
          {D, "spread", "Spread"},
          {D, "size", "Size"},
          {S, "contour", "Contour"},
          {B, "antialiased", "Anti-aliased"},
          {D, "range", "Range"},
          {D, "jitter", "Jitter"}}},
        {"DropShadow", "Drop Shadow", "Drop Shadow", true, readerOf<DropShadowOptions, dropShadowFields>,
         {{I, "blend_mode", "Blend Mode"},
          {C, "blend_color", "Blend Mode Color"},
          {D, "opacity", "Opacity"},
          {D, "angle", "Angle"},
          {B, "use_glob_light", "Use Global Light"},
          {D, "distance", "Distance"},
          {D, "spread", "Spread"},
          {D, "size", "Size"},
          {S, "contour", "Contour"},
          {B, "antialiased", "Anti-aliased"},
          {D, "noise", "Noise"},
          {B, "knocks_out", "Layer Knocks Out"}}},
    };
    return getters;
}

std::vector<NodeDescription> describeEffectGetter(const EffectGetter& row)
{
    return describeTargetForms(
        std::string("Get") + row.idWord + "EffectOptions", std::string("Get ") + row.captionWord + " Effect Options",
        kLayerTargets, [&row](const TargetForm& form) {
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
