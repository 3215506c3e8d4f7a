#include <cmath>

#include "platform/memhost/DocumentEventSupport.h"
#include "platform/memhost/HostBuiltIns.h"
#include "platform/memhost/HostErrors.h"
#include "platform/memhost/MemHost.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

bool namesDocument(const std::vector<HostReference>& targets)
{
    return !targets.empty() && !targets.front().elements.empty() &&
           targets.front().elements.front().desiredClass == kClassDocument;
}

// The document 'null' names: an ordinal names the front document.
HostDocument* documentOf(MemHost& host, const std::vector<HostReference>& targets)
{
    if (targets.empty() || targets.front().elements.empty())
        return host.documents().active();
    const ReferenceElement& e = targets.front().elements.front();
    if (e.form == kFormEnumerated)
        return host.documents().active();
    ResolvedElement element;
    if (host.resolveElements(targets.front(), 0, element) != noErr)
        return nullptr;
    return host.documents().byId(element.documentId);
}

OSErr onRotate(MemHost& host, const HostDescriptor* d, HostDescriptor&)
{
    HostDocument* doc = documentOf(host, targetsOf(d));
    if (!doc)
        return kHostErrNoDocument;
    const HostValue* angle = d ? d->find(kKeyAngle) : nullptr;
    if (!angle)
        return noErr; // the dialog's angle: not modelled
    const double turns = std::fmod(std::fabs(angle->number), 180.0);
    if (turns == 90.0) {
        std::swap(doc->widthPoints, doc->heightPoints);
    } else if (turns != 0.0) {
        const double r = angle->number * kPi / 180.0;
        const double w = doc->widthPoints;
        const double h = doc->heightPoints;
        doc->widthPoints = std::fabs(w * std::cos(r)) + std::fabs(h * std::sin(r));
        doc->heightPoints = std::fabs(w * std::sin(r)) + std::fabs(h * std::cos(r));
    }
    doc->dirty = true;
    return noErr;
}

OSErr duplicateDocument(MemHost& host, const std::vector<HostReference>& targets, const HostDescriptor& d)
{
    HostDocument* source = documentOf(host, targets);
    if (!source)
        return kHostErrNoDocument;
    HostDocument copy = *source;
    const HostValue* name = d.find(kKeyName);
    const HostValue* merged = d.find(kKeyMerged);
    HostDocument& made = host.documents().addDocument(name && name->type == kTypeText ? name->text
                                                                                       : source->name + u" copy",
                                                      copy.widthPoints, copy.heightPoints, copy.resolution);
    const std::int32_t id = made.id;
    const std::u16string madeName = made.name;
    made = copy;
    made.id = id;
    made.name = madeName;
    made.history = HostHistory::startingWith(u"Duplicate", true);
    made.filePath.reset();
    made.dirty = false;
    if (merged && merged->boolean) {
        made.layers.clear();
        made.targetLayerIds.clear();
        made.selectOnly(made.addBackground());
    }
    return noErr;
}

} // namespace

void registerImageEvents(MemHost& host)
{
    host.registerEventHandler(kEventRotate, onRotate);
    const HostEventHandler duplicate = host.eventHandler(kEventDuplicate);
    host.registerEventHandler(kEventDuplicate,
                              [duplicate](MemHost& h, const HostDescriptor* d, HostDescriptor& result) {
                                  const auto targets = targetsOf(d);
                                  if (d && namesDocument(targets))
                                      return duplicateDocument(h, targets, *d);
                                  return duplicate ? duplicate(h, d, result) : noErr;
                              });
}
