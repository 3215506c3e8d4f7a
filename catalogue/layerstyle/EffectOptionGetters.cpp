// Get ... Effect Options By Index, By ID and By Name: one output per setting
// of one of the twelve layer effects, made from the class's table of field
// records (LayerEffectOptions.h), each pulled output reading its one field
// (its port is the field's index) from the addressed layer's effect.
// The five effects a layer may hold several times take the copy to read,
// counted from 1. A read that finds nothing (no effects, no such effect or
// copy, a missing key) gives the port's fallback, never a value nothing set.
#include <limits>
#include <type_traits>

#include "base/catalogue/NodeRows.h"
#include "catalogue/commandkit/OptionInputs.h"
#include "catalogue/commandkit/QueriedOutputs.h"
#include "catalogue/layerstyle/LayerStyleInputs.h"
#include "catalogue/layerstyle/LayerStyleNodeTypes.h"
#include "photoshop/layerstyle/EffectFields.h"
#include "photoshop/layerstyle/LayerEffectOptions.h"

inline namespace effectOptionGetterFamily {

namespace {

enum Input
{
    Layer,
    EffectIndex,
};

// The outputs of options class O, each pull reading its field of the
// addressed layer's effect (of the copy the node names, for an effect a
// layer may hold several times).
template<class O> void addEffectOutputs(NodeDescription& d, Target target)
{
    addOptionOutputs<O>(d, [target](CatalogueNode& node, int field, O& options) {
        options.target = readTarget(node, target, Layer);
        if constexpr (std::is_base_of_v<BaseListLayerOptions, O>)
            return options.readFromLayer(node.inputOr(EffectIndex, std::int32_t(1)), field);
        else
            return options.readFromLayer(field);
    });
}

struct EffectGetter
{
    const char* idWord;
    const char* captionWord;
    const char* helpName;
    bool hasCopies;
    void (*addOutputs)(NodeDescription& d, Target target);
};

template<class O> EffectGetter getterOf(const char* idWord, const char* captionWord, const char* helpName)
{
    return {idWord, captionWord, helpName, std::is_base_of_v<BaseListLayerOptions, O>, addEffectOutputs<O>};
}

const std::vector<EffectGetter>& effectGetters()
{
    static const std::vector<EffectGetter> getters = {
        getterOf<BevelOptions>("Bevel", "Bevel", "Bevel & Emboss"),
        getterOf<BevelContourOptions>("BevelContour", "Bevel Contour", "Bevel & Emboss > Contour"),
        getterOf<BevelTextureOptions>("BevelTexture", "Bevel Texture", "Bevel & Emboss > Texture"),
        getterOf<StrokeOptions>("Stroke", "Stroke", "Stroke"),
        getterOf<InnerShadowOptions>("InnerShadow", "Inner Shadow", "Inner Shadow"),
        getterOf<InnerGlowOptions>("InnerGlow", "Inner Glow", "Inner Glow"),
        getterOf<SatinOptions>("Satin", "Satin", "Satin"),
        getterOf<ColorOverlayOptions>("ColorOverlay", "Color Overlay", "Color Overlay"),
        getterOf<GradientOverlayOptions>("GradientOverlay", "Gradient Overlay", "Gradient Overlay"),
        getterOf<PatternOverlayOptions>("PatternOverlay", "Pattern Overlay", "Pattern Overlay"),
        getterOf<OuterGlowOptions>("OuterGlow", "Outer Glow", "Outer Glow"),
        getterOf<DropShadowOptions>("DropShadow", "Drop Shadow", "Drop Shadow"),
    };
    return getters;
}

std::vector<NodeDescription> describeEffectGetter(const EffectGetter& row)
{
    return describeTargetForms(
        std::string("Get") + row.idWord + "EffectOptions",
        std::string("Get ") + row.captionWord + " Effect Options", kLayerTargets,
        [&row](const TargetForm& form) {
            const Target target = form.target;
            NodeDescription d = describeQueryNode(form.caption, form.identifier);
            d.addParameter(targetInput(target, Layer, std::string(row.captionWord) + " effect options"));
            if (row.hasCopies)
                d.addParameter(integerInput(EffectIndex, "Effect Index:", "effect_index")
                                   .byDefault(1)
                                   .range(1, std::numeric_limits<std::int32_t>::max()));
            row.addOutputs(d, target);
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
