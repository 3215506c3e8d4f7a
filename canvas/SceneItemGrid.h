#pragma once

#include <QtCore/QRect>
#include <QtCore/QRectF>

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

class QGraphicsItem;

namespace QtNodes {

// The top-level items of a scene filed by where they reach: a uniform grid of
// square cells, each listing the items whose bounds (their children's
// included) touch it, so that the items a small part of a large scene shows
// are found without asking every item for its bounds. Items report when
// their bounds may have changed; they are measured again on the next lookup,
// so a burst of changes (a drag of many nodes) costs one measure an item. An
// item that reaches very many cells is kept in a list of its own that every
// lookup checks.
class SceneItemGrid
{
public:
    static constexpr double DefaultCellSize = 256.0;

    explicit SceneItemGrid(double cellSize = DefaultCellSize);

    // An item added to the scene; it is measured on the next lookup. Items
    // are stacked in the order they were added here, as the scene stacks its
    // top-level items of equal z in the order they were added to it.
    void add(QGraphicsItem* item);
    // Makes room for this many items in all, for a scene about to add many.
    void reserve(std::size_t count);
    // Forgets the item; unknown items are ignored.
    void remove(const QGraphicsItem* item);
    // Forgets every item at once, and gives the memory back.
    void clear();
    // The item's bounds, or those of something on it, may have changed.
    void markChanged(const QGraphicsItem* item);
    bool contains(const QGraphicsItem* item) const { return m_slotOf.count(item) != 0; }
    std::size_t size() const { return m_slotOf.size(); }

    // The items whose bounds reach one of the scene rectangles, each once,
    // stacked as the scene draws them: by z, then in the order added.
    std::vector<QGraphicsItem*> itemsIn(const std::vector<QRectF>& rects);
    // The bounds the item is filed under (measured anew if it changed).
    QRectF filedBounds(const QGraphicsItem* item);

private:
    // Kept small: a large scene has tens of thousands of items. The bounds
    // are rounded outwards to floats.
    struct Entry
    {
        QGraphicsItem* item = nullptr;
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
        std::uint64_t order = 0;
        std::uint32_t visit = 0;
        bool filed = false;
        bool wide = false;
        bool changed = true;

        QRectF bounds() const { return QRectF(QPointF(left, top), QPointF(right, bottom)); }
    };

    void refile();
    void unfile(std::uint32_t slot);
    void file(std::uint32_t slot);
    QRect cellsOf(const QRectF& bounds) const;
    static std::uint64_t cellKey(int x, int y);

    double m_cellSize;
    // Entries by slot; the slots of forgotten items are used again.
    std::vector<Entry> m_slots;
    std::vector<std::uint32_t> m_freeSlots;
    std::unordered_map<const QGraphicsItem*, std::uint32_t> m_slotOf;
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> m_cells;
    std::vector<std::uint32_t> m_wide;
    // Slots reported changed since the last lookup.
    std::vector<std::uint32_t> m_changed;
    std::uint64_t m_nextOrder = 0;
    std::uint32_t m_visit = 0;
};

} // namespace QtNodes
