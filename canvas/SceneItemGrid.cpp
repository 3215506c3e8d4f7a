#include "canvas/SceneItemGrid.h"

#include <QtWidgets/QGraphicsItem>

#include <algorithm>
#include <cmath>

namespace QtNodes {

namespace {

// An item that reaches more cells than this is checked on every lookup
// instead of being listed in each of them.
constexpr int WideCellCount = 64;
// Cell coordinates are kept within this range, so that items far out (or at
// coordinates that are not numbers) still land in a cell.
constexpr double CellLimit = 1 << 29;

int cellCoordinate(double value, double cellSize)
{
    const double c = std::floor(value / cellSize);
    if (!(c > -CellLimit))
        return -int(CellLimit);
    if (!(c < CellLimit))
        return int(CellLimit);
    return int(c);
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
    return (std::uint64_t(std::uint32_t(x)) << 32) | std::uint32_t(y);
}

QRect SceneItemGrid::cellsOf(const QRectF& bounds) const
{
    return QRect(QPoint(cellCoordinate(bounds.left(), m_cellSize), cellCoordinate(bounds.top(), m_cellSize)),
                 QPoint(cellCoordinate(bounds.right(), m_cellSize), cellCoordinate(bounds.bottom(), m_cellSize)));
}

void SceneItemGrid::add(QGraphicsItem* item)
{
    Entry& entry = m_entries[item];
    if (entry.item)
        return;
    entry.item = item;
    entry.order = m_nextOrder++;
    m_changed.push_back(item);
}

void SceneItemGrid::remove(const QGraphicsItem* item)
{
    auto it = m_entries.find(item);
    if (it == m_entries.end())
        return;
    unfile(it->second);
    m_entries.erase(it);
}

void SceneItemGrid::markChanged(const QGraphicsItem* item)
{
    auto it = m_entries.find(item);
    if (it == m_entries.end() || it->second.changed)
        return;
    it->second.changed = true;
    m_changed.push_back(item);
}

void SceneItemGrid::unfile(Entry& entry)
{
    if (!entry.filed)
        return;
    entry.filed = false;
    if (entry.wide) {
        m_wide.erase(std::find(m_wide.begin(), m_wide.end(), &entry));
        return;
    }
    const QRect cells = cellsOf(entry.bounds);
    for (int x = cells.left(); x <= cells.right(); ++x) {
        for (int y = cells.top(); y <= cells.bottom(); ++y) {
            auto cell = m_cells.find(cellKey(x, y));
            if (cell == m_cells.end())
                continue;
            std::vector<Entry*>& list = cell->second;
            auto at = std::find(list.begin(), list.end(), &entry);
            if (at != list.end()) {
                *at = list.back();
                list.pop_back();
            }
            if (list.empty())
                m_cells.erase(cell);
        }
    }
}

void SceneItemGrid::file(Entry& entry)
{
    const QRect cells = cellsOf(entry.bounds);
    const double columns = double(cells.right()) - cells.left() + 1;
    const double rows = double(cells.bottom()) - cells.top() + 1;
    entry.wide = columns * rows > WideCellCount;
    entry.filed = true;
    if (entry.wide) {
        m_wide.push_back(&entry);
        return;
    }
    for (int x = cells.left(); x <= cells.right(); ++x)
        for (int y = cells.top(); y <= cells.bottom(); ++y)
            m_cells[cellKey(x, y)].push_back(&entry);
}

void SceneItemGrid::refile()
{
    for (const QGraphicsItem* item : m_changed) {
        auto it = m_entries.find(item);
        if (it == m_entries.end() || !it->second.changed)
            continue;
        Entry& entry = it->second;
        entry.changed = false;
        const QRectF bounds = measure(*entry.item);
        if (entry.filed && bounds == entry.bounds)
            continue;
        if (entry.filed && !entry.wide && cellsOf(bounds) == cellsOf(entry.bounds)) {
            entry.bounds = bounds;
            continue;
        }
        unfile(entry);
        entry.bounds = bounds;
        file(entry);
    }
    m_changed.clear();
}

std::vector<QGraphicsItem*> SceneItemGrid::itemsIn(const std::vector<QRectF>& rects)
{
    refile();
    if (++m_visit == 0) {
        // The visit counter wrapped: no entry may carry the new mark.
        for (auto& entry : m_entries)
            entry.second.visit = 0;
        m_visit = 1;
    }
    std::vector<Entry*> found;
    const auto take = [&](Entry* entry, const QRectF& rect) {
        if (entry->visit != m_visit && reaches(entry->bounds, rect)) {
            entry->visit = m_visit;
            found.push_back(entry);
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
        if (cellCount > double(m_entries.size())) {
            for (auto& entry : m_entries)
                take(&entry.second, rect);
            continue;
        }
        const QRect cells = cellsOf(rect);
        for (int x = cells.left(); x <= cells.right(); ++x) {
            for (int y = cells.top(); y <= cells.bottom(); ++y) {
                auto cell = m_cells.find(cellKey(x, y));
                if (cell == m_cells.end())
                    continue;
                for (Entry* entry : cell->second)
                    take(entry, rect);
            }
        }
        for (Entry* entry : m_wide)
            take(entry, rect);
    }
    std::sort(found.begin(), found.end(), [](const Entry* a, const Entry* b) {
        const double za = a->item->zValue();
        const double zb = b->item->zValue();
        return za < zb || (za == zb && a->order < b->order);
    });
    std::vector<QGraphicsItem*> items;
    items.reserve(found.size());
    for (const Entry* entry : found)
        items.push_back(entry->item);
    return items;
}

QRectF SceneItemGrid::filedBounds(const QGraphicsItem* item)
{
    refile();
    auto it = m_entries.find(item);
    return it == m_entries.end() ? QRectF() : it->second.bounds;
}

} // namespace QtNodes
