#include "photoshop/animation/AnimationBuilders.h"

#include "base/catalogue/Int32Arithmetic.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/DescriptorWriter.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

constexpr const char* kAnimation = kIdAnimationClass;
constexpr const char* kFrame = kIdAnimationFrameClass;

PIDialogPlayOptions dialogOption(bool dialog)
{
    return dialog ? kDialogDisplay : kDialogSilent;
}

// The current element of the class, enumerated 'Ordn' 'Trgt'.
void putCurrent(DescriptorWriter& w, DescriptorKey key, const char* type)
{
    w.putReference(key, [type](Auto_PIActionReference& r) { return r.putEnumerated(type, kEnumTypeOrdinal, kEnumTarget); });
}

// The frame with the reference index, unchanged.
void putFrameIndex(DescriptorWriter& w, DescriptorKey key, std::int32_t index)
{
    w.putReference(key, [index](Auto_PIActionReference& r) {
        DescriptorClassID frame = 0;
        if (OSErr e = DescriptorKey(kFrame).resolve(frame))
            return e;
        return r.putIndex(frame, static_cast<std::uint32_t>(index));
    });
}

OSErr playOnCurrent(DescriptorKey event, const char* type, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(event, kDialogSilent, node,
                                            [type](DescriptorWriter& w) { putCurrent(w, kKeyNull, type); });
}

// 'setd' of the current element of the class to an object of the class.
OSErr setCurrent(const char* type, NodeInterface* node, const std::function<void(DescriptorWriter&)>& value)
{
    return PlayWritten<BuilderGuard::Whole>(kEventSet, kDialogSilent, node, [&](DescriptorWriter& w) {
        putCurrent(w, kKeyNull, type);
        w.putObject(kKeyTo, type, value);
    });
}

} // namespace

OSErr PsDuplicateAnimationFrame(NodeInterface* node)
{
    return playOnCurrent(kEventDuplicate, kFrame, node);
}

OSErr PsDeleteAnimationFrame(NodeInterface* node)
{
    return playOnCurrent(kEventDelete, kFrame, node);
}

OSErr PsCopyAnimationFrame(NodeInterface* node)
{
    return playOnCurrent(kEventCopy, kFrame, node);
}

OSErr PsReverseAnimationFrames(NodeInterface* node)
{
    return playOnCurrent(kEventReverse, kFrame, node);
}

OSErr PsDeleteAnimation(NodeInterface* node)
{
    return playOnCurrent(kEventDelete, kAnimation, node);
}

OSErr PsPasteAnimationFrames(bool dialog, std::int32_t method, bool linkLayers, NodeInterface* node)
{
    const char* methods[] = {kIdAnimationPasteFramesReplace, kIdAnimationPasteFramesOver, kIdAnimationPasteFramesBefore,
                             kIdAnimationPasteFramesAfter};
    return PlayWritten<BuilderGuard::Whole>(kIdAnimationPasteFrames, dialogOption(dialog), node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, [](Auto_PIActionReference& r) { return r.putClassByStringID(kFrame); });
        w.putEnumerated(kIdAnimationPasteFramesMethod, kIdAnimationPasteFramesMethod,
                        methods[method >= 1 && method <= 3 ? method : 0]);
        w.putBoolean("animationPasteFramesLink", linkLayers);
    });
}

OSErr PsSelectAnimationFrame(std::int32_t index, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventSelect, kDialogSilent, node,
                                            [&](DescriptorWriter& w) { putFrameIndex(w, kKeyNull, index); });
}

OSErr PsActivateAnimationFrame(std::int32_t which, NodeInterface* node)
{
    const DescriptorEnumID ordinals[] = {kEnumNext, kEnumPrevious, kEnumFirst, fourCharCode("Lst ")};
    const DescriptorEnumID ordinal = ordinals[which >= 1 && which <= 3 ? which : 0];
    return PlayWritten<BuilderGuard::Whole>(kIdAnimationFrameActivate, kDialogSilent, node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull,
                       [ordinal](Auto_PIActionReference& r) { return r.putEnumerated(kFrame, kEnumTypeOrdinal, ordinal); });
    });
}

OSErr PsTweenAnimationFrames(bool dialog, std::int32_t tweenWith, std::int32_t framesToAdd, std::int32_t layers,
                             bool position, bool opacity, bool effects, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kIdAnimationTween, dialogOption(dialog), node, [&](DescriptorWriter& w) {
        putCurrent(w, kKeyNull, kFrame);
        w.putBoolean(tweenWith == 0   ? kIdAnimationTweenSel
                     : tweenWith == 2 ? kIdAnimationTweenWithNext
                                      : kIdAnimationTweenWithPrev,
                     true);
        w.putInteger(kIdAnimationTweenNumFrames, framesToAdd);
        w.putBoolean(layers == 0 ? "animationTweenAllLayers" : "animationTweenSelLayers", true);
        w.putBoolean("animationTweenPosition", position);
        w.putBoolean("animationTweenOpacity", opacity);
        w.putBoolean("animationTweenEffects", effects);
    });
}

OSErr PsMatchLayerAcrossFrames(bool dialog, bool position, bool visibility, bool style, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kIdAnimationMatchLayer, dialogOption(dialog), node, [&](DescriptorWriter& w) {
        w.putBoolean("animationMatchLayerPosition", position);
        w.putBoolean("animationMatchLayerVisibility", visibility);
        w.putBoolean("animationMatchLayerStyle", style);
    });
}

OSErr PsSetAnimationLoopCount(std::int32_t loopType, std::int32_t count, NodeInterface* node)
{
    return setCurrent(kAnimation, node, [&](DescriptorWriter& value) {
        if (loopType == 2)
            value.putInteger(kIdAnimationLoopCount, count);
        else
            value.putEnumerated(kIdAnimationLoopEnum, kIdAnimationLoopType,
                                loopType == 0 ? kIdAnimationLoopOnce : kIdAnimationLoopForever);
    });
}

OSErr PsSetAnimationFrameReplaceType(std::int32_t replaceType, NodeInterface* node)
{
    return setCurrent(kFrame, node, [&](DescriptorWriter& value) {
        value.putEnumerated(kIdAnimationFrameReplace, kIdAnimationFrameReplaceType,
                            replaceType == 1   ? kIdAnimationFrameReplaceDontDispose
                            : replaceType == 2 ? kIdAnimationFrameReplaceDispose
                                               : kIdAnimationFrameReplaceAutoDispose);
    });
}

OSErr PsSetAnimationFrameDelay(double seconds, NodeInterface* node)
{
    return setCurrent(kFrame, node,
                      [&](DescriptorWriter& value) { value.putFloat(kIdAnimationFrameDelay, seconds); });
}

OSErr PsExtendAnimationFrameSelection(std::int32_t toFrame, std::int32_t selectionType, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kIdAnimationFrameExtendSelection, kDialogSilent, node,
                                            [&](DescriptorWriter& w) {
        w.putInteger(kIdAnimationToFrame, int32::subtractHeld(toFrame, 1));
        w.putBoolean(kIdAnimationFramesContiguous, selectionType == 0);
    });
}

OSErr PsMoveAnimationFrame(std::int32_t toIndex, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventMove, kDialogSilent, node, [&](DescriptorWriter& w) {
        putCurrent(w, kKeyNull, kFrame);
        putFrameIndex(w, kKeyTo, toIndex);
    });
}
