/*
 * Answers references to the active document's frame animation and its frames, and runs the events
 * that change them. registerAnimation ties it together: two AnimationResolver instances turn
 * references into a document id and a frame position, and the event handlers edit the
 * HostAnimation in place. Most handlers pass through onAnimation, which refuses the event when the
 * document has no animation, so they can take one for granted. They share two rules: the frame
 * list is never left empty, and an empty selection stands for the current frame. Positions are
 * counted from 0 inside, while index references count from 1.
 */
#include "platform/memhost/HostAnimation.h"

#include <algorithm>

#include "platform/memhost/DocumentEventSupport.h"
#include "platform/memhost/HostTimeline.h"
#include "platform/memhost/MemHost.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

constexpr const char* kAnimationClass = kIdAnimationClass;
constexpr const char* kFrameClass = kIdAnimationFrameClass;
constexpr const char* kReplaceType = kIdAnimationFrameReplaceType;
// The place in this table is the number kept in HostAnimationFrame::replace: properties reads it
// by that number and setFrames searches it to get the number back, so the order must match the one
// given in HostAnimation.h.
const char* const kReplaceValues[] = {kIdAnimationFrameReplaceAutoDispose, kIdAnimationFrameReplaceDontDispose,
                                      kIdAnimationFrameReplaceDispose};

// Null when the document is gone or has no animation. The pointer leads into the document's
// optional, so it must not be kept across a reset or a new assignment of that animation.
HostAnimation* animationOf(MemHost& host, std::int32_t documentId)
{
    HostDocument* doc = host.documents().byId(documentId);
    return doc && doc->animation ? &*doc->animation : nullptr;
}

// "no frame 7 (the animation has 3)".
std::string noFrameText(std::int64_t frame, const HostAnimation& animation)
{
    return "no frame " + std::to_string(frame) + " (the animation has " +
           std::to_string(animation.frames.size()) + ")";
}

// The frame a resolved "animationFrameClass" names: the value is its
// position from 0.
class AnimationResolver : public ElementResolver
{
public:
    // One class serves both element classes: with frame true it answers for a single frame, with
    // false for the animation as a whole.
    explicit AnimationResolver(bool frame)
        : m_frame(frame)
    {}

    OSErr resolve(MemHost& host, const ReferenceElement& e, const ResolvedElement* container,
                  ResolvedElement& out) override
    {
        HostDocument* doc = nullptr;
        if (OSErr e = activeDocument(host, doc))
            return e;
        // Frames and animations are looked up in the active document only, so a reference that
        // nests them in another element is refused.
        if (container)
            return kHostErrNoSuchElement;
        // Class and document are filled in before the checks below, because the early noErr for a
        // document without an animation must still hand answerProperty a usable element.
        out.elementClass = host.stringId(m_frame ? kFrameClass : kAnimationClass);
        out.documentId = doc->id;
        // A document without a frame animation (never made, or deleted)
        // still answers whether it has one on: it has not.
        if (!doc->animation && !m_frame && (e.form == kFormClass || e.form == kFormEnumerated))
            return noErr;
        if (!doc->animation)
            return kHostErrNoSuchElement;
        const HostAnimation& animation = *doc->animation;
        // With 3 frames, index 3 gives value 2, while index 4 is refused with "no frame 4 (the
        // animation has 3)".
        if (e.form == kFormIndex && m_frame) {
            if (e.index == 0 || e.index > animation.frames.size())
                return host.refuse(kHostErrNoSuchElement, noFrameText(e.index, animation));
            out.value = e.index - 1;
            return noErr;
        }
        if (e.form != kFormClass && e.form != kFormEnumerated)
            return kHostErrNoSuchElement;
        // The set is sorted, so its first entry is the lowest selected position: with frames 1 and
        // 3 selected the value is 1, whichever of them is current.
        out.value = static_cast<std::int64_t>(animation.selected.empty() ? animation.current : *animation.selected.begin());
        return noErr;
    }

    OSErr properties(MemHost& host, const ResolvedElement& element, HostDescriptor& out) override
    {
        // The element carries an id and a position, not a pointer, so the animation is looked up
        // again here and the position checked again below.
        const HostAnimation* animation = animationOf(host, element.documentId);
        if (!animation)
            return host.refuse(kHostErrNoSuchElement, "the document has no frame animation");
        if (m_frame) {
            const std::size_t at = static_cast<std::size_t>(element.value);
            if (at >= animation->frames.size())
                return kHostErrNoSuchElement;
            const HostAnimationFrame& frame = animation->frames[at];
            out.put(host.stringId(kIdAnimationFrameDelay), HostValue::floating(frame.delay));
            // The clamp keeps the table access in range for a stored number outside 0 to 2: 5
            // would be answered as the last entry.
            out.put(host.stringId(kIdAnimationFrameReplace),
                    HostValue::enumerated(host.stringId(kReplaceType),
                                          host.stringId(kReplaceValues[std::clamp(frame.replace, 0, 2)])));
            return noErr;
        }
        out.put(host.stringId(kIdCurrentFrame), HostValue::integer32(static_cast<std::int32_t>(animation->current)));
        out.put(host.stringId(kIdFrameCount), HostValue::integer32(static_cast<std::int32_t>(animation->frames.size())));
        out.put(host.stringId(kIdEnabled), HostValue::boolValue(animation->enabled));
        out.put(host.stringId(kIdAnimationLoopCount), HostValue::integer32(animation->loopCount));
        return noErr;
    }

    // Handles just the animation's enabled key, where a missing animation counts as false instead
    // of the refusal that properties gives. For any other key, and for frames, answered stays
    // false and out is untouched.
    OSErr answerProperty(MemHost& host, const ResolvedElement& element, DescriptorKeyID property,
                         HostDescriptor& out, bool& answered) override
    {
        answered = false;
        const HostAnimation* animation = animationOf(host, element.documentId);
        if (!m_frame && property == host.stringId(kIdEnabled)) {
            out.put(kKeyEnabled, HostValue::boolValue(animation && animation->enabled));
            answered = true;
        }
        return noErr;
    }

private:
    bool m_frame;
};

// Null for a missing descriptor, a missing 'null' key, a value that is no reference or a reference
// without elements, so a caller that got a pointer may take the first element at once.
const HostValue* targetOf(const HostDescriptor* d)
{
    const HostValue* target = d ? d->find(kKeyNull) : nullptr;
    return target && target->reference && !target->reference->elements.empty() ? target : nullptr;
}

// The positions of the selected frames, in order (the current one when none is).
std::vector<std::size_t> selection(const HostAnimation& a)
{
    // The result is ascending and never empty. Callers rely on both: they take front() and back(),
    // subtract 1 from the size, and erase from the back.
    if (a.selected.empty())
        return {a.current};
    return {a.selected.begin(), a.selected.end()};
}

// Keeps the current frame and the selection in step. The position must already be valid for the
// frame list, as nothing is checked here.
void selectOnly(HostAnimation& a, std::size_t at)
{
    a.current = at;
    a.selected = {at};
}

using AnimationEvent = OSErr (*)(MemHost& host, HostAnimation& animation, const HostDescriptor* d);

// Wraps a handler so that it runs on the active document's animation and gets it by reference. The
// refusal sits here once, which is why the handlers registered through it never test for a missing
// animation.
HostEventHandler onAnimation(AnimationEvent event)
{
    return onActiveDocument([event](MemHost& host, HostDocument& doc, const HostDescriptor* d) {
        if (!doc.animation)
            return host.refuse(kHostErrNoSuchElement, "the document has no frame animation");
        return event(host, *doc.animation, d);
    });
}

// A new frame after the current one, a copy of it, becomes the current one.
OSErr duplicateFrame(MemHost&, HostAnimation& a, const HostDescriptor*)
{
    // Only the current frame is copied, even when several are selected. With current 1 the copy
    // lands at position 2 and becomes both the current frame and the whole selection.
    const HostAnimationFrame copy = a.frames[a.current];
    a.frames.insert(a.frames.begin() + static_cast<std::ptrdiff_t>(a.current) + 1, copy);
    selectOnly(a, a.current + 1);
    return noErr;
}

// The selected frames go; the last frame always stays.
OSErr deleteFrames(MemHost&, HostAnimation& a, const HostDescriptor*)
{
    const std::vector<std::size_t> gone = selection(a);
    // Everything is selected, so the first frame is kept to hold the rule that an animation has at
    // least one; current would have nothing to point at otherwise.
    if (gone.size() >= a.frames.size()) {
        a.frames = {a.frames.front()};
        selectOnly(a, 0);
        return noErr;
    }
    // Erasing from the back keeps the positions still to come valid. For 1 and 3, erasing 1 first
    // would move the frame at 3 down to 2, and the wrong one would go next.
    for (auto it = gone.rbegin(); it != gone.rend(); ++it)
        a.frames.erase(a.frames.begin() + static_cast<std::ptrdiff_t>(*it));
    // The frame that moved into the first gap becomes current: deleting 1 and 3 of five selects 1.
    // When the last of three goes, position 2 no longer exists and the minimum gives 1.
    selectOnly(a, std::min(gone.front(), a.frames.size() - 1));
    return noErr;
}

OSErr copyFrames(MemHost&, HostAnimation& a, const HostDescriptor*)
{
    // Each copy replaces the one before. The frames are held by value inside this animation, so
    // later edits do not reach them, and they go when the animation is reset.
    a.copied.clear();
    for (std::size_t at : selection(a))
        a.copied.push_back(a.frames[at]);
    return noErr;
}

OSErr reverseFrames(MemHost&, HostAnimation& a, const HostDescriptor*)
{
    // Frames trade places only among the selected positions; the others stay put. With A B C D and
    // 0, 2 and 3 selected, 0 and 3 swap and the result is D B C A.
    const std::vector<std::size_t> at = selection(a);
    for (std::size_t i = 0, j = at.size() - 1; i < j; ++i, --j)
        std::swap(a.frames[at[i]], a.frames[at[j]]);
    return noErr;
}

// Replace or over: the selection gives way to the copied frames; before and
// after: they go in front of the first or behind the last selected frame.
OSErr pasteFrames(MemHost& host, HostAnimation& a, const HostDescriptor* d)
{
    if (a.copied.empty())
        return host.refuse(kHostErrBadParameter, "no frames were copied");
    const HostValue* method = d ? d->find(host.stringId(kIdAnimationPasteFramesMethod)) : nullptr;
    // Without a method the text stays empty and falls into the replacing branch below, as does any
    // text other than before or after.
    const std::string how = method ? host.textOfId(method->enumValue) : "";
    const std::vector<std::size_t> at = selection(a);
    // The first selected position serves two cases: pasting before it, and replacing, where
    // erasing the selection leaves the frames in front of it where they were. Pasting after a
    // selection of 1 and 2 uses 3 instead.
    std::size_t where = at.front();
    if (how == kIdAnimationPasteFramesAfter) {
        where = at.back() + 1;
    } else if (how != kIdAnimationPasteFramesBefore) {
        // This may empty the list for a moment when all frames are selected. The insertion below
        // fills it again, since an empty copy was refused at the top.
        for (auto it = at.rbegin(); it != at.rend(); ++it)
            a.frames.erase(a.frames.begin() + static_cast<std::ptrdiff_t>(*it));
    }
    where = std::min(where, a.frames.size());
    a.frames.insert(a.frames.begin() + static_cast<std::ptrdiff_t>(where), a.copied.begin(), a.copied.end());
    // The old positions no longer fit the list, so the selection is rebuilt from the pasted
    // frames: three frames pasted at 2 select 2, 3 and 4, with 2 as current.
    a.selected.clear();
    for (std::size_t i = 0; i < a.copied.size(); ++i)
        a.selected.insert(where + i);
    a.current = where;
    return noErr;
}

OSErr selectFrame(MemHost& host, HostAnimation& a, const HostDescriptor* d)
{
    ResolvedElement frame;
    // Going through the host's resolver reuses its range check and its step from an index counted
    // from 1 to a position from 0.
    if (OSErr e = host.resolveElements(*targetOf(d)->reference, 0, frame))
        return e;
    selectOnly(a, static_cast<std::size_t>(frame.value));
    return noErr;
}

// Next and previous wrap around, as the panel's buttons do.
OSErr activateFrame(MemHost& host, HostAnimation& a, const HostDescriptor* d)
{
    const HostValue* target = targetOf(d);
    if (!target)
        return host.refuse(kHostErrBadParameter, "no frame to go to (the next, previous, first or last) is named");
    const ReferenceElement& e = target->reference->elements.front();
    const std::size_t count = a.frames.size();
    // Next is the starting choice and also holds for an enumeration value not tested below. With 3
    // frames, next from 2 gives 0, and previous from 0 gives (0 + 3 - 1) % 3 = 2; adding the count
    // first keeps the unsigned value from dropping below zero.
    std::size_t to = (a.current + 1) % count;
    if (e.enumValue == kEnumPrevious)
        to = (a.current + count - 1) % count;
    else if (e.enumValue == kEnumFirst)
        to = 0;
    else if (e.enumValue == fourCharCode("Lst "))
        to = count - 1;
    selectOnly(a, to);
    return noErr;
}

// The frames between: before the current frame (with the previous one),
// after it (with the next one), or after the first selected frame.
OSErr tweenFrames(MemHost& host, HostAnimation& a, const HostDescriptor* d)
{
    const HostValue* count = d ? d->find(host.stringId(kIdAnimationTweenNumFrames)) : nullptr;
    // The type is tested before the number, and the upper bound also limits how many frames a
    // single event can insert.
    if (!count || count->type != kTypeInteger || count->integer < 1 || count->integer > 999)
        return host.refuse(kHostErrBadParameter, "a tween adds from 1 to 999 frames");
    // A flag that is absent reads as false, so a descriptor with neither flag puts the new frames
    // in front of the current one.
    const auto flag = [&](const char* key) {
        const HostValue* v = d->find(host.stringId(key));
        return v && v->boolean;
    };
    std::size_t where = a.current;
    if (flag(kIdAnimationTweenWithNext))
        where = a.current + 1;
    else if (flag(kIdAnimationTweenSel))
        where = selection(a).front() + 1;
    // The added frames are plain copies of the current one; no values between two frames are
    // worked out. The standard vector accepts a value taken from itself here, so no separate copy
    // is needed.
    a.frames.insert(a.frames.begin() + static_cast<std::ptrdiff_t>(std::min(where, a.frames.size())),
                    static_cast<std::size_t>(count->integer), a.frames[a.current]);
    return noErr;
}

OSErr setAnimation(MemHost& host, HostAnimation& a, const HostDescriptor* d)
{
    const HostValue* to = d ? d->find(kKeyTo) : nullptr;
    if (!to || !to->object)
        return kHostErrBadParameter;
    // Both keys are optional, and the enumeration is read second, so it wins when both are given:
    // once stores 1, any other value stores 0, which is forever.
    if (const HostValue* count = to->object->find(host.stringId(kIdAnimationLoopCount)))
        a.loopCount = static_cast<std::int32_t>(count->integer);
    if (const HostValue* loop = to->object->find(host.stringId(kIdAnimationLoopEnum)))
        a.loopCount = host.textOfId(loop->enumValue) == kIdAnimationLoopOnce ? 1 : 0;
    return noErr;
}

OSErr setFrames(MemHost& host, HostAnimation& a, const HostDescriptor* d)
{
    const HostValue* to = d ? d->find(kKeyTo) : nullptr;
    if (!to || !to->object)
        return kHostErrBadParameter;
    // A key that is absent leaves that property of the frames as it was, so delay and replace type
    // can be set separately.
    const HostValue* delay = to->object->find(host.stringId(kIdAnimationFrameDelay));
    const HostValue* replace = to->object->find(host.stringId(kIdAnimationFrameReplace));
    for (std::size_t at : selection(a)) {
        if (delay)
            a.frames[at].delay = delay->number;
        // Finds the number by comparing with the table; a value that matches no entry changes
        // nothing.
        if (replace)
            for (std::int32_t kind = 0; kind < 3; ++kind)
                if (replace->enumValue == host.stringId(kReplaceValues[kind]))
                    a.frames[at].replace = kind;
    }
    return noErr;
}

// The selected frames, in their order, to the reference index (from 1).
OSErr moveFrames(MemHost& host, HostAnimation& a, const HostDescriptor* d)
{
    const HostValue* to = d ? d->find(kKeyTo) : nullptr;
    if (!to || !to->reference || to->reference->elements.empty() || to->reference->elements.front().form != kFormIndex)
        return host.refuse(kHostErrBadParameter, "no frame to move the frames to");
    const std::uint32_t index = to->reference->elements.front().index;
    // The index is checked against the list before anything is taken out, so a refused move leaves
    // the frames untouched.
    if (index == 0 || index > a.frames.size())
        return host.refuse(kHostErrNoSuchElement, noFrameText(index, a));
    const std::vector<std::size_t> at = selection(a);
    std::vector<HostAnimationFrame> moving;
    // Taken out from the back to keep the remaining positions valid, and put at the front of the
    // moving list so that the frames end up in their old order.
    for (auto it = at.rbegin(); it != at.rend(); ++it) {
        moving.insert(moving.begin(), a.frames[*it]);
        a.frames.erase(a.frames.begin() + static_cast<std::ptrdiff_t>(*it));
    }
    // The index counts in the list without the moved frames. With A to E and the first two
    // selected, index 3 gives C D A B E; index 5 gives 4, which is cut to the 3 frames left, so A
    // and B go to the end.
    const std::size_t where = std::min<std::size_t>(index - 1, a.frames.size());
    a.frames.insert(a.frames.begin() + static_cast<std::ptrdiff_t>(where), moving.begin(), moving.end());
    a.selected.clear();
    for (std::size_t i = 0; i < moving.size(); ++i)
        a.selected.insert(where + i);
    a.current = where;
    return noErr;
}

// "animationToFrame" from 0: contiguously every frame from the current one
// to it, else that frame toggled.
OSErr extendSelection(MemHost& host, HostAnimation& a, const HostDescriptor* d)
{
    const HostValue* to = d ? d->find(host.stringId(kIdAnimationToFrame)) : nullptr;
    const HostValue* contiguous = d ? d->find(host.stringId(kIdAnimationFramesContiguous)) : nullptr;
    if (!to || to->type != kTypeInteger || !contiguous)
        return kHostErrBadParameter;
    // The event counts from 0 and the message from 1, hence the added 1: frame 3 of a three-frame
    // animation is reported as frame 4.
    if (to->integer < 0 || to->integer >= static_cast<std::int64_t>(a.frames.size()))
        return host.refuse(kHostErrNoSuchElement, noFrameText(to->integer + 1, a));
    const std::size_t frame = static_cast<std::size_t>(to->integer);
    if (contiguous->boolean) {
        // Works in either direction and adds to what is selected already: with current 4 and
        // target 2, frames 2, 3 and 4 join the selection. The current frame does not move.
        for (std::size_t i = std::min(frame, a.current); i <= std::max(frame, a.current); ++i)
            a.selected.insert(i);
    } else if (!a.selected.erase(frame)) {
        // Reached when erase removed nothing, so the frame was not selected. Switching off the
        // only selected frame leaves the set empty, which selection() then reads as the current
        // frame.
        a.selected.insert(frame);
    }
    return noErr;
}

OSErr selectAll(MemHost&, HostAnimation& a, const HostDescriptor*)
{
    // The current frame stays as it is; only the selection grows.
    for (std::size_t i = 0; i < a.frames.size(); ++i)
        a.selected.insert(i);
    return noErr;
}

} // namespace

void registerAnimation(MemHost& host)
{
    const DescriptorClassID animation = host.stringId(kAnimationClass);
    const DescriptorClassID frame = host.stringId(kFrameClass);
    host.registerResolver(animation, std::make_unique<AnimationResolver>(false));
    host.registerResolver(frame, std::make_unique<AnimationResolver>(true));
    host.registerEventHandler(kIdMakeFrameAnimation,
                              onActiveDocument([](MemHost&, HostDocument& doc, const HostDescriptor*) {
                                  // An existing animation is kept with its frames and selection,
                                  // so sending the event twice does no harm to them.
                                  if (!doc.animation)
                                      doc.animation = HostAnimation();
                                  return noErr;
                              }));
    // One frame per layer, the background aside.
    host.registerEventHandler(kIdAnimationFramesFromLayers,
                              onActiveDocument([](MemHost&, HostDocument& doc, const HostDescriptor*) {
                                  HostAnimation made;
                                  // At least one frame is made even when the count is 0. The new
                                  // animation replaces an existing one whole, including its copied
                                  // frames, selection and loop count.
                                  made.frames.assign(static_cast<std::size_t>(std::max(1, doc.layerCount())),
                                                     HostAnimationFrame());
                                  doc.animation = made;
                                  return noErr;
                              }));
    host.registerEventHandler(kIdConvertAnimation,
                              onActiveDocument([](MemHost& h, HostDocument& doc, const HostDescriptor*) {
                                  if (!doc.animation)
                                      return kHostErrNoSuchElement;
                                  // The frames are dropped, not carried over, and a timeline that
                                  // is already there is kept.
                                  doc.animation.reset();
                                  if (!doc.timeline)
                                      doc.timeline = newHostTimeline(h);
                                  return noErr;
                              }));
    host.registerEventHandler(kIdConvertTimeline,
                              onActiveDocument([](MemHost&, HostDocument& doc, const HostDescriptor*) {
                                  if (!doc.timeline)
                                      return kHostErrNoSuchElement;
                                  // The reverse way starts from a fresh animation with a single
                                  // default frame, whatever the timeline held.
                                  doc.timeline.reset();
                                  doc.animation = HostAnimation();
                                  return noErr;
                              }));
    host.registerEventHandler(kIdAnimationSelectAll, onAnimation(selectAll));
    host.registerEventHandler(kIdAnimationPasteFrames, onAnimation(pasteFrames));
    host.registerEventHandler(kIdAnimationFrameActivate, onAnimation(activateFrame));
    host.registerEventHandler(kIdAnimationTween, onAnimation(tweenFrames));
    host.registerEventHandler(kIdAnimationFrameExtendSelection, onAnimation(extendSelection));
    // These events are registered per class because the same event means different things: delete
    // on a frame removes the selection and leaves at least one frame, while delete on the
    // animation, registered last, removes it whole.
    host.registerClassEventHandler(kEventDuplicate, frame, onAnimation(duplicateFrame));
    host.registerClassEventHandler(kEventDelete, frame, onAnimation(deleteFrames));
    host.registerClassEventHandler(kEventCopy, frame, onAnimation(copyFrames));
    host.registerClassEventHandler(kEventReverse, frame, onAnimation(reverseFrames));
    host.registerClassEventHandler(kEventSelect, frame, onAnimation(selectFrame));
    host.registerClassEventHandler(kEventSet, frame, onAnimation(setFrames));
    host.registerClassEventHandler(kEventSet, animation, onAnimation(setAnimation));
    host.registerClassEventHandler(kEventMove, frame, onAnimation(moveFrames));
    host.registerClassEventHandler(kEventDelete, animation,
                                   onActiveDocument([](MemHost&, HostDocument& doc, const HostDescriptor*) {
                                       if (!doc.animation)
                                           return kHostErrNoSuchElement;
                                       doc.animation.reset();
                                       return noErr;
                                   }));
}
