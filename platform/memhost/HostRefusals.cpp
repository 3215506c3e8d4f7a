/*
 * Turns refusals into text a user can read: it maps class codes and ids to words and adds how a
 * reference named its element. notFoundText builds on classWords, which tries the word table first
 * and falls back to idWords, so a class without a row still gets a name. unsaidRefusalText starts
 * instead from the history state name of the command and picks its ending by the error code. The
 * functions keep no state of their own; text ids are looked up through the host passed in.
 */
#include "platform/memhost/HostRefusals.h"

#include <cstdint>

#include "platform/memhost/HostDocument.h"
#include "platform/memhost/HostErrors.h"
#include "platform/memhost/HostHistoryNames.h"
#include "platform/memhost/HostSaving.h"
#include "platform/memhost/MemHost.h"
#include "platform/photoshop/DescriptorCodes.h"
#include "platform/photoshop/TextUnits.h"

namespace {

// A row names its class by a code or by a text id. rowId prefers the text id when there is one, so
// the 0 in such a row is not what gets compared. The first matching row wins.
constexpr IdWords kClassWords[] = {
    {kClassLayer, nullptr, "layer"},
    {kClassBackgroundLayer, nullptr, "background layer"},
    {kClassTextLayer, nullptr, "text layer"},
    {kClassAdjustmentLayer, nullptr, "adjustment layer"},
    {0, kIdContentLayer, "fill layer"},
    {kClassDocument, nullptr, "document"},
    {kClassChannel, nullptr, "channel"},
    {kClassPath, nullptr, "path"},
    {kClassGuide, nullptr, "guide"},
    {kClassHistoryState, nullptr, "history state"},
    {kClassSnapshot, nullptr, "history state"},
    {kClassAction, nullptr, "action"},
    {kClassActionSet, nullptr, "action set"},
    {0, kIdAnimationFrameClass, "animation frame"},
    {0, kIdAnimationClass, "frame animation"},
    {0, kIdSlice, "slice"},
    {0, kIdTimeline, "timeline"},
};

// Classes whose elements are told by their name alone: `no action "Resize"`.
bool namedPlainly(DescriptorClassID c)
{
    return c == kClassHistoryState || c == kClassSnapshot || c == kClassAction || c == kClassActionSet;
}

std::string quoted(const std::u16string& name)
{
    return "\"" + utf16ToUtf8(name) + "\"";
}

} // namespace

std::string layerWords(const HostLayer& layer)
{
    return "the layer " + quoted(layer.name);
}

std::string classWords(MemHost& host, DescriptorClassID elementClass)
{
    if (const char* words = wordsOf(host, kClassWords, elementClass))
        return words;
    return idWords(host, elementClass);
}

DescriptorTypeID rowId(MemHost& host, DescriptorTypeID code, const char* stringId)
{
    return stringId ? host.stringId(stringId) : code;
}

std::string idWords(const MemHost& host, DescriptorTypeID id)
{
    std::string text = host.textOfId(id);
    if (!text.empty())
        return text;
    // Without a text id the four bytes are taken from the highest down: 0x4D6B2020 gives 'M', 'k'
    // and two spaces, and the loop below leaves "Mk".
    for (int shift = 24; shift >= 0; shift -= 8)
        text.push_back(static_cast<char>((id >> shift) & 0xff));
    // The empty test keeps back() valid for an id made up of four spaces, which ends as an empty
    // text.
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

std::string notFoundText(MemHost& host, const HostReference& reference, std::size_t at)
{
    // An index past the last element gives an empty text instead of a read outside the list.
    if (at >= reference.elements.size())
        return {};
    const ReferenceElement& e = reference.elements[at];
    std::string text = "no " + classWords(host, e.desiredClass);
    switch (e.form) {
    case kFormName:
        text += (namedPlainly(e.desiredClass) ? " " : " named ") + quoted(e.name);
        break;
    case kFormIndex:
        text += " at index " + std::to_string(e.index);
        break;
    case kFormIdentifier:
        text += " with ID " + std::to_string(e.identifier);
        break;
    case kFormOffset:
        // Negated in 64 bits: the furthest step back, -2147483648, has no
        // positive in 32.
        if (e.offset < 0)
            text += " " + std::to_string(-std::int64_t{e.offset}) + (e.offset == -1 ? " step" : " steps") + " back";
        else
            text += " " + std::to_string(e.offset) + (e.offset == 1 ? " step" : " steps") + " forward";
        break;
    // The text is assigned here, not appended, because these forms replace the opening "no ..."
    // built above the switch.
    default:
        // The current or selected element ('Ordn' 'Trgt', a property, a class).
        text = e.desiredClass == kClassLayer ? "no layer is selected"
                                             : "no current " + classWords(host, e.desiredClass);
        break;
    }
    // The container is the element right after this one in the reference. One given by index or
    // identifier adds nothing to the text.
    if (at + 1 < reference.elements.size()) {
        const ReferenceElement& container = reference.elements[at + 1];
        if (container.form == kFormName)
            text += " in " + quoted(container.name);
    }
    return text;
}

std::string unsaidRefusalText(MemHost& host, DescriptorEventID event, const HostDescriptor* descriptor, OSErr error)
{
    const std::string command = "\"" + utf16ToUtf8(historyStateName(host, event, descriptor)) + "\"";
    switch (error) {
    case kHostErrNoDocument:
        return {};
    case kHostErrNoSuchElement:
        return command + " names something the document does not have";
    case kHostErrBadParameter:
        return command + " lacks a setting it needs, or has one it cannot use";
    case kHostErrUserCancelled:
        return command + " was cancelled in its dialog";
    case kHostErrInjected:
        return command + " met the failure it was told to meet";
    // A code without a case of its own still yields a whole sentence that names the command.
    default:
        return command + " could not be carried out";
    }
}
