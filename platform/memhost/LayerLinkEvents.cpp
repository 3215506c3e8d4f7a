// The links between layers: "linkSelectedLayers", "unlinkSelectedLayers" and
// "selectLinkedLayers", each on the selected layers of the active document.
#include <algorithm>
#include <set>
#include <utility>

#include "platform/memhost/DocumentEventSupport.h"
#include "platform/memhost/LayerStructureEvents.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

bool linkable(const HostLayer& layer)
{
    return layer.section != LayerSection::GroupEnd;
}

// The selected layers and every layer linked to one of them join one new
// link group.
OSErr onLink(MemHost&, HostDocument& doc, const HostDescriptor*)
{
    std::set<std::int32_t> joined;
    std::int32_t next = 1;
    for (const HostLayer& l : doc.layers)
        next = std::max(next, l.linkGroup + 1);
    for (std::int32_t id : doc.targetLayerIds)
        if (const HostLayer* l = std::as_const(doc).layerById(id); l && l->linkGroup)
            joined.insert(l->linkGroup);
    for (std::size_t i = 0; i < doc.layers.size(); ++i) {
        const HostLayer& l = doc.layers[i];
        const bool selected =
            std::find(doc.targetLayerIds.begin(), doc.targetLayerIds.end(), l.id) != doc.targetLayerIds.end();
        if (linkable(l) && (selected || (l.linkGroup && joined.count(l.linkGroup))))
            doc.layers.edit(i).linkGroup = next;
    }
    return noErr;
}

// The selected layers leave their link groups; a group left with one layer
// ends.
OSErr onUnlink(MemHost&, HostDocument& doc, const HostDescriptor*)
{
    for (std::int32_t id : doc.targetLayerIds)
        if (HostLayer* l = doc.layerById(id))
            l->linkGroup = 0;
    for (std::size_t i = 0; i < doc.layers.size(); ++i) {
        const std::int32_t group = doc.layers[i].linkGroup;
        if (!group)
            continue;
        const auto members = std::count_if(doc.layers.begin(), doc.layers.end(),
                                           [&](const HostLayer& other) { return other.linkGroup == group; });
        if (members < 2)
            doc.layers.edit(i).linkGroup = 0;
    }
    return noErr;
}

// Every layer linked to a selected layer joins the selection; the current
// layer stays.
OSErr onSelectLinked(MemHost&, HostDocument& doc, const HostDescriptor*)
{
    std::set<std::int32_t> groups;
    for (std::int32_t id : doc.targetLayerIds)
        if (const HostLayer* l = std::as_const(doc).layerById(id); l && l->linkGroup)
            groups.insert(l->linkGroup);
    const std::int32_t current = doc.activeLayerId;
    for (const HostLayer& l : doc.layers)
        if (l.linkGroup && groups.count(l.linkGroup))
            doc.addToSelection(l.id);
    doc.activeLayerId = current;
    return noErr;
}

} // namespace

void registerLayerLinkEvents(MemHost& host)
{
    host.registerEventHandler(kIdLinkSelectedLayers, onActiveDocument(onLink));
    host.registerEventHandler(kIdUnlinkSelectedLayers, onActiveDocument(onUnlink));
    host.registerEventHandler(kIdSelectLinkedLayers, onActiveDocument(onSelectLinked));
}
