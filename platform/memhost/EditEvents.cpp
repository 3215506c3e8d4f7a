// The Edit menu's events in the in-memory host (HostClipboard.h): the
// clipboard, Clear ('Dlt ' with no 'null', on the current layer), Flatten
// Image ('FltI', one background layer left), "replace" (find and replace
// in the 'Txt ' of text layers, every one or the current one) and 'move' of
// layers by an offset ('T   ' an 'Ofst' object: their "bounds" and
// "boundingBox" shift by it). Every other form of 'Dlt ' and 'move' goes to
// the handler that was there.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <utility>

#include "platform/memhost/DocumentEventSupport.h"
#include "platform/memhost/HostBuiltIns.h"
#include "platform/memhost/HostErrors.h"
#include "platform/memhost/HostSelection.h"
#include "platform/memhost/HostTextLayers.h"
#include "platform/memhost/MemHost.h"
#include "platform/photoshop/DescriptorCodes.h"
#include "platform/photoshop/TextUnits.h"

namespace {

// The current layer of the document, which a command on pixels needs.
OSErr currentLayerOf(MemHost& host, const HostDocument& doc, std::int32_t& layerId)
{
    // An id of 0 stands for no current layer, so a document without one is refused here and
    // layerId stays 0.
    layerId = doc.targetLayerId();
    return layerId ? noErr : host.refuse(kHostErrNoSuchElement, "no layer is selected");
}

// Records what was copied, as bounds and source ids, instead of any pixels. The layer check comes
// before the clipboard is touched, so a refused copy leaves the earlier contents in place. A
// merged copy needs a current layer too, although it does not read from that layer alone.
OSErr copy(MemHost& host, const HostDocument& doc, bool merged)
{
    std::int32_t layerId = 0;
    if (OSErr e = currentLayerOf(host, doc, layerId))
        return e;
    HostClipboard& clipboard = host.application().clipboard;
    clipboard.holdsPixels = true;
    clipboard.merged = merged;
    clipboard.documentId = doc.id;
    // A merged copy has no single source layer, hence 0.
    clipboard.layerId = merged ? 0 : layerId;
    // What is copied: the layer's pixels, or those of every visible layer,
    // within the selection.
    clipboard.boundsKnown = true;
    clipboard.bounds = HostRect();
    for (const HostLayer& layer : doc.layers) {
        // The conditional covers both rules: a merged copy passes over hidden layers and entries
        // that are not content, such as section markers, while a plain copy passes over all but
        // the current layer and takes that one even when hidden.
        if (merged ? !layer.visible || layer.section != LayerSection::Content : layer.id != layerId)
            continue;
        HostRect r = canvasBounds(doc); // a background covers the canvas
        // The background test comes first, so a background keeps the canvas rectangle and its own
        // bounds are not asked for. One layer with unknown bounds makes the whole union
        // unreliable; the flag then stays false for the rest of the loop, and paste ignores the
        // rectangle.
        if (!layer.background && !layerBounds(host, layer, r))
            clipboard.boundsKnown = false;
        clipboard.bounds = unionOf(clipboard.bounds, r);
    }
    // Clipping waits until the union is complete, so it applies to a merged copy as a whole.
    if (doc.hasSelection)
        clipboard.bounds = intersectionOf(clipboard.bounds, doc.selectionBounds);
    return noErr;
}

// Where a paste puts the clipboard's pixels: where they lay for a paste in
// place, else centred on the selection, or on the canvas without one.
HostRect pastedBounds(const HostClipboard& clipboard, const HostDocument& doc, bool inPlace)
{
    const HostRect& copied = clipboard.bounds;
    // An empty area has no size to centre, so it is handed back as it was copied.
    if (inPlace || isEmptyArea(copied))
        return copied;
    const HostRect around = doc.hasSelection ? doc.selectionBounds : canvasBounds(doc);
    const double width = copied.right - copied.left;
    const double height = copied.bottom - copied.top;
    // Rounding puts the left and top edges on whole pixels, and the far edges are derived from
    // them so that the size is kept. A copy 21 wide centred on a selection from 10 to 50 gives (10
    // + 50 - 21) / 2 = 19.5, rounded to 20, and so a right edge of 41.
    const double left = std::round((around.left + around.right - width) / 2.0);
    const double top = std::round((around.top + around.bottom - height) / 2.0);
    return {left, top, left + width, top + height};
}

// Adds a new layer for the clipboard's pixels and makes it the only selected one. Both refusals
// come before the document is changed, so a failed paste uses up no layer id. The descriptor may
// be null, which means a paste without options.
OSErr paste(MemHost& host, HostDocument& doc, const HostDescriptor* d, bool needsSelection)
{
    HostClipboard& clipboard = host.application().clipboard;
    if (!clipboard.holdsPixels)
        return host.refuse(kHostErrNoSuchElement, "the clipboard holds no pixels");
    if (needsSelection && !doc.hasSelection)
        return host.refuse(kHostErrNoSuchElement, "the document has no selection");
    const std::int32_t current = doc.targetLayerId();
    // With no current layer the new one goes at the end of the list, with the parent a fresh
    // HostLayer starts with.
    std::size_t position = doc.layers.size();
    HostLayer layer;
    if (current) {
        // The new layer goes directly after the current one in the list and shares its parent, so
        // it lands in the same group.
        position = static_cast<std::size_t>(doc.positionOf(current)) + 1;
        layer.parentId = std::as_const(doc).layerById(current)->parentId;
    }
    // Taking the id advances the counter, so the next layer gets another one. The name uses the
    // same number: id 7 becomes "Layer 7".
    layer.id = doc.nextLayerId++;
    layer.name = utf8ToUtf16("Layer " + std::to_string(layer.id));
    if (clipboard.boundsKnown) {
        const HostValue* inPlace = d ? d->find(host.stringId(kIdInPlace)) : nullptr;
        setLayerBounds(host, layer, pastedBounds(clipboard, doc, inPlace && inPlace->boolean));
    } else {
        // A made-up rectangle would be reported as fact later, so the layer is marked as having
        // unknown bounds, with the reason.
        forgetLayerBounds(host, layer, "its pixels were copied from a layer whose bounds pshost was not given");
    }
    // The list receives a copy of layer, so everything set on it has to be set before this line.
    doc.layers.insert(doc.layers.begin() + static_cast<std::ptrdiff_t>(position), layer);
    doc.selectOnly(layer.id);
    ++clipboard.pastes;
    doc.dirty = true;
    return noErr;
}

// Every layer goes; one background is left, the current layer.
OSErr flatten(MemHost& host, HostDocument& doc, const HostDescriptor*)
{
    if (doc.layers.empty())
        return host.refuse(kHostErrNoSuchElement, "the document has no layers");
    // The selection and the channel masks go together with the layers, since they would otherwise
    // refer to layers that no longer exist. The background is added only after that.
    doc.layers.clear();
    doc.targetLayerIds.clear();
    doc.channels.masks().clear();
    setLayerBounds(host, *doc.layerById(doc.addBackground()), canvasBounds(doc));
    doc.dirty = true;
    return noErr;
}

// Decides what bounds a whole word: ASCII letters, digits and the underscore belong to words, and
// any other code unit ends one. A whole-word search for "cat" therefore finds it in "cat-1" but
// not in "cat_1". The test against 128 also keeps the argument of isalnum within its valid range.
bool isWordCharacter(char16_t c)
{
    return c == u'_' || (c < 128 && std::isalnum(static_cast<unsigned char>(c)));
}

// Case is folded for ASCII only; other code units have to be equal even when case is ignored.
char16_t folded(char16_t c, bool caseSensitive)
{
    return !caseSensitive && c < 128 ? static_cast<char16_t>(std::tolower(static_cast<unsigned char>(c))) : c;
}

// Replaces every occurrence of find in text; false when there was none.
bool replaceAll(std::u16string& text, const std::u16string& find, const std::u16string& with,
                bool caseSensitive, bool wholeWord)
{
    // An empty search text would match everywhere while advancing by nothing, so the loop below
    // would not end.
    if (find.empty())
        return false;
    // The result is built apart from the text being searched, so a replacement is not searched
    // again: "a" replaced by "aa" turns "aba" into "aabaa" and stops.
    std::u16string out;
    bool replaced = false;
    std::size_t i = 0;
    while (i < text.size()) {
        // The length test comes first because the comparison below reads text[i + k] without a
        // check of its own.
        bool match = i + find.size() <= text.size();
        for (std::size_t k = 0; match && k < find.size(); ++k)
            match = folded(text[i + k], caseSensitive) == folded(find[k], caseSensitive);
        // The neighbours are read from the original text, so what an earlier replacement wrote
        // does not affect a word boundary.
        if (match && wholeWord)
            match = (i == 0 || !isWordCharacter(text[i - 1])) &&
                    (i + find.size() == text.size() || !isWordCharacter(text[i + find.size()]));
        if (match) {
            out += with;
            // Skipping the whole match means that occurrences do not overlap: replacing "aa" by
            // "b" in "aaa" gives "ba".
            i += find.size();
            replaced = true;
        } else {
            out += text[i++];
        }
    }
    text = std::move(out);
    return replaced;
}

OSErr findAndReplace(MemHost& host, HostDocument& doc, const HostDescriptor* d)
{
    const HostValue* with = d ? d->find(kKeyUsing) : nullptr;
    if (!with || with->type != kTypeObject || !with->object)
        return kHostErrBadParameter;
    const HostDescriptor& options = *with->object;
    // An option that is missing or of another type reads as empty text. For the search text this
    // means that replaceAll changes nothing.
    const auto textOf = [&](const char* key) {
        const HostValue* v = options.find(host.stringId(key));
        return v && v->type == kTypeText ? v->text : std::u16string();
    };
    const auto flagOf = [&](DescriptorKeyID key, bool fallback) {
        const HostValue* v = options.find(key);
        return v && v->type == kTypeBoolean ? v->boolean : fallback;
    };
    // Options left out mean all text layers, case ignored, and matches inside words allowed.
    const bool all = flagOf(host.stringId(kIdCheckAll), true);
    const bool caseSensitive = flagOf(host.stringId(kIdCaseSensitive), false);
    const bool wholeWord = flagOf(host.stringId(kIdWholeWord), false);
    const std::u16string find = textOf(kIdFind);
    const std::u16string replacement = textOf(kIdReplace);
    std::vector<std::int32_t> ids;
    if (all) {
        for (const HostLayer& layer : doc.layers)
            ids.push_back(layer.id);
    } else {
        // Without the option for all layers, every selected layer is searched, not just one.
        ids = doc.targetLayerIds;
    }
    bool anyText = false;
    for (std::int32_t id : ids) {
        HostLayer* layer = doc.layerById(id);
        std::u16string text;
        if (!layer || !textLayerText(*layer, text))
            continue;
        // Set before the replacement is tried, so a text layer without a match still counts as
        // success. The refusal below is for the case where no candidate layer holds text.
        anyText = true;
        if (replaceAll(text, find, replacement, caseSensitive, wholeWord)) {
            setTextLayerText(*layer, text);
            doc.dirty = true;
        }
    }
    return anyText ? noErr
                   : host.refuse(kHostErrNoSuchElement, all ? "the document has no text layer"
                                                            : "no text layer is selected");
}

// A missing offset, or one that is not a number, reads as 0, so the layer stays where it is along
// that axis.
double pixelsOf(const HostDescriptor& d, DescriptorKeyID key)
{
    const HostValue* v = d.find(key);
    return v && (v->type == kTypeUnitFloat || v->type == kTypeFloat) ? v->number : 0.0;
}

// Shifts the rectangle under key of the layer, where it has one.
void shiftRectangle(HostLayer& layer, DescriptorKeyID key, double horizontal, double vertical)
{
    const HostValue* rectangle = layer.extra.find(key);
    if (!rectangle || rectangle->type != kTypeObject || !rectangle->object)
        return;
    // Works on a copy of the rectangle and puts it back whole, under the class id it had.
    HostDescriptor shifted = *rectangle->object;
    // Opposite edges move by the same amount, so the size is kept: left 10 and right 30 moved by 5
    // become 15 and 35. Edges that are not unit values are left alone.
    for (const auto& [edge, by] : {std::pair<DescriptorKeyID, double>{kKeyLeft, horizontal},
                                   {kKeyRight, horizontal},
                                   {kKeyTop, vertical},
                                   {kKeyBottom, vertical}})
        if (HostValue* v = shifted.find(edge); v && v->type == kTypeUnitFloat)
            v->number += by;
    layer.extra.put(key, HostValue::objectValue(rectangle->id, shifted));
}

// 'move' of layers by an 'Ofst'; without a target it goes on to the
// event's own handler.
OSErr moveByOffset(MemHost& host, const HostDescriptor* d, HostDescriptor&)
{
    // The value is used below without a test. This relies on the registration at the end of the
    // file, which ties this handler to moves whose kKeyTo holds a kClassOffset object.
    const HostValue* to = d->find(kKeyTo);
    const auto targets = targetsOf(d);
    if (targets.empty())
        return kHostEventPassedOn;
    HostDocument* doc = nullptr;
    std::vector<std::int32_t> ids;
    // Only the first target is resolved, and it may stand for several layers. An error here comes
    // before any layer has moved.
    if (OSErr e = layersOf(host, targets.front(), doc, ids))
        return e;
    const double horizontal = pixelsOf(*to->object, kKeyHorizontal);
    const double vertical = pixelsOf(*to->object, kKeyVertical);
    for (std::int32_t id : ids) {
        HostLayer* layer = doc->layerById(id);
        if (!layer)
            continue;
        shiftRectangle(*layer, host.stringId(kIdBounds), horizontal, vertical);
        shiftRectangle(*layer, host.stringId(kIdBoundingBox), horizontal, vertical);
    }
    doc->dirty = true;
    return noErr;
}

} // namespace

// Binds the handlers to their events. The small lambdas fix the flag that tells related commands
// apart, so copy and paste are each written once.
void registerEditEvents(MemHost& host)
{
    for (const DescriptorEventID event : {kEventCopy, kEventCut})
        host.registerEventHandler(event,
                                  onActiveDocument([](MemHost& h, HostDocument& doc, const HostDescriptor*) {
                                      return copy(h, doc, false);
                                  }));
    host.registerEventHandler(kEventCopyMerged,
                              onActiveDocument([](MemHost& h, HostDocument& doc, const HostDescriptor*) {
                                  return copy(h, doc, true);
                              }));
    host.registerEventHandler(kEventPaste,
                              onActiveDocument([](MemHost& h, HostDocument& doc, const HostDescriptor* d) {
                                  return paste(h, doc, d, false);
                              }));
    for (const DescriptorEventID event : {kEventPasteInto, kEventPasteOutside})
        host.registerEventHandler(event,
                                  onActiveDocument([](MemHost& h, HostDocument& doc, const HostDescriptor* d) {
                                      return paste(h, doc, d, true);
                                  }));
    host.registerEventHandler(kEventFlattenImage, onActiveDocument(flatten));
    host.registerEventHandler(kIdReplace, onActiveDocument(findAndReplace));
    // 'Dlt ' without a target is Clear, on the current layer.
    host.registerTargetEventHandler(
        kEventDelete, 0, 0, onActiveDocument([](MemHost& h, HostDocument& doc, const HostDescriptor*) {
            // The id itself is not used; the call is made for its refusal when no layer is
            // selected.
            std::int32_t layerId = 0;
            return currentLayerOf(h, doc, layerId);
        }));
    // Registered for this one form of move only, which is what lets moveByOffset rely on its
    // offset object.
    host.registerObjectEventHandler(kEventMove, kKeyTo, kClassOffset, moveByOffset);
}
