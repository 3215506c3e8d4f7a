#include <algorithm>
#include <cmath>

#include "platform/memhost/DocumentEventSupport.h"
#include "platform/memhost/HostBuiltIns.h"
#include "platform/memhost/HostErrors.h"
#include "platform/memhost/MemHost.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The document 'null' names: an ordinal, or no 'null', names the front
// document; one it names that the host has not is no document either.
OSErr documentOf(MemHost& host, const std::vector<HostReference>& targets, HostDocument*& doc)
{
    if (targets.empty() || targets.front().elements.empty() ||
        targets.front().elements.front().form == kFormEnumerated)
        return activeDocument(host, doc);
    ResolvedElement element;
    doc = host.resolveElements(targets.front(), 0, element) == noErr ? host.documents().byId(element.documentId)
                                                                      : nullptr;
    return doc ? noErr : kHostErrNoDocument;
}

OSErr onRotate(MemHost& host, const HostDescriptor* d, HostDescriptor&)
{
    HostDocument* doc = nullptr;
    if (OSErr e = documentOf(host, targetsOf(d), doc))
        return e;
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
    HostDocument* source = nullptr;
    if (OSErr e = documentOf(host, targets, source))
        return e;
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

double pixelWidth(const HostDocument& doc)
{
    return doc.widthPoints * doc.resolution / 72.0;
}

double pixelHeight(const HostDocument& doc)
{
    return doc.heightPoints * doc.resolution / 72.0;
}

// A size under key in pixels ('#Pxl', or a number without a unit) or in
// percent of was ('#Prc'); false without one.
bool sizeInPixels(const HostDescriptor* d, DescriptorKeyID key, double was, double& out)
{
    const HostValue* v = d ? d->find(key) : nullptr;
    if (!v || (v->type != kTypeUnitFloat && v->type != kTypeFloat && v->type != kTypeInteger))
        return false;
    const double number = v->type == kTypeInteger ? static_cast<double>(v->integer) : v->number;
    out = v->type == kTypeUnitFloat && v->id == kUnitPercent ? was * number / 100.0 : number;
    return out > 0.0;
}

void setPixelSize(HostDocument& doc, double width, double height)
{
    doc.widthPoints = width * 72.0 / doc.resolution;
    doc.heightPoints = height * 72.0 / doc.resolution;
}

// 'ImgS': a resolution alone resamples the image at the same size in points
// (its pixels follow); a width and height in pixels give both; one of them
// with 'CnsP' keeps the proportions.
OSErr onImageSize(MemHost& host, HostDocument& doc, const HostDescriptor* d)
{
    if (const HostValue* r = d ? d->find(kKeyResolution) : nullptr) {
        const double ppi = r->type == kTypeInteger ? static_cast<double>(r->integer) : r->number;
        if (!(ppi > 0.0))
            return host.refuse(kHostErrBadParameter, "a resolution must be above 0");
        doc.resolution = ppi;
        return noErr;
    }
    const double width = pixelWidth(doc);
    const double height = pixelHeight(doc);
    double newWidth = 0.0;
    double newHeight = 0.0;
    const bool hasWidth = sizeInPixels(d, kKeyWidth, width, newWidth);
    const bool hasHeight = sizeInPixels(d, kKeyHeight, height, newHeight);
    if (!hasWidth && !hasHeight)
        return noErr; // the dialog's size: not modelled
    if (!hasHeight)
        newHeight = height * newWidth / width;
    if (!hasWidth)
        newWidth = width * newHeight / height;
    setPixelSize(doc, newWidth, newHeight);
    return noErr;
}

// 'CnvS': the canvas's width and height in pixels, added to the canvas's
// with 'Rltv'; the layers keep their pixels where they are.
OSErr onCanvasSize(MemHost&, HostDocument& doc, const HostDescriptor* d)
{
    const HostValue* relative = d ? d->find(kKeyRelative) : nullptr;
    const bool added = relative && relative->type == kTypeBoolean && relative->boolean;
    const double width = pixelWidth(doc);
    const double height = pixelHeight(doc);
    const auto sizeOf = [&](DescriptorKeyID key, double was) {
        const HostValue* v = d ? d->find(key) : nullptr;
        if (!v || (v->type != kTypeUnitFloat && v->type != kTypeFloat))
            return was;
        const double n = v->type == kTypeUnitFloat && v->id == kUnitPercent ? was * v->number / 100.0 : v->number;
        return added ? was + n : n;
    };
    // A size under a pixel (the node's unset 0) leaves that side as it is.
    const double newWidth = sizeOf(kKeyWidth, width);
    const double newHeight = sizeOf(kKeyHeight, height);
    setPixelSize(doc, newWidth >= 1.0 ? newWidth : width, newHeight >= 1.0 ? newHeight : height);
    return noErr;
}

// 'Crop' without a rectangle of its own crops to the selection's bounds
// (within the canvas) and drops the selection.
OSErr onCrop(MemHost& host, HostDocument& doc, const HostDescriptor* d)
{
    if (d && d->find(kKeyTo))
        return noErr; // a crop rectangle of its own: not modelled
    if (!doc.hasSelection)
        return noErr; // the crop tool's own rectangle: not modelled
    const HostRect& s = doc.selectionBounds;
    const double width = std::min(s.right, pixelWidth(doc)) - std::max(s.left, 0.0);
    const double height = std::min(s.bottom, pixelHeight(doc)) - std::max(s.top, 0.0);
    if (!(width >= 1.0) || !(height >= 1.0))
        return host.refuse(kHostErrNoSuchElement, "the selection lies outside the canvas");
    setPixelSize(doc, width, height);
    doc.hadSelection = true;
    doc.previousSelectionBounds = s;
    doc.hasSelection = false;
    return noErr;
}

} // namespace

void registerImageEvents(MemHost& host)
{
    host.registerEventHandler(kEventRotate, onRotate);
    host.registerEventHandler(kEventImageSize, onActiveDocument(onImageSize));
    host.registerEventHandler(kEventCanvasSize, onActiveDocument(onCanvasSize));
    host.registerEventHandler(kEventCrop, onActiveDocument(onCrop));
    host.registerTargetEventHandler(kEventDuplicate, kClassDocument, 0,
                                    [](MemHost& h, const HostDescriptor* d, HostDescriptor&) {
                                        return duplicateDocument(h, targetsOf(d), *d);
                                    });
}
