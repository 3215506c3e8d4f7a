/*
 * Keeps the two columns of body rows and caches each column's height and widths. A list operation
 * changes its list and marks only that column dirty; the public metrics getters go through left()
 * or right(), which measure a dirty column once and then answer from the cache.
 */
#include "canvas/NodeWidgetsList.h"

#include "canvas/AbstractNodeWidgetItem.h"

#include <algorithm>

namespace QtNodes {

// The row objects themselves are shared with the source. The cached metrics are not copied and
// start at zero, so both columns must start dirty.
NodeWidgetsList::NodeWidgetsList(const NodeWidgetsList& other)
    : m_backgroundColor(other.m_backgroundColor)
    , m_leftDirty(true)
    , m_rightDirty(true)
    , m_items(other.m_items)
    , m_outputItems(other.m_outputItems)
{}

void NodeWidgetsList::appendItem(const Item& item)
{
    m_items.append(item);
    m_leftDirty = true;
}

void NodeWidgetsList::insertItem(int index, const Item& item)
{
    // An index out of range is moved to the nearer end, where removeItem refuses it: in a list of
    // 4, -3 inserts at 0 and 10 appends.
    m_items.insert(std::clamp(index, 0, itemCount()), item);
    m_leftDirty = true;
}

bool NodeWidgetsList::removeItem(int index)
{
    if (index < 0 || index >= itemCount())
        return false;
    m_items.removeAt(index);
    m_leftDirty = true;
    return true;
}

void NodeWidgetsList::clearItems()
{
    m_items.clear();
    m_leftDirty = true;
}

void NodeWidgetsList::appendOutputItem(const Item& item)
{
    m_outputItems.append(item);
    m_rightDirty = true;
}

bool NodeWidgetsList::removeOutputItem(int index)
{
    if (index < 0 || index >= outputItemCount())
        return false;
    m_outputItems.removeAt(index);
    m_rightDirty = true;
    return true;
}

// Heights add up, widths take the widest row. Rows with height 20, fixed 40, minimum 30 and height
// 25, fixed 50, minimum 10 give height 45 and minimum width max(70, 60) = 70. Every pointer in the
// list must be non-null.
void NodeWidgetsList::measure(const QList<Item>& items, Column& column)
{
    // Starting from zeros drops the previous sums and gives an empty column zero metrics.
    column = Column();
    for (const Item& item : items) {
        const AbstractNodeWidgetItem& row = *item;
        column.height += static_cast<unsigned>(row.height());
        // The sums are compared as unsigned values, as the metrics are.
        const int fixed = row.fixedWidth();
        column.minimumWidth = std::max(column.minimumWidth, static_cast<unsigned>(fixed + row.minimumValueWidth()));
        column.preferredWidth =
            std::max(column.preferredWidth, static_cast<unsigned>(fixed + row.preferredValueWidth()));
    }
}

// Const for callers, though it may refill the mutable cache; the returned reference shows later
// measurements too.
const NodeWidgetsList::Column& NodeWidgetsList::left() const
{
    if (m_leftDirty) {
        measure(m_items, m_left);
        m_leftDirty = false;
    }
    return m_left;
}

const NodeWidgetsList::Column& NodeWidgetsList::right() const
{
    if (m_rightDirty) {
        measure(m_outputItems, m_right);
        m_rightDirty = false;
    }
    return m_right;
}

unsigned NodeWidgetsList::totalHeight() const
{
    return left().height;
}

unsigned NodeWidgetsList::outputTotalHeight() const
{
    return right().height;
}

unsigned NodeWidgetsList::minimumWidth() const
{
    return left().minimumWidth;
}

unsigned NodeWidgetsList::outputMinimumWidth() const
{
    return right().minimumWidth;
}

unsigned NodeWidgetsList::preferredWidth() const
{
    return left().preferredWidth;
}

unsigned NodeWidgetsList::outputPreferredWidth() const
{
    return right().preferredWidth;
}

} // namespace QtNodes
