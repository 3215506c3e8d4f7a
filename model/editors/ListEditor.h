#pragma once
#include "model/editors/DropPlaceholderWidget.h"
#include "model/editors/ListItemData.h"

#include <QMap>
#include <QPointer>
#include <QSet>
#include <QVector>
#include <QWidget>

class ListEditorItem;
class QMimeData;
class QVBoxLayout;

// The editable list of a List input's entries, one ListEditorItem row per
// entry. Rows are reordered by dragging them within the editor and copied by
// dropping them onto another list editor.
//
// Invariants after every operation: each row's index is its list position;
// the value items (rows that are not separators) carry the numbers 0, 1, 2 ...
// in list order; the value registry holds exactly the value items and a row is
// marked duplicate exactly when another value item holds its value; at most
// one row, never a separator, is the default; the list never loses its last
// value item; it never holds more than kMaxListItems rows.
//
// Only addItem, setItemValue and the user's edits emit the change signals;
// the other operations (the owner's replays for undo and redo) are silent.
class ListEditor : public QWidget
{
    Q_OBJECT
public:
    // MIME type of a dragged row; the data is the row's index as a big-endian
    // int32.
    static const QString kMimeType;

    explicit ListEditor(QWidget* parent = nullptr);
    ~ListEditor() override;

    // Appends a value item whose value is the value item count raised until
    // no value item holds it, captioned with the value in decimal; it becomes
    // the default when there is none. Emits itemAdded, then afterItemAdded
    // 50 ms later. False (nothing added) when the list is full.
    bool addItem();
    // An index below 0 or above the row count appends. A value item's value
    // is raised until no value item holds it, unless keepValue is set: undo
    // puts a removed row back exactly as it was, duplicate value included,
    // so that the rows and the owner's list agree. False when the list is
    // full.
    bool insertItem(int index, bool isSeparator, bool isDefault, std::int32_t value, const QString& caption,
                    bool keepValue = false);
    // False for an index out of range or for the last value item.
    bool removeItem(int index);
    void setItemSeparator(int index, bool separator);
    // The new index, or -1 when from is out of range or the clamped target
    // equals it.
    int moveItem(int from, int to);
    void setDefaultItem(int index);
    void setDefaultRow(int row) { setDefaultItem(row); }
    // Sets the row's spin box: emits itemValueChanged when the value changes.
    void setItemValue(int index, std::int32_t value);
    void setItemCaption(int index, const QString& caption);
    ListItemDataList items() const;
    // Replaces every row; values are taken as given. The first value record
    // marked default becomes the default row.
    void setItems(const ListItemDataList& items);
    void clear();

    int count() const { return m_items.size(); }
    int valueItemCount() const { return m_valueItemCount; }
    ListEditorItem* item(int index) const;
    int defaultIndex() const;

    // Drag and drop. A press on a row starts the drag through startItemDrag,
    // which runs beginItemDrag, QDrag::exec and endItemDrag; drops arrive at
    // dropItem (this editor's rows) and copyDroppedItem (another editor's).
    static bool carriesItem(const QMimeData* mime);
    static QMimeData* makeItemMimeData(int index);
    // The row index carried by the data, or -1.
    static int draggedIndex(const QMimeData* mime);
    void startItemDrag(ListEditorItem* item, const QPoint& hotSpot);
    void beginItemDrag(ListEditorItem* item);
    void endItemDrag();
    bool isDraggingItem() const { return m_draggedItem != nullptr; }
    // A drop of this editor's own row: moves the row to the drop target and
    // emits itemMoved. False when the data carries no row.
    bool dropItem(const QMimeData* mime);
    // A drop of another editor's row: appends a non-default copy and emits
    // itemAdded. False (nothing added) for data without a row, a source that
    // is not a ListEditor or an index outside its rows.
    bool copyDroppedItem(const QMimeData* mime, QObject* source);
    QWidget* dragPlaceholder() const { return m_placeholder; }
    int dropTarget() const { return m_dropTarget; }
    DropPlaceholderWidget* externalPlaceholder() const { return m_externalPlaceholder; }

signals:
    void itemAdded(int32_t index, bool isSeparator, bool isDefault, int32_t intValue, QString strValue);
    void itemRemoved(int32_t index, bool isSeparator, bool isDefault, int32_t intValue, QString strValue);
    void itemSetDefault(int32_t index, int32_t oldIndex);
    void itemIsSepChanged(int32_t index, bool value);
    void itemValueChanged(int32_t index, int32_t old_value, int32_t new_value);
    void itemCaptionChanged(int32_t index, QString old_value, QString new_value);
    void itemMoved(int32_t old_index, int32_t new_index);
    void afterItemAdded();
    void afterItemRemoved();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private slots:
    void onItemDragEntered(ListEditorItem* item);
    void onItemDragEnteredExternal();
    void onDragLeaveExternal();
    void onDroppedExternal(QDropEvent* event);
    void onItemDefaultValueChanged(ListEditorItem* item, bool value);
    void onItemValueChanged(ListEditorItem* item, int32_t old_value, int32_t new_value);
    void onItemCaptionChanged(ListEditorItem* item, QString old_value, QString new_value);
    void onItemSeparatorValueChanged(ListEditorItem* item, bool value);
    void onItemButtonDeleteClicked(ListEditorItem* item);

private:
    ListEditorItem* createRow(int index, std::int32_t number, std::int32_t value);
    void insertRow(int index, ListEditorItem* row);
    void takeRow(ListEditorItem* row);
    // Renews indices from `from` on, and the numbers of the value items from
    // there, continuing after the last value item before `from`.
    void renumberFrom(int from);
    int numberAfterValueItemsBefore(int index) const;
    void registerValue(ListEditorItem* row);
    void unregisterValue(ListEditorItem* row, std::int32_t value);
    bool valueTaken(std::int32_t value) const;
    std::int32_t uniqueValue(std::int32_t value) const;
    // The row that takes the default from `row`: the first value item after
    // it, else the nearest value item before it; null when none.
    ListEditorItem* defaultSuccessor(const ListEditorItem* row) const;
    void makeDefault(ListEditorItem* row);
    void scheduleAfterItemAdded();
    void showExternalPlaceholder();
    void hideExternalPlaceholder();

    QVBoxLayout* m_layout = nullptr;
    QVector<ListEditorItem*> m_items;
    ListEditorItem* m_defaultItem = nullptr;
    int m_valueItemCount = 0;
    QMap<std::int32_t, QSet<ListEditorItem*>> m_valueRegistry;

    ListEditorItem* m_draggedItem = nullptr;
    bool m_dropped = false;
    int m_draggedLayoutPosition = -1;
    int m_dropTarget = -1;
    QWidget* m_placeholder = nullptr;
    QPointer<DropPlaceholderWidget> m_externalPlaceholder;
};
