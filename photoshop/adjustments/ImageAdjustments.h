#pragma once
// The Image > Adjustments commands on the active layer: from a filled option
// object, from a preset file, or from plain values; and the auto commands.
//
// Each plays one event and reports the outcome to its node exactly once,
// returning the same code: a failing put is reported and nothing is played;
// any exception (no host in the editor) is reported as kErrBWer. A nonzero
// dialog value (or the options' showDialog) plays with the command's dialog.
#include <cstdint>
#include <string>

#include "base/catalogue/NodeInterface.h"
#include "base/values/Color.h"
#include "photoshop/adjustments/ColorAdjustmentOptions.h"
#include "photoshop/adjustments/ToneAdjustmentOptions.h"

// The options write their own keys straight into the event (after their
// clamps); only the flagged values of Levels go.
OSErr PsApplyLevels(LevelsAdjustmentOptions& options, NodeInterface* node);
OSErr PsApplyHueSaturation(HueSaturationAdjustmentOptions& options, NodeInterface* node);
OSErr PsApplyColorBalance(ColorBalanceAdjustmentOptions& options, NodeInterface* node);
OSErr PsApplyBlackAndWhite(BlackAndWhiteAdjustmentOptions& options, NodeInterface* node);
OSErr PsApplyPhotoFilter(PhotoFilterAdjustmentOptions& options, NodeInterface* node);
OSErr PsApplyChannelMixer(ChannelMixerAdjustmentOptions& options, NodeInterface* node);
// Plays 'GrMp' (the adjustment's class is 'GdMp').
OSErr PsApplyGradientMap(GradientMapAdjustmentOptions& options, NodeInterface* node);

// The settings come from the preset file at path (UTF-8), as a user-defined
// preset. An empty path, or one that gives no alias, is reported (the alias
// maker's error, else kErrBWer) and nothing is played.
OSErr PsApplyLevelsPreset(std::int32_t dialog, const std::string& path, NodeInterface* node);
OSErr PsApplyCurvesPreset(std::int32_t dialog, const std::string& path, NodeInterface* node);
OSErr PsApplyHueSaturationPreset(std::int32_t dialog, const std::string& path, NodeInterface* node);
OSErr PsApplyBlackAndWhitePreset(std::int32_t dialog, const std::string& path, NodeInterface* node);
OSErr PsApplyChannelMixerPreset(std::int32_t dialog, const std::string& path, NodeInterface* node);
OSErr PsApplySelectiveColorPreset(std::int32_t dialog, const std::string& path, NodeInterface* node);

// Values go as given: the nodes' ranges are the only limits. Each takes the
// values of its table: Brightness/Contrast, Posterize and Threshold those of
// their adjustment's options (ToneAdjustmentOptions.h), the others those of
// the tables below.
OSErr PsApplyBrightnessContrast(std::int32_t dialog, const OptionValues& values, NodeInterface* node);
OSErr PsApplyPosterize(std::int32_t dialog, const OptionValues& values, NodeInterface* node);
OSErr PsApplyThreshold(std::int32_t dialog, const OptionValues& values, NodeInterface* node);

// The shadows' and the highlights' amount and tone in percent and radius in
// pixels, each in an 'adaptCorrectTones' object; then the colour
// correction, the midtone contrast and the clips as plain floats.
struct ShadowsHighlightsAdjustment
{
    enum Field
    {
        ShadowsAmount,
        ShadowsTone,
        ShadowsRadius,
        HighlightsAmount,
        HighlightsTone,
        HighlightsRadius,
        ColorCorrection,
        MidtoneContrast,
        BlackClip,
        WhiteClip
    };
    static const OptionTable& table();
};
OSErr PsApplyShadowsHighlights(std::int32_t dialog, const OptionValues& values, NodeInterface* node);

// A source document or layer of -1 matches without a source reference. The
// caption "Source Docuemnt ID:" is spelt as saved actions show it.
struct MatchColorAdjustment
{
    enum Field
    {
        IgnoreSelection,
        Luminance,
        ColorIntensity,
        Fade,
        Neutralize,
        SelectionInSource,
        SelectionInTarget,
        SourceDocument,
        SourceLayer
    };
    static const OptionTable& table();
};
OSErr PsApplyMatchColor(std::int32_t dialog, const OptionValues& values, NodeInterface* node);

// The colour range is the one given colour.
struct ReplaceColorAdjustment
{
    enum Field
    {
        RangeColor,
        Fuzziness,
        Hue,
        Saturation,
        Lightness
    };
    static const OptionTable& table();
};
OSErr PsApplyReplaceColor(std::int32_t dialog, const OptionValues& values, NodeInterface* node);
// 'Lvls' with the auto key; never a dialog.
OSErr PsApplyAutoTone(NodeInterface* node);
OSErr PsApplyAutoContrast(NodeInterface* node);
OSErr PsApplyAutoColor(NodeInterface* node);
