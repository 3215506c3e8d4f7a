#include "photoshop/core/MissingKeyWords.h"

#include <iterator>

#include "platform/photoshop/DescriptorCodes.h"

namespace {

constexpr MissingKeyWords kRows[] = {
    {kKeyLayerEffects, 0, "the layer has no layer style"},
    {kKeyText, 0, "the layer is not a text layer"},
    {kIdBounds, kClassLayer, "the image editor gave no bounds for the layer"},
    {kIdBounds, 0, "the image editor gave no bounds"},
    {kIdBoundingBox, 0, "the image editor gave no bounds for the text of the layer"},
    {kIdSmartObjectMore, 0, "the layer is not a smart object"},
    {kIdSmartObject, 0, "the layer is not a smart object"},
    {kKeyTextStyleRange, 0, "the layer's text has no character styles"},
    {kIdParagraphStyleRange, 0, "the layer's text has no paragraph styles"},
    {kIdArtboard, 0, "the layer is not an artboard"},
    {kKeyAdjustment, 0, "the layer is neither a fill nor an adjustment layer"},
};

struct EffectWords
{
    DescriptorKey key;
    const char* words;
};

constexpr EffectWords kEffects[] = {
    {kEffectDropShadow, "drop shadow"},       {kEffectInnerShadow, "inner shadow"},
    {kEffectOuterGlow, "outer glow"},         {kEffectInnerGlow, "inner glow"},
    {kEffectBevelEmboss, "bevel and emboss"}, {kEffectSatin, "satin"},
    {kEffectColorOverlay, "color overlay"},   {kEffectGradientOverlay, "gradient overlay"},
    {kIdPatternFill, "pattern overlay"},      {kEffectStroke, "stroke"},
};

} // namespace

const MissingKeyWords* missingKeyWordsBegin()
{
    return std::begin(kRows);
}

const MissingKeyWords* missingKeyWordsEnd()
{
    return std::end(kRows);
}

const char* missingKeyWords(DescriptorKeyID key, DescriptorClassID asked)
{
    const char* anyClass = nullptr;
    for (const MissingKeyWords& row : kRows) {
        DescriptorTypeID id = 0;
        if (row.key.resolve(id) != noErr || id != key)
            continue;
        if (row.asked == asked && asked != 0)
            return row.words;
        if (row.asked == 0 && !anyClass)
            anyClass = row.words;
    }
    return anyClass;
}

const char* effectWords(DescriptorKeyID key)
{
    for (const EffectWords& effect : kEffects) {
        DescriptorTypeID id = 0;
        if (effect.key.resolve(id) == noErr && id == key)
            return effect.words;
    }
    return nullptr;
}
