#include "platform/memhost/HostHistoryNames.h"

#include "platform/memhost/DocumentEventSupport.h"
#include "platform/memhost/HostRefusals.h"
#include "platform/memhost/MemHost.h"
#include "platform/photoshop/DescriptorCodes.h"
#include "platform/photoshop/TextUnits.h"

namespace {

// An event's state name, by its four-character code or its text id.
constexpr IdWords kEventNames[] = {
    // Layers.
    {kEventDuplicate, nullptr, "Duplicate Layer"},
    {kEventGroupLayers, nullptr, "Group Layers"},
    {kEventMergeLayers, nullptr, "Merge Layers"},
    {kEventMergeVisible, nullptr, "Merge Visible"},
    {kEventFlattenImage, nullptr, "Flatten Image"},
    {kEventHide, nullptr, "Hide Layer"},
    {kEventShow, nullptr, "Show Layer"},
    {kEventMove, nullptr, "Layer Order"},
    {kEventAlign, nullptr, "Align"},
    {kEventDistribute, nullptr, "Distribute"},
    {kEventPlace, nullptr, "Place"},
    {kEventOpen, nullptr, "Open"},
    {kEventCopyToLayer, nullptr, "Layer Via Copy"},
    {kEventCutToLayer, nullptr, "Layer Via Cut"},
    {kEventCopyEffects, nullptr, "Copy Layer Style"},
    {kEventPasteEffects, nullptr, "Paste Layer Style"},
    {0, kIdUngroupLayersEvent, "Ungroup Layers"},
    {0, kIdLinkSelectedLayers, "Link Layers"},
    {0, kIdUnlinkSelectedLayers, "Unlink Layers"},
    {0, kIdSelectAllLayers, "Select All Layers"},
    {0, kIdSelectNoLayers, "Select No Layers"},
    {0, kIdSelectLinkedLayers, "Select Linked Layers"},
    {0, kIdRasterizeLayer, "Rasterize Layer"},
    {0, kIdRasterizeAll, "Rasterize Layers"},
    {0, kIdApplyLocking, "Lock Layers"},
    // The image.
    {kEventImageSize, nullptr, "Image Size"},
    {kEventCanvasSize, nullptr, "Canvas Size"},
    {kEventRotate, nullptr, "Rotate Canvas"},
    {kEventFlip, nullptr, "Flip Canvas"},
    {kEventCrop, nullptr, "Crop"},
    {kEventRevealAll, nullptr, "Reveal All"},
    {kEventTransform, nullptr, "Free Transform"},
    // Adjustments.
    {kEventLevels, nullptr, "Levels"},
    {kEventCurves, nullptr, "Curves"},
    {kEventBrightnessContrast, nullptr, "Brightness/Contrast"},
    {kEventHueSaturation, nullptr, "Hue/Saturation"},
    {kEventColorBalance, nullptr, "Color Balance"},
    {kEventBlackAndWhite, nullptr, "Black & White"},
    {kEventChannelMixer, nullptr, "Channel Mixer"},
    {kEventInvert, nullptr, "Invert"},
    {kEventPosterize, nullptr, "Posterize"},
    {kEventThreshold, nullptr, "Threshold"},
    {kEventDesaturate, nullptr, "Desaturate"},
    {kEventEqualize, nullptr, "Equalize"},
    {kEventGradientMap, nullptr, "Gradient Map"},
    {kEventSelectiveColor, nullptr, "Selective Color"},
    {kEventReplaceColor, nullptr, "Replace Color"},
    // Selections.
    {kEventInverse, nullptr, "Select Inverse"},
    {kEventFeather, nullptr, "Feather"},
    {kEventGrow, nullptr, "Grow"},
    {kEventSimilar, nullptr, "Similar"},
    {kEventSmooth, nullptr, "Smooth"},
    {kEventBorder, nullptr, "Border"},
    {kEventExpand, nullptr, "Expand"},
    {kEventContract, nullptr, "Contract"},
    {kEventColorRange, nullptr, "Color Range"},
    {kEventAddTo, nullptr, "Add To Selection"},
    {kEventSubtractFrom, nullptr, "Subtract From Selection"},
    {kEventIntersectWith, nullptr, "Intersect With Selection"},
    // The Edit menu.
    {kEventCut, nullptr, "Cut"},
    {kEventPaste, nullptr, "Paste"},
    {kEventPasteInto, nullptr, "Paste Into"},
    {kEventPasteOutside, nullptr, "Paste Outside"},
    {kEventFill, nullptr, "Fill"},
    {kEventStroke, nullptr, "Stroke"},
    {kEventDefringe, nullptr, "Defringe"},
    {kEventRemoveBlackMatte, nullptr, "Remove Black Matte"},
    {kEventRemoveWhiteMatte, nullptr, "Remove White Matte"},
    // Guides.
    {0, kIdNewGuideLayout, "New Guide Layout"},
    {0, "newGuidesFromTarget", "New Guides From Shape"},
    {0, "clearAllGuides", "Clear Guides"},
    {0, "clearCanvasGuides", "Clear Canvas Guides"},
    {0, "clearSelectedArtboardGuides", "Clear Artboard Guides"},
    // Filters, by their menu names.
    {fourCharCode("Avrg"), nullptr, "Average"},
    {fourCharCode("Blr "), nullptr, "Blur"},
    {fourCharCode("BlrM"), nullptr, "Blur More"},
    {0, kIdBoxBlur, "Box Blur"},
    {fourCharCode("GsnB"), nullptr, "Gaussian Blur"},
    {fourCharCode("Bokh"), nullptr, "Lens Blur"},
    {fourCharCode("MtnB"), nullptr, "Motion Blur"},
    {fourCharCode("RdlB"), nullptr, "Radial Blur"},
    {0, kIdShapeBlur, "Shape Blur"},
    {fourCharCode("SmrB"), nullptr, "Smart Blur"},
    {0, kIdSurfaceBlur, "Surface Blur"},
    {fourCharCode("Dspl"), nullptr, "Displace"},
    {fourCharCode("Pnch"), nullptr, "Pinch"},
    {fourCharCode("Plr "), nullptr, "Polar Coordinates"},
    {fourCharCode("Rple"), nullptr, "Ripple"},
    {fourCharCode("Sphr"), nullptr, "Spherize"},
    {fourCharCode("Twrl"), nullptr, "Twirl"},
    {fourCharCode("Wave"), nullptr, "Wave"},
    {fourCharCode("ZgZg"), nullptr, "ZigZag"},
    {fourCharCode("AdNs"), nullptr, "Add Noise"},
    {fourCharCode("Dspc"), nullptr, "Despeckle"},
    {fourCharCode("DstS"), nullptr, "Dust & Scratches"},
    {fourCharCode("Mdn "), nullptr, "Median"},
    {0, kIdDenoise, "Reduce Noise"},
    {fourCharCode("ClrH"), nullptr, "Color Halftone"},
    {fourCharCode("Crst"), nullptr, "Crystallize"},
    {fourCharCode("Fct "), nullptr, "Facet"},
    {fourCharCode("Frgm"), nullptr, "Fragment"},
    {fourCharCode("Mztn"), nullptr, "Mezzotint"},
    {fourCharCode("Msc "), nullptr, "Mosaic"},
    {fourCharCode("Pntl"), nullptr, "Pointillize"},
    {fourCharCode("Clds"), nullptr, "Clouds"},
    {fourCharCode("DfrC"), nullptr, "Difference Clouds"},
    {fourCharCode("Fbrs"), nullptr, "Fibers"},
    {fourCharCode("LnsF"), nullptr, "Lens Flare"},
    {fourCharCode("Shrp"), nullptr, "Sharpen"},
    {fourCharCode("ShrE"), nullptr, "Sharpen Edges"},
    {fourCharCode("ShrM"), nullptr, "Sharpen More"},
    {0, kIdSmartSharpen, "Smart Sharpen"},
    {fourCharCode("UnsM"), nullptr, "Unsharp Mask"},
    {fourCharCode("Dfs "), nullptr, "Diffuse"},
    {fourCharCode("Embs"), nullptr, "Emboss"},
    {fourCharCode("Extr"), nullptr, "Extrude"},
    {fourCharCode("FndE"), nullptr, "Find Edges"},
    {0, kIdOilPaint, "Oil Paint"},
    {fourCharCode("Slrz"), nullptr, "Solarize"},
    {fourCharCode("Tls "), nullptr, "Tiles"},
    {fourCharCode("TrcC"), nullptr, "Trace Contour"},
    {fourCharCode("Wnd "), nullptr, "Wind"},
    {fourCharCode("Dntr"), nullptr, "De-Interlace"},
    {fourCharCode("NTSC"), nullptr, "NTSC Colors"},
    {fourCharCode("HghP"), nullptr, "High Pass"},
    {fourCharCode("HsbP"), nullptr, "HSB/HSL"},
    {fourCharCode("Ofst"), nullptr, "Offset"},
};

// Make, Delete and Set: named by the class of what they act on.
struct ClassName
{
    DescriptorClassID code;
    const char* stringId;
    const char* made;
    const char* deleted;
    const char* set;
};

constexpr ClassName kClassNames[] = {
    {kClassLayer, nullptr, "New Layer", "Delete Layer", "Layer Properties"},
    {kClassBackgroundLayer, nullptr, "New Layer", "Delete Layer", "Layer Properties"},
    {kClassTextLayer, nullptr, "Type Tool", "Delete Layer", "Edit Type Layer"},
    {kClassAdjustmentLayer, nullptr, "New Adjustment Layer", "Delete Layer", "Modify Adjustment Layer"},
    {0, kIdContentLayer, "New Fill Layer", "Delete Layer", "Modify Fill Layer"},
    {0, kIdLayerSection, "New Group", "Delete Group", "Group Properties"},
    {kClassGuide, nullptr, "New Guide", "Delete Guide", "Move Guide"},
    {kClassChannel, nullptr, "New Channel", "Delete Channel", "Channel Options"},
    {kClassPath, nullptr, "New Path", "Delete Path", "Path Options"},
    {kClassDocument, nullptr, "New", "Delete", "Document Properties"},
};

// A set of the selection: what it is set to.
const char* selectionName(const HostDescriptor* d)
{
    const HostValue* to = d ? d->find(kKeyTo) : nullptr;
    if (!to)
        return "Set Selection";
    if (to->type == kTypeEnumerated)
        return to->enumValue == kEnumNone  ? "Deselect"
               : to->enumValue == kEnumAll ? "Select All"
                                           : "Set Selection";
    if (to->type == kTypeObject && to->id == kClassEllipse)
        return "Elliptical Marquee";
    if (to->type == kTypeObject && to->id == kClassRectangle)
        return "Rectangular Marquee";
    if (to->type == kTypeObject && to->id == kClassPolygon)
        return "Polygonal Lasso";
    return "Set Selection";
}

// The name of a Make, Delete or Set by the class it acts on; null for one
// of another class.
const char* nameByClass(MemHost& host, DescriptorEventID event, const HostDescriptor* d)
{
    const ReferenceElement* target = firstTarget(d);
    if (!target)
        return nullptr;
    if (event == kEventSet && target->form == kFormProperty) {
        if (target->property == kKeySelection)
            return selectionName(d);
        const HostValue* v = d->find(kKeyNull);
        const auto& elements = v->reference->elements;
        if (elements.size() < 2 || elements[1].desiredClass != kClassLayer)
            return nullptr;
        return target->property == kKeyLayerEffects ? "Layer Style" : "Layer Properties";
    }
    if (event == kEventSelect && target->desiredClass == kClassLayer)
        return "Select Layer";
    for (const ClassName& entry : kClassNames) {
        if (rowId(host, entry.code, entry.stringId) != target->desiredClass)
            continue;
        if (event == kEventMake)
            return entry.made;
        if (event == kEventDelete)
            return entry.deleted;
        if (event == kEventSet)
            return entry.set;
    }
    return nullptr;
}

} // namespace

std::u16string historyStateName(MemHost& host, DescriptorEventID event, const HostDescriptor* descriptor)
{
    if (const char* name = nameByClass(host, event, descriptor))
        return utf8ToUtf16(name);
    if (const char* name = wordsOf(host, kEventNames, event))
        return utf8ToUtf16(name);
    return utf8ToUtf16(idWords(host, event));
}
