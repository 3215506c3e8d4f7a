// The channel model answering the image editor's references and events: a
// resolver for 'Chnl' (by index, identifier, name, component enumeration, the
// composite, the layer mask and the target channels) and the channel forms
// of 'Mk  ', 'Dplc', 'Dlt ', 'slct', 'Dslc', 'Shw ', 'Hd  ', 'setd', 'Add ',
// 'Sbtr' and 'Intr'. Each is a row by the channel or the selection it
// names; 'Mk  ' and the mask's flags of a layer's 'setd', which are known by
// the command's object, go on to the handler that was there before.
#include <algorithm>
#include <utility>

#include "platform/memhost/DocumentEventSupport.h"
#include "platform/memhost/HostBuiltIns.h"
#include "platform/memhost/HostRefusals.h"
#include "platform/memhost/HostSmartFilters.h"
#include "platform/memhost/MemHost.h"
#include "platform/photoshop/DescriptorCodes.h"
#include "platform/photoshop/TextUnits.h"

namespace {

// ResolvedElement::value of the entries that are no channel of the list.
constexpr std::int64_t kComposite = -1;
constexpr std::int64_t kLayerMask = -2;
constexpr std::int64_t kSelection = -3;

bool isSelection(const HostReference& r)
{
    return !r.elements.empty() && r.elements.front().desiredClass == kClassChannel &&
           r.elements.front().form == kFormProperty && r.elements.front().property == kKeySelection;
}

bool isChannel(const HostReference& r)
{
    return !r.elements.empty() && r.elements.front().desiredClass == kClassChannel &&
           r.elements.front().form != kFormProperty;
}

const HostReference* referenceAt(const HostDescriptor* d, DescriptorKeyID key)
{
    const HostValue* v = d ? d->find(key) : nullptr;
    return v && v->type == kTypeObjectReference && v->reference ? v->reference.get() : nullptr;
}

const char16_t* compositeName(HostColorMode mode)
{
    switch (mode) {
    case HostColorMode::Cmyk:
        return u"CMYK";
    case HostColorMode::Lab:
        return u"Lab";
    case HostColorMode::Grayscale:
        return u"Gray";
    case HostColorMode::Rgb:
        break;
    }
    return u"RGB";
}

// The layer whose mask the current channel is: the one made or selected
// last, or else the current layer's while the composite is targeted (every
// component channel, as the Layers panel leaves it); 0 for none.
std::int32_t currentMaskLayer(HostDocument& doc)
{
    HostChannelModel& model = doc.channels;
    if (model.targetMaskLayer && model.masks().count(model.targetMaskLayer))
        return model.targetMaskLayer;
    const std::int32_t layer = doc.targetLayerId();
    if (!layer || !model.masks().count(layer))
        return 0;
    std::vector<std::int32_t> components;
    for (const HostChannel& c : model.channels())
        if (!c.isAlpha())
            components.push_back(c.id);
    return model.targets() == components ? layer : 0;
}

class ChannelResolver : public ElementResolver
{
public:
    OSErr resolve(MemHost& host, const ReferenceElement& e, const ResolvedElement* container,
                  ResolvedElement& out) override
    {
        HostDocument* doc = nullptr;
        if (OSErr error = documentIn(host, container, doc, kHostErrNoDocument))
            return error;
        HostChannelModel& model = doc->channels;
        out.elementClass = kClassChannel;
        out.documentId = doc->id;
        const HostChannel* channel = nullptr;
        // The class alone, or a property of it ('fsel'): the document's selection.
        if (e.form == kFormClass || e.form == kFormProperty) {
            out.value = kSelection;
            return noErr;
        }
        if (const std::int32_t maskLayer = isOrdinalTarget(e) ? currentMaskLayer(*doc) : 0) {
            out.value = kLayerMask;
            out.layerId = maskLayer;
            return noErr;
        }
        if (isOrdinalTarget(e)) {
            if (model.targets().empty())
                return kHostErrNoSuchElement;
            channel = model.byId(model.targets().front());
        } else if (e.form == kFormEnumerated && e.enumType == kEnumTypeChannel) {
            if (e.enumValue == kEnumChannelComposite) {
                out.value = kComposite;
                return noErr;
            }
            if (e.enumValue == kEnumChannelMask) {
                // The mask of the container layer, else of the target layer.
                const std::int32_t layer = container && container->elementClass == kClassLayer
                                               ? container->layerId
                                               : doc->targetLayerId();
                if (!layer || !model.masks().count(layer))
                    return host.refuse(kHostErrNoSuchElement, layer ? layerWords(*std::as_const(*doc).layerById(layer)) +
                                                                          " has no layer mask"
                                                                    : "no layer is selected");
                out.value = kLayerMask;
                out.layerId = layer;
                return noErr;
            }
            channel = model.byComponent(e.enumValue);
        } else if (e.form == kFormIndex) {
            channel = model.byIndex(e.index);
        } else if (e.form == kFormName) {
            channel = model.byName(e.name);
        } else if (e.form == kFormIdentifier) {
            channel = model.byId(static_cast<std::int32_t>(e.identifier));
            if (channel && !channel->isAlpha())
                channel = nullptr;
        }
        if (!channel)
            return kHostErrNoSuchElement;
        out.value = channel->id;
        return noErr;
    }

    OSErr properties(MemHost& host, const ResolvedElement& element, HostDescriptor& out) override
    {
        HostDocument* doc = host.documents().byId(element.documentId);
        if (!doc)
            return kHostErrNoSuchElement;
        HostChannelModel& model = doc->channels;
        if (element.value == kSelection) {
            if (doc->hasSelection)
                out.put(kKeySelection, HostValue::objectValue(kClassRectangle, HostDescriptor()));
            return noErr;
        }
        if (element.value == kComposite) {
            bool visible = true;
            for (const HostChannel& c : model.channels())
                if (!c.isAlpha())
                    visible = visible && c.visible;
            out.put(kKeyChannelName, HostValue::string(compositeName(model.mode())));
            out.put(kKeyVisible, HostValue::boolValue(visible));
            return noErr;
        }
        if (element.value == kLayerMask) {
            const auto mask = model.masks().find(element.layerId);
            const HostLayer* layer = std::as_const(*doc).layerById(element.layerId);
            if (mask == model.masks().end() || !layer)
                return kHostErrNoSuchElement;
            out.put(kKeyChannelName, HostValue::string(layer->name + u" Mask"));
            out.put(kKeyUserMaskEnabled, HostValue::boolValue(mask->second.enabled));
            out.put(kKeyUserMaskLinked, HostValue::boolValue(mask->second.linked));
            return noErr;
        }
        const HostChannel* channel = model.byId(static_cast<std::int32_t>(element.value));
        if (!channel)
            return kHostErrNoSuchElement;
        out.put(kKeyChannelName, HostValue::string(channel->name));
        out.put(kKeyItemIndex, HostValue::integer32(model.indexOf(channel->id)));
        out.put(kKeyVisible, HostValue::boolValue(channel->visible));
        if (channel->isAlpha()) {
            out.put(kKeyIdentifier, HostValue::integer32(channel->id));
            out.put(kKeyOpacity, HostValue::integer32(channel->opacity));
        }
        return noErr;
    }
};

// What a channel reference names: its document, and the channels of the
// list (every target channel for 'Ordn' 'Trgt', every component for the
// composite), or the layer mask of a layer.
struct NamedChannels
{
    HostDocument* doc = nullptr;
    std::vector<std::int32_t> ids;
    std::int32_t maskLayer = 0;
};

OSErr channelsOf(MemHost& host, const HostReference& r, NamedChannels& out)
{
    const ReferenceElement& first = r.elements.front();
    HostDocument* active = host.documents().active();
    if (isOrdinalTarget(first) && !(active && r.elements.size() == 1 && currentMaskLayer(*active))) {
        if (OSErr e = documentFrom(host, r, 1, out.doc))
            return e;
        out.ids = out.doc->channels.targets();
        return out.ids.empty() ? kHostErrNoSuchElement : noErr;
    }
    ResolvedElement element;
    if (OSErr e = host.resolveElements(r, 0, element))
        return e;
    out.doc = host.documents().byId(element.documentId);
    if (element.value == kSelection)
        return kHostErrNoSuchElement;
    if (element.value == kLayerMask) {
        out.maskLayer = element.layerId;
        return noErr;
    }
    if (element.value == kComposite) {
        for (const HostChannel& c : out.doc->channels.channels())
            if (!c.isAlpha())
                out.ids.push_back(c.id);
        return noErr;
    }
    out.ids.push_back(static_cast<std::int32_t>(element.value));
    return noErr;
}

std::u16string textAt(const HostDescriptor* d, DescriptorKeyID key)
{
    const HostValue* v = d ? d->find(key) : nullptr;
    return v && v->type == kTypeText ? v->text : std::u16string();
}

// The document a saved selection goes into: the one 'T   ' names, else the
// current one.
OSErr channelDocumentOf(MemHost& host, const HostDescriptor* d, HostDocument*& doc)
{
    const HostReference* to = referenceAt(d, kKeyTo);
    if (!to)
        return activeDocument(host, doc);
    ResolvedElement element;
    if (OSErr e = host.resolveElements(*to, 0, element))
        return e;
    doc = host.documents().byId(element.documentId);
    return doc ? noErr : kHostErrNoDocument;
}

OSErr needSelection(MemHost& host, const HostReference& selection, HostDocument*& doc)
{
    ResolvedElement element;
    if (OSErr e = host.resolveElements(selection, 0, element))
        return e;
    doc = host.documents().byId(element.documentId);
    if (doc && !doc->hasSelection)
        return host.refuse(kHostErrNoSuchElement, "the document has no selection");
    return doc ? noErr : kHostErrNoSuchElement;
}

// 'Mk  ' of a new alpha channel ('Nw  ' an object of class 'Chnl').
OSErr makeAlphaChannel(MemHost&, HostDocument& doc, const HostDescriptor* d)
{
    const HostDescriptor& asked = *d->find(kKeyNew)->object;
    const std::int32_t id = doc.channels.addAlpha(textAt(&asked, kKeyName));
    if (const HostValue* opacity = asked.find(kKeyOpacity); opacity && opacity->type == kTypeInteger)
        doc.channels.byId(id)->opacity = static_cast<std::int32_t>(opacity->integer);
    doc.channels.target(id, false);
    return noErr;
}

// 'Mk  ' of a new channel ('Nw  ' the class 'Chnl') at 'At  ': the filter
// mask when 'At  ' names it, else a layer mask on the current layer.
OSErr makeMask(MemHost& host, const HostDescriptor* d, HostDescriptor&)
{
    if (OSErr e = makeFilterMaskAt(host, *d); e != kHostEventPassedOn)
        return e;
    HostDocument* doc = nullptr;
    if (OSErr e = activeDocument(host, doc))
        return e;
    if (!referenceAt(d, kKeyAt))
        return kHostErrBadParameter;
    const std::int32_t layer = doc->targetLayerId();
    const HostLayer* current = layer ? std::as_const(*doc).layerById(layer) : nullptr;
    if (!layer || current->background || doc->channels.masks().count(layer))
        return host.refuse(kHostErrNoSuchElement,
                           !layer                ? "no layer is selected"
                           : current->background ? "the Background layer cannot have a layer mask"
                                                 : layerWords(*current) + " has a layer mask already");
    doc->channels.masks()[layer] = HostLayerMask();
    // A new mask is the channel the user paints on.
    doc->channels.targetMaskLayer = layer;
    return noErr;
}

// 'Mk  ' of a document made from the selection ('Nw  ' the class 'Dcmn',
// 'Usng' the selection); any other new document is not the channels'.
OSErr makeDocumentFromSelection(MemHost& host, const HostDescriptor* d, HostDescriptor&)
{
    const HostReference* with = referenceAt(d, kKeyUsing);
    if (!with || !isSelection(*with))
        return kHostEventPassedOn;
    HostDocument* from = nullptr;
    if (OSErr e = needSelection(host, *with, from))
        return e;
    HostDocument& made =
        host.documents().addDocument(u"Untitled-1", from->widthPoints, from->heightPoints, from->resolution);
    made.channels.setMode(HostColorMode::Grayscale);
    made.addBackground();
    made.channels.addAlpha(textAt(d, kKeyChannelName));
    return noErr;
}

OSErr duplicateChannels(MemHost& host, const HostReference& r, const HostDescriptor* d)
{
    if (isSelection(r)) {
        HostDocument* from = nullptr;
        if (OSErr e = needSelection(host, r, from))
            return e;
        HostDocument* into = nullptr;
        if (OSErr e = channelDocumentOf(host, d, into))
            return e;
        into->channels.addAlpha(textAt(d, kKeyName));
        return noErr;
    }
    NamedChannels named;
    if (OSErr e = channelsOf(host, r, named))
        return e;
    if (named.maskLayer)
        return noErr; // a copy of a mask: accepted, not modelled
    const std::u16string name = textAt(d, kKeyName);
    for (std::int32_t id : named.ids) {
        const HostChannel source = *named.doc->channels.byId(id);
        const std::int32_t copy = named.doc->channels.addAlpha(name.empty() ? source.name + u" copy" : name);
        named.doc->channels.byId(copy)->visible = source.visible;
    }
    return noErr;
}

OSErr removeChannels(MemHost& host, const HostReference& r, const HostDescriptor*)
{
    NamedChannels named;
    if (OSErr e = channelsOf(host, r, named))
        return e;
    HostChannelModel& model = named.doc->channels;
    if (named.maskLayer) {
        // Applied or not, the mask is gone; the layer's pixels are not modelled.
        model.masks().erase(named.maskLayer);
        if (model.targetMaskLayer == named.maskLayer)
            model.targetMaskLayer = 0;
        return noErr;
    }
    // The composite is no channel to delete: not every component at once.
    std::size_t components = 0;
    for (const HostChannel& c : model.channels())
        components += c.isAlpha() ? 0 : 1;
    std::size_t namedComponents = 0;
    for (std::int32_t id : named.ids)
        namedComponents += model.byId(id)->isAlpha() ? 0 : 1;
    if (namedComponents == components)
        return host.refuse(kHostErrNoSuchElement, "the document cannot lose all its color channels");
    for (std::int32_t id : named.ids)
        model.remove(id);
    if (model.targets().empty())
        model.targetComponents();
    return noErr;
}

OSErr selectChannels(MemHost& host, const HostReference& r, const HostDescriptor* d, bool on)
{
    NamedChannels named;
    if (OSErr e = channelsOf(host, r, named))
        return e;
    HostChannelModel& model = named.doc->channels;
    if (named.maskLayer) {
        // The mask is edited instead of the layer's pixels.
        model.targetMaskLayer = on ? named.maskLayer : 0;
        return noErr;
    }
    if (on)
        model.targetMaskLayer = 0;
    const HostValue* extend = d ? d->find(kKeyExtend) : nullptr;
    const bool extending = extend && extend->type == kTypeBoolean && extend->boolean;
    for (std::size_t i = 0; i < named.ids.size(); ++i) {
        if (on)
            model.target(named.ids[i], extending || i > 0);
        else
            model.untarget(named.ids[i]);
    }
    return noErr;
}

OSErr setVisible(MemHost& host, const std::vector<HostReference>& targets, bool visible)
{
    for (const HostReference& r : targets) {
        NamedChannels named;
        if (OSErr e = channelsOf(host, r, named))
            return e;
        for (std::int32_t id : named.ids)
            named.doc->channels.byId(id)->visible = visible;
    }
    return noErr;
}

// The selection combined into a channel (save) or a channel into the
// selection (load): the channel must exist; loading leaves a selection.
OSErr combineChannels(MemHost& host, const HostReference& from, const HostReference& into)
{
    const HostReference& channel = isSelection(from) ? into : from;
    const HostReference& selection = isSelection(from) ? from : into;
    NamedChannels named;
    if (OSErr e = channelsOf(host, channel, named))
        return e;
    ResolvedElement element;
    if (OSErr e = host.resolveElements(selection, 0, element))
        return e;
    if (isSelection(into))
        named.doc->hasSelection = true;
    return noErr;
}

// 'setd' of a layer whose object holds only the mask's flags 'UsrM'
// (enabled) and 'Usrs' (linked): the layer must have a mask. Every other set
// with a layer object is passed on.
OSErr setMaskFlags(MemHost& host, const HostDescriptor* d, HostDescriptor&)
{
    const auto targets = targetsOf(d);
    const HostValue* object = d->find(kKeyTo);
    if (targets.empty() || targets.front().elements.empty() ||
        targets.front().elements.front().desiredClass != kClassLayer || !object || object->type != kTypeObject ||
        object->id != kClassLayer || !object->object || object->object->items.empty())
        return kHostEventPassedOn;
    for (const auto& item : object->object->items)
        if ((item.first != kKeyUserMaskEnabled && item.first != kKeyUserMaskLinked) || item.second.type != kTypeBoolean)
            return kHostEventPassedOn;
    HostDocument* doc = nullptr;
    std::vector<std::int32_t> ids;
    if (OSErr e = layersOf(host, targets.front(), doc, ids))
        return e;
    for (std::int32_t id : ids)
        if (!doc->channels.masks().count(id))
            return host.refuse(kHostErrNoSuchElement, layerWords(*std::as_const(*doc).layerById(id)) + " has no layer mask");
    for (std::int32_t id : ids) {
        HostLayerMask& mask = doc->channels.masks()[id];
        for (const auto& item : object->object->items)
            (item.first == kKeyUserMaskEnabled ? mask.enabled : mask.linked) = item.second.boolean;
    }
    return noErr;
}

// 'setd' of the selection to a channel loads it; every other 'setd' of the
// selection (select all, marquees and the like) is not the channels'
// business.
OSErr setSelection(MemHost& host, const HostDescriptor* d, HostDescriptor&)
{
    const HostReference* to = referenceAt(d, kKeyTo);
    if (!to || !isChannel(*to))
        return kHostEventPassedOn;
    return combineChannels(host, *to, targetsOf(d).front());
}

// 'setd' of a channel: renamed by an object of class 'Chnl' under 'T   ', or
// replaced by the selection.
OSErr setChannel(MemHost& host, const HostDescriptor* d, HostDescriptor&)
{
    const HostReference r = targetsOf(d).front();
    if (const HostReference* to = referenceAt(d, kKeyTo); to && isSelection(*to))
        return combineChannels(host, *to, r);
    const HostValue* object = d->find(kKeyTo);
    if (!object || object->type != kTypeObject || object->id != kClassChannel || !object->object)
        return kHostErrBadParameter;
    NamedChannels named;
    if (OSErr e = channelsOf(host, r, named))
        return e;
    const HostValue* name = object->object->find(kKeyName);
    if (!name || name->type != kTypeText || named.maskLayer)
        return named.maskLayer ? noErr : kHostErrBadParameter;
    // Component channels keep the names of their colour mode.
    OSErr error = noErr;
    for (std::int32_t id : named.ids)
        if (!named.doc->channels.byId(id)->isAlpha())
            error = host.refuse(kHostErrBadParameter, "a color channel keeps the name of its color mode");
    if (error == noErr)
        for (std::int32_t id : named.ids)
            named.doc->channels.byId(id)->name = name->text;
    return error;
}

// The rows of a command whose 'null' is one channel reference (or the
// selection, withSelection), handled by act: every element of a channel but
// a property of it, which goes on to the event's own handler.
void onChannel(MemHost& host, DescriptorEventID event, bool withSelection,
               std::function<OSErr(MemHost&, const HostReference&, const HostDescriptor*)> act)
{
    const HostEventHandler handler = [act](MemHost& h, const HostDescriptor* d, HostDescriptor&) {
        return act(h, targetsOf(d).front(), d);
    };
    host.registerTargetEventHandler(event, kClassChannel, 0, 0, handler);
    host.registerTargetEventHandler(event, kClassChannel, kFormProperty, 0, passedOn);
    if (withSelection)
        host.registerTargetEventHandler(event, kClassChannel, kKeySelection, handler);
}

// 'Add ', 'Sbtr' and 'Intr' of a channel with the selection under second,
// or of the selection with a channel: combined; any other is not the
// channels' business.
void onCombination(MemHost& host, DescriptorEventID event, DescriptorKeyID second)
{
    for (const bool fromSelection : {true, false}) {
        const HostEventHandler handler = [second, fromSelection](MemHost& h, const HostDescriptor* d, HostDescriptor&) {
            const HostReference* other = referenceAt(d, second);
            if (!other || !(fromSelection ? isChannel(*other) : isSelection(*other)))
                return kHostEventPassedOn;
            return combineChannels(h, targetsOf(d).front(), *other);
        };
        if (fromSelection)
            host.registerTargetEventHandler(event, kClassChannel, kKeySelection, handler);
        else
            host.registerTargetEventHandler(event, kClassChannel, 0, 0, handler);
    }
    host.registerTargetEventHandler(event, kClassChannel, kFormProperty, 0, passedOn);
}

} // namespace

void registerChannelModel(MemHost& host)
{
    host.registerResolver(kClassChannel, std::make_unique<ChannelResolver>());
    host.registerObjectEventHandler(kEventMake, kKeyNew, kClassChannel, onActiveDocument(makeAlphaChannel));
    host.registerClassValueEventHandler(kEventMake, kKeyNew, kClassChannel, makeMask);
    host.registerClassValueEventHandler(kEventMake, kKeyNew, kClassDocument, makeDocumentFromSelection);
    onChannel(host, kEventDuplicate, true, duplicateChannels);
    onChannel(host, kEventDelete, false, removeChannels);
    onChannel(host, kEventSelect, false, [](MemHost& h, const HostReference& r, const HostDescriptor* d) {
        return selectChannels(h, r, d, true);
    });
    onChannel(host, kEventDeselect, false, [](MemHost& h, const HostReference& r, const HostDescriptor* d) {
        return selectChannels(h, r, d, false);
    });
    for (const auto& [event, visible] : {std::pair<DescriptorEventID, bool>{kEventShow, true}, {kEventHide, false}}) {
        const bool shown = visible;
        onChannel(host, event, false, [shown](MemHost& h, const HostReference&, const HostDescriptor* d) {
            return setVisible(h, targetsOf(d), shown);
        });
    }
    host.registerTargetEventHandler(kEventSet, kClassChannel, kKeySelection, setSelection);
    host.registerTargetEventHandler(kEventSet, kClassChannel, 0, 0, setChannel);
    host.registerTargetEventHandler(kEventSet, kClassChannel, kFormProperty, 0, passedOn);
    // The mask's flags of a layer: 'T   ' a layer object, 'null' a layer.
    host.registerObjectEventHandler(kEventSet, kKeyTo, kClassLayer, setMaskFlags);
    onCombination(host, kEventAdd, kKeyTo);
    onCombination(host, kEventSubtract, kKeyFrom);
    onCombination(host, kEventIntersect, kKeyWith);
}
