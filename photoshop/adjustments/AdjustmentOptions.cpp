/*
 * Builds the two layer commands shared by the adjustment classes, making an adjustment layer and
 * changing one. Each command writes its common part here, calls normalize, and then lets the
 * subclass add its own values through writeCreate or writeUpdate. Both commands change the options
 * object itself, since clamped values are stored back.
 */
#include "photoshop/adjustments/AdjustmentOptions.h"

#include <algorithm>

#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/BlendModes.h"
#include "platform/photoshop/DescriptorCodes.h"

PIDialogPlayOptions adjustmentDialogOption(std::int32_t showDialog)
{
    // The options' start value of 2 therefore shows the dialog; only 0 is silent.
    return showDialog != 0 ? kDialogDisplay : kDialogSilent;
}

void putCustomPresetKind(DescriptorWriter& w)
{
    w.putEnumerated("presetKind", "presetKindType", "presetKindCustom");
}

OSErr BaseAdjustmentOptions::makeAdjustmentLayer(NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventMake, adjustmentDialogOption(showDialog), node,
                                            [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, [](Auto_PIActionReference& r) { return r.putClass(kClassAdjustmentLayer); });
        w.putObject(kKeyUsing, kClassAdjustmentLayer, [&](DescriptorWriter& with) {
            if (!layerName.empty())
                with.putString(kKeyName, layerName);
            // Clamped first, so 130 becomes 100 and is left out as the full opacity, while -5
            // becomes 0 and is sent.
            opacity = std::clamp(opacity, 0.0, 100.0);
            if (opacity < 100.0)
                with.putUnitFloat(kKeyOpacity, kUnitPercent, opacity);
            if (blendMode > 0)
                with.putEnumerated(kKeyMode, kEnumTypeBlendMode, BlendModeToTypeID(blendMode));
            if (colorMark > 0)
                with.putEnumerated(kKeyColorLabel, kEnumTypeColorLabel, ColorLabelToTypeID(colorMark));
            if (createClippingMask)
                with.putBoolean(kKeyGroup, true);
            // Must come before writeCreate, which is const and writes the values as they stand.
            normalize();
            writeCreate(with);
        });
    });
}

OSErr BaseAdjustmentOptions::applyToLayer(NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventSet, adjustmentDialogOption(showDialog), node,
                                            [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, target, kClassAdjustmentLayer);
        normalize();
        writeUpdate(w);
    });
}
