/*
 * Turns the option values of fill, stroke, content-aware fill and content-aware scale into one
 * event each. A table declares the inputs of a node, and the builder for the same command writes
 * them in a lambda handed to PlayWritten. Fields declared with a descriptor key are written by
 * putField or putFields; other list positions are converted first, and the mapping functions here
 * fall back to a fixed choice for unknown numbers. Fill and stroke share the tail written by
 * putBlending, and scale takes its reference point and interpolation from TransformInputs.
 */
#include "photoshop/edit/FillBuilders.h"

#include "base/catalogue/InputDeclaration.h"

#include "photoshop/core/BlendModes.h"
#include "photoshop/core/BuilderGuard.h"
#include "photoshop/core/DescriptorWriter.h"
#include "photoshop/core/DialogChoice.h"
#include "photoshop/core/TransformInputs.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

// Follows the Contents list, whose separators are not counted: Black is position 6 although two
// separators stand before it. Position 0 and unknown numbers give the foreground colour.
DescriptorKey fillContentsOf(std::int32_t contents)
{
    switch (contents) {
    case 1:
        return kEnumBackgroundColor;
    case 2:
        return kEnumOtherColor;
    case 3:
        return kIdContentAware;
    case 4:
        return kEnumPatternFill;
    case 5:
        return kEnumHistory;
    case 6:
        return kEnumBlack;
    case 7:
        return kEnumGray;
    case 8:
        return kEnumWhite;
    default:
        return kEnumForegroundColor;
    }
}

// 'Md  ', 'Opct' and 'PrsT', which Fill and Stroke end with, from their
// fields of each.
void putBlending(DescriptorWriter& w, const OptionValues& values, int blendMode, int opacity,
                 int preserveTransparency)
{
    // The three int arguments are field numbers, not values: each options type has its own enum,
    // so the caller says where its fields stand. The mode's list value is turned into a blend mode
    // id; the opacity is written as percent, 75 as 75.
    w.putEnumerated(kKeyMode, kEnumTypeBlendMode, BlendModeToTypeID(values.integer(blendMode)));
    w.putUnitFloat(kKeyOpacity, kUnitPercent, values.integer(opacity));
    values.putField(w, preserveTransparency);
}

IntegerInput opacityInput(int index)
{
    return integerInput(index, "Opacity:", "opacity").byDefault(100).range(1, 100).units(" %");
}

// An enumerated content-aware key whose type is its own name.
void putCaf(DescriptorWriter& w, const char* key, const char* value)
{
    w.putEnumerated(key, key, value);
}

const char* samplingRegionOf(std::int32_t value)
{
    return value == 1   ? "cafSamplingRegionRectangular"
           : value == 2 ? "cafSamplingRegionCustom"
                        : "cafSamplingRegionAuto";
}

const char* colorAdaptationOf(std::int32_t value)
{
    // Position 1 is left to the default, so Default answers for the list's own position 1 and for
    // numbers outside 0 to 3.
    switch (value) {
    case 0:
        return "cafColorAdaptationNone";
    case 2:
        return "cafColorAdaptationHigh";
    case 3:
        return "cafColorAdaptationVeryHigh";
    default:
        return "cafColorAdaptationDefault";
    }
}

const char* rotationOf(std::int32_t value)
{
    switch (value) {
    case 1:
        return "cafRotationAmountLow";
    case 2:
        return "cafRotationAmountMedium";
    case 3:
        return "cafRotationAmountHigh";
    case 4:
        return "cafRotationAmountFull";
    default:
        return "cafRotationAmountNone";
    }
}

const char* outputOf(std::int32_t value)
{
    // An unknown number gives a new layer, the list's default position 1, so it does not write
    // over the current layer.
    return value == 0   ? "cafOutputToCurrentLayer"
           : value == 2 ? "cafOutputToDuplicateLayer"
                        : "cafOutputToNewLayer";
}

} // namespace

const OptionTable& EditFillOptions::table()
{
    // PatternName carries the name key because it is written inside the pattern object, not at the
    // top level. Contents, BlendMode and Opacity have no key here: PsFill and putBlending convert
    // them or add a unit themselves.
    static const OptionTable fields = {
        {listInput(Contents, "Contents:", "contents")
             .options({"Foreground Color", "Background Color", "Color", "Content-Aware", "Pattern", "History",
                       "Black", "50% Gray", "White"})
             .separatorsAt({3, 7})},
        {colorInput(FillColor, "Color:", "color").byDefault(Color(255, 255, 255)), kKeyColor},
        {booleanInput(ColorAdaptation, "Color Adaptation:", "adapt_color").byDefault(true),
         "contentAwareColorAdaptationFill"},
        {stringInput(PatternName, "Pattern:", "pattern"), kKeyName},
        {blendModeInput(BlendMode, "Mode:", "mode")},
        {opacityInput(Opacity)},
        {booleanInput(PreserveTransparency, "Preserve Transparency", "transparency"), kKeyPreserveTransparency},
    };
    return fields;
}

OSErr PsFill(bool dialog, const OptionValues& values, NodeInterface* node)
{
    using F = EditFillOptions;
    const std::int32_t contents = values.integer(F::Contents);
    return PlayWritten<BuilderGuard::Whole>(kEventFill, dialogOptionOf(dialog), node, [&](DescriptorWriter& w) {
        w.putEnumerated(kKeyUsing, kEnumTypeFillContents, fillContentsOf(contents));
        // Only the fields the chosen contents need are put. With History, position 5, or Black,
        // position 6, none of the branches applies and the blending keys follow at once.
        if (contents == 2) {
            values.putField(w, F::FillColor);
        } else if (contents == 3) {
            values.putField(w, F::ColorAdaptation);
            // The node offers no inputs for rotating, scaling or mirroring, so all three are
            // written as off rather than left for the editor to decide.
            w.putBoolean("contentAwareRotateFill", false);
            w.putBoolean("contentAwareScaleFill", false);
            w.putBoolean("contentAwareMirrorFill", false);
        } else if (contents == 4) {
            w.putObject(kKeyPattern, kClassPattern,
                        [&](DescriptorWriter& pattern) { values.putField(pattern, F::PatternName); });
        }
        putBlending(w, values, F::BlendMode, F::Opacity, F::PreserveTransparency);
    });
}

const OptionTable& EditStrokeOptions::table()
{
    static const OptionTable fields = {
        {integerInput(Width, "Width:", "width").byDefault(1).range(1, 250).units(" px"), kKeyWidth},
        {colorInput(StrokeColor, "Color:", "color").byDefault(Color(0, 0, 0)), kKeyColor},
        {listInput(Location, "Location:", "location").options({"Inside", "Center", "Outside"}).byDefault(1)},
        {blendModeInput(BlendMode, "Mode:", "mode")},
        {opacityInput(Opacity)},
        {booleanInput(PreserveTransparency, "Preserve Transparency", "transparency"), kKeyPreserveTransparency},
    };
    return fields;
}

OSErr PsStroke(bool dialog, const OptionValues& values, NodeInterface* node)
{
    using F = EditStrokeOptions;
    const std::int32_t location = values.integer(F::Location);
    // Center answers for 1 and for any unknown number, matching the list's default.
    const DescriptorEnumID where = location == 0 ? kEnumInside : location == 2 ? kEnumOutside : kEnumCenter;
    return PlayWritten<BuilderGuard::Whole>(kEventStroke, dialogOptionOf(dialog), node,
                                            [&](DescriptorWriter& w) {
                                                values.putFields(w, {F::Width, F::StrokeColor});
                                                w.putEnumerated(kKeyLocation, kEnumTypeStrokeLocation, where);
                                                putBlending(w, values, F::BlendMode, F::Opacity,
                                                            F::PreserveTransparency);
                                            });
}

// The caption and key "Miror" are spelt as saved actions have always stored
// them.
const OptionTable& ContentAwareFillOptions::table()
{
    // The four lists have no key because PsContentAwareFill turns their positions into names; the
    // three switches carry theirs. The saved key color holds a position from 0 to 3 here, not a
    // colour.
    static const OptionTable fields = {
        {listInput(SamplingRegion, "Sampling Region Type:", "type").options({"Auto", "Rectangular", "Custom"})},
        {booleanInput(SampleAllLayers, "Sample All Layers", "all_layers"), "cafSampleAllLayers"},
        {listInput(ColorAdaptation, "Color Adaptation:", "color")
             .options({"None", "Default", "High", "Very High"})
             .byDefault(1)},
        {listInput(Rotation, "Rotation Adaptation:", "rotation").options({"None", "Low", "Medium", "High", "Full"})},
        {booleanInput(Scale, "Scale", "scale"), "cafScale"},
        {booleanInput(Mirror, "Miror", "miror"), "cafMirror"},
        {listInput(Output, "Output To:", "output")
             .options({"Current Layer", "New Layer", "Duplicate Layer"})
             .byDefault(1)},
    };
    return fields;
}

OSErr PsContentAwareFill(bool dialog, const OptionValues& values, NodeInterface* node)
{
    using F = ContentAwareFillOptions;
    return PlayWritten<BuilderGuard::Whole>(
        kIdCafWorkspace, dialogOptionOf(dialog), node, [&](DescriptorWriter& w) {
            putCaf(w, "cafSamplingRegion", samplingRegionOf(values.integer(F::SamplingRegion)));
            values.putField(w, F::SampleAllLayers);
            putCaf(w, "cafColorAdaptationLevel", colorAdaptationOf(values.integer(F::ColorAdaptation)));
            putCaf(w, "cafRotationAmount", rotationOf(values.integer(F::Rotation)));
            values.putFields(w, {F::Scale, F::Mirror});
            putCaf(w, "cafOutput", outputOf(values.integer(F::Output)));
        });
}

const OptionTable& ContentAwareScaleOptions::table()
{
    // Both scales start at 100 percent, which leaves the size as it is. The two custom centre
    // inputs are read only when the reference point is Custom, position 9.
    static const OptionTable fields = {
        {unboundedAmountInput(OffsetX, "Offset X:", "x").units(" px")},
        {unboundedAmountInput(OffsetY, "Offset Y:", "y").units(" px")},
        {unboundedAmountInput(Width, "Width:", "width").byDefault(100.0).units(" %")},
        {unboundedAmountInput(Height, "Height:", "height").byDefault(100.0).units(" %")},
        {transformCenterInput(ReferencePoint)},
        {unboundedAmountInput(CustomX, "Custom Center X:", "center_x")},
        {unboundedAmountInput(CustomY, "Custom Center Y:", "center_y")},
        {integerInput(Amount, "Amount:", "amount").byDefault(100).range(0, 100)},
        {booleanInput(ProtectSkinTones, "Protect skin tones", "protect_skin"), "skinTone"},
        {transformInterpolationInput(Interpolation)},
    };
    return fields;
}

OSErr PsContentAwareScale(bool dialog, const OptionValues& values, NodeInterface* node)
{
    using F = ContentAwareScaleOptions;
    const std::int32_t referencePoint = values.integer(F::ReferencePoint);
    return PlayWritten<BuilderGuard::Whole>(
        kEventTransform, dialogOptionOf(dialog), node, [&](DescriptorWriter& w) {
            w.putReference(kKeyNull, LayerTarget::current());
            w.putEnumerated(kKeyFreeTransformCenterState, kEnumTypeTransformCenter,
                            transformReferencePoint(referencePoint));
            // The position is put only for Custom; for the grid points the state key alone names
            // the centre, and CustomX and CustomY are ignored.
            if (referencePoint == kTransformCustomCenter)
                putUnitPoint(w, kKeyPosition, kClassPoint, kUnitPixels, values.decimal(F::CustomX),
                             values.decimal(F::CustomY));
            // Follows the order of putFreeTransformAmounts, but that template does not fit: it
            // reads angle and skew fields, which this command's table does not declare, and the
            // content-aware keys go in before the interpolation.
            putUnitPoint(w, kKeyOffset, kClassOffset, kUnitPixels, values.decimal(F::OffsetX),
                         values.decimal(F::OffsetY));
            w.putUnitFloat(kKeyWidth, kUnitPercent, values.decimal(F::Width));
            w.putUnitFloat(kKeyHeight, kUnitPercent, values.decimal(F::Height));
            // This flag turns the general transform event into a content-aware scale; without it
            // the same keys describe a plain transform.
            w.putBoolean(kIdContentAware, true);
            values.putField(w, F::ProtectSkinTones);
            // An integer from 0 to 100 in the table, but written as a float without a unit, unlike
            // the sizes above.
            w.putFloat(kKeyAmount, values.integer(F::Amount));
            w.putEnumerated(kKeyInterpolation, kEnumTypeInterpolation,
                            transformInterpolation(values.integer(F::Interpolation)));
        });
}
