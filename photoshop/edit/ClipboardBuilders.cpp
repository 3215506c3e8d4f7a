/*
 * Fills and plays single events for copying, pasting and refining edges. Builders with keys to
 * write pass a lambda to PlayWritten; events that need no descriptor go through PlayEventGuarded
 * instead. No state is kept here between calls, and what is pasted comes from the editor's
 * clipboard.
 */
#include "photoshop/edit/ClipboardBuilders.h"

#include "photoshop/core/BuilderGuard.h"
#include "photoshop/core/DescriptorWriter.h"
#include "photoshop/core/DialogChoice.h"
#include "photoshop/core/PlayEvents.h"
#include "platform/photoshop/DescriptorCodes.h"

OSErr PsMaskAllObjects(bool sampleAllLayers, bool hardEdge, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kIdAutoMaskGenerate, kDialogSilent, node,
                                            [&](DescriptorWriter& w) {
                                                w.putBoolean("sampleAllLayers", sampleAllLayers);
                                                w.putBoolean("hardEdge", hardEdge);
                                            });
}

OSErr PsDecontaminateColors(bool dialog, std::int32_t amount, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(
        kIdDecontaminate, dialogOptionOf(dialog), node,
        [&](DescriptorWriter& w) { w.putUnitFloat("weight", kUnitPercent, amount); });
}

OSErr PsDefringe(bool dialog, std::int32_t width, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(
        kEventDefringe, dialogOptionOf(dialog), node,
        [&](DescriptorWriter& w) { w.putUnitFloat(kKeyWidth, kUnitPixels, width); });
}

OSErr PsCopy(NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventCopy, kDialogSilent, node,
                                            [](DescriptorWriter& w) { w.putString("copyHint", "pixels"); });
}

OSErr PsPaste(NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventPaste, kDialogSilent, node, [](DescriptorWriter& w) {
        w.putEnumerated(kKeyAntiAlias, kEnumTypeAntiAlias, kEnumAntiAliasNone);
        w.putClass(kKeyAs, kClassPixel);
    });
}

OSErr PsPasteInPlace(NodeInterface* node)
{
    // The same event as PsPaste, told apart by this one flag; the anti-alias and pixel class keys
    // are not put here.
    return PlayWritten<BuilderGuard::Whole>(kEventPaste, kDialogSilent, node,
                                            [](DescriptorWriter& w) { w.putBoolean(kIdInPlace, true); });
}

OSErr PlayEventGuarded(DescriptorEventID event, NodeInterface* node)
{
    // The node goes to both calls: the inner one plays the event with it, and the guard needs it
    // to report an exception thrown before or during the play.
    return RunBuilder(node, [&] { return PlayEventWithoutDescriptor(event, 0, node); });
}
