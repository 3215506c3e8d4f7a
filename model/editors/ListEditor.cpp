#include "model/editors/ListEditor.h"

#include "model/editors/DropPlaceholderWidget.h"
#include "model/editors/ListEditorItem.h"

#include <QDataStream>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QPixmap>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

const QString ListEditor::kMimeType = QStringLiteral("application/x-listeditor-item");

ListEditor::ListEditor(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("listEditor"));
    setAcceptDrops(true);
    m_layout = new QVBoxLayout(this);
    m_layout->setObjectName(QStringLiteral("layout"));
    m_layout->addStretch();
    addItem();
}

ListEditor::~ListEditor()
{
    clear();
}

// ---- rows and bookkeeping

ListEditorItem* ListEditor::createRow(int index, std::int32_t number, std::int32_t value)
{
    auto* row = new ListEditorItem(this, number, index, value);
    connect(row, &ListEditorItem::dragEntered, this, &ListEditor::onItemDragEntered);
    connect(row, &ListEditorItem::dragEnteredExternal, this, &ListEditor::onItemDragEnteredExternal);
    connect(row, &ListEditorItem::defaultValueChanged, this, &ListEditor::onItemDefaultValueChanged);
    connect(row, &ListEditorItem::valueChanged, this, &ListEditor::onItemValueChanged);
    connect(row, &ListEditorItem::captionChanged, this, &ListEditor::onItemCaptionChanged);
    connect(row, &ListEditorItem::separatorValueChanged, this, &ListEditor::onItemSeparatorValueChanged);
    connect(row, &ListEditorItem::buttonDeleteClicked, this, &ListEditor::onItemButtonDeleteClicked);
    return row;
}

// Rows stand in the layout in list order, before the closing stretch.
void ListEditor::insertRow(int index, ListEditorItem* row)
{
    m_items.insert(index, row);
    m_layout->insertWidget(index, row);
}

void ListEditor::takeRow(ListEditorItem* row)
{
    m_items.removeOne(row);
    m_layout->removeWidget(row);
    row->hide();
}

ListEditorItem* ListEditor::item(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items[index] : nullptr;
}

int ListEditor::defaultIndex() const
{
    return m_defaultItem ? m_defaultItem->index() : -1;
}

int ListEditor::numberAfterValueItemsBefore(int index) const
{
    for (int i = std::min(index, int(m_items.size())) - 1; i >= 0; --i)
        if (!m_items[i]->isSeparator())
            return m_items[i]->number() + 1;
    return 0;
}

void ListEditor::renumberFrom(int from)
{
    from = std::max(from, 0);
    std::int32_t number = numberAfterValueItemsBefore(from);
    for (int i = from; i < m_items.size(); ++i) {
        ListEditorItem* row = m_items[i];
        row->setIndex(i);
        if (!row->isSeparator())
            row->setNumber(number++);
    }
}

void ListEditor::registerValue(ListEditorItem* row)
{
    QSet<ListEditorItem*>& holders = m_valueRegistry[row->value()];
    holders.insert(row);
    const bool duplicate = holders.size() > 1;
    for (ListEditorItem* holder : holders)
        holder->setDuplicate(duplicate);
}

void ListEditor::unregisterValue(ListEditorItem* row, std::int32_t value)
{
    auto it = m_valueRegistry.find(value);
    if (it == m_valueRegistry.end())
        return;
    it->remove(row);
    row->setDuplicate(false);
    if (it->isEmpty())
        m_valueRegistry.erase(it);
    else if (it->size() == 1)
        (*it->begin())->setDuplicate(false);
}

bool ListEditor::valueTaken(std::int32_t value) const
{
    const auto it = m_valueRegistry.constFind(value);
    return it != m_valueRegistry.constEnd() && !it->isEmpty();
}

std::int32_t ListEditor::uniqueValue(std::int32_t value) const
{
    while (valueTaken(value))
        ++value;
    return value;
}

ListEditorItem* ListEditor::defaultSuccessor(const ListEditorItem* row) const
{
    const int index = row->index();
    for (int i = index + 1; i < m_items.size(); ++i)
        if (!m_items[i]->isSeparator())
            return m_items[i];
    for (int i = index - 1; i >= 0; --i)
        if (!m_items[i]->isSeparator())
            return m_items[i];
    return nullptr;
}

void ListEditor::makeDefault(ListEditorItem* row)
{
    if (m_defaultItem && m_defaultItem != row)
        m_defaultItem->setDefault(false);
    m_defaultItem = row;
    if (row)
        row->setDefault(true);
}

void ListEditor::scheduleAfterItemAdded()
{
    QTimer::singleShot(50, this, &ListEditor::afterItemAdded);
}

// ---- operations of the owner

bool ListEditor::addItem()
{
    if (m_items.size() >= kMaxListItems)
        return false;
    const int index = m_items.size();
    const std::int32_t value = uniqueValue(m_valueItemCount);
    ListEditorItem* row = createRow(index, numberAfterValueItemsBefore(index), value);
    insertRow(index, row);
    ++m_valueItemCount;
    registerValue(row);
    if (!m_defaultItem)
        makeDefault(row);
    emit itemAdded(index, false, false, value, row->caption());
    scheduleAfterItemAdded();
    return true;
}

bool ListEditor::insertItem(int index, bool isSeparator, bool isDefault, std::int32_t value,
                            const QString& caption, bool keepValue)
{
    if (m_items.size() >= kMaxListItems)
        return false;
    if (index < 0 || index > m_items.size())
        index = m_items.size();
    if (!isSeparator && !keepValue)
        value = uniqueValue(value);
    ListEditorItem* row = createRow(index, numberAfterValueItemsBefore(index), value);
    row->setCaption(caption);
    if (isSeparator)
        row->setSeparator(true);
    insertRow(index, row);
    if (!isSeparator) {
        ++m_valueItemCount;
        registerValue(row);
        if (isDefault || !m_defaultItem)
            makeDefault(row);
    }
    renumberFrom(index + 1);
    scheduleAfterItemAdded();
    return true;
}

bool ListEditor::removeItem(int index)
{
    ListEditorItem* row = item(index);
    if (!row || (!row->isSeparator() && m_valueItemCount <= 1))
        return false;
    ListEditorItem* successor = row == m_defaultItem ? defaultSuccessor(row) : nullptr;
    if (!row->isSeparator()) {
        unregisterValue(row, row->value());
        --m_valueItemCount;
    }
    disconnect(row, nullptr, this, nullptr);
    takeRow(row);
    renumberFrom(index);
    if (row == m_defaultItem) {
        m_defaultItem = nullptr;
        makeDefault(successor);
    }
    row->deleteLater();
    emit afterItemRemoved();
    return true;
}

void ListEditor::setItemSeparator(int index, bool separator)
{
    ListEditorItem* row = item(index);
    if (!row || row->isSeparator() == separator)
        return;
    if (separator && m_valueItemCount <= 1) {
        row->setSeparator(false);
        return;
    }
    row->setSeparator(separator);
    if (separator) {
        --m_valueItemCount;
        unregisterValue(row, row->value());
        if (row == m_defaultItem) {
            ListEditorItem* successor = defaultSuccessor(row);
            row->setDefault(false);
            m_defaultItem = nullptr;
            makeDefault(successor);
        }
    } else {
        ++m_valueItemCount;
        registerValue(row);
    }
    renumberFrom(index);
}

int ListEditor::moveItem(int from, int to)
{
    if (from < 0 || from >= m_items.size())
        return -1;
    to = std::clamp(to, 0, int(m_items.size()) - 1);
    if (to == from)
        return -1;
    ListEditorItem* row = m_items.takeAt(from);
    m_items.insert(to, row);
    m_layout->removeWidget(row);
    m_layout->insertWidget(to, row);
    renumberFrom(std::min(from, to));
    return to;
}

void ListEditor::setDefaultItem(int index)
{
    ListEditorItem* row = item(index);
    if (!row || row->isSeparator())
        return;
    makeDefault(row);
}

void ListEditor::setItemValue(int index, std::int32_t value)
{
    if (ListEditorItem* row = item(index))
        row->setValueBySpinBox(value);
}

void ListEditor::setItemCaption(int index, const QString& caption)
{
    if (ListEditorItem* row = item(index))
        row->setCaption(caption);
}

ListItemDataList ListEditor::items() const
{
    ListItemDataList list;
    list.reserve(m_items.size());
    for (const ListEditorItem* row : m_items)
        list.append({row == m_defaultItem, row->isSeparator(), row->value(), row->caption()});
    return list;
}

void ListEditor::setItems(const ListItemDataList& records)
{
    clear();
    std::int32_t number = 0;
    const int n = std::min(int(records.size()), kMaxListItems);
    for (int i = 0; i < n; ++i) {
        const ListItemData& record = records[i];
        ListEditorItem* row = createRow(i, record.isSeparator ? 0 : number, record.intValue);
        row->setCaption(record.strValue);
        if (record.isSeparator) {
            row->setSeparator(true);
        } else {
            ++number;
            ++m_valueItemCount;
            registerValue(row);
            if (record.isDefault && !m_defaultItem)
                makeDefault(row);
        }
        insertRow(i, row);
    }
    scheduleAfterItemAdded();
}

void ListEditor::clear()
{
    for (ListEditorItem* row : std::as_const(m_items)) {
        disconnect(row, nullptr, this, nullptr);
        m_layout->removeWidget(row);
        row->hide();
        row->deleteLater();
    }
    m_items.clear();
    m_valueRegistry.clear();
    m_defaultItem = nullptr;
    m_valueItemCount = 0;
}

// ---- the user's edits

void ListEditor::onItemDefaultValueChanged(ListEditorItem* row, bool value)
{
    if (!value)
        return;
    const int oldIndex = m_defaultItem ? m_defaultItem->index() : -1;
    makeDefault(row);
    emit itemSetDefault(row->index(), oldIndex);
}

void ListEditor::onItemValueChanged(ListEditorItem* row, int32_t old_value, int32_t new_value)
{
    if (!row->isSeparator()) {
        unregisterValue(row, old_value);
        registerValue(row);
    }
    emit itemValueChanged(row->index(), old_value, new_value);
}

void ListEditor::onItemCaptionChanged(ListEditorItem* row, QString old_value, QString new_value)
{
    emit itemCaptionChanged(row->index(), old_value, new_value);
}

void ListEditor::onItemSeparatorValueChanged(ListEditorItem* row, bool value)
{
    const int index = row->index();
    if (value) {
        if (m_valueItemCount <= 1) {
            // The last value item stays one; the check box returns.
            row->setSeparator(false);
            return;
        }
        --m_valueItemCount;
        unregisterValue(row, row->value());
        if (row == m_defaultItem) {
            ListEditorItem* successor = defaultSuccessor(row);
            row->setDefault(false);
            m_defaultItem = nullptr;
            makeDefault(successor);
            if (successor)
                emit itemSetDefault(successor->index(), index);
        }
    } else {
        ++m_valueItemCount;
        registerValue(row);
    }
    renumberFrom(index);
    emit itemIsSepChanged(index, value);
}

void ListEditor::onItemButtonDeleteClicked(ListEditorItem* row)
{
    if (!row->isSeparator() && m_valueItemCount <= 1)
        return;
    const int index = row->index();
    const bool wasDefault = row == m_defaultItem;
    ListEditorItem* successor = wasDefault ? defaultSuccessor(row) : nullptr;
    // Indices reported are those before the row leaves the list.
    const int successorIndex = successor ? successor->index() : -1;
    if (!row->isSeparator()) {
        unregisterValue(row, row->value());
        --m_valueItemCount;
    }
    disconnect(row, nullptr, this, nullptr);
    takeRow(row);
    renumberFrom(index);
    if (wasDefault) {
        row->setDefault(false);
        m_defaultItem = nullptr;
        makeDefault(successor);
        if (successor)
            emit itemSetDefault(successorIndex, index);
    }
    emit itemRemoved(index, row->isSeparator(), false, row->value(), row->caption());
    row->deleteLater();
    emit afterItemRemoved();
}

// ---- drag and drop

bool ListEditor::carriesItem(const QMimeData* mime)
{
    return mime && mime->hasFormat(kMimeType);
}

QMimeData* ListEditor::makeItemMimeData(int index)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::BigEndian);
    stream << qint32(index);
    auto* mime = new QMimeData();
    mime->setData(kMimeType, bytes);
    return mime;
}

int ListEditor::draggedIndex(const QMimeData* mime)
{
    if (!carriesItem(mime))
        return -1;
    const QByteArray bytes = mime->data(kMimeType);
    QDataStream stream(bytes);
    stream.setByteOrder(QDataStream::BigEndian);
    qint32 index = -1;
    stream >> index;
    return stream.status() == QDataStream::Ok ? index : -1;
}

void ListEditor::startItemDrag(ListEditorItem* row, const QPoint& hotSpot)
{
    QPixmap image(row->size());
    image.fill(Qt::transparent);
    row->render(&image);
    auto* drag = new QDrag(this);
    drag->setMimeData(makeItemMimeData(row->index()));
    drag->setPixmap(image);
    drag->setHotSpot(hotSpot);
    beginItemDrag(row);
    drag->exec(Qt::MoveAction);
    endItemDrag();
}

void ListEditor::beginItemDrag(ListEditorItem* row)
{
    m_dropped = false;
    m_draggedItem = row;
    m_placeholder = new QWidget(this);
    m_placeholder->setAttribute(Qt::WA_StyledBackground, true);
    m_placeholder->setStyleSheet(QStringLiteral("background-color: rgba(0, 100, 179, 50%); border: 1px solid "
                                                "rgb(0, 100, 179); border-radius: 5px;"));
    m_placeholder->setMinimumHeight(row->height());
    m_placeholder->setMaximumHeight(row->height());
    m_placeholder->resize(row->size());
    m_draggedLayoutPosition = m_layout->indexOf(row);
    m_dropTarget = row->index();
    m_layout->insertWidget(m_draggedLayoutPosition, m_placeholder);
    row->hide();
    m_placeholder->show();
}

void ListEditor::endItemDrag()
{
    if (!m_draggedItem)
        return;
    if (!m_dropped) {
        m_layout->removeWidget(m_placeholder);
        m_layout->removeWidget(m_draggedItem);
        m_layout->insertWidget(m_draggedLayoutPosition, m_draggedItem);
        m_draggedItem->show();
    }
    delete m_placeholder;
    m_placeholder = nullptr;
    m_draggedItem = nullptr;
}

void ListEditor::onItemDragEntered(ListEditorItem* row)
{
    if (!m_placeholder || row == m_draggedItem)
        return;
    const int position = m_layout->indexOf(row);
    m_layout->removeWidget(m_placeholder);
    m_layout->insertWidget(position, m_placeholder);
    m_dropTarget = row->index();
}

bool ListEditor::dropItem(const QMimeData* mime)
{
    if (!carriesItem(mime) || !m_draggedItem)
        return false;
    m_dropped = true;
    const int index = draggedIndex(mime);
    m_layout->removeWidget(m_placeholder);
    m_layout->removeWidget(m_draggedItem);
    m_layout->insertWidget(m_draggedLayoutPosition, m_draggedItem);
    m_draggedItem->show();
    if (index >= 0 && m_dropTarget != index) {
        const int newIndex = moveItem(index, m_dropTarget);
        if (newIndex >= 0)
            emit itemMoved(index, newIndex);
    }
    return true;
}

bool ListEditor::copyDroppedItem(const QMimeData* mime, QObject* source)
{
    if (!carriesItem(mime))
        return false;
    const auto* from = qobject_cast<const ListEditor*>(source);
    if (!from)
        return false;
    const int index = draggedIndex(mime);
    const ListItemDataList records = from->items();
    if (index < 0 || index >= records.size())
        return false;
    const ListItemData& record = records[index];
    if (!insertItem(-1, record.isSeparator, false, record.intValue, record.strValue))
        return false;
    const ListEditorItem* row = m_items.last();
    emit itemAdded(row->index(), row->isSeparator(), false, row->value(), row->caption());
    return true;
}

void ListEditor::dragEnterEvent(QDragEnterEvent* event)
{
    if (!carriesItem(event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    if (!isDraggingItem())
        showExternalPlaceholder();
}

void ListEditor::dragMoveEvent(QDragMoveEvent* event)
{
    if (carriesItem(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void ListEditor::dropEvent(QDropEvent* event)
{
    const bool taken =
        isDraggingItem() ? dropItem(event->mimeData()) : copyDroppedItem(event->mimeData(), event->source());
    if (taken)
        event->acceptProposedAction();
    else
        event->ignore();
}

void ListEditor::showExternalPlaceholder()
{
    QWidget* host = parentWidget() ? parentWidget() : this;
    if (!m_externalPlaceholder)
        m_externalPlaceholder = new DropPlaceholderWidget(host);
    connect(m_externalPlaceholder, &DropPlaceholderWidget::dragLeave, this, &ListEditor::onDragLeaveExternal,
            Qt::UniqueConnection);
    connect(m_externalPlaceholder, &DropPlaceholderWidget::dropped, this, &ListEditor::onDroppedExternal,
            Qt::UniqueConnection);
    m_externalPlaceholder->setGeometry(host == this ? rect() : geometry());
    m_externalPlaceholder->show();
    m_externalPlaceholder->raise();
}

void ListEditor::hideExternalPlaceholder()
{
    if (!m_externalPlaceholder)
        return;
    disconnect(m_externalPlaceholder, nullptr, this, nullptr);
    m_externalPlaceholder->hide();
}

void ListEditor::onItemDragEnteredExternal()
{
    if (!m_externalPlaceholder || m_externalPlaceholder->isHidden())
        showExternalPlaceholder();
}

void ListEditor::onDragLeaveExternal()
{
    hideExternalPlaceholder();
}

void ListEditor::onDroppedExternal(QDropEvent* event)
{
    hideExternalPlaceholder();
    copyDroppedItem(event->mimeData(), event->source());
}
