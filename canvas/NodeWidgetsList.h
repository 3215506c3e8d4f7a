#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QSharedPointer>
#include <QtGui/QColor>

namespace QtNodes {

class AbstractNodeWidgetItem;
class NodeDelegateModel;

// The items drawn inside a node's body, in two columns: parameters on the left,
// outputs on the right. Column metrics are computed lazily: the list operations
// mark a column dirty and the next metrics getter of that column recomputes it.
class NodeWidgetsList : public QObject
{
    Q_OBJECT

public:
    using Item = QSharedPointer<AbstractNodeWidgetItem>;

    explicit NodeWidgetsList(NodeDelegateModel* parent);
    // No QObject parent; shares both item lists and copies the background
    // colour; both columns dirty.
    NodeWidgetsList(const NodeWidgetsList& other);
    NodeWidgetsList& operator=(const NodeWidgetsList&) = delete;

    void appendItem(const Item& item);
    void insertItem(int index, const Item& item);
    bool removeItem(int index);
    void clearItems();
    void appendOutputItem(const Item& item);
    bool removeOutputItem(int index);

    QList<Item>& items() { return _items; }
    const QList<Item>& items() const { return _items; }
    QList<Item>& outputItems() { return _outputItems; }
    const QList<Item>& outputItems() const { return _outputItems; }
    int itemCount() const { return static_cast<int>(_items.size()); }
    int outputItemCount() const { return static_cast<int>(_outputItems.size()); }

    unsigned totalHeight() const;
    unsigned outputTotalHeight() const;
    unsigned minimumWidth() const;
    unsigned outputMinimumWidth() const;
    unsigned preferredWidth() const;
    unsigned outputPreferredWidth() const;

    int leftColumnWidth() const { return _leftColumnWidth; }
    void setLeftColumnWidth(int width) { _leftColumnWidth = width; }

    void setBackgroundColor(const QColor& color) { _backgroundColor = color; }
    QColor backgroundColor() const { return _backgroundColor; }

    // Whether the next metrics getter of the column will recompute it.
    bool leftDirty() const { return _leftDirty; }
    bool rightDirty() const { return _rightDirty; }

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

    QColor _backgroundColor{83, 83, 83};
    mutable bool _leftDirty = false;
    mutable bool _rightDirty = false;
    mutable Column _left;
    mutable Column _right;
    int _leftColumnWidth = 0;
    QList<Item> _items;
    QList<Item> _outputItems;
};

} // namespace QtNodes
