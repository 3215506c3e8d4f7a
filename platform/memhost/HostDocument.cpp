/*
 * Covers the arithmetic of pixel rectangles, a document's layer stack with its layer selection,
 * and the list of open documents. Layers and documents are addressed by id, and positions are
 * worked out when needed because they shift as the lists change. A stack is built from the bottom
 * up, and a group's own layer joins it only at endGroup. The layer selection is held in
 * targetLayerIds and activeLayerId, which targetLayerId brings together.
 */
#include "platform/memhost/HostDocument.h"

#include <algorithm>

#include "platform/photoshop/DescriptorCodes.h"

bool isEmptyArea(const HostRect& r)
{
    // Negated so that a NaN edge, for which both comparisons are false, also counts as empty.
    return !(r.right > r.left && r.bottom > r.top);
}

HostRect intersectionOf(const HostRect& a, const HostRect& b)
{
    const HostRect r = {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                        std::min(a.bottom, b.bottom)};
    // Rectangles apart give crossed edges, as 0..10 and 20..30 give left 20 and right 10; these
    // become 0,0,0,0.
    return isEmptyArea(r) ? HostRect() : r;
}

HostRect unionOf(const HostRect& a, const HostRect& b)
{
    // Without these tests an empty 0,0,0,0 would stretch the result to the origin.
    if (isEmptyArea(a))
        return b;
    if (isEmptyArea(b))
        return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

std::int32_t HostDocument::layerCount() const
{
    // A background and a group with one child are four entries (background, end marker, child,
    // group start) and count as 3.
    return static_cast<std::int32_t>(layers.size()) - (hasBackground() ? 1 : 0);
}

std::int32_t HostDocument::referenceIndexOf(std::size_t position) const
{
    if (position >= layers.size())
        return -1;
    return static_cast<std::int32_t>(position) + (hasBackground() ? 0 : 1);
}

std::int32_t HostDocument::positionOfReferenceIndex(std::int32_t index) const
{
    // The inverse of referenceIndexOf: index 1 is position 1 above a background and position 0
    // without one, where index 0 gives -1.
    const std::int32_t position = index - (hasBackground() ? 0 : 1);
    if (position < 0 || position >= static_cast<std::int32_t>(layers.size()))
        return -1;
    return position;
}

HostLayer* HostDocument::layerById(std::int32_t id)
{
    const std::int32_t at = positionOf(id);
    // Going through edit separates the list from copies shared with history states, so a change
    // does not reach them; for reading, the const overload avoids this.
    return at < 0 ? nullptr : &layers.edit(static_cast<std::size_t>(at));
}

const HostLayer* HostDocument::layerById(std::int32_t id) const
{
    const std::int32_t at = positionOf(id);
    return at < 0 ? nullptr : &layers[static_cast<std::size_t>(at)];
}

std::int32_t HostDocument::positionOf(std::int32_t layerId) const
{
    // Searched outward from where the last search found its layer: commands
    // mostly address the current layer and those beside it, so a search on
    // a large stack seldom walks it whole.
    const std::size_t n = layers.size();
    // The remembered position may lie past the end after layers were removed, so it is clamped.
    const std::size_t from = n == 0 ? 0 : std::min(m_lastFound, n - 1);
    // With 5 layers and from = 3 the order is 3, 4, 2, 1, 0, and d = 4 ends the loop since both
    // sides are used up. An empty stack fails both tests inside and returns -1. A hit writes
    // m_lastFound even though the method is const, so concurrent searches of one document need a
    // lock.
    for (std::size_t d = 0; from + d < n || d <= from; ++d) {
        if (from + d < n && layers[from + d].id == layerId)
            return static_cast<std::int32_t>(m_lastFound = from + d);
        if (d > 0 && d <= from && layers[from - d].id == layerId)
            return static_cast<std::int32_t>(m_lastFound = from - d);
    }
    return -1;
}

std::int32_t HostDocument::targetLayerId() const
{
    if (std::find(targetLayerIds.begin(), targetLayerIds.end(), activeLayerId) != targetLayerIds.end())
        return activeLayerId;
    // Reached when the active layer was deselected. The last entry is the topmost only while the
    // list is in stack order, so code that fills targetLayerIds directly has to call
    // normaliseSelection.
    return targetLayerIds.empty() ? 0 : targetLayerIds.back();
}

void HostDocument::selectOnly(std::int32_t layerId)
{
    targetLayerIds = {layerId};
    activeLayerId = layerId;
}

void HostDocument::addToSelection(std::int32_t layerId)
{
    if (std::find(targetLayerIds.begin(), targetLayerIds.end(), layerId) == targetLayerIds.end())
        targetLayerIds.push_back(layerId);
    // A layer already selected is not added twice but still becomes the current one.
    activeLayerId = layerId;
    normaliseSelection();
}

void HostDocument::removeFromSelection(std::int32_t layerId)
{
    // activeLayerId may go on naming the removed layer; targetLayerId checks for that. The
    // remaining entries keep their order.
    targetLayerIds.erase(std::remove(targetLayerIds.begin(), targetLayerIds.end(), layerId),
                         targetLayerIds.end());
}

void HostDocument::clearSelection()
{
    targetLayerIds.clear();
    activeLayerId = 0;
}

void HostDocument::normaliseSelection()
{
    std::sort(targetLayerIds.begin(), targetLayerIds.end(),
              [this](std::int32_t a, std::int32_t b) { return positionOf(a) < positionOf(b); });
}

std::int32_t HostDocument::addBackground(const std::u16string& name)
{
    HostLayer layer;
    layer.id = nextLayerId++;
    layer.name = name;
    layer.background = true;
    // Inserting at the bottom moves every other layer up one position, while their ids stay valid.
    layers.insert(layers.begin(), layer);
    if (targetLayerIds.empty())
        selectOnly(layer.id);
    return layer.id;
}

std::int32_t HostDocument::addLayer(const std::u16string& name)
{
    HostLayer layer;
    layer.id = nextLayerId++;
    layer.name = name;
    layer.parentId = currentParent();
    layers.push_back(layer);
    selectOnly(layer.id);
    return layer.id;
}

std::int32_t HostDocument::beginGroup(const std::u16string& name)
{
    // The group's id is reserved before its layer exists, so that the children can name it as
    // parent. In a new document the group takes 1, the end marker 2 and a child 3, and after
    // endGroup the stack reads 2, 3, 1.
    const std::int32_t groupId = nextLayerId++;
    HostLayer end;
    end.id = nextLayerId++;
    end.name = u"</Layer group>";
    end.section = LayerSection::GroupEnd;
    end.parentId = groupId;
    end.visible = false;
    // Has to be read before the group is pushed on m_openGroups, or the group would become its own
    // parent.
    const std::int32_t parent = currentParent();
    layers.push_back(end);
    m_openGroups.push_back({groupId, name, parent});
    return groupId;
}

void HostDocument::endGroup()
{
    // A call with no open group does nothing.
    if (m_openGroups.empty())
        return;
    // Copied, since pop_back destroys the entry.
    const OpenGroup group = m_openGroups.back();
    m_openGroups.pop_back();
    HostLayer start;
    start.id = group.id;
    start.name = group.name;
    start.section = LayerSection::GroupStart;
    start.parentId = group.parent;
    start.blendMode = HostId::text(kIdPassThrough);
    layers.push_back(start);
    selectOnly(start.id);
}

HostDocument& HostDocumentModel::addDocument(const std::u16string& name, double widthPoints,
                                             double heightPoints, double resolution)
{
    HostDocument doc;
    doc.id = m_nextId++;
    doc.name = name;
    doc.widthPoints = widthPoints;
    doc.heightPoints = heightPoints;
    doc.resolution = resolution;
    doc.history = HostHistory::startingWith(u"New", true);
    m_documents.push_back(doc);
    m_activeId = doc.id;
    // Adding at the end of a deque leaves references to its elements valid, so this one survives
    // later additions; removing a document can invalidate it.
    return m_documents.back();
}

HostDocument& HostDocumentModel::open(const HostDocument& file)
{
    // Works on a copy, so the file's entry keeps its own id and history and can be opened again as
    // a separate document.
    HostDocument doc = file;
    doc.id = m_nextId++;
    doc.history = HostHistory::startingWith(u"Open", true);
    m_documents.push_back(doc);
    m_activeId = doc.id;
    return m_documents.back();
}

bool HostDocumentModel::removeDocument(std::int32_t id)
{
    const auto it = std::find_if(m_documents.begin(), m_documents.end(),
                                 [id](const HostDocument& d) { return d.id == id; });
    if (it == m_documents.end())
        return false;
    m_documents.erase(it);
    // Closing the active document activates the most recently opened of the rest; closing another
    // leaves the active one alone. The 0 for none matches no document made here, as ids start at
    // 1.
    if (m_activeId == id)
        m_activeId = m_documents.empty() ? 0 : m_documents.back().id;
    return true;
}

HostDocument* HostDocumentModel::active()
{
    // Looked up anew on each call, so an active id that no open document has gives null.
    return byId(m_activeId);
}

HostDocument* HostDocumentModel::byId(std::int32_t id)
{
    for (auto& doc : m_documents)
        if (doc.id == id)
            return &doc;
    return nullptr;
}

HostDocument* HostDocumentModel::byName(const std::u16string& name)
{
    for (auto& doc : m_documents)
        if (doc.name == name)
            return &doc;
    return nullptr;
}

HostDocument* HostDocumentModel::byIndex(std::int32_t index)
{
    if (index < 1 || index > static_cast<std::int32_t>(m_documents.size()))
        return nullptr;
    return &m_documents[index - 1];
}

std::int32_t HostDocumentModel::indexOf(std::int32_t id) const
{
    for (std::size_t i = 0; i < m_documents.size(); ++i)
        if (m_documents[i].id == id)
            return static_cast<std::int32_t>(i) + 1;
    // byIndex rejects 0, so the result for an unknown id cannot be taken for a document.
    return 0;
}
