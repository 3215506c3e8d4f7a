#include "photoshop/layers/LayerGroups.h"

#include "base/catalogue/Int32Arithmetic.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/BlendModes.h"
#include "photoshop/core/DescriptorWriter.h"
#include "photoshop/core/DialogChoice.h"
#include "platform/photoshop/DescriptorCodes.h"

OSErr PsMakeGroup(bool dialog, const std::string& name, double opacity, std::int32_t groupBlendMode,
                  std::int32_t colorLabel, bool fromLayers, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventMake, dialogOptionOf(dialog), node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, [](Auto_PIActionReference& r) { return r.putClassByStringID(kIdLayerSection); });
        if (fromLayers)
            w.putReference(kKeyFrom, LayerTarget::current());
        w.putObject(kKeyUsing, kIdLayerSection, [&](DescriptorWriter& group) {
            group.putUnitFloat(kKeyOpacity, kUnitPercent, opacity);
            group.putEnumerated(kKeyColorLabel, kEnumTypeColorLabel, ColorLabelToTypeID(colorLabel));
            if (groupBlendMode == 0)
                group.putEnumerated(kKeyMode, kEnumTypeBlendMode, kIdPassThrough);
            else
                group.putEnumerated(kKeyMode, kEnumTypeBlendMode, BlendModeToTypeID(int32::subtractHeld(groupBlendMode, 1)));
            group.putString(kKeyName, name);
        });
    });
}

OSErr PsMakeGroupFromLayers(bool dialog, const std::string& name, double opacity, std::int32_t groupBlendMode,
                            std::int32_t colorLabel, NodeInterface* node)
{
    return PsMakeGroup(dialog, name, opacity, groupBlendMode, colorLabel, true, node);
}

OSErr PsUngroupLayers(NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kIdUngroupLayersEvent, kDialogSilent, node, [](DescriptorWriter& w) {
        w.putReference(kKeyNull, LayerTarget::current());
    });
}
