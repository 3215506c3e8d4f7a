#pragma once
// The host's documents and layers, numbered as the image editor numbers them.
//
// Layers are kept bottom to top, which is the order of reference indexes. A
// background layer, when there is one, is always the bottom layer and has
// reference index 0; every other layer has the index of its position counted
// from 1 above the background (or from 1 at the bottom when there is none).
// The item index 'ItmI' is the 1-based stack position counting the
// background, so it is the reference index plus 1 with a background and the
// reference index itself without one. The layer count 'NmbL' counts every
// layer except the background, group end markers included.
//
// A group is two layers: its start ("layerSectionStart", the group's own
// layer, above its children) and its hidden end marker ("layerSectionEnd",
// below its children). The end marker's parent is the group; the children's
// parent is the group; top-level layers have parent -1.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/memhost/HostAnimation.h"
#include "platform/memhost/HostHistory.h"
#include "platform/memhost/HostTimeline.h"
#include "platform/memhost/HostChannels.h"
#include "platform/memhost/HostSlices.h"
#include "platform/memhost/HostValue.h"
#include "platform/memhost/SharedList.h"
#include "platform/photoshop/DescriptorCodes.h"

// An enumeration value given either as a four-character code or as a text id,
// resolved through the host's string-id table when it is read.
struct HostId
{
    DescriptorEnumID code = 0;
    std::string stringId;

    static HostId fourCC(DescriptorEnumID c) { return HostId{c, {}}; }
    static HostId text(std::string s) { return HostId{0, std::move(s)}; }
};

enum class LayerSection
{
    Content,
    GroupStart,
    GroupEnd,
};

struct HostLayerLocks
{
    bool transparency = false;
    bool composite = false;
    bool position = false;
    bool artboardAutonest = false;
    bool all = false;
};

struct HostLayer
{
    std::int32_t id = 0;
    std::u16string name;
    LayerSection section = LayerSection::Content;
    std::int32_t parentId = -1;
    bool background = false;
    bool visible = true;
    std::int32_t opacity = 255;     // 0..255
    std::int32_t fillOpacity = 255; // 0..255
    HostId blendMode = HostId::fourCC(kEnumBlendNormal);
    DescriptorEnumID colorLabel = kEnumColorLabelNone;
    HostLayerLocks locks;
    // Layers that share a link group other than 0 are linked together.
    std::int32_t linkGroup = 0;
    // Further properties a fixture gives the layer, answered as they are.
    HostDescriptor extra;
    // Why the host cannot know the bounds of a layer a command made without
    // them ("its pixels were placed from a file the host does not read"),
    // the words its refused queries say; null for every other layer.
    const char* boundsUnknown = nullptr;
};

// A rectangle in pixels.
struct HostRect
{
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
};

// Whether a rectangle holds no pixel (0,0,0,0 among them).
bool isEmptyArea(const HostRect& r);
// The overlap of two rectangles; 0,0,0,0 where they do not overlap.
HostRect intersectionOf(const HostRect& a, const HostRect& b);
// The rectangle holding both; an empty one adds nothing to it.
HostRect unionOf(const HostRect& a, const HostRect& b);

struct HostDocument
{
    std::int32_t id = 0;
    std::u16string name;
    double widthPoints = 0.0;
    double heightPoints = 0.0;
    double resolution = 72.0; // pixels per inch
    std::int32_t depth = 8;
    double pixelScaleFactor = 1.0;
    bool dirty = false; // unsaved changes
    std::optional<std::u16string> filePath; // none for a document never saved
    bool hasSelection = false;
    // The selection's bounds while hasSelection holds. The host keeps a
    // selection as its bounding rectangle only, never as pixels.
    HostRect selectionBounds;
    // The selection before the last change, for Reselect (HostSelection.h).
    bool hadSelection = false;
    HostRect previousSelectionBounds;
    // Bottom to top; shared with the history states' copies until changed
    // (layers.edit()).
    SharedList<HostLayer> layers;
    std::vector<std::int32_t> targetLayerIds;
    HostDescriptor extra;
    // The video timeline; none until the fixture or "makeTimeline" gives one.
    std::optional<HostTimeline> timeline;
    // The frame animation; none until the fixture or "makeFrameAnimation".
    std::optional<HostAnimation> animation;
    // Component and alpha channels, the target channels and the layer masks.
    HostChannelModel channels;
    // The History panel (HostHistory.h); every document made has one, a
    // document built by hand none until it is given one.
    std::optional<HostHistory> history;
    // The ruler guides in the order they were made.
    std::vector<HostGuide> guides;
    std::int32_t nextGuideId = 1;
    // The web slices (HostSlices.h).
    HostSliceModel slices;

    bool hasBackground() const { return !layers.empty() && layers.front().background; }
    std::int32_t layerCount() const;
    // Reference index of a position in layers, and back (-1 when out of range).
    std::int32_t referenceIndexOf(std::size_t position) const;
    std::int32_t positionOfReferenceIndex(std::int32_t index) const;
    std::int32_t itemIndexOf(std::size_t position) const { return static_cast<std::int32_t>(position) + 1; }

    // The layer to change, this document's own (SharedList::edit).
    HostLayer* layerById(std::int32_t id);
    const HostLayer* layerById(std::int32_t id) const;
    std::int32_t positionOf(std::int32_t layerId) const;
    // The current layer: the last one added to the selection while it is still
    // selected, else the topmost selected one; 0 when nothing is selected.
    std::int32_t targetLayerId() const;
    void selectOnly(std::int32_t layerId);
    void addToSelection(std::int32_t layerId);
    void removeFromSelection(std::int32_t layerId);
    void clearSelection();
    // Sorts the selection into stack order, bottom first.
    void normaliseSelection();

    // Fixture building, bottom to top. Each returns the new layer's id.
    std::int32_t addBackground(const std::u16string& name = u"Background");
    std::int32_t addLayer(const std::u16string& name);
    // Opens a group: puts its end marker now; the children follow.
    std::int32_t beginGroup(const std::u16string& name);
    // Closes the innermost open group by putting its start layer on top.
    void endGroup();

    std::int32_t nextLayerId = 1;
    std::int32_t activeLayerId = 0;

private:
    std::int32_t currentParent() const { return m_openGroups.empty() ? -1 : m_openGroups.back().id; }
    struct OpenGroup
    {
        std::int32_t id;
        std::u16string name;
        std::int32_t parent;
    };
    std::vector<OpenGroup> m_openGroups;
    // Where positionOf last found a layer, where the next search starts.
    mutable std::size_t m_lastFound = 0;
};

// Every open document; the active one is the target of 'Ordn' 'Trgt'.
class HostDocumentModel
{
public:
    // A new document, made active, whose history starts with "New" and
    // awaits the event that made it (HostHistory::startingWith).
    HostDocument& addDocument(const std::u16string& name, double widthPoints = 504.0,
                              double heightPoints = 360.0, double resolution = 72.0);
    bool removeDocument(std::int32_t id);

    HostDocument* active();
    HostDocument* byId(std::int32_t id);
    HostDocument* byName(const std::u16string& name);
    // 1-based position in the order of opening.
    HostDocument* byIndex(std::int32_t index);
    std::int32_t indexOf(std::int32_t id) const;
    void setActive(std::int32_t id) { m_activeId = id; }
    std::deque<HostDocument>& documents() { return m_documents; }

    // Opens a copy of a file's document under a new ID and makes it active;
    // its history starts with "Open" and awaits the event that opened it.
    HostDocument& open(const HostDocument& file);
    // The documents on the host's disk that 'Opn ' can open, by filePath.
    std::vector<HostDocument> files;

private:
    std::deque<HostDocument> m_documents;
    std::int32_t m_activeId = 0;
    std::int32_t m_nextId = 1;
};
