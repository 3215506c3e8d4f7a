/*
 * Chooses the words a history state shows for a played event. historyStateName tries three sources
 * in turn and takes the first that answers: the class or property the event acts on, the event's
 * row in kHostEvents, and last the words of the event's id. The helpers return null to pass the
 * choice on to the next source.
 */
#include "platform/memhost/HostHistoryNames.h"

#include "platform/memhost/DocumentEventSupport.h"
#include "platform/memhost/HostRefusals.h"
#include "platform/memhost/MemHost.h"
#include "platform/photoshop/DescriptorCodes.h"
#include "platform/photoshop/HostEvents.h"
#include "platform/photoshop/TextUnits.h"

namespace {

// Make, Delete and Set: named by the class of what they act on.
struct ClassName
{
    // Zero in the rows known by a text id instead: that id gets its number from the host while it
    // runs, through rowId, so it cannot stand in this constant table.
    DescriptorClassID code;
    const char* stringId;
    const char* made;
    const char* deleted;
    const char* set;
};

constexpr ClassName kClassNames[] = {
    {kClassLayer, nullptr, "New Layer", "Delete Layer", "Layer Properties"},
    {kClassBackgroundLayer, nullptr, "New Layer", "Delete Layer", "Layer Properties"},
    {kClassTextLayer, nullptr, "Type Tool", "Delete Layer", "Edit Type Layer"},
    {kClassAdjustmentLayer, nullptr, "New Adjustment Layer", "Delete Layer", "Modify Adjustment Layer"},
    {0, kIdContentLayer, "New Fill Layer", "Delete Layer", "Modify Fill Layer"},
    {0, kIdLayerSection, "New Group", "Delete Group", "Group Properties"},
    {kClassGuide, nullptr, "New Guide", "Delete Guide", "Move Guide"},
    {kClassChannel, nullptr, "New Channel", "Delete Channel", "Channel Options"},
    {kClassPath, nullptr, "New Path", "Delete Path", "Path Options"},
    {kClassDocument, nullptr, "New", "Delete", "Document Properties"},
};

// A set of the selection: what it is set to.
const char* selectionName(const HostDescriptor* d)
{
    const HostValue* to = d ? d->find(kKeyTo) : nullptr;
    if (!to)
        return "Set Selection";
    if (to->type == kTypeEnumerated)
        return to->enumValue == kEnumNone  ? "Deselect"
               : to->enumValue == kEnumAll ? "Select All"
                                           : "Set Selection";
    if (to->type == kTypeObject && to->id == kClassEllipse)
        return "Elliptical Marquee";
    if (to->type == kTypeObject && to->id == kClassRectangle)
        return "Rectangular Marquee";
    if (to->type == kTypeObject && to->id == kClassPolygon)
        return "Polygonal Lasso";
    return "Set Selection";
}

// The name of a Make, Delete or Set by the class it acts on; null for one
// of another class.
const char* nameByClass(MemHost& host, DescriptorEventID event, const HostDescriptor* d)
{
    const ReferenceElement* target = firstTarget(d);
    if (!target)
        return nullptr;
    // A set of a property is settled before the class table, which looks only at the target's
    // class. The reference's second element must be the layer that owns the property: its layer
    // effects give "Layer Style", another property "Layer Properties". With another owner, or
    // none, the event's row is tried next.
    if (event == kEventSet && target->form == kFormProperty) {
        if (target->property == kKeySelection)
            return selectionName(d);
        // Read without null checks: that firstTarget returned an element is taken to mean that d
        // holds a reference under this key.
        const HostValue* v = d->find(kKeyNull);
        const auto& elements = v->reference->elements;
        if (elements.size() < 2 || elements[1].desiredClass != kClassLayer)
            return nullptr;
        return target->property == kKeyLayerEffects ? "Layer Style" : "Layer Properties";
    }
    if (event == kEventSelect && target->desiredClass == kClassLayer)
        return "Select Layer";
    for (const ClassName& entry : kClassNames) {
        if (rowId(host, entry.code, entry.stringId) != target->desiredClass)
            continue;
        // An event other than these three finds no name even on a matching row and ends with null,
        // so selecting a channel is named by the event and not by the class.
        if (event == kEventMake)
            return entry.made;
        if (event == kEventDelete)
            return entry.deleted;
        if (event == kEventSet)
            return entry.set;
    }
    return nullptr;
}

// The state name the event's row gives, null for an event without one.
const char* eventStateName(MemHost& host, DescriptorEventID event)
{
    // The first row with this id and a name wins; a row without a stateName is passed over, which
    // leaves the event to idWords.
    for (const HostEventRow& row : kHostEvents)
        if (row.stateName && rowId(host, row.code, row.textId) == event)
            return row.stateName;
    return nullptr;
}

} // namespace

std::u16string historyStateName(MemHost& host, DescriptorEventID event, const HostDescriptor* descriptor)
{
    if (const char* name = nameByClass(host, event, descriptor))
        return utf8ToUtf16(name);
    if (const char* name = eventStateName(host, event))
        return utf8ToUtf16(name);
    return utf8ToUtf16(idWords(host, event));
}
