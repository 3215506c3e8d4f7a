#include "photoshop/layers/LayerGroups.h"

#include "base/catalogue/Int32Arithmetic.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/BlendModes.h"
#include "photoshop/core/DescriptorWriter.h"
#include "photoshop/core/DialogChoice.h"
#include "platform/photoshop/DescriptorCodes.h"

OSErr PsMakeGroup(bool dialog, const LayerLook& look, bool fromLayers, NodeInterface* node)
{
    const std::int32_t groupBlendMode = look.blendMode;
    return PlayWritten<BuilderGuard::Whole>(kEventMake, dialogOptionOf(dialog), node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, [](Auto_PIActionReference& r) { return r.putClassByStringID(kIdLayerSection); });
        if (fromLayers)
            w.putReference(kKeyFrom, LayerTarget::current());
        w.putObject(kKeyUsing, kIdLayerSection, [&](DescriptorWriter& group) {
            group.putUnitFloat(kKeyOpacity, kUnitPercent, look.opacity);
            group.putEnumerated(kKeyColorLabel, kEnumTypeColorLabel, ColorLabelToTypeID(look.colorLabel));
            if (groupBlendMode == 0)
                group.putEnumerated(kKeyMode, kEnumTypeBlendMode, kIdPassThrough);
            else
                group.putEnumerated(kKeyMode, kEnumTypeBlendMode, BlendModeToTypeID(int32::subtractHeld(groupBlendMode, 1)));
            group.putString(kKeyName, look.name);
        });
    });
}

OSErr PsMakeGroupFromLayers(bool dialog, const LayerLook& look, NodeInterface* node)
{
    return PsMakeGroup(dialog, look, true, node);
}

OSErr PsUngroupLayers(NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kIdUngroupLayersEvent, kDialogSilent, node, [](DescriptorWriter& w) {
        w.putReference(kKeyNull, LayerTarget::current());
    });
}
