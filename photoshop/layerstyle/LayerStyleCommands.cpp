/*
 * Plays the commands for whole layer styles, one event per function. All but the copy, which has
 * no descriptor, hand PlayWritten a callback that fills a DescriptorWriter, and the play's result
 * goes back as the return value. Nothing is kept between calls: where a target is written it is
 * the current layer or document, so the caller must have the right one active first.
 */
#include "photoshop/layerstyle/LayerStyleCommands.h"

#include "photoshop/core/Auto_PIActionList.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/DescriptorWriter.h"
#include "photoshop/core/DialogChoice.h"
#include "photoshop/core/FirstError.h"
#include "photoshop/core/PlayEvents.h"
#include "photoshop/core/ReferenceWriter.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

// A property of the current document: ('Prpr', key) then ('Dcmn' 'Ordn' 'Trgt').
OSErr documentProperty(Auto_PIActionReference& r, DescriptorKeyID key)
{
    // The property goes in before the document that owns it, because an action reference runs from
    // the innermost item outwards.
    return ReferenceWriter(r).putProperty(kClassProperty, key).putTarget(kClassDocument).status();
}

} // namespace

OSErr PsCopyLayerStyle(NodeInterface* node)
{
    return RunBuilder(node, [&] { return PlayEventWithoutDescriptor(kEventCopyEffects, 0, node); });
}

OSErr PsPasteLayerStyle(NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventPasteEffects, kDialogSilent, node, [](DescriptorWriter& w) {
        w.putBoolean("allowPasteFXOnLayerSet", true);
    });
}

OSErr PsClearLayerStyle(NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kIdDisableLayerStyle, kDialogSilent, node, [](DescriptorWriter& w) {
        w.putReference(kKeyNull, LayerTarget::current());
    });
}

OSErr PsSetGlobalLight(bool dialog, double angle, double altitude, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventSet, dialogOptionOf(dialog), node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, [](Auto_PIActionReference& r) { return documentProperty(r, kKeyGlobalLight); })
            .putObject(kKeyTo, kClassGlobalLight, [&](DescriptorWriter& light) {
                // Both values are degrees and go out as given, so an angle of 120 is sent as 120,
                // not as radians.
                light.putUnitFloat(kKeyGlobalLightAngle, kUnitAngle, angle)
                    .putUnitFloat("globalAltitude", kUnitAngle, altitude);
            });
    });
}

OSErr PsMakeLayersFromLayerStyle(NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventMake, kDialogSilent, node, [](DescriptorWriter& w) {
        // The target names only the class to make; the source of the new layers is the second
        // reference, the effects property of the current layer.
        w.putReference(kKeyNull, [](Auto_PIActionReference& r) {
             return r.putClass(kClassLayer);
         }).putReference(kKeyUsing, [](Auto_PIActionReference& r) {
            return ReferenceWriter(r)
                .putProperty(kClassProperty, kKeyLayerEffects)
                .putTarget(kClassLayer)
                .status();
        });
    });
}

OSErr PsSetDocumentEffectsVisibility(bool visible, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventSet, kDialogSilent, node, [&](DescriptorWriter& w) {
        // One key serves three times: as the property to set, as the class of the object that
        // carries the new state, and as the boolean inside it.
        w.putReference(kKeyNull,
                       [](Auto_PIActionReference& r) { return documentProperty(r, kKeyLayerEffectsVisible); })
            .putObject(kKeyTo, kKeyLayerEffectsVisible,
                       [&](DescriptorWriter& state) { state.putBoolean(kKeyLayerEffectsVisible, visible); });
    });
}

OSErr PsScaleEffects(bool dialog, double scale, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kIdScaleEffectsEvent, dialogOptionOf(dialog), node, [&](DescriptorWriter& w) {
        // The number is a percentage, not a factor: 50 halves the effects, while 0.5 would mean
        // half a percent.
        w.putUnitFloat(kKeyScale, kUnitPercent, scale);
    });
}

OSErr PsSetLayerEffectsVisibility(bool visible, NodeInterface* node)
{
    // The flag picks the event here and is not written into the descriptor, unlike the
    // document-wide switch, which sends it as a boolean.
    return PlayWritten<BuilderGuard::Whole>(visible ? kEventShow : kEventHide, kDialogSilent, node,
                                            [](DescriptorWriter& w) {
        // Declared outside the step because putList still needs the list after the step has ended;
        // the reference inside is needed only until it is put into the list.
        Auto_PIActionList list;
        w.step([&] {
             Auto_PIActionReference reference;
             return FirstError()
                 .step([&] {
                     return ReferenceWriter(reference)
                         .putClass(kClassLayerEffects)
                         .putTarget(kClassLayer)
                         .status();
                 })
                 .step([&] { return GetActionListSuite()->PutReference(list.get(), reference.get()); })
                 .status();
         }).putList(kKeyNull, list);
    });
}
