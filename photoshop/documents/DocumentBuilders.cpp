#include "photoshop/documents/DocumentBuilders.h"

#include "photoshop/core/Auto_Handle.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/BuilderGuard.h"
#include "photoshop/core/DescriptorReaders.h"
#include "photoshop/core/DescriptorWriter.h"
#include "photoshop/core/PathToAlias.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

PIDialogPlayOptions dialogOption(bool dialog)
{
    return dialog ? kDialogDisplay : kDialogSilent;
}

// The front document: 'Dcmn' by 'Ordn' 'Frst'.
OSErr putFrontDocument(Auto_PIActionReference& reference)
{
    return reference.putEnumerated(kClassDocument, kEnumTypeOrdinal, kEnumFirst);
}

// The interpolation of a resample value, and whether the noise amount
// follows it.
struct Resample
{
    DescriptorKey method;
    bool withNoise;
};

Resample resampleOf(std::int32_t resample)
{
    switch (resample) {
    case 1:
        return {"preserveDetailsUpscale", true};
    case 2:
        return {"deepUpscale", true};
    case 3:
        return {"bicubicSmoother", false};
    case 4:
        return {"bicubicSharper", false};
    case 5:
        return {kEnumBicubic, false};
    case 6:
        return {kEnumNearestNeighbor, false};
    case 7:
        return {kEnumBilinear, false};
    default:
        return {"automaticInterpolation", false};
    }
}

// A resolution above 0 resizes by resolution alone; a width alone keeps the
// proportions; a height alone keeps them too, written first.
void putSize(DescriptorWriter& w, double width, double height, double resolution)
{
    if (resolution > 0) {
        w.putUnitFloat(kKeyResolution, kUnitDensity, resolution);
        return;
    }
    if (width > 0) {
        w.putUnitFloat(kKeyWidth, kUnitPixels, width);
        if (height > 0)
            w.putUnitFloat(kKeyHeight, kUnitPixels, height);
        else
            w.putBoolean(kKeyConstrainProportions, true);
        return;
    }
    w.putBoolean(kKeyConstrainProportions, true);
    if (height > 0)
        w.putUnitFloat(kKeyHeight, kUnitPixels, height);
}

// Anchor rows top, centre, bottom; within each left, centre, right.
struct Anchor
{
    DescriptorEnumID horizontal;
    DescriptorEnumID vertical;
};

Anchor anchorOf(std::int32_t anchor)
{
    static const Anchor anchors[9] = {
        {kEnumLeft, kEnumTop},    {kEnumCenter, kEnumTop},    {kEnumRight, kEnumTop},
        {kEnumLeft, kEnumCenter}, {kEnumCenter, kEnumCenter}, {kEnumRight, kEnumCenter},
        {kEnumLeft, kEnumBottom}, {kEnumCenter, kEnumBottom}, {kEnumRight, kEnumBottom},
    };
    return anchor >= 0 && anchor < 9 ? anchors[anchor] : anchors[4];
}

constexpr std::int32_t kOtherColor = 5;

DescriptorEnumID extensionColorOf(std::int32_t colorType)
{
    switch (colorType) {
    case 0:
        return kEnumForegroundColor;
    case 2:
        return kEnumWhite;
    case 3:
        return kEnumBlack;
    case 4:
        return kEnumGray;
    case kOtherColor:
        return kEnumOtherColor;
    default:
        return kEnumBackgroundColor;
    }
}

// The other colour goes as integers 0 to 255, not as the usual doubles.
void putIntegerColor(DescriptorWriter& rgb, const Color& color)
{
    rgb.putInteger(kKeyRed, color.red())
        .putInteger(kKeyGreen, color.green())
        .putInteger(kKeyBlue, color.blue());
}

DescriptorKey trimBaseOf(std::int32_t basedOn)
{
    switch (basedOn) {
    case 0:
        return kEnumTransparent;
    case 2:
        return "bottomRightPixelColor";
    default:
        return "topLeftPixelColor";
    }
}

// One property of the document a target names into out.
struct DocumentElement
{
    const LayerTarget& target;

    OSErr read(DescriptorKeyID key, void* out, std::uint32_t* extra) const
    {
        return GetElementProperty(target, kClassDocument, key, out, extra);
    }
    OSErr readUnitFloat(DescriptorKeyID key, double& out) const
    {
        std::uint32_t unit = 0;
        return read(key, &out, &unit);
    }
};

// A width or a height in points, as pixels at the document's resolution.
OSErr readPixels(const DocumentElement& document, DescriptorKeyID key, double* pixels, double* resolution)
{
    if (!pixels)
        return kErrParm;
    double points = 0.0;
    if (OSErr e = document.readUnitFloat(key, points))
        return e;
    double ppi = 0.0;
    if (OSErr e = document.readUnitFloat(kKeyResolution, ppi))
        return e;
    if (resolution)
        *resolution = ppi;
    *pixels = points * ppi / 72.0;
    return noErr;
}

OSErr readPath(const DocumentElement& document, std::string* path)
{
    if (!path)
        return kErrParm;
    Auto_Handle alias;
    alias.handle = noAliasMarkerHandle();
    if (document.read(kKeyFileReference, &alias.handle, nullptr) != noErr) {
        // A document never saved has no file: an empty path where the
        // document itself answers.
        std::int32_t identifier = 0;
        if (OSErr e = document.read(kKeyDocumentId, &identifier, nullptr))
            return e;
        path->clear();
        return noErr;
    }
    FileHandleToPath(alias.handle, path);
    return noErr;
}

template<class T> OSErr readInto(const DocumentElement& document, DescriptorKeyID key, T* out)
{
    return out ? document.read(key, out, nullptr) : kErrParm;
}

} // namespace

OSErr PsOpenDocument(bool dialog, const std::string& path, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventOpen, dialogOption(dialog), node, [&](DescriptorWriter& w) {
        w.putBoolean("dontRecord", false);
        w.putBoolean("forceNotify", true);
        w.putAlias(kKeyNull, path);
    });
}

OSErr PsCloseDocument(bool dialog, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventClose, dialogOption(dialog), node, [](DescriptorWriter& w) {
        w.putEnumerated(kKeySaving, kEnumTypeYesNo, kEnumNo);
    });
}

OSErr PsResizeImage(bool dialog, double width, double height, double resolution, std::int32_t resample,
                    std::int32_t noise, NodeInterface* node)
{
    if (width <= 0 && height <= 0 && resolution <= 0) {
        ReportToNode(node, noErr);
        return noErr;
    }
    return PlayWritten<BuilderGuard::Whole>(
        kEventImageSize, dialogOption(dialog), node, [&](DescriptorWriter& w) {
            putSize(w, width, height, resolution);
            w.putBoolean("scaleStyles", true);
            const Resample method = resampleOf(resample);
            w.putEnumerated(kKeyInterpolation, kEnumTypeInterpolation, method.method);
            if (method.withNoise)
                w.putInteger(kKeyNoise, noise);
        });
}

OSErr PsResizeCanvas(bool dialog, double width, double height, bool relative, std::int32_t anchor,
                     std::int32_t colorType, const Color& color, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(
        kEventCanvasSize, dialogOption(dialog), node, [&](DescriptorWriter& w) {
            if (relative)
                w.putBoolean(kKeyRelative, true);
            w.putUnitFloat(kKeyWidth, kUnitPixels, width);
            w.putUnitFloat(kKeyHeight, kUnitPixels, height);
            w.putEnumerated(kKeyHorizontal, kEnumTypeHorizontalLocation, anchorOf(anchor).horizontal);
            w.putEnumerated(kKeyVertical, kEnumTypeVerticalLocation, anchorOf(anchor).vertical);
            w.putEnumerated("canvasExtensionColorType", "canvasExtensionColorType",
                            extensionColorOf(colorType));
            if (colorType == kOtherColor)
                w.putObject("canvasExtensionColor", kClassRgbColor,
                            [&](DescriptorWriter& rgb) { putIntegerColor(rgb, color); });
        });
}

OSErr PsRotateCanvas(bool dialog, const double* angle, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventRotate, dialogOption(dialog), node,
                                            [&](DescriptorWriter& w) {
                                                w.putReference(kKeyNull, putFrontDocument);
                                                if (angle)
                                                    w.putUnitFloat(kKeyAngle, kUnitAngle, *angle);
                                            });
}

OSErr PsFlipCanvas(bool horizontal, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventFlip, kDialogSilent, node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, putFrontDocument);
        w.putEnumerated(kKeyAxis, kEnumTypeOrientation, horizontal ? kEnumHorizontal : kEnumVertical);
    });
}

OSErr PsCrop(NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(
        kEventCrop, kDialogSilent, node, [](DescriptorWriter& w) { w.putBoolean(kKeyDeleteCropped, true); });
}

OSErr PsTrim(bool dialog, std::int32_t basedOn, bool top, bool bottom, bool left, bool right,
             NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kIdTrim, dialogOption(dialog), node, [&](DescriptorWriter& w) {
        w.putEnumerated("trimBasedOn", "trimBasedOn", trimBaseOf(basedOn));
        w.putBoolean(kKeyTop, top);
        w.putBoolean(kKeyBottom, bottom);
        w.putBoolean(kKeyLeft, left);
        w.putBoolean(kKeyRight, right);
    });
}

OSErr PsDuplicateDocument(const std::string& name, bool merged, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventDuplicate, kDialogSilent, node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, putFrontDocument);
        if (!name.empty())
            w.putString(kKeyName, name);
        if (merged)
            w.putBoolean(kKeyMerged, true);
    });
}

OSErr PsGetDocumentInfo(const LayerTarget& target, std::int32_t info, std::string* path, double* width,
                        double* height, double* resolution, std::int32_t* depth, double* pixelScale,
                        bool* dirty)
{
    const DocumentElement document{target};
    switch (info) {
    case kDocumentInfoPath:
        return readPath(document, path);
    case kDocumentInfoWidth:
        return readPixels(document, kKeyWidth, width, resolution);
    case kDocumentInfoHeight:
        return readPixels(document, kKeyHeight, height, resolution);
    case kDocumentInfoResolution: {
        if (!resolution)
            return kErrParm;
        return document.readUnitFloat(kKeyResolution, *resolution);
    }
    case kDocumentInfoDepth:
        return readInto(document, kKeyDepth, depth);
    case kDocumentInfoPixelScale: {
        DescriptorTypeID key = 0;
        if (OSErr e = DescriptorKey(kIdPixelScaleFactor).resolve(key))
            return e;
        return readInto(document, key, pixelScale);
    }
    default:
        return readInto(document, kKeyDirty, dirty);
    }
}
