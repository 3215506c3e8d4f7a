#include "canvas/NodeWidgetsList.h"

#include "canvas/AbstractNodeWidgetItem.h"
#include "canvas/NodeDelegateModel.h"

#include <algorithm>

namespace QtNodes {

NodeWidgetsList::NodeWidgetsList(NodeDelegateModel* parent)
    : QObject(parent)
{}

NodeWidgetsList::NodeWidgetsList(const NodeWidgetsList& other)
    : QObject(nullptr)
    , _backgroundColor(other._backgroundColor)
    , _leftDirty(true)
    , _rightDirty(true)
    , _items(other._items)
    , _outputItems(other._outputItems)
{}

void NodeWidgetsList::appendItem(const Item& item)
{
    _items.append(item);
    _leftDirty = true;
}

void NodeWidgetsList::insertItem(int index, const Item& item)
{
    _items.insert(std::clamp(index, 0, itemCount()), item);
    _leftDirty = true;
}

bool NodeWidgetsList::removeItem(int index)
{
    if (index < 0 || index >= itemCount())
        return false;
    _items.removeAt(index);
    _leftDirty = true;
    return true;
}

void NodeWidgetsList::clearItems()
{
    _items.clear();
    _leftDirty = true;
}

void NodeWidgetsList::appendOutputItem(const Item& item)
{
    _outputItems.append(item);
    _rightDirty = true;
}

bool NodeWidgetsList::removeOutputItem(int index)
{
    if (index < 0 || index >= outputItemCount())
        return false;
    _outputItems.removeAt(index);
    _rightDirty = true;
    return true;
}

void NodeWidgetsList::measure(const QList<Item>& items, Column& column)
{
    column = Column();
    for (const Item& item : items) {
        column.height += static_cast<unsigned>(item->height());
        // The sums are compared as unsigned values, as the metrics are.
        column.minimumWidth = std::max(column.minimumWidth,
                                       static_cast<unsigned>(item->labelWidth() + item->minimumValueWidth()));
        column.preferredWidth = std::max(
            column.preferredWidth, static_cast<unsigned>(item->labelWidth() + item->preferredValueWidth()));
    }
}

const NodeWidgetsList::Column& NodeWidgetsList::left() const
{
    if (_leftDirty) {
        measure(_items, _left);
        _leftDirty = false;
    }
    return _left;
}

const NodeWidgetsList::Column& NodeWidgetsList::right() const
{
    if (_rightDirty) {
        measure(_outputItems, _right);
        _rightDirty = false;
    }
    return _right;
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
