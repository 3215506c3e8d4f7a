#include "platform/memhost/DocumentCommands.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include "platform/memhost/MemHost.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

// The commands that act on the active document whatever their descriptor
// holds, by four-character code.
constexpr DescriptorEventID kDocumentEventCodes[] = {
    // Image > Adjustments and the auto commands.
    kEventBlackAndWhite,
    kEventBrightnessContrast,
    kEventChannelMixer,
    kEventColorBalance,
    kEventCurves,
    kEventDesaturate,
    kEventEqualize,
    kEventGradientMap,
    kEventHueSaturation,
    kEventInvert,
    kEventLevels,
    kEventPosterize,
    kEventReplaceColor,
    kEventSelectiveColor,
    kEventThreshold,
    // Image, Edit and Layer commands on the document's pixels and layers.
    kEventCanvasSize,
    kEventImageSize,
    kEventCrop,
    kEventRevealAll,
    kEventCopyToLayer,
    kEventCutToLayer,
    kEventStroke,
    kEventClear,
    kEventFill,
    kEventFlip,
    kEventAlign,
    kEventDistribute,
    kEventReverse,
    kEventDefringe,
    kEventRemoveBlackMatte,
    kEventRemoveWhiteMatte,
    kEventHide,
    kEventShow,
    kEventMergeLayers,
    // The filters and the Filter Gallery.
    fourCharCode("AdNs"),
    fourCharCode("Avrg"),
    fourCharCode("Blr "),
    fourCharCode("BlrM"),
    fourCharCode("Bokh"),
    fourCharCode("Clds"),
    fourCharCode("ClrH"),
    fourCharCode("Crst"),
    fourCharCode("DfrC"),
    fourCharCode("Dfs "),
    fourCharCode("Dntr"),
    fourCharCode("Dspc"),
    fourCharCode("DstS"),
    fourCharCode("Embs"),
    fourCharCode("Extr"),
    fourCharCode("Fbrs"),
    fourCharCode("Fct "),
    fourCharCode("FndE"),
    fourCharCode("Frgm"),
    fourCharCode("GEfc"),
    fourCharCode("GsnB"),
    fourCharCode("HghP"),
    fourCharCode("HsbP"),
    fourCharCode("LnsF"),
    fourCharCode("Mdn "),
    fourCharCode("Mnm "),
    fourCharCode("Msc "),
    fourCharCode("MtnB"),
    fourCharCode("Mxm "),
    fourCharCode("Mztn"),
    fourCharCode("NTSC"),
    fourCharCode("Ofst"),
    fourCharCode("Plr "),
    fourCharCode("Pnch"),
    fourCharCode("Pntl"),
    fourCharCode("RdlB"),
    fourCharCode("Rple"),
    fourCharCode("ShrE"),
    fourCharCode("ShrM"),
    fourCharCode("Shrp"),
    fourCharCode("Slrz"),
    fourCharCode("SmrB"),
    fourCharCode("Sphr"),
    fourCharCode("Tls "),
    fourCharCode("TrcC"),
    fourCharCode("Twrl"),
    fourCharCode("UnsM"),
    fourCharCode("Wave"),
    fourCharCode("Wnd "),
    fourCharCode("ZgZg"),
};

// The same by text id.
const char* const kDocumentEventIds[] = {
    // Adjustments, filters and masks.
    kIdAdaptCorrect,
    kIdMatchColor,
    kIdPhotoFilter,
    kIdBoxBlur,
    kIdShapeBlur,
    kIdSurfaceBlur,
    kIdSmartSharpen,
    kIdDenoise,
    kIdOilPaint,
    kIdDecontaminate,
    kIdAutoMaskGenerate,
    kIdCafWorkspace,
    kIdTrim,
    // Smart objects.
    "newPlacedLayer",
    "placedLayerConvertToEmbedded",
    "placedLayerConvertToLayers",
    "placedLayerEditContents",
    "placedLayerEmbedAll",
    "placedLayerMakeCopy",
    "placedLayerResetTransforms",
    "placedLayerUpdateAllModified",
    "imageStackConvertSmartObject",
    // Video layers, the timeline and frame animation.
    kIdAddTimelineTransition,
    "deleteAudioClips",
    "duplicateAudioClips",
    "deleteFrame",
    "duplicateFrame",
    "insertBlankFrame",
    "reloadFrame",
    "restoreFrame",
    "restoreAllFrames",
    "hideAlteredVideo",
    kIdInterpretFootage,
    "splitVideoLayer",
    "nextKeyframe",
    "previousKeyframe",
    "animationFramesToLayers",
    kIdAnimationMatchLayer,
};

// Elements only a document holds, as the first element of a 'null' target.
constexpr DescriptorClassID kDocumentClassCodes[] = {kClassLayer, kClassChannel, kClassPath};
const char* const kDocumentClassIds[] = {kIdSceneSection};

// The text-id prefixes of the menu commands of the panels that show the
// active document (its timeline, its frames).
const char* const kDocumentMenuPrefixes[] = {"timeline", "animation"};

bool startsWith(const std::string& text, const char* prefix)
{
    return text.compare(0, std::strlen(prefix), prefix) == 0;
}

bool named(const MemHost& host, DescriptorTypeID id, const DescriptorTypeID* codesBegin,
           const DescriptorTypeID* codesEnd, const char* const* idsBegin, const char* const* idsEnd)
{
    if (std::find(codesBegin, codesEnd, id) != codesEnd)
        return true;
    const std::string text = host.textOfId(id);
    return !text.empty() &&
           std::any_of(idsBegin, idsEnd, [&](const char* candidate) { return text == candidate; });
}

} // namespace

bool needsOpenDocument(const MemHost& host, DescriptorEventID event, const HostDescriptor* descriptor)
{
    if (named(host, event, std::begin(kDocumentEventCodes), std::end(kDocumentEventCodes),
              std::begin(kDocumentEventIds), std::end(kDocumentEventIds)))
        return true;
    const HostValue* target = descriptor ? descriptor->find(kKeyNull) : nullptr;
    if (!target || !target->reference || target->reference->elements.empty())
        return false;
    const ReferenceElement& element = target->reference->elements.front();
    if (named(host, element.desiredClass, std::begin(kDocumentClassCodes), std::end(kDocumentClassCodes),
              std::begin(kDocumentClassIds), std::end(kDocumentClassIds)))
        return true;
    if (element.desiredClass != kClassMenuItem || element.form != kFormEnumerated)
        return false;
    const std::string item = host.textOfId(element.enumValue);
    return std::any_of(std::begin(kDocumentMenuPrefixes), std::end(kDocumentMenuPrefixes),
                       [&](const char* prefix) { return startsWith(item, prefix); });
}
