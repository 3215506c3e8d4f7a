#include "platform/memhost/DocumentCommands.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "platform/memhost/MemHost.h"
#include "platform/photoshop/DescriptorCodes.h"
#include "platform/photoshop/HostEvents.h"

namespace {

// Elements only a document holds, as the first element of a 'null' target.
constexpr DescriptorClassID kDocumentClassCodes[] = {kClassLayer, kClassChannel, kClassPath};
const char* const kDocumentClassIds[] = {kIdSceneSection};

// Whether the event is one of the host's events that act on the active
// document whatever their descriptor holds.
bool isDocumentEvent(const MemHost& host, DescriptorEventID event)
{
    const std::string text = host.textOfId(event);
    return std::any_of(std::begin(kHostEvents), std::end(kHostEvents), [&](const HostEventRow& row) {
        if (row.needs == EventNeeds::Nothing)
            return false;
        return row.textId ? !text.empty() && text == row.textId : row.code == event;
    });
}

bool named(const MemHost& host, DescriptorTypeID id, const DescriptorTypeID* codesBegin,
           const DescriptorTypeID* codesEnd, const char* const* idsBegin, const char* const* idsEnd)
{
    if (std::find(codesBegin, codesEnd, id) != codesEnd)
        return true;
    const std::string text = host.textOfId(id);
    return !text.empty() &&
           std::any_of(idsBegin, idsEnd, [&](const char* candidate) { return text == candidate; });
}

} // namespace

bool needsOpenDocument(const MemHost& host, DescriptorEventID event, const HostDescriptor* descriptor)
{
    if (isDocumentEvent(host, event))
        return true;
    // A menu item runs its command: it needs what the command's row says.
    if (const DescriptorEventID command = host.menuCommandOf(event, descriptor))
        return isDocumentEvent(host, command);
    const HostValue* target = descriptor ? descriptor->find(kKeyNull) : nullptr;
    if (!target || !target->reference || target->reference->elements.empty())
        return false;
    const ReferenceElement& element = target->reference->elements.front();
    return named(host, element.desiredClass, std::begin(kDocumentClassCodes), std::end(kDocumentClassCodes),
                 std::begin(kDocumentClassIds), std::end(kDocumentClassIds));
}
