/*
 * Sets a layer's properties and locks, either as one event per call or as several in a chain. The
 * single setters hand a small fill to playLayerSet or playLock, which write the target and then
 * the one key, and play it. SetLayerInfo instead has appendSteps turn the present flags into
 * written descriptors on a queue, and starts the queue only when all of them succeeded. Order
 * matters in that chain: locks are cleared before the other changes and set after them.
 * PsLockLayers works apart from both, on the selected layers and with an optional dialog.
 */
#include "photoshop/layers/LayerProperties.h"

#include <functional>
#include <memory>

#include "base/catalogue/Int32Arithmetic.h"
#include "photoshop/core/BlendModes.h"
#include "photoshop/core/ConsecutiveCommandsExecuter.h"
#include "photoshop/core/DescriptorWriter.h"
#include "photoshop/core/DialogChoice.h"
#include "photoshop/core/FirstError.h"
#include "photoshop/layers/LayerDescriptorParts.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

using Fill = std::function<void(DescriptorWriter&)>;

// 'setd' of the layer whose 'T   ' object of class 'Lyr ' fill writes.
void writeLayerSet(DescriptorWriter& w, const LayerTarget& layer, const Fill& fill)
{
    w.putReference(kKeyNull, layer);
    w.putObject(kKeyTo, kClassLayer, fill);
}

OSErr playLayerSet(const LayerTarget& layer, const Fill& fill, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventSet, kDialogSilent, node,
                                            [&](DescriptorWriter& w) { writeLayerSet(w, layer, fill); });
}

// "applyLocking" of the layer with one lock key set to lock.
OSErr playLock(const LayerTarget& layer, const char* lockKey, bool lock, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kIdApplyLocking, kDialogSilent, node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, layer);
        putLayerLocking(w, [&](DescriptorWriter& locking) { locking.putBoolean(lockKey, lock); });
    });
}

// One step of the chain: the event and the descriptor fill writes, played
// silently. The first error of the writing or of the event's conversion is
// returned and nothing is appended.
OSErr appendStep(ConsecutiveCommandsExecuter& queue, DescriptorKey event, const Fill& fill)
{
    // Each step has a fresh descriptor that is filled right here, so nothing queued refers back to
    // the caller's options.
    Auto_PIActionDescriptor descriptor;
    DescriptorWriter w(descriptor);
    fill(w);
    // resolve fills id after this line; the last step captures it by reference, to read the value
    // it has when the step runs and not this 0.
    DescriptorEventID id = 0;
    return FirstError()
        .step([&] { return w.status(); })
        .resolve(event, id)
        .step([&] {
            queue.append(std::make_shared<PhotoshopCommandInfo>(id, descriptor, kDialogSilent));
            return noErr;
        })
        .status();
}

// Example: Lock All present and false, opacity 50 present and Lock Image present and true append
// three events: protectNone, a set with opacity 50, then protectComposite true. Show and hide
// exclude each other, so one call appends at most five events.
OSErr appendSteps(ConsecutiveCommandsExecuter& queue, const LayerInfoOptions& o)
{
    const LayerTarget& layer = o.target;
    // Tests presence and not value: a lock that is present and false still needs an event, to be
    // taken off.
    const bool anySingleLock = o.hasLockTransparency || o.hasLockImage || o.hasLockPosition || o.hasLockAutoNesting;
    FirstError steps;
    const auto append = [&](DescriptorKey event, const Fill& fill) {
        steps.step([&] { return appendStep(queue, event, fill); });
    };

    // Goes first because a locked layer can refuse the changes that follow.
    if (o.hasLockAll && !o.lockAll) {
        append(kIdApplyLocking, [&](DescriptorWriter& w) {
            w.putReference(kKeyNull, layer);
            putLayerLocking(w, [](DescriptorWriter& locking) { locking.putBoolean(kIdProtectNone, true); });
        });
    }
    // Showing comes before the sets and hiding after them, so that when visibility is given the
    // sets play on a visible layer.
    if (o.hasVisible && o.visible) {
        append(kEventShow, [&](DescriptorWriter& w) { putLayerList(w, layer); });
    }
    // One event carries whichever of the three are present; the outer test keeps a set with an
    // empty layer object out of the queue.
    if (o.hasOpacity || o.hasFillOpacity || o.hasBlendMode) {
        append(
            kEventSet, [&](DescriptorWriter& w) {
                writeLayerSet(w, layer, [&](DescriptorWriter& l) {
                    if (o.hasOpacity)
                        l.putUnitFloat(kKeyOpacity, kUnitPercent, o.opacity);
                    if (o.hasFillOpacity)
                        l.putUnitFloat(kIdFillOpacity, kUnitPercent, o.fillOpacity);
                    // This blend mode is a plain index without pass-through: Normal is 0 here but
                    // 1 in PsSetLayerBlendMode.
                    if (o.hasBlendMode)
                        l.putEnumerated(kKeyMode, kEnumTypeBlendMode, BlendModeToTypeID(o.blendMode));
                });
            });
    }
    if (o.hasNewName || o.hasColorLabel) {
        append(
            kEventSet, [&](DescriptorWriter& w) {
                writeLayerSet(w, layer, [&](DescriptorWriter& l) {
                    if (o.hasNewName)
                        l.putString(kKeyName, o.newName);
                    if (o.hasColorLabel)
                        l.putEnumerated(kKeyColorLabel, kEnumTypeColorLabel, ColorLabelToTypeID(o.colorLabel));
                });
            });
    }
    if (o.hasVisible && !o.visible) {
        append(kEventHide, [&](DescriptorWriter& w) { putLayerList(w, layer); });
    }
    // Lock All ticked and true locks everything; with Lock All ticked and
    // false (cleared by the first step) the ticked single locks follow it.
    if (anySingleLock || (o.hasLockAll && o.lockAll)) {
        append(
            kIdApplyLocking, [&](DescriptorWriter& w) {
                w.putReference(kKeyNull, layer);
                putLayerLocking(w, [&](DescriptorWriter& locking) {
                    // Returning here drops the single locks even when they are present, such as
                    // Lock Position false beside Lock All true.
                    if (o.hasLockAll && o.lockAll) {
                        locking.putBoolean(kIdProtectAll, true);
                        return;
                    }
                    // An absent lock is left out of the event instead of being sent as false,
                    // which would ask to unlock it.
                    if (o.hasLockTransparency)
                        locking.putBoolean(kIdProtectTransparency, o.lockTransparency);
                    if (o.hasLockImage)
                        locking.putBoolean(kIdProtectComposite, o.lockImage);
                    if (o.hasLockPosition)
                        locking.putBoolean(kIdProtectPosition, o.lockPosition);
                    if (o.hasLockAutoNesting)
                        locking.putBoolean(kIdProtectArtboardAutonest, o.lockAutoNesting);
                });
            });
    }
    return steps.status();
}

} // namespace

OSErr SetLayerInfo(const LayerInfoOptions& options, NodeInterface* node)
{
    return RunBuilder(node, [&] {
        auto queue = ConsecutiveCommandsExecuter::create(node);
        // Leaving before start means that a chain which failed halfway is dropped whole, with none
        // of its events played.
        if (OSErr e = FillGuarded(node, [&] { return appendSteps(*queue, options); }))
            return e;
        // The noErr after this says only that the chain was started; the outcome of its events
        // goes to the node given to create.
        ConsecutiveCommandsExecuter::start(queue);
        return noErr;
    });
}

OSErr PsSetLayerVisibility(const LayerTarget& layer, bool visible, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(visible ? kEventShow : kEventHide, kDialogSilent, node,
                                            [&](DescriptorWriter& w) { putLayerList(w, layer); });
}

OSErr PsSetLayerName(const LayerTarget& layer, const std::string& name, NodeInterface* node)
{
    return playLayerSet(layer, [&](DescriptorWriter& l) { l.putString(kKeyName, name); }, node);
}

OSErr PsSetLayerOpacity(const LayerTarget& layer, double opacity, NodeInterface* node)
{
    return playLayerSet(layer, [&](DescriptorWriter& l) { l.putUnitFloat(kKeyOpacity, kUnitPercent, opacity); },
                        node);
}

OSErr PsSetLayerFillOpacity(const LayerTarget& layer, double fillOpacity, NodeInterface* node)
{
    return playLayerSet(
        layer, [&](DescriptorWriter& l) { l.putUnitFloat(kIdFillOpacity, kUnitPercent, fillOpacity); }, node);
}

OSErr PsSetLayerBlendMode(const LayerTarget& layer, std::int32_t mode, NodeInterface* node)
{
    return playLayerSet(
        layer,
        [&](DescriptorWriter& l) {
            // Pass-through sits outside the blend-mode indices, so 0 is taken out first and the
            // rest move down by one: mode 1 gives index 0 (Normal), mode 27 gives index 26
            // (Luminosity).
            if (mode == 0)
                l.putEnumerated(kKeyMode, kEnumTypeBlendMode, kIdPassThrough);
            else
                l.putEnumerated(kKeyMode, kEnumTypeBlendMode, BlendModeToTypeID(int32::subtractHeld(mode, 1)));
        },
        node);
}

OSErr PsSetLayerColorLabel(const LayerTarget& layer, std::int32_t label, NodeInterface* node)
{
    return playLayerSet(
        layer,
        [&](DescriptorWriter& l) { l.putEnumerated(kKeyColorLabel, kEnumTypeColorLabel, ColorLabelToTypeID(label)); },
        node);
}

OSErr PsLockLayerTransparentPixels(const LayerTarget& layer, bool lock, NodeInterface* node)
{
    return playLock(layer, kIdProtectTransparency, lock, node);
}

OSErr PsLockLayerImagePixels(const LayerTarget& layer, bool lock, NodeInterface* node)
{
    return playLock(layer, kIdProtectComposite, lock, node);
}

OSErr PsLockLayerPosition(const LayerTarget& layer, bool lock, NodeInterface* node)
{
    return playLock(layer, kIdProtectPosition, lock, node);
}

OSErr PsLockLayerAutoNesting(const LayerTarget& layer, bool lock, NodeInterface* node)
{
    return playLock(layer, kIdProtectArtboardAutonest, lock, node);
}

// Passing false sends protectAll as false, whereas SetLayerInfo and PsLockLayers clear every lock
// with protectNone set to true.
OSErr PsLockLayerAll(const LayerTarget& layer, bool lock, NodeInterface* node)
{
    return playLock(layer, kIdProtectAll, lock, node);
}

const OptionTable& LockLayersOptions::table()
{
    // Built once, on the first call, and static so that the returned reference stays valid. The
    // enum value in each row is the one PsLockLayers reads the answer back by, so the two must
    // stay in step.
    static const OptionTable fields = {
        {booleanInput(Transparency, "Lock Transparency", "lock_transp")},
        {booleanInput(Image, "Lock Image", "lock_image")},
        {booleanInput(Position, "Lock Position", "lock_pos")},
        {booleanInput(AutoNesting, "Lock Auto-nest", "lock_autonest")},
        {booleanInput(All, "Lock All", "lock_all")},
    };
    return fields;
}

OSErr PsLockLayers(bool dialog, const OptionValues& values, NodeInterface* node)
{
    using F = LockLayersOptions;
    const bool transparency = values.boolean(F::Transparency), image = values.boolean(F::Image),
               position = values.boolean(F::Position), autoNesting = values.boolean(F::AutoNesting),
               all = values.boolean(F::All);
    return PlayWritten<BuilderGuard::Whole>(kIdApplyLocking, dialogOptionOf(dialog), node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, LayerTarget::current());
        putLayerLocking(w, [&](DescriptorWriter& locking) {
            if (all) {
                locking.putBoolean(kIdProtectAll, true);
            } else if (!transparency && !image && !position && !autoNesting) {
                locking.putBoolean(kIdProtectNone, true);
            } else {
                // All four go out, the unticked ones as false: Image alone gives composite true
                // and the other three false, so an unticked lock is asked to come off.
                locking.putBoolean(kIdProtectTransparency, transparency);
                locking.putBoolean(kIdProtectComposite, image);
                locking.putBoolean(kIdProtectPosition, position);
                locking.putBoolean(kIdProtectArtboardAutonest, autoNesting);
            }
        });
    });
}
