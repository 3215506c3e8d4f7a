/*
 * Turns option values into the descriptors of document commands and plays them, and separately
 * reads properties of a document back. The tables declare the inputs of the nodes; the builders
 * take the values, convert list positions through small mapping functions and write the keys in a
 * lambda handed to PlayWritten. A field declared with a descriptor key is written by putField or
 * putFields, while one declared without is converted and written by hand. Reading takes another
 * path: PsGetDocumentInfo picks a helper, which goes through DocumentElement and returns its code
 * to the caller without playing an event.
 */
#include "photoshop/documents/DocumentBuilders.h"

#include <limits>

#include "base/catalogue/InputDeclaration.h"

#include "photoshop/core/Auto_Handle.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/BuilderGuard.h"
#include "photoshop/core/DescriptorReaders.h"
#include "photoshop/core/DescriptorWriter.h"
#include "photoshop/core/PathToAlias.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

// The 31 filters of the open dialog, in their order.
const char kOpenFilters[] =
    "All files (*.*);;Photoshop (*.psd *.pdd *.psdt);;Large Document Format (*.psb);;BMP (*.bmp *.rle "
    "*.dib);;"
    "Camera Raw (*.tif *.crw *.nef *.raf *.orf *.mrw *.dcr *.mos *.raw *.pef *.srf *.dng *.x3f *.cr2 *.erf "
    "*.sr2 "
    "*.kdc *.mfw *.mef *.arw *.nrw *.rw2 *.rwl *.iiq *.3fr *.fff *.srw *.gpr *.dxo *.arq *.cr3);;"
    "Cineon (*.cin *.sdpx *.dpx *.fido);;Dicom (*.dcm *.dc3 *.dic);;"
    "Generic EPS (*.eps *.ai3 *.ai4 *.ai5 *.ai6 *.ai7 *.ai8 *.ps *.ai *.epsf *.epsp);;GIF (*.gif);;"
    "HEIF (*.heic *.avci *.heif);;IFF Format (*.iff *.tdi);;IGES (*.igs *.iges);;JPEG (*.jpg *.jpeg *.jpe);;"
    "JPEG 2000 (*.jpf *.jpx *.jp2 *.j2c *.j2k *.jpc);;JPEG Stereo (*.jps);;Multi-Picture Format (*.mpo);;"
    "OpenEXR (*.exr);;PCX (*.pcx);;Photoshop PDF (*.pdf *.pdp);;Photoshop RAW (*.raw);;PICT File (*.pct "
    "*.pict);;"
    "Pixar (*.pxr);;PNG (*.png);;Portable Bit Map (*.pbm *.pgm *.ppm *.pnm *.pfm *.pam);;PRC (*.prc);;"
    "Radiance (*.hdr *.rgbe *.xyze);;Scitex CT (*.sct);;SVG (*.svg *.svgz);;Targa (*.tga *.vda *.icb *.vst);;"
    "TIFF (*.tif *.tiff);;Wireless Bitmap (*.wbm *.wbmp)";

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

// Positions follow the Resample list of ResizeImageOptions, not the shorter list of
// TransformInputs: Bilinear is 7 here and 1 there. Position 0 and any unknown number give
// automatic interpolation, without noise.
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
    // Resolution wins over the other two: with 800, 600 and 300 only the resolution of 300 is
    // written, and width and height are dropped.
    if (resolution > 0) {
        w.putUnitFloat(kKeyResolution, kUnitDensity, resolution);
        return;
    }
    // Here the resolution is 0 or less. 800 by 600 writes both sizes and no proportions flag, so
    // the image may be distorted; 800 by 0 writes the width and the flag, and the editor works out
    // the height.
    if (width > 0) {
        w.putUnitFloat(kKeyWidth, kUnitPixels, width);
        if (height > 0)
            w.putUnitFloat(kKeyHeight, kUnitPixels, height);
        else
            w.putBoolean(kKeyConstrainProportions, true);
        return;
    }
    // Only the height is left, and it is above 0 when PsResizeImage calls, since that returns
    // early if all three are 0 or less.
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

// The index is row times 3 plus column, so 5 is row 1, column 2: right, centre. A number outside 0
// to 8 falls back to index 4, the centre, which keeps the array access in bounds.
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

// Follows the Color Type list. Position 1 has no case of its own and shares the default, so
// Background also answers for numbers outside the list.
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

// Returns a DescriptorKey rather than an enum number because two of the three values are given as
// string names. Position 1 and any unknown number mean the top left pixel.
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
    // Held by reference, so the element must not outlive the target; PsGetDocumentInfo creates it
    // on the stack for one call.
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
    // Outputs are written only after both reads succeed, so a failure leaves them untouched.
    // Lengths come in points, 72 to the inch: 360 points at 300 pixels per inch are 360 times 300
    // over 72, or 1500 pixels.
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
        // Only the success of this read counts; the identifier itself is not used. If it fails
        // too, its code is returned instead of the first one and path keeps its old text.
        if (OSErr e = document.read(kKeyDocumentId, &identifier, nullptr))
            return e;
        path->clear();
        return noErr;
    }
    FileHandleToPath(alias.handle, path);
    return noErr;
}

// read takes a void pointer, so the compiler does not check T against the property: the type of
// out must match what the editor answers for key.
template<class T> OSErr readInto(const DocumentElement& document, DescriptorKeyID key, T* out)
{
    return out ? document.read(key, out, nullptr) : kErrParm;
}

} // namespace

const OptionTable& OpenDocumentOptions::table()
{
    static const OptionTable fields = {
        {fileNameInput(Path, "File Name:", "file_name")
             .dialogTitle("Open Document")
             .filters(kOpenFilters)
             .tooltip("The full file name of the image to open")},
    };
    return fields;
}

OSErr PsOpenDocument(bool dialog, const OptionValues& values, NodeInterface* node)
{
    const std::string& path = values.text(OpenDocumentOptions::Path);
    return PlayWritten<BuilderGuard::Whole>(kEventOpen, dialogOption(dialog), node, [&](DescriptorWriter& w) {
        w.putBoolean("dontRecord", false);
        w.putBoolean("forceNotify", true);
        // The path becomes an alias here, inside the builder, so a path that cannot be converted
        // counts as a failing put: it is reported and no open is played.
        w.putAlias(kKeyNull, path);
    });
}

OSErr PsCloseDocument(bool dialog, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventClose, dialogOption(dialog), node, [](DescriptorWriter& w) {
        w.putEnumerated(kKeySaving, kEnumTypeYesNo, kEnumNo);
    });
}

const OptionTable& ResizeImageOptions::table()
{
    // The three sizes share the floor of 0, which the text Proportional stands for and which
    // putSize and PsResizeImage take as not given.
    const auto sizeInput = [](int index, const char* caption, const char* key, const char* units) {
        return decimalInput(index, caption, key)
            .range(0.0, std::numeric_limits<double>::max())
            .step(1.0)
            .units(units)
            .specialValueText("Proportional");
    };
    static const OptionTable fields = {
        {sizeInput(Width, "Width:", "width", " px")},
        {sizeInput(Height, "Height:", "height", " px")},
        {sizeInput(Resolution, "Resolution:", "resolution", " Pixels/Inch")},
        {listInput(Resample, "Resample:", "resample")
             .options({"Automatic", "Preserve Details (enlargement)", "Preserve Details 2.0",
                       "Bicubic Smoother (enlargement)", "Bicubic Sharper (reduction)", "Bicubic (smooth gradients)",
                       "Nearest Neighbor (hard edges)", "Bilinear"})
             .separatorsAt({1, 5, 7})},
        {integerInput(ReduceNoise, "Reduce Noise:", "reduce_noise").byDefault(70).range(0, 100).units(" %"),
         kKeyNoise},
    };
    return fields;
}

OSErr PsResizeImage(bool dialog, const OptionValues& values, NodeInterface* node)
{
    using F = ResizeImageOptions;
    const double width = values.decimal(F::Width), height = values.decimal(F::Height),
                 resolution = values.decimal(F::Resolution);
    // Tested before anything is built, so with all three at 0 not even the dialog appears when
    // dialog is set. The node still gets its one report, as success.
    if (width <= 0 && height <= 0 && resolution <= 0) {
        ReportToNode(node, noErr);
        return noErr;
    }
    return PlayWritten<BuilderGuard::Whole>(
        kEventImageSize, dialogOption(dialog), node, [&](DescriptorWriter& w) {
            putSize(w, width, height, resolution);
            w.putBoolean("scaleStyles", true);
            // Resample alone is the struct above; F::Resample is the number of the field.
            const Resample method = resampleOf(values.integer(F::Resample));
            w.putEnumerated(kKeyInterpolation, kEnumTypeInterpolation, method.method);
            // The noise percentage goes only with Preserve Details, positions 1 and 2; for
            // position 5, Bicubic, the field's value is ignored.
            if (method.withNoise)
                values.putField(w, F::ReduceNoise);
        });
}

// The ranges allow negative sizes because a relative resize may shrink: Relative with a width of
// -100 takes 100 pixels off. The Color Type list shows position 1, Background, but its field also
// carries the starting value 2, White; both count positions of the same list. The 0 before it
// fills the place of a descriptor key, since the builder writes this field by hand.
const OptionTable& ResizeCanvasOptions::table()
{
    constexpr double lowest = std::numeric_limits<double>::lowest();
    constexpr double highest = std::numeric_limits<double>::max();
    static const OptionTable fields = {
        {decimalInput(Width, "Width:", "width").range(lowest, highest).step(1.0).units(" px")},
        {decimalInput(Height, "Height:", "height").range(lowest, highest).step(1.0).units(" px")},
        // The key is spelt as saved actions have always stored it.
        {booleanInput(Relative, "Relative:", "relatice")},
        {listInput(Anchor, "Anchor:", "anchor")
             .options({"Left, Top", "Center, Top", "Right, Top", "Left, Center", "Center, Center", "Right, Center",
                       "Left, Bottom", "Center, Bottom", "Right, Bottom"})
             .separatorsAt({3, 7})
             .byDefault(4)},
        {listInput(ColorType, "Color Type:", "color_type")
             .options({"Foreground", "Background", "White", "Black", "Gray", "Other"})
             .separatorsAt({2, 6})
             .byDefault(1),
         DescriptorTypeID(0), std::int32_t(2)},
        {colorInput(ExtensionColor, "Color:", "color").byDefault(Color(255, 255, 255))},
    };
    return fields;
}

OSErr PsResizeCanvas(bool dialog, const OptionValues& values, NodeInterface* node)
{
    using F = ResizeCanvasOptions;
    const std::int32_t anchor = values.integer(F::Anchor);
    const std::int32_t colorType = values.integer(F::ColorType);
    return PlayWritten<BuilderGuard::Whole>(
        kEventCanvasSize, dialogOption(dialog), node, [&](DescriptorWriter& w) {
            if (values.boolean(F::Relative))
                w.putBoolean(kKeyRelative, true);
            w.putUnitFloat(kKeyWidth, kUnitPixels, values.decimal(F::Width));
            w.putUnitFloat(kKeyHeight, kUnitPixels, values.decimal(F::Height));
            w.putEnumerated(kKeyHorizontal, kEnumTypeHorizontalLocation, anchorOf(anchor).horizontal);
            w.putEnumerated(kKeyVertical, kEnumTypeVerticalLocation, anchorOf(anchor).vertical);
            w.putEnumerated("canvasExtensionColorType", "canvasExtensionColorType",
                            extensionColorOf(colorType));
            // The custom colour is put only for Other, position 5; for the rest the colour type
            // says enough.
            if (colorType == kOtherColor)
                w.putObject("canvasExtensionColor", kClassRgbColor,
                            [&](DescriptorWriter& rgb) { putIntegerColor(rgb, values.color(F::ExtensionColor)); });
        });
}

OSErr PsRotateCanvas(bool dialog, const double* angle, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventRotate, dialogOption(dialog), node,
                                            [&](DescriptorWriter& w) {
                                                w.putReference(kKeyNull, putFrontDocument);
                                                // A null angle leaves the key out instead of writing
                                                // 0, so an angle not given stays distinct from no
                                                // rotation.
                                                if (angle)
                                                    w.putUnitFloat(kKeyAngle, kUnitAngle, *angle);
                                            });
}

const OptionTable& RotateCanvasOptions::table()
{
    // The angle stops a hundredth short of a full turn either way. Both its sign and Direction set
    // the sense of rotation, and PsRotateCanvasBy combines them.
    static const OptionTable fields = {
        {decimalInput(Angle, "Angle:", "angle").range(-359.99, 359.99).step(0.01).units(" \u00B0")},
        {listInput(Direction, "Direction:", "dir").options({"Clockwise", "Counter Clockwise"})},
    };
    return fields;
}

OSErr PsRotateCanvasBy(bool dialog, const OptionValues& values, NodeInterface* node)
{
    using F = RotateCanvasOptions;
    const double given = values.decimal(F::Angle);
    // The sign flips whatever it was: 30 with direction 1 gives -30, and -30 gives 30, which turns
    // clockwise.
    const double angle = values.integer(F::Direction) != 0 ? -given : given;
    return PsRotateCanvas(dialog, &angle, node);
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
    // No bounds and no target are put, so the editor crops the active document to its selection.
    return PlayWritten<BuilderGuard::Whole>(
        kEventCrop, kDialogSilent, node, [](DescriptorWriter& w) { w.putBoolean(kKeyDeleteCropped, true); });
}

const OptionTable& TrimOptions::table()
{
    static const OptionTable fields = {
        {listInput(BasedOn, "Based On:", "based_on")
             .options({"Transparent Pixels", "Top Left Pixel Color", "Bottom Right Pixel Color"})
             .byDefault(1)},
        {booleanInput(Top, "Top", "top").byDefault(true), kKeyTop},
        {booleanInput(Bottom, "Bottom", "bottom").byDefault(true), kKeyBottom},
        {booleanInput(Left, "Left", "left").byDefault(true), kKeyLeft},
        {booleanInput(Right, "Right", "right").byDefault(true), kKeyRight},
    };
    return fields;
}

OSErr PsTrim(bool dialog, const OptionValues& values, NodeInterface* node)
{
    using F = TrimOptions;
    return PlayWritten<BuilderGuard::Whole>(kIdTrim, dialogOption(dialog), node, [&](DescriptorWriter& w) {
        // The name serves as both the key and the enumeration type. The position goes through
        // trimBaseOf, while the four sides are plain booleans that carry their own keys in the
        // table.
        w.putEnumerated("trimBasedOn", "trimBasedOn", trimBaseOf(values.integer(F::BasedOn)));
        values.putFields(w, {F::Top, F::Bottom, F::Left, F::Right});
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

// Hands info to one helper and returns its code untouched. Only the output that info selects must
// be non-null; for the width or height, resolution may be null and is then not filled.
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
        // The pixel scale key has to be resolved to a number before it can be read, and a failure
        // there is returned with pixelScale untouched; the other properties pass ready numeric
        // keys.
        DescriptorTypeID key = 0;
        if (OSErr e = DescriptorKey(kIdPixelScaleFactor).resolve(key))
            return e;
        return readInto(document, key, pixelScale);
    }
    default:
        return readInto(document, kKeyDirty, dirty);
    }
}
