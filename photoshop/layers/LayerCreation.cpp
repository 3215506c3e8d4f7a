#include "photoshop/layers/LayerCreation.h"

#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/BlendModes.h"
#include "photoshop/core/DescriptorWriter.h"
#include "photoshop/layers/DialogChoice.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

// Every duplicate names the version of its command.
constexpr std::int32_t kDuplicateVersion = 5;

} // namespace

OSErr PsMakeLayer(bool dialog, const std::string& name, bool clipToBelow, double opacity, std::int32_t blendMode,
                  std::int32_t colorLabel, bool fillNeutral, NodeInterface* node)
{
    const bool withOptions =
        !name.empty() || clipToBelow || opacity < 100.0 || blendMode > 0 || colorLabel > 0 || fillNeutral;
    return PlayWritten<BuilderGuard::Whole>(kEventMake, dialogOptionOf(dialog), node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, [](Auto_PIActionReference& r) { return r.putClass(kClassLayer); });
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
    return PlayWritten<BuilderGuard::Whole>(kEventPlace, kDialogSilent, node,
                                            [&](DescriptorWriter& w) { w.putAlias(kKeyNull, path); });
}

OSErr PsDuplicateLayer(bool dialog, const LayerTarget& layer, const std::string& newName,
                       const std::string& documentName, const std::string& artboardName, bool newDocument,
                       NodeInterface* node)
{
    if (newDocument)
        return PlayWritten<BuilderGuard::Whole>(kEventMake, dialogOptionOf(dialog), node, [&](DescriptorWriter& w) {
            w.putReference(kKeyUsing, layer);
            w.putReference(kKeyNull, [](Auto_PIActionReference& r) { return r.putClass(kClassDocument); });
            if (!documentName.empty())
                w.putString(kKeyName, documentName);
            if (!newName.empty())
                w.putString(kKeyLayerName, newName);
            w.putInteger(kKeyVersion, kDuplicateVersion);
        });
    return PlayWritten<BuilderGuard::Whole>(kEventDuplicate, dialogOptionOf(dialog), node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, layer);
        if (!documentName.empty())
            w.putReference(kKeyTo, [&](Auto_PIActionReference& r) { return r.putName(kClassDocument, documentName); });
        w.putString(kKeyName, newName);
        if (!artboardName.empty())
            w.putString(kIdArtboard, artboardName);
        w.putInteger(kKeyVersion, kDuplicateVersion);
    });
}

// The colour label goes whenever it is above 0: an empty name with the
// Normal mode keeps the label the user chose.
OSErr PsSetBackgroundToLayer(bool dialog, const std::string& name, std::int32_t colorLabel,
                             std::int32_t blendMode, double opacity, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventSet, dialogOptionOf(dialog), node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull,
                       [](Auto_PIActionReference& r) { return r.putProperty(kClassLayer, kKeyBackground); });
        w.putObject(kKeyTo, kClassLayer, [&](DescriptorWriter& layer) {
            if (!name.empty())
                layer.putString(kKeyName, name);
            if (colorLabel > 0)
                layer.putEnumerated(kKeyColorLabel, kEnumTypeColorLabel, ColorLabelToTypeID(colorLabel));
            layer.putUnitFloat(kKeyOpacity, kUnitPercent, opacity);
            layer.putEnumerated(kKeyMode, kEnumTypeBlendMode, BlendModeToTypeID(blendMode));
        });
    });
}

OSErr PsMakeBackgroundFromLayer(const LayerTarget& layer, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventMake, kDialogSilent, node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, [](Auto_PIActionReference& r) { return r.putClass(kClassBackgroundLayer); });
        w.putReference(kKeyUsing, layer);
    });
}
