#pragma once
// The field table of each options class (EffectFields.h), in its effect's
// write order: what the classes' write and read go through, and what their
// tests walk to fill and compare every field.
#include <vector>

#include "photoshop/layerstyle/EffectFields.h"
#include "photoshop/layerstyle/LayerEffectOptions.h"

namespace effectFieldTables {
const std::vector<EffectField<DropShadowOptions>>& dropShadowFields();
const std::vector<EffectField<InnerShadowOptions>>& innerShadowFields();
const std::vector<EffectField<ColorOverlayOptions>>& colorOverlayFields();
const std::vector<EffectField<GradientOverlayOptions>>& gradientOverlayFields();
const std::vector<EffectField<StrokeOptions>>& strokeFields();
const std::vector<EffectField<BevelOptions>>& bevelFields();
const std::vector<EffectField<BevelContourOptions>>& bevelContourFields();
const std::vector<EffectField<BevelTextureOptions>>& bevelTextureFields();
const std::vector<EffectField<InnerGlowOptions>>& innerGlowFields();
const std::vector<EffectField<OuterGlowOptions>>& outerGlowFields();
const std::vector<EffectField<PatternOverlayOptions>>& patternOverlayFields();
const std::vector<EffectField<SatinOptions>>& satinFields();
} // namespace effectFieldTables
