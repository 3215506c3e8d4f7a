/*
 * Builds and plays the descriptors that create documents and layers, place a file, duplicate a
 * layer and convert to and from the background layer. Each command makes its choices inside the
 * callback passed to PlayWritten, which plays the event and returns the result. Small mapping
 * functions turn option numbers into descriptor codes, with 0 meaning that the key is left out.
 * The layer commands that take option values gather name, opacity, blend mode and colour label
 * through LayerLook, then decide which of them to write.
 */
#include "photoshop/layers/LayerCreation.h"

#include "photoshop/core/Auto_PIActionList.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/BlendModes.h"
#include "photoshop/core/DescriptorWriter.h"
#include "photoshop/core/ListWriter.h"
#include "photoshop/core/DialogChoice.h"
#include "photoshop/layers/LayerLook.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

// Every duplicate names the version of its command.
constexpr std::int32_t kDuplicateVersion = 5;

// The class of a colour mode; 0 for a mode that is sent as none.
DescriptorClassID modeClassOf(std::int32_t mode)
{
    // Mode 0 and the result 0 are different things: mode 0 is bitmap and has a class, while the
    // result 0 tells the caller to leave the key out.
    switch (mode) {
    case 0:
        return kClassBitmapMode;
    case 1:
        return kClassGrayscaleMode;
    case 2:
        return kClassRgbMode;
    case 3:
        return kClassCmykMode;
    case 4:
        return kClassLabMode;
    default:
        return 0;
    }
}

// The background contents; 0 for a value that is sent as none.
DescriptorEnumID backgroundOf(std::int32_t background)
{
    // As with the modes, input 0 is a real choice, white; only the result 0 means that no fill is
    // written.
    switch (background) {
    case 0:
        return kEnumWhite;
    case 1:
        return kEnumBlack;
    case 2:
        return kEnumBackgroundColor;
    case 3:
        return kEnumTransparent;
    case 4:
        return kEnumOtherColor;
    default:
        return 0;
    }
}

// Pixels at a resolution in points (72 per inch).
double pointsOf(double pixels, double resolution)
{
    // At 300 pixels per inch, 3000 pixels are 10 inches, or 720 points; at 72 the number stays the
    // same. The resolution is a divisor and must not be 0.
    return pixels / resolution * 72.0;
}

} // namespace

OSErr PsMakeDocument(bool dialog, const NewDocumentOptions& o, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventMake, dialogOptionOf(dialog), node, [&](DescriptorWriter& w) {
        w.putObject(kKeyNew, kClassDocument, [&](DescriptorWriter& doc) {
            doc.putString(kKeyName, o.name);
            doc.putBoolean(kIdArtboard, o.artboard);
            // The artboard covers the canvas, in pixels (the size goes in
            // points below).
            if (o.artboard)
                putWrittenList(doc, kIdArtboardList, [&](ListWriter& artboards) {
                    // The list holds a single artboard whose rectangle starts at 0, 0, so its
                    // right and bottom edges equal the width and height: 640 by 480 gives right
                    // 640 and bottom 480.
                    artboards.putObject(kIdArtboard, [&](DescriptorWriter& artboard) {
                        artboard.putObject(kIdArtboardRect, kIdClassFloatRect, [&](DescriptorWriter& rect) {
                            rect.putFloat(kKeyTop, 0.0)
                                .putFloat(kKeyLeft, 0.0)
                                .putFloat(kKeyBottom, o.height)
                                .putFloat(kKeyRight, o.width);
                        });
                    });
                });
            doc.putBoolean(kIdAutoPromoteBackgroundLayer, false);
            // Zero is false here, so an unknown mode skips the key rather than sending an invalid
            // class.
            if (const DescriptorClassID mode = modeClassOf(o.mode))
                doc.putClass(kKeyMode, mode);
            // Width and height are converted with the same resolution that is written next, so the
            // three values together describe the requested pixel size.
            doc.putUnitFloat(kKeyWidth, kUnitPoints, pointsOf(o.width, o.resolution));
            doc.putUnitFloat(kKeyHeight, kUnitPoints, pointsOf(o.height, o.resolution));
            doc.putUnitFloat(kKeyResolution, kUnitDensity, o.resolution);
            doc.putFloat(kIdPixelScaleFactor, o.pixelScale);
            if (const DescriptorEnumID background = backgroundOf(o.background)) {
                doc.putEnumerated(kKeyFill, kEnumTypeFill, background);
                // The fill colour accompanies only background 4; for the other choices o.color is
                // ignored.
                if (o.background == 4)
                    doc.putRgbColor(kKeyFillColor, o.color);
            }
            doc.putInteger(kKeyDepth, o.depth);
            doc.putString(kIdProfile, "none");
            // The list is empty on purpose: the key is present and states that there are no
            // guides.
            doc.putList(kKeyGuides, Auto_PIActionList());
        });
    });
}

const OptionTable& NewLayerOptions::table()
{
    static const OptionTable fields = {
        {stringInput(Name, "Name:", "name")},
        {booleanInput(Clip, "Clipping Mask:", "create_mask")},
        {layerOpacityInput(Opacity)},
        {blendModeInput(Mode, "Mode:", "mode")},
        {colorLabelInput(Color, "Color:", "color")},
        {booleanInput(Fill, "Fill with neutral color:", "fill")},
    };
    return fields;
}

OSErr PsMakeLayer(bool dialog, const OptionValues& values, NodeInterface* node)
{
    using F = NewLayerOptions;
    // The field indices are passed in because the option tables order these fields differently;
    // here Opacity comes before Mode, in the background conversion after it.
    const LayerLook look = LayerLook::of(values, F::Name, F::Opacity, F::Mode, F::Color);
    const std::string& name = look.name;
    const double opacity = look.opacity;
    const std::int32_t blendMode = look.blendMode;
    const std::int32_t colorLabel = look.colorLabel;
    const bool clipToBelow = values.boolean(F::Clip);
    const bool fillNeutral = values.boolean(F::Fill);
    // Has to stay in step with the conditions inside the object below. An option tested there but
    // not here would be dropped whenever it is the only one set. With no name, opacity 100,
    // indices 0 and both flags off, this is false.
    const bool withOptions =
        !name.empty() || clipToBelow || opacity < 100.0 || blendMode > 0 || colorLabel > 0 || fillNeutral;
    return PlayWritten<BuilderGuard::Whole>(kEventMake, dialogOptionOf(dialog), node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, [](Auto_PIActionReference& r) { return r.putClass(kClassLayer); });
        // Leaves only the callback, not the command: the make event is still played, with just the
        // layer class as its target.
        if (!withOptions)
            return;
        w.putObject(kKeyUsing, kClassLayer, [&](DescriptorWriter& layer) {
            if (!name.empty())
                layer.putString(kKeyName, name);
            if (clipToBelow)
                layer.putBoolean(kKeyClipToBelow, true);
            // 100 and more are the default: never written.
            if (opacity < 100.0)
                layer.putUnitFloat(kKeyOpacity, kUnitPercent, opacity);
            // Index 0 is the default mode and is left to the application, as is colour label 0
            // below.
            if (blendMode > 0)
                layer.putEnumerated(kKeyMode, kEnumTypeBlendMode, BlendModeToTypeID(blendMode));
            if (colorLabel > 0)
                layer.putEnumerated(kKeyColorLabel, kEnumTypeColorLabel, ColorLabelToTypeID(colorLabel));
            if (fillNeutral)
                layer.putBoolean(kKeyFillNeutral, true);
        });
    });
}

OSErr PsPlaceFile(const std::string& path, NodeInterface* node)
{
    // The alias is made while the descriptor is being filled, so a path that yields none stops the
    // command before the event is played.
    return PlayWritten<BuilderGuard::Whole>(kEventPlace, kDialogSilent, node,
                                            [&](DescriptorWriter& w) { w.putAlias(kKeyNull, path); });
}

OSErr PsDuplicateLayer(bool dialog, const LayerTarget& layer, const std::string& newName,
                       const std::string& documentName, const std::string& artboardName, bool newDocument,
                       NodeInterface* node)
{
    // A new document needs another event, not another target: a document is made, using the layer
    // as its source. The document's name takes the name key here, so the copy's name moves to the
    // layer-name key. artboardName is not used on this path.
    if (newDocument)
        return PlayWritten<BuilderGuard::Whole>(kEventMake, dialogOptionOf(dialog), node, [&](DescriptorWriter& w) {
            w.putReference(kKeyUsing, layer);
            w.putReference(kKeyNull, [](Auto_PIActionReference& r) { return r.putClass(kClassDocument); });
            // Empty names are left out here, whereas the plain duplicate below writes newName even
            // when it is empty.
            if (!documentName.empty())
                w.putString(kKeyName, documentName);
            if (!newName.empty())
                w.putString(kKeyLayerName, newName);
            w.putInteger(kKeyVersion, kDuplicateVersion);
        });
    return PlayWritten<BuilderGuard::Whole>(kEventDuplicate, dialogOptionOf(dialog), node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, layer);
        // Without this reference the copy stays in the current document. With it, the destination
        // is looked up by the document's name.
        if (!documentName.empty())
            w.putReference(kKeyTo, [&](Auto_PIActionReference& r) { return r.putName(kClassDocument, documentName); });
        w.putString(kKeyName, newName);
        if (!artboardName.empty())
            w.putString(kIdArtboard, artboardName);
        w.putInteger(kKeyVersion, kDuplicateVersion);
    });
}

const OptionTable& BackgroundToLayerOptions::table()
{
    static const OptionTable fields = {
        {stringInput(Name, "Name:", "name")},
        {colorLabelInput(Color, "Color:", "color")},
        {blendModeInput(Mode, "Mode:", "mode")},
        {layerOpacityInput(Opacity)},
    };
    return fields;
}

// The colour label goes whenever it is above 0: an empty name with the
// Normal mode keeps the label the user chose.
OSErr PsSetBackgroundToLayer(bool dialog, const OptionValues& values, NodeInterface* node)
{
    using F = BackgroundToLayerOptions;
    // Reads the same four values as PsMakeLayer, but through this table's own field indices.
    const LayerLook look = LayerLook::of(values, F::Name, F::Opacity, F::Mode, F::Color);
    const std::string& name = look.name;
    const std::int32_t colorLabel = look.colorLabel;
    return PlayWritten<BuilderGuard::Whole>(kEventSet, dialogOptionOf(dialog), node, [&](DescriptorWriter& w) {
        // The target is the background property of the layer class, so the caller does not have to
        // pass a layer.
        w.putReference(kKeyNull,
                       [](Auto_PIActionReference& r) { return r.putProperty(kClassLayer, kKeyBackground); });
        w.putObject(kKeyTo, kClassLayer, [&](DescriptorWriter& layer) {
            if (!name.empty())
                layer.putString(kKeyName, name);
            if (colorLabel > 0)
                layer.putEnumerated(kKeyColorLabel, kEnumTypeColorLabel, ColorLabelToTypeID(colorLabel));
            // Opacity and blend mode are written unconditionally, unlike in PsMakeLayer: an
            // opacity of 100 and mode index 0 are sent too.
            layer.putUnitFloat(kKeyOpacity, kUnitPercent, look.opacity);
            layer.putEnumerated(kKeyMode, kEnumTypeBlendMode, BlendModeToTypeID(look.blendMode));
        });
    });
}

OSErr PsMakeBackgroundFromLayer(const LayerTarget& layer, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventMake, kDialogSilent, node, [&](DescriptorWriter& w) {
        // What is made goes under the null key and the source layer under the using key, the same
        // split as when a document is made from a layer.
        w.putReference(kKeyNull, [](Auto_PIActionReference& r) { return r.putClass(kClassBackgroundLayer); });
        w.putReference(kKeyUsing, layer);
    });
}
