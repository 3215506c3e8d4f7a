#include "photoshop/edit/FillBuilders.h"

#include "photoshop/core/BlendModes.h"
#include "photoshop/core/BuilderGuard.h"
#include "photoshop/core/DescriptorWriter.h"
#include "photoshop/core/DialogChoice.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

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

// 'Md  ', 'Opct' and 'PrsT', which Fill and Stroke end with.
void putBlending(DescriptorWriter& w, std::int32_t blendMode, std::int32_t opacity, bool preserveTransparency)
{
    w.putEnumerated(kKeyMode, kEnumTypeBlendMode, BlendModeToTypeID(blendMode));
    w.putUnitFloat(kKeyOpacity, kUnitPercent, opacity);
    w.putBoolean(kKeyPreserveTransparency, preserveTransparency);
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
    return value == 0   ? "cafOutputToCurrentLayer"
           : value == 2 ? "cafOutputToDuplicateLayer"
                        : "cafOutputToNewLayer";
}

// The reference points in rows (top left, top, top right, left, centre, ...),
// 9 the custom point; any other value the centre.
DescriptorEnumID referencePointOf(std::int32_t point)
{
    static const DescriptorEnumID kPoints[] = {
        fourCharCode("Qcs0"), fourCharCode("Qcs4"), fourCharCode("Qcs1"), fourCharCode("Qcs7"),
        fourCharCode("Qcsa"), fourCharCode("Qcs5"), fourCharCode("Qcs3"), fourCharCode("Qcs6"),
        fourCharCode("Qcs2"), fourCharCode("Qcsi")};
    return point >= 0 && point <= 9 ? kPoints[point] : fourCharCode("Qcsa");
}

DescriptorKey interpolationOf(std::int32_t value)
{
    switch (value) {
    case 1:
        return kEnumBilinear;
    case 2:
        return kEnumBicubic;
    case 3:
        return "bicubicSmoother";
    case 4:
        return "bicubicSharper";
    case 5:
        return "bicubicAutomatic";
    default:
        return kEnumNearestNeighbor;
    }
}

constexpr std::int32_t kCustomPoint = 9;

} // namespace

OSErr PsFill(bool dialog, std::int32_t contents, const Color& color, bool colorAdaptation,
             const std::string& patternName, std::int32_t blendMode, std::int32_t opacity,
             bool preserveTransparency, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventFill, dialogOptionOf(dialog), node, [&](DescriptorWriter& w) {
        w.putEnumerated(kKeyUsing, kEnumTypeFillContents, fillContentsOf(contents));
        if (contents == 2) {
            w.putRgbColor(kKeyColor, color);
        } else if (contents == 3) {
            w.putBoolean("contentAwareColorAdaptationFill", colorAdaptation);
            w.putBoolean("contentAwareRotateFill", false);
            w.putBoolean("contentAwareScaleFill", false);
            w.putBoolean("contentAwareMirrorFill", false);
        } else if (contents == 4) {
            w.putObject(kKeyPattern, kClassPattern,
                        [&](DescriptorWriter& pattern) { pattern.putString(kKeyName, patternName); });
        }
        putBlending(w, blendMode, opacity, preserveTransparency);
    });
}

OSErr PsStroke(bool dialog, std::int32_t width, const Color& color, std::int32_t location,
               std::int32_t blendMode, std::int32_t opacity, bool preserveTransparency, NodeInterface* node)
{
    const DescriptorEnumID where = location == 0 ? kEnumInside : location == 2 ? kEnumOutside : kEnumCenter;
    return PlayWritten<BuilderGuard::Whole>(kEventStroke, dialogOptionOf(dialog), node,
                                            [&](DescriptorWriter& w) {
                                                w.putInteger(kKeyWidth, width);
                                                w.putRgbColor(kKeyColor, color);
                                                w.putEnumerated(kKeyLocation, kEnumTypeStrokeLocation, where);
                                                putBlending(w, blendMode, opacity, preserveTransparency);
                                            });
}

OSErr PsContentAwareFill(bool dialog, std::int32_t samplingRegion, bool sampleAllLayers,
                         std::int32_t colorAdaptation, std::int32_t rotation, bool scale, bool mirror,
                         std::int32_t output, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(
        kIdCafWorkspace, dialogOptionOf(dialog), node, [&](DescriptorWriter& w) {
            putCaf(w, "cafSamplingRegion", samplingRegionOf(samplingRegion));
            w.putBoolean("cafSampleAllLayers", sampleAllLayers);
            putCaf(w, "cafColorAdaptationLevel", colorAdaptationOf(colorAdaptation));
            putCaf(w, "cafRotationAmount", rotationOf(rotation));
            w.putBoolean("cafScale", scale);
            w.putBoolean("cafMirror", mirror);
            putCaf(w, "cafOutput", outputOf(output));
        });
}

OSErr PsContentAwareScale(bool dialog, double offsetX, double offsetY, double width, double height,
                          std::int32_t referencePoint, double customX, double customY, std::int32_t amount,
                          bool protectSkinTones, std::int32_t interpolation, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(
        kEventTransform, dialogOptionOf(dialog), node, [&](DescriptorWriter& w) {
            w.putReference(kKeyNull, LayerTarget::current());
            w.putEnumerated(kKeyFreeTransformCenterState, kEnumTypeTransformCenter,
                            referencePointOf(referencePoint));
            if (referencePoint == kCustomPoint) {
                w.putObject(kKeyPosition, kClassPoint, [&](DescriptorWriter& point) {
                    point.putUnitFloat(kKeyHorizontal, kUnitPixels, customX)
                        .putUnitFloat(kKeyVertical, kUnitPixels, customY);
                });
            }
            w.putObject(kKeyOffset, kClassOffset, [&](DescriptorWriter& offset) {
                offset.putUnitFloat(kKeyHorizontal, kUnitPixels, offsetX)
                    .putUnitFloat(kKeyVertical, kUnitPixels, offsetY);
            });
            w.putUnitFloat(kKeyWidth, kUnitPercent, width);
            w.putUnitFloat(kKeyHeight, kUnitPercent, height);
            w.putBoolean(kIdContentAware, true);
            w.putBoolean("skinTone", protectSkinTones);
            w.putFloat(kKeyAmount, amount);
            w.putEnumerated(kKeyInterpolation, kEnumTypeInterpolation, interpolationOf(interpolation));
        });
}
