/*
 * Finds the scene items that reach given rectangles by way of a hash map of grid cells. Adding an
 * item or marking it changed only queues its slot; the next itemsIn or filedBounds calls refile,
 * which measures the queued items and moves them between cells. A slot index links the item map,
 * the cell lists, the wide list and the queue, so entries can be reused without pointers to them
 * going stale. Queued items are dereferenced at that point, so an item must be removed before it
 * is destroyed.
 */
#include "canvas/SceneItemGrid.h"

#include <QtWidgets/QGraphicsItem>

#include <algorithm>
#include <cmath>
#include <limits>

namespace QtNodes {

namespace {

// An item that reaches more cells than this is checked on every lookup
// instead of being listed in each of them.
constexpr int WideCellCount = 64;
// Cell coordinates are kept within this range, so that items far out (or at
// coordinates that are not numbers) still land in a cell.
constexpr double CellLimit = 1 << 29;

// Rounds down, not towards zero, so cells left of the origin stay distinct: with cells of 256, -1
// falls in cell -1, 0 in cell 0 and 300 in cell 1.
int cellCoordinate(double value, double cellSize)
{
    const double c = std::floor(value / cellSize);
    // Negated so that NaN, for which every comparison is false, is caught here as well and never
    // reaches the int conversion.
    if (!(c > -CellLimit))
        return -int(CellLimit);
    if (!(c < CellLimit))
        return int(CellLimit);
    return int(c);
}

// Together with floatAtLeast this rounds bounds outwards, so the stored rectangle never loses a
// sliver of the item. The nearest float to 0.1 lies slightly above it, so here the next lower
// float is returned, while floatAtLeast keeps the nearest one.
float floatAtMost(double value)
{
    const float f = float(value);
    return double(f) > value ? std::nextafter(f, -std::numeric_limits<float>::infinity()) : f;
}

float floatAtLeast(double value)
{
    const float f = float(value);
    return double(f) < value ? std::nextafter(f, std::numeric_limits<float>::infinity()) : f;
}

// Inclusive, so that an item without width or height (a straight line) is
// still found by a rectangle that touches it.
bool reaches(const QRectF& a, const QRectF& b)
{
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
}

QRectF measure(const QGraphicsItem& item)
{
    QRectF bounds = item.sceneBoundingRect();
    // An item's own bounding rectangle leaves out its children, which may stick out of it; theirs
    // comes in item coordinates and is mapped before being united.
    if (!item.childItems().isEmpty())
        bounds |= item.mapRectToScene(item.childrenBoundingRect());
    return bounds;
}

} // namespace

SceneItemGrid::SceneItemGrid(double cellSize)
    : m_cellSize(cellSize)
{}

std::uint64_t SceneItemGrid::cellKey(int x, int y)
{
    // Going through uint32 keeps a negative y from spreading its sign bits over x: (-1, 2) becomes
    // 0xFFFFFFFF00000002.
    return (std::uint64_t(std::uint32_t(x)) << 32) | std::uint32_t(y);
}

// Both corners are inclusive cell indices, so loops over the result run up to and including
// right() and bottom().
QRect SceneItemGrid::cellsOf(const QRectF& bounds) const
{
    return QRect(QPoint(cellCoordinate(bounds.left(), m_cellSize), cellCoordinate(bounds.top(), m_cellSize)),
                 QPoint(cellCoordinate(bounds.right(), m_cellSize), cellCoordinate(bounds.bottom(), m_cellSize)));
}

void SceneItemGrid::reserve(std::size_t count)
{
    m_slots.reserve(count);
    m_slotOf.reserve(count);
    // Each added item is queued for measuring as well.
    m_changed.reserve(count);
}

void SceneItemGrid::add(QGraphicsItem* item)
{
    // A second add changes nothing, and the item keeps its place in the stacking order.
    if (m_slotOf.count(item) != 0)
        return;
    std::uint32_t slot = 0;
    if (m_freeSlots.empty()) {
        slot = std::uint32_t(m_slots.size());
        m_slots.emplace_back();
    } else {
        slot = m_freeSlots.back();
        m_freeSlots.pop_back();
        m_slots[slot] = Entry();
    }
    m_slotOf.emplace(item, slot);
    Entry& entry = m_slots[slot];
    entry.item = item;
    // The counter is not reset by clear, so an item removed and added again goes above the others
    // of equal z.
    entry.order = m_nextOrder++;
    // A fresh entry already has changed set, so markChanged will not queue it a second time.
    m_changed.push_back(slot);
}

void SceneItemGrid::remove(const QGraphicsItem* item)
{
    auto it = m_slotOf.find(item);
    if (it == m_slotOf.end())
        return;
    const std::uint32_t slot = it->second;
    m_slotOf.erase(it);
    // Must come before the entry is reset, since the cells to leave are worked out from its stored
    // bounds. The item itself is not read.
    unfile(slot);
    m_slots[slot] = Entry();
    // The slot may still stand in the queue; with the flag off, refile passes over it. If the slot
    // is reused first and so queued twice, the first pass clears the flag and the second skips it.
    m_slots[slot].changed = false;
    m_freeSlots.push_back(slot);
    // Nothing left: give the memory of a large scene back.
    if (m_slotOf.empty())
        clear();
}

void SceneItemGrid::clear()
{
    // Assigning fresh containers releases their memory, which calling clear() on them would not do
    // for the vectors.
    m_slotOf = {};
    m_slots = {};
    m_freeSlots = {};
    m_changed = {};
    m_cells = {};
    m_wide = {};
}

void SceneItemGrid::markChanged(const QGraphicsItem* item)
{
    auto it = m_slotOf.find(item);
    if (it == m_slotOf.end() || m_slots[it->second].changed)
        return;
    m_slots[it->second].changed = true;
    m_changed.push_back(it->second);
}

void SceneItemGrid::unfile(std::uint32_t slot)
{
    Entry& entry = m_slots[slot];
    if (!entry.filed)
        return;
    entry.filed = false;
    if (entry.wide) {
        m_wide.erase(std::find(m_wide.begin(), m_wide.end(), slot));
        return;
    }
    const QRect cells = cellsOf(entry.bounds());
    for (int x = cells.left(); x <= cells.right(); ++x) {
        for (int y = cells.top(); y <= cells.bottom(); ++y) {
            auto cell = m_cells.find(cellKey(x, y));
            if (cell == m_cells.end())
                continue;
            std::vector<std::uint32_t>& list = cell->second;
            auto at = std::find(list.begin(), list.end(), slot);
            // Overwriting with the last element avoids shifting the rest; order within a cell is
            // free because itemsIn sorts its result.
            if (at != list.end()) {
                *at = list.back();
                list.pop_back();
            }
            // Dropping empty cells keeps the map from growing as items wander over the scene.
            if (list.empty())
                m_cells.erase(cell);
        }
    }
}

// Expects the new bounds to be stored already and the slot to be unfiled, or it would be listed
// twice.
void SceneItemGrid::file(std::uint32_t slot)
{
    Entry& entry = m_slots[slot];
    const QRect cells = cellsOf(entry.bounds());
    // Computed in double because the product can exceed an int. With cells of 256, an item from 0
    // to 2000 both ways covers 8 x 8 = 64 cells and is listed in each; 9 x 8 = 72 makes it wide.
    const double columns = double(cells.right()) - cells.left() + 1;
    const double rows = double(cells.bottom()) - cells.top() + 1;
    entry.wide = columns * rows > WideCellCount;
    entry.filed = true;
    if (entry.wide) {
        m_wide.push_back(slot);
        return;
    }
    for (int x = cells.left(); x <= cells.right(); ++x)
        for (int y = cells.top(); y <= cells.bottom(); ++y)
            m_cells[cellKey(x, y)].push_back(slot);
}

void SceneItemGrid::refile()
{
    for (const std::uint32_t slot : m_changed) {
        Entry& entry = m_slots[slot];
        if (!entry.changed || !entry.item)
            continue;
        entry.changed = false;
        const QRectF measured = measure(*entry.item);
        Entry rounded;
        rounded.left = floatAtMost(measured.left());
        rounded.top = floatAtMost(measured.top());
        rounded.right = floatAtLeast(measured.right());
        rounded.bottom = floatAtLeast(measured.bottom());
        const QRectF bounds = rounded.bounds();
        if (entry.filed && bounds == entry.bounds())
            continue;
        // A small move within the same cells needs only new bounds, as the lists hold slots and
        // not rectangles.
        const bool sameCells = entry.filed && !entry.wide && cellsOf(bounds) == cellsOf(entry.bounds());
        // Unfiling has to precede the new bounds, because it looks for the slot in the cells of
        // the old ones.
        if (!sameCells)
            unfile(slot);
        entry.left = rounded.left;
        entry.top = rounded.top;
        entry.right = rounded.right;
        entry.bottom = rounded.bottom;
        if (!sameCells)
            file(slot);
    }
    m_changed.clear();
}

std::vector<QGraphicsItem*> SceneItemGrid::itemsIn(const std::vector<QRectF>& rects)
{
    refile();
    if (++m_visit == 0) {
        // The visit counter wrapped: no entry may carry the new mark.
        for (Entry& entry : m_slots)
            entry.visit = 0;
        m_visit = 1;
    }
    std::vector<const Entry*> found;
    // The visit mark admits an item once however many cells or rectangles lead to it. It is set
    // only on a hit, so an item that misses one rectangle is still tested against the next.
    const auto take = [&](Entry& entry, const QRectF& rect) {
        if (entry.visit != m_visit && entry.filed && reaches(entry.bounds(), rect)) {
            entry.visit = m_visit;
            found.push_back(&entry);
        }
    };
    // A lookup over more cells than there are items (a very small scale)
    // checks every item instead.
    double cellCount = 0;
    for (const QRectF& rect : rects) {
        const QRect cells = cellsOf(rect);
        cellCount += (double(cells.right()) - cells.left() + 1) * (double(cells.bottom()) - cells.top() + 1);
    }
    for (const QRectF& rect : rects) {
        // Decided by the sum over all rectangles: one from 0 to 1000 both ways covers 4 x 4 = 16
        // cells, so with 10 items every slot is checked, with 100 the cells are. Free slots are
        // not filed and drop out in take.
        if (cellCount > double(m_slotOf.size())) {
            for (Entry& entry : m_slots)
                take(entry, rect);
            continue;
        }
        const QRect cells = cellsOf(rect);
        for (int x = cells.left(); x <= cells.right(); ++x) {
            for (int y = cells.top(); y <= cells.bottom(); ++y) {
                auto cell = m_cells.find(cellKey(x, y));
                if (cell == m_cells.end())
                    continue;
                for (const std::uint32_t slot : cell->second)
                    take(m_slots[slot], rect);
            }
        }
        for (const std::uint32_t slot : m_wide)
            take(m_slots[slot], rect);
    }
    // Each item's z is read once: the items lie far apart in memory, and a
    // sort would read it at every comparison.
    struct Stacked
    {
        double z;
        std::uint64_t order;
        QGraphicsItem* item;
    };
    std::vector<Stacked> stacked;
    stacked.reserve(found.size());
    for (const Entry* entry : found)
        stacked.push_back({entry->item->zValue(), entry->order, entry->item});
    // No two items share an order number, so ties in z are always settled and the result is the
    // same on each call.
    std::sort(stacked.begin(), stacked.end(), [](const Stacked& a, const Stacked& b) {
        return a.z < b.z || (a.z == b.z && a.order < b.order);
    });
    std::vector<QGraphicsItem*> items;
    items.reserve(stacked.size());
    for (const Stacked& entry : stacked)
        items.push_back(entry.item);
    return items;
}

QRectF SceneItemGrid::filedBounds(const QGraphicsItem* item)
{
    // Brings all queued items up to date, not just this one; an unknown item gives a null
    // rectangle.
    refile();
    auto it = m_slotOf.find(item);
    return it == m_slotOf.end() ? QRectF() : m_slots[it->second].bounds();
}

} // namespace QtNodes
