#pragma once

#include <QtCore/QList>
#include <QtCore/QSharedPointer>
#include <QtGui/QColor>

namespace QtNodes {

class AbstractNodeWidgetItem;

// The items drawn inside a node's body, in two columns: parameters on the left,
// outputs on the right. Column metrics are computed lazily: the list operations
// mark a column dirty and the next metrics getter of that column recomputes it.
// A plain object (every node with a body has one): its shared pointer owns it.
class NodeWidgetsList
{
public:
    using Item = QSharedPointer<AbstractNodeWidgetItem>;

    NodeWidgetsList() = default;
    // Shares both item lists and copies the background colour; both columns
    // dirty.
    NodeWidgetsList(const NodeWidgetsList& other);
    NodeWidgetsList& operator=(const NodeWidgetsList&) = delete;

    void appendItem(const Item& item);
    void insertItem(int index, const Item& item);
    bool removeItem(int index);
    void clearItems();
    void appendOutputItem(const Item& item);
    bool removeOutputItem(int index);

    QList<Item>& items() { return m_items; }
    const QList<Item>& items() const { return m_items; }
    QList<Item>& outputItems() { return m_outputItems; }
    const QList<Item>& outputItems() const { return m_outputItems; }
    int itemCount() const { return static_cast<int>(m_items.size()); }
    int outputItemCount() const { return static_cast<int>(m_outputItems.size()); }

    unsigned totalHeight() const;
    unsigned outputTotalHeight() const;
    unsigned minimumWidth() const;
    unsigned outputMinimumWidth() const;
    unsigned preferredWidth() const;
    unsigned outputPreferredWidth() const;

    int leftColumnWidth() const { return m_leftColumnWidth; }
    void setLeftColumnWidth(int width) { m_leftColumnWidth = width; }

    void setBackgroundColor(const QColor& color) { m_backgroundColor = color; }
    QColor backgroundColor() const { return m_backgroundColor; }

    // Whether the next metrics getter of the column will recompute it.
    bool leftDirty() const { return m_leftDirty; }
    bool rightDirty() const { return m_rightDirty; }

private:
    struct Column
    {
        unsigned height = 0;
        unsigned preferredWidth = 0;
        unsigned minimumWidth = 0;
    };

    const Column& left() const;
    const Column& right() const;
    static void measure(const QList<Item>& items, Column& column);

    QColor m_backgroundColor{83, 83, 83};
    mutable bool m_leftDirty = false;
    mutable bool m_rightDirty = false;
    mutable Column m_left;
    mutable Column m_right;
    int m_leftColumnWidth = 0;
    QList<Item> m_items;
    QList<Item> m_outputItems;
};

} // namespace QtNodes
