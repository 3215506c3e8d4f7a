#include "platform/memhost/LayerStructureEvents.h"

#include <algorithm>
#include <set>
#include <utility>

#include "platform/memhost/DocumentEventSupport.h"
#include "platform/memhost/HostBuiltIns.h"
#include "platform/memhost/HostLayerKinds.h"
#include "platform/memhost/HostRefusals.h"
#include "platform/memhost/HostSelection.h"
#include "platform/photoshop/DescriptorCodes.h"
#include "platform/photoshop/TextUnits.h"

namespace {

// Positions [first, last] of a layer's block in the stack: the layer alone,
// or a group from its end marker up to its start.
struct Block
{
    std::size_t first;
    std::size_t last;
};

Block blockOf(const HostDocument& doc, std::int32_t id)
{
    const auto top = static_cast<std::size_t>(doc.positionOf(id));
    if (doc.layers[top].section != LayerSection::GroupStart)
        return {top, top};
    for (std::size_t p = 0; p < top; ++p)
        if (doc.layers[p].section == LayerSection::GroupEnd && doc.layers[p].parentId == id)
            return {p, top};
    return {top, top};
}

bool isInside(const HostDocument& doc, std::int32_t id, std::int32_t ancestor)
{
    for (const HostLayer* l = doc.layerById(id); l && l->parentId != -1; l = doc.layerById(l->parentId))
        if (l->parentId == ancestor)
            return true;
    return false;
}

// Where a new layer goes, as a new plain layer does: right above the current
// layer, beside it in its group; inside a selected group, at its top; at the
// top of the document when nothing is selected.
void insertPoint(const HostDocument& doc, std::size_t& position, std::int32_t& parent)
{
    position = doc.layers.size();
    parent = -1;
    const std::int32_t current = doc.targetLayerId();
    if (!current)
        return;
    const HostLayer* layer = doc.layerById(current);
    position = static_cast<std::size_t>(doc.positionOf(current));
    if (layer->section == LayerSection::GroupStart) {
        parent = current;
        return;
    }
    ++position;
    parent = layer->parentId;
}

// The selected layers as whole blocks, bottom to top: a layer inside a group
// that is selected too goes with its group; the background and end markers
// never move.
std::vector<std::int32_t> movableRoots(const HostDocument& doc, const std::vector<std::int32_t>& ids)
{
    std::vector<std::int32_t> roots;
    for (std::int32_t id : ids) {
        const HostLayer* l = doc.layerById(id);
        if (!l || l->background || l->section == LayerSection::GroupEnd)
            continue;
        const bool withGroup = std::any_of(ids.begin(), ids.end(), [&](std::int32_t other) {
            return other != id && isInside(doc, id, other);
        });
        if (!withGroup && std::find(roots.begin(), roots.end(), id) == roots.end())
            roots.push_back(id);
    }
    std::sort(roots.begin(), roots.end(),
              [&](std::int32_t a, std::int32_t b) { return doc.positionOf(a) < doc.positionOf(b); });
    return roots;
}

// Takes the blocks of roots out of the stack, bottom to top.
std::vector<HostLayer> takeBlocks(HostDocument& doc, const std::vector<std::int32_t>& roots)
{
    std::vector<HostLayer> taken;
    std::set<std::int32_t> ids;
    for (std::int32_t root : roots) {
        const Block b = blockOf(doc, root);
        for (std::size_t p = b.first; p <= b.last; ++p) {
            taken.push_back(doc.layers[p]);
            ids.insert(doc.layers[p].id);
        }
    }
    doc.layers.eraseIf([&](const HostLayer& l) { return ids.count(l.id) != 0; });
    return taken;
}

// A copy of a layer's block with new identifiers of doc, its layers' parents
// inside the block carried over; the root (the last layer) keeps its parent
// for the caller to set.
std::vector<HostLayer> copyBlock(const HostDocument& from, std::int32_t id, HostDocument& into)
{
    const Block b = blockOf(from, id);
    std::vector<HostLayer> copy(from.layers.begin() + static_cast<std::ptrdiff_t>(b.first),
                                from.layers.begin() + static_cast<std::ptrdiff_t>(b.last) + 1);
    std::vector<std::pair<std::int32_t, std::int32_t>> renamed;
    for (HostLayer& l : copy) {
        renamed.emplace_back(l.id, into.nextLayerId);
        l.id = into.nextLayerId++;
        l.background = false;
    }
    for (HostLayer& l : copy)
        for (const auto& [was, is] : renamed)
            if (l.parentId == was) {
                l.parentId = is;
                break;
            }
    return copy;
}

const std::u16string* textOf(const HostDescriptor* d, DescriptorKeyID key)
{
    const HostValue* v = d ? d->find(key) : nullptr;
    return v && v->type == kTypeText ? &v->text : nullptr;
}

const HostDescriptor* objectOf(const HostDescriptor* d, DescriptorKeyID key)
{
    const HostValue* v = d ? d->find(key) : nullptr;
    return v && v->type == kTypeObject && v->object ? v->object.get() : nullptr;
}

const HostReference* referenceOf(const HostDescriptor* d, DescriptorKeyID key)
{
    const HostValue* v = d ? d->find(key) : nullptr;
    return v && v->type == kTypeObjectReference && v->reference && !v->reference->elements.empty()
               ? v->reference.get()
               : nullptr;
}

// A new artboard: its rectangle as the command gave it, a white background.
HostValue newArtboard(MemHost& host, const HostDescriptor* d)
{
    HostDescriptor artboard;
    const DescriptorKeyID rectKey = host.stringId(kIdArtboardRect);
    HostDescriptor rect;
    if (const HostDescriptor* given = objectOf(d, rectKey))
        rect = *given;
    artboard.put(rectKey, HostValue::objectValue(host.stringId(kIdClassFloatRect), rect));
    artboard.put(host.stringId(kIdArtboardBackgroundType), HostValue::integer32(1));
    HostDescriptor white;
    for (DescriptorKeyID key : {kKeyRed, kKeyGreen, kKeyBlue})
        white.put(key, HostValue::floating(255.0));
    artboard.put(kKeyColor, HostValue::objectValue(kClassRgbColor, white));
    return HostValue::objectValue(host.stringId(kIdArtboard), artboard);
}

// A new group (or artboard): empty above the current layer, or holding the
// layers 'From' names, standing where the topmost of them stood.
OSErr makeGroup(MemHost& host, const HostDescriptor* d, bool artboard, HostDescriptor& result)
{
    HostDocument* doc = nullptr;
    if (OSErr e = activeDocument(host, doc))
        return e;
    HostLayer start;
    start.id = doc->nextLayerId++;
    start.section = LayerSection::GroupStart;
    start.blendMode = HostId::text(kIdPassThrough);
    start.name = utf8ToUtf16((artboard ? "Artboard " : "Group ") + std::to_string(start.id));
    if (const HostDescriptor* with = objectOf(d, kKeyUsing))
        applyLayerProperties(host, start, *with);
    if (artboard)
        start.extra.put(host.stringId(kIdArtboard), newArtboard(host, d));
    HostLayer end;
    end.id = doc->nextLayerId++;
    end.name = u"</Layer group>";
    end.section = LayerSection::GroupEnd;
    end.parentId = start.id;
    end.visible = false;

    std::vector<HostLayer> children;
    std::size_t position = 0;
    if (const HostReference* from = referenceOf(d, kKeyFrom)) {
        HostDocument* source = nullptr;
        std::vector<std::int32_t> ids;
        if (OSErr e = layersOf(host, *from, source, ids))
            return e;
        if (source != doc)
            return host.refuse(kHostErrBadParameter, "a group takes only layers of its own document");
        const std::vector<std::int32_t> roots = movableRoots(*doc, ids);
        if (roots.empty())
            return host.refuse(kHostErrNoSuchElement, "no layer that can go into a group is selected");
        const std::int32_t top = roots.back();
        start.parentId = doc->layerById(top)->parentId;
        const std::size_t above = static_cast<std::size_t>(doc->positionOf(top)) + 1;
        const std::int32_t anchor = above < doc->layers.size() ? doc->layers[above].id : 0;
        children = takeBlocks(*doc, roots);
        for (HostLayer& child : children)
            if (std::find(roots.begin(), roots.end(), child.id) != roots.end())
                child.parentId = start.id;
        position = anchor ? static_cast<std::size_t>(doc->positionOf(anchor)) : doc->layers.size();
    } else {
        insertPoint(*doc, position, start.parentId);
    }
    boundGroup(host, start, end, children);
    std::vector<HostLayer> group = {end};
    group.insert(group.end(), children.begin(), children.end());
    group.push_back(start);
    doc->layers.insert(doc->layers.begin() + static_cast<std::ptrdiff_t>(position), group.begin(), group.end());
    markGroupKinds(host, *doc, start.id);
    doc->selectOnly(start.id);
    result.put(kKeyLayerId, HostValue::integer32(start.id));
    return noErr;
}

// 'Mk  ' of 'BckL' from the layer under 'Usng': it moves to the bottom as
// the background, opaque and normal.
OSErr makeBackground(MemHost& host, const HostDescriptor* d)
{
    const HostReference* from = referenceOf(d, kKeyUsing);
    if (!from)
        return kHostErrBadParameter;
    HostDocument* doc = nullptr;
    std::vector<std::int32_t> ids;
    if (OSErr e = layersOf(host, *from, doc, ids))
        return e;
    HostLayer* layer = doc->layerById(ids.front());
    if (doc->hasBackground())
        return host.refuse(kHostErrBadParameter, "the document has a Background layer already");
    if (layer->section != LayerSection::Content)
        return host.refuse(kHostErrBadParameter, "a group cannot become the Background layer");
    HostLayer background = *layer;
    doc->layers.erase(doc->layers.begin() + doc->positionOf(background.id));
    background.background = true;
    background.parentId = -1;
    background.name = u"Background";
    background.opacity = 255;
    background.blendMode = HostId::fourCC(kEnumBlendNormal);
    // Opaque, it covers the canvas.
    setLayerBounds(host, background, canvasBounds(*doc));
    doc->layers.insert(doc->layers.begin(), background);
    doc->selectOnly(background.id);
    return noErr;
}

// Puts copies of the layers' blocks into doc: above each original within its
// document, at the top of another, or at the top inside the artboard named.
OSErr placeCopies(MemHost& host, HostDocument& source, const std::vector<std::int32_t>& ids,
                  HostDocument& doc, const std::u16string& name, const std::u16string* artboardName,
                  HostDescriptor& result)
{
    std::int32_t artboard = 0;
    if (artboardName) {
        for (const HostLayer& l : doc.layers)
            if (l.section == LayerSection::GroupStart && l.name == *artboardName)
                artboard = l.id;
        if (!artboard)
            return host.refuse(kHostErrNoSuchElement,
                               "no artboard named \"" + utf16ToUtf8(*artboardName) + "\"");
    }
    std::vector<std::int32_t> copies;
    for (std::int32_t id : ids) {
        std::vector<HostLayer> copy = copyBlock(source, id, doc);
        HostLayer& root = copy.back();
        root.name = name.empty() ? root.name + u" copy" : name;
        std::size_t position = doc.layers.size();
        root.parentId = -1;
        if (artboard) {
            position = static_cast<std::size_t>(doc.positionOf(artboard));
            root.parentId = artboard;
        } else if (&source == &doc) {
            position = blockOf(doc, id).last + 1;
            root.parentId = doc.layerById(id)->parentId;
        }
        copies.push_back(root.id);
        doc.layers.insert(doc.layers.begin() + static_cast<std::ptrdiff_t>(position), copy.begin(), copy.end());
    }
    doc.clearSelection();
    for (std::int32_t id : copies)
        doc.addToSelection(id);
    result.put(kKeyLayerId, HostValue::integer32(copies.back()));
    return noErr;
}

// 'Mk  ' of 'Dcmn' from the layer under 'Usng': a new document of the same
// size holding copies of the layers ('LyrN' names the copy).
OSErr makeDocumentFromLayers(MemHost& host, const HostDescriptor* d, HostDescriptor& result)
{
    HostDocument* source = nullptr;
    std::vector<std::int32_t> ids;
    if (OSErr e = layersOf(host, *referenceOf(d, kKeyUsing), source, ids))
        return e;
    const std::u16string* name = textOf(d, kKeyName);
    const std::size_t count = host.documents().documents().size();
    const std::int32_t sourceId = source->id;
    HostDocument& doc = host.documents().addDocument(
        name ? *name : utf8ToUtf16("Untitled-" + std::to_string(count + 1)), source->widthPoints,
        source->heightPoints, source->resolution);
    source = host.documents().byId(sourceId);
    const std::u16string* layerName = textOf(d, kKeyLayerName);
    HostDescriptor ignored;
    if (OSErr e =
            placeCopies(host, *source, ids, doc, layerName ? *layerName : std::u16string(), nullptr, ignored))
        return e;
    if (!layerName)
        doc.layers.editBack().name = std::as_const(*source).layerById(ids.back())->name;
    result.put(kKeyDocumentId, HostValue::integer32(doc.id));
    return noErr;
}

OSErr onDuplicate(MemHost& host, const HostDescriptor* d, HostDescriptor& result)
{
    const auto targets = targetsOf(d);
    if (targets.empty() || targets.front().elements.empty())
        return kHostErrBadParameter;
    if (targets.front().elements.front().desiredClass != kClassLayer)
        return noErr; // documents: accepted, not modelled here
    HostDocument* source = nullptr;
    std::vector<std::int32_t> ids;
    if (OSErr e = layersOf(host, targets.front(), source, ids))
        return e;
    HostDocument* doc = source;
    if (const HostReference* to = referenceOf(d, kKeyTo)) {
        ResolvedElement element;
        if (OSErr e = host.resolveElements(*to, 0, element))
            return e;
        doc = host.documents().byId(element.documentId);
    }
    const std::u16string* name = textOf(d, kKeyName);
    return placeCopies(host, *source, ids, *doc, name ? *name : std::u16string(),
                       textOf(d, host.stringId(kIdArtboard)), result);
}

// The file's name without folder and extension.
std::u16string baseName(const std::u16string& path)
{
    const std::size_t slash = path.find_last_of(u"/\\");
    std::u16string name = slash == std::u16string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of(u'.');
    if (dot != std::u16string::npos && dot > 0)
        name.erase(dot);
    return name;
}

OSErr onPlace(MemHost& host, const HostDescriptor* d, HostDescriptor& result)
{
    const HostValue* file = d ? d->find(kKeyNull) : nullptr;
    if (!file || file->type != kTypeAlias)
        return kHostErrBadParameter;
    HostDocument* doc = nullptr;
    if (OSErr e = activeDocument(host, doc))
        return e;
    HostLayer layer;
    layer.id = doc->nextLayerId++;
    layer.name = baseName(file->text);
    layer.extra.put(host.stringId(kIdLayerKind), HostValue::integer32(kLayerKindSmartObject));
    forgetLayerBounds(host, layer, "it was placed from a file whose pixels pshost does not read");
    std::size_t position = 0;
    insertPoint(*doc, position, layer.parentId);
    doc->layers.insert(doc->layers.begin() + static_cast<std::ptrdiff_t>(position), layer);
    doc->selectOnly(layer.id);
    result.put(kKeyLayerId, HostValue::integer32(layer.id));
    return noErr;
}

// The group of the current layer (the current layer itself when it is one)
// dissolves: its children take its place and are selected.
OSErr onUngroup(MemHost& host, const HostDescriptor* d, HostDescriptor&)
{
    const auto targets = targetsOf(d);
    if (targets.empty())
        return kHostErrBadParameter;
    HostDocument* doc = nullptr;
    std::vector<std::int32_t> ids;
    if (OSErr e = layersOf(host, targets.front(), doc, ids))
        return e;
    const HostLayer* current = doc->layerById(ids.back());
    const std::int32_t group = current->section == LayerSection::GroupStart ? current->id : current->parentId;
    const HostLayer* start = doc->layerById(group);
    if (!start || start->section != LayerSection::GroupStart)
        return host.refuse(kHostErrNoSuchElement, layerWords(*current) + " is not in a group");
    const std::int32_t parent = start->parentId;
    const Block b = blockOf(*doc, group);
    const std::int32_t endId = doc->layers[b.first].id;
    doc->clearSelection();
    for (std::size_t i = 0; i < doc->layers.size(); ++i)
        if (doc->layers[i].parentId == group && doc->layers[i].id != endId) {
            HostLayer& l = doc->layers.edit(i);
            l.parentId = parent;
            doc->addToSelection(l.id);
        }
    doc->layers.erase(doc->layers.begin() + static_cast<std::ptrdiff_t>(b.last));
    doc->layers.erase(doc->layers.begin() + static_cast<std::ptrdiff_t>(b.first));
    return noErr;
}

// The keys of the event's "artboard" replace those of the current layer's.
OSErr onEditArtboard(MemHost& host, const HostDescriptor* d, HostDescriptor&)
{
    const auto targets = targetsOf(d);
    const DescriptorKeyID artboardKey = host.stringId(kIdArtboard);
    const HostDescriptor* edit = objectOf(d, artboardKey);
    if (targets.empty() || !edit)
        return kHostErrBadParameter;
    HostDocument* doc = nullptr;
    std::vector<std::int32_t> ids;
    if (OSErr e = layersOf(host, targets.front(), doc, ids))
        return e;
    HostLayer* layer = doc->layerById(ids.back());
    const HostDescriptor* stored = objectOf(&layer->extra, artboardKey);
    if (!stored)
        return host.refuse(kHostErrNoSuchElement, layerWords(*layer) + " is not an artboard");
    HostDescriptor artboard = *stored;
    for (const auto& item : edit->items)
        artboard.put(item.first, item.second);
    layer->extra.put(artboardKey, HostValue::objectValue(artboardKey, artboard));
    return noErr;
}

// A clipping mask: the layer clips to the one below ('Grup').
OSErr onClip(MemHost& host, const HostDescriptor* d, HostDescriptor&)
{
    const auto targets = targetsOf(d);
    if (targets.empty())
        return kHostErrBadParameter;
    HostDocument* doc = nullptr;
    std::vector<std::int32_t> ids;
    if (OSErr e = layersOf(host, targets.front(), doc, ids))
        return e;
    for (std::int32_t id : ids)
        doc->layerById(id)->extra.put(kKeyClipToBelow, HostValue::boolValue(true));
    return noErr;
}


// The group a new position lies in, by the layer right below it: a group's
// end marker belongs to the group, a group's start and a plain layer to the
// group around them.
std::int32_t parentAt(const HostDocument& doc, std::size_t position)
{
    return position == 0 ? -1 : doc.layers[position - 1].parentId;
}

// Where a block taken out of the stack goes for Bring to Front (the top of
// the group it is in, or of the stack) or Send to Back (the bottom of its
// group, or of the stack above the background).
std::size_t frontOrBackOf(const HostDocument& doc, std::int32_t parent, bool front)
{
    if (parent == -1)
        return front ? doc.layers.size() : (doc.hasBackground() ? 1 : 0);
    const auto end = std::find_if(doc.layers.begin(), doc.layers.end(), [&](const HostLayer& l) {
        return l.section == LayerSection::GroupEnd && l.parentId == parent;
    });
    return front ? static_cast<std::size_t>(doc.positionOf(parent))
                 : static_cast<std::size_t>(end - doc.layers.begin()) + 1;
}

// 'move' of the current layer to 'T   ' a layer index: its block is taken
// out and put back so that its top has that index, clamped to the stack
// (never under the background); to 'T   ' 'Ordn' 'Frnt' or 'Back' it goes
// to the top or the bottom of its group (or of the stack). Other moves ('T   '
// the next or previous, an offset) are accepted as they are.
OSErr onMove(MemHost& host, const HostDescriptor* d, HostDescriptor&)
{
    const auto targets = targetsOf(d);
    const HostReference* to = referenceOf(d, kKeyTo);
    if (targets.empty() || !to || !namesSelectedLayers(targets.front()) ||
        to->elements.front().desiredClass != kClassLayer)
        return noErr;
    const ReferenceElement& where = to->elements.front();
    const bool toEnd = where.form == kFormEnumerated && (where.enumValue == kEnumFront || where.enumValue == kEnumBack);
    if (where.form != kFormIndex && !toEnd)
        return noErr;
    HostDocument* doc = nullptr;
    if (OSErr e = activeDocument(host, doc))
        return e;
    const std::int32_t current = doc->targetLayerId();
    const HostLayer* layer = doc->layerById(current);
    if (!layer)
        return host.refuse(kHostErrNoSuchElement, "no layer is selected");
    if (layer->background)
        return host.refuse(kHostErrNoSuchElement, "the Background layer cannot move");
    std::vector<HostLayer> block = takeBlocks(*doc, {current});
    if (toEnd) {
        const std::size_t at = frontOrBackOf(*doc, block.back().parentId, where.enumValue == kEnumFront);
        doc->layers.insert(doc->layers.begin() + static_cast<std::ptrdiff_t>(at), block.begin(), block.end());
        return noErr;
    }
    const std::int32_t lowest = doc->hasBackground() ? 1 : 0;
    // The index as the node gave it (a negative number arrives as a large
    // unsigned one), the arithmetic wide: any index lands inside the list.
    const std::int64_t top =
        static_cast<std::int64_t>(static_cast<std::int32_t>(to->elements.front().index)) - (doc->hasBackground() ? 0 : 1);
    const std::int64_t first = std::clamp<std::int64_t>(top - static_cast<std::int64_t>(block.size()) + 1, lowest,
                                                        static_cast<std::int64_t>(doc->layers.size()));
    const auto at = static_cast<std::size_t>(first);
    block.back().parentId = parentAt(*doc, at);
    doc->layers.insert(doc->layers.begin() + static_cast<std::ptrdiff_t>(at), block.begin(), block.end());
    return noErr;
}

// Merges layers into the one kept: the others go, the kept one is selected.
// The merged layers go into kept, whose bounds then hold theirs (an empty
// one adds nothing; one whose bounds the host does not know leaves the
// result's unknown).
OSErr mergeLayersInto(MemHost& host, HostDocument& doc, std::int32_t kept, const std::vector<std::int32_t>& merged)
{
    HostRect all;
    bool known = true;
    std::vector<std::int32_t> together = merged;
    if (std::find(together.begin(), together.end(), kept) == together.end())
        together.push_back(kept);
    for (std::int32_t id : together) {
        HostRect r;
        const HostLayer& layer = *std::as_const(doc).layerById(id);
        if (layer.background)
            r = canvasBounds(doc);
        else if (!layerBounds(host, layer, r))
            known = false;
        all = unionOf(all, r);
    }
    for (std::int32_t id : merged) {
        if (id == kept)
            continue;
        doc.removeFromSelection(id);
        doc.layers.erase(doc.layers.begin() + doc.positionOf(id));
    }
    doc.selectOnly(kept);
    HostLayer& result = *doc.layerById(kept);
    if (known)
        setLayerBounds(host, result, all);
    else if (!result.background)
        forgetLayerBounds(host, result, "it holds pixels of a layer whose bounds pshost was not given");
    return noErr;
}

bool isPlainLayer(const HostLayer& l)
{
    return l.section == LayerSection::Content;
}

// 'Mrg2': the selected layers merge into the top one; one selected layer
// merges down into the plain layer below it, beside it, whose name it keeps.
// Groups are not merged. A 'Mrg2' with a shape operation combines the paths of
// the selected shapes instead: recorded and accepted, not modelled.
OSErr onMergeLayers(MemHost& host, const HostDescriptor* d, HostDescriptor&)
{
    if (d && d->find(host.stringId(kIdShapeOperation)))
        return noErr;
    HostDocument* doc = nullptr;
    if (OSErr e = activeDocument(host, doc))
        return e;
    std::vector<std::int32_t> ids = doc->targetLayerIds;
    if (ids.empty())
        return host.refuse(kHostErrNoSuchElement, "no layer is selected");
    for (std::int32_t id : ids)
        if (!isPlainLayer(*doc->layerById(id)))
            return host.refuse(kHostErrBadParameter, "groups are not merged");
    if (ids.size() == 1) {
        const std::int32_t position = doc->positionOf(ids.front());
        if (position == 0)
            return host.refuse(kHostErrBadParameter, "no layer below " +
                                                         layerWords(*doc->layerById(ids.front())) +
                                                         " to merge it into");
        const HostLayer& below = doc->layers[static_cast<std::size_t>(position - 1)];
        if (!isPlainLayer(below) || below.parentId != doc->layerById(ids.front())->parentId)
            return host.refuse(kHostErrBadParameter, "no layer below " +
                                                         layerWords(*doc->layerById(ids.front())) +
                                                         " in its group to merge it into");
        return mergeLayersInto(host, *doc, below.id, {ids.front()});
    }
    return mergeLayersInto(host, *doc, ids.back(), ids);
}

// 'MrgV': the visible plain layers (in shown groups) merge into the lowest
// of them, the background when it is shown; a group they leave empty goes.
OSErr onMergeVisible(MemHost& host, HostDocument& doc, const HostDescriptor*)
{
    const HostDocument& seen = doc;
    const auto shownWithGroups = [&seen](const HostLayer& l) {
        bool visible = l.visible;
        for (const HostLayer* g = seen.layerById(l.parentId); visible && g; g = seen.layerById(g->parentId))
            visible = g->visible;
        return visible;
    };
    std::vector<std::int32_t> shown;
    for (const HostLayer& l : seen.layers)
        if (isPlainLayer(l) && shownWithGroups(l))
            shown.push_back(l.id);
    if (shown.empty())
        return host.refuse(kHostErrNoSuchElement, "no layer is visible");
    // The groups around the merged layers.
    std::set<std::int32_t> around;
    for (std::int32_t id : shown)
        for (const HostLayer* g = seen.layerById(seen.layerById(id)->parentId); g; g = seen.layerById(g->parentId))
            around.insert(g->id);
    mergeLayersInto(host, doc, shown.front(), shown);
    // A group around them left with nothing in it goes with its end marker,
    // the groups around it after it; a group that was empty stays.
    for (bool removed = true; removed;) {
        removed = false;
        for (const HostLayer& g : seen.layers) {
            if (g.section != LayerSection::GroupStart || !around.count(g.id))
                continue;
            const std::int32_t group = g.id;
            const bool empty = std::none_of(seen.layers.begin(), seen.layers.end(), [group](const HostLayer& l) {
                return l.parentId == group && l.section != LayerSection::GroupEnd;
            });
            if (!empty)
                continue;
            doc.layers.eraseIf([group](const HostLayer& l) { return l.id == group || l.parentId == group; });
            removed = true;
            break;
        }
    }
    return noErr;
}
} // namespace

OSErr makeLayerStructure(MemHost& host, const HostDescriptor* d, HostDescriptor& result)
{
    const auto targets = targetsOf(d);
    if (targets.empty() || targets.front().elements.empty())
        return noErr;
    const ReferenceElement& e = targets.front().elements.front();
    if (e.form != kFormClass)
        return noErr;
    if (e.desiredClass == host.stringId(kIdLayerSection))
        return makeGroup(host, d, false, result);
    if (e.desiredClass == host.stringId(kIdArtboardSection))
        return makeGroup(host, d, true, result);
    if (e.desiredClass == kClassBackgroundLayer)
        return makeBackground(host, d);
    if (e.desiredClass == kClassDocument && referenceOf(d, kKeyUsing))
        return makeDocumentFromLayers(host, d, result);
    const HostReference* at = referenceOf(d, kKeyAt);
    if (e.desiredClass == kClassPath && at && at->elements.front().form == kFormEnumerated &&
        at->elements.front().enumValue == host.stringId(kIdVectorMask))
        return makeVectorMask(host, d);
    return noErr;
}

OSErr setBackgroundToLayer(MemHost& host, const HostDescriptor* d)
{
    HostDocument* doc = nullptr;
    if (OSErr e = activeDocument(host, doc))
        return e;
    if (!doc->hasBackground())
        return host.refuse(kHostErrNoSuchElement, "the document has no Background layer");
    HostLayer& layer = doc->layers.editFront();
    layer.background = false;
    layer.name = u"Layer 0";
    if (const HostDescriptor* to = objectOf(d, kKeyTo))
        applyLayerProperties(host, layer, *to);
    return noErr;
}

void registerLayerStructureEvents(MemHost& host)
{
    host.registerTargetEventHandler(kEventDuplicate, kClassLayer, 0, onDuplicate);
    host.registerEventHandler(kEventPlace, onPlace);
    host.registerEventHandler(kIdUngroupLayersEvent, onUngroup);
    host.registerEventHandler(kIdEditArtboardEvent, onEditArtboard);
    host.registerEventHandler(kEventGroupLayers, onClip);
    host.registerEventHandler(kEventMove, onMove);
    host.registerEventHandler(kEventMergeLayers, onMergeLayers);
    host.registerEventHandler(kEventMergeVisible, onActiveDocument(onMergeVisible));
    registerLayerLinkEvents(host);
    registerLayerPixelEvents(host);
    registerSmartObjectEvents(host);
}
