/*
 * Keeps the entries of a list input in step between the settings, the ListEditor widget and the
 * undo data. Each edit signal of the widget lands in a slot that records the change in m_change,
 * applies it to a copy of the items and calls commit, which stores the copy and emits
 * parameterTypeDataChanged. writeUndoValues turns m_change into a before and an after stream, and
 * readUndoValue applies either one to settings and widget. While the code itself drives the
 * widget, m_replaying makes the slots ignore the signals that come back.
 */
#include "model/parameters/ListNodeParameterEditor.h"

#include "model/parameters/ListNodeParameter.h"
#include "model/parameters/ListNodeParameterSettings.h"
#include "model/types/NodePortType.h"

#include <QIcon>
#include <QLabel>

namespace {

bool isRow(const ListItemDataList& items, int row)
{
    return row >= 0 && row < items.size();
}

// The field order (row, separator, default, value, caption) must match what writeUndoValues writes
// for a full entry. The numbers are read as qint32 because that is the width they are written
// with.
void readEntry(QDataStream& in, ListNodeParameterEditor::ChangeRecord& change)
{
    qint32 row = 0, value = 0;
    in >> row >> change.isSeparator >> change.isDefault >> value >> change.caption;
    change.row = row;
    change.value = value;
}

} // namespace

ListNodeParameterEditor::ListNodeParameterEditor(QSharedPointer<BaseNodeParameterSettings> settings)
    : BaseNodeParameterEditor(settings)
    , m_typedSettings(settingsAs<ListNodeParameterSettings>(settings))
{}

int ListNodeParameterEditor::typeId() const
{
    return toInt(NodeParameterType::List);
}

bool ListNodeParameterEditor::hasTypeData() const
{
    return true;
}

// The items are stored before the signal, so a receiver sees the new list. Callers fill m_change
// first, because writeUndoValues reads it.
void ListNodeParameterEditor::commit(ListItemDataList items, int changesId)
{
    m_typedSettings->setItems(items);
    if (!m_replaying)
        emit parameterTypeDataChanged(this, changesId);
}

// ---- the list editor's changes

void ListNodeParameterEditor::onListItemAdded(int index, bool isSeparator, bool isDefault, int intValue,
                                              QString strValue)
{
    if (m_replaying)
        return;
    m_change.row = index;
    m_change.isSeparator = isSeparator;
    m_change.isDefault = isDefault;
    m_change.value = intValue;
    m_change.caption = strValue;
    ListItemDataList items = m_typedSettings->items();
    // A full list takes no further entry: nothing is stored and no change is signalled.
    if (items.size() >= kMaxListItems)
        return;
    // The row is clamped to the list: index 7 with three entries inserts at 3, the end, and a
    // negative index inserts at 0.
    items.insert(qBound(0, index, int(items.size())),
                 ListItemData{isDefault, isSeparator, intValue, strValue});
    commit(items, ItemAdded);
}

void ListNodeParameterEditor::onListItemRemoved(int index, bool isSeparator, bool isDefault, int intValue,
                                                QString strValue)
{
    if (m_replaying)
        return;
    // The whole entry is recorded and not just its row, since undo has to build it again after it
    // has left the list.
    m_change.row = index;
    m_change.isSeparator = isSeparator;
    m_change.isDefault = isDefault;
    m_change.value = intValue;
    m_change.caption = strValue;
    ListItemDataList items = m_typedSettings->items();
    if (isRow(items, index))
        items.removeAt(index);
    commit(items, ItemRemoved);
}

void ListNodeParameterEditor::onListItemSetDefault(int index, int oldIndex)
{
    if (m_replaying)
        return;
    m_change.row = index;
    m_change.fromRow = oldIndex;
    ListItemDataList items = m_typedSettings->items();
    // The old default is cleared before the new one is set, so the entry stays the default if both
    // rows are equal. A row outside the list, such as -1, is skipped.
    if (isRow(items, oldIndex))
        items[oldIndex].isDefault = false;
    if (isRow(items, index))
        items[index].isDefault = true;
    commit(items, DefaultChanged);
}

void ListNodeParameterEditor::onListItemIsSepChanged(int index, bool value)
{
    if (m_replaying)
        return;
    // No old flag is recorded: it can only be the opposite, which writeUndoValues derives with a
    // negation.
    m_change.row = index;
    m_change.isSeparator = value;
    ListItemDataList items = m_typedSettings->items();
    if (isRow(items, index))
        items[index].isSeparator = value;
    commit(items, SeparatorChanged);
}

void ListNodeParameterEditor::onListItemValueChanged(int index, int old_value, int new_value)
{
    if (m_replaying)
        return;
    m_change.row = index;
    // Both numbers are kept, because after commit the settings hold only the new one.
    m_change.oldValue = old_value;
    m_change.value = new_value;
    ListItemDataList items = m_typedSettings->items();
    if (isRow(items, index))
        items[index].intValue = new_value;
    commit(items, ValueChanged);
}

void ListNodeParameterEditor::onListItemCaptionChanged(int index, QString old_value, QString new_value)
{
    if (m_replaying)
        return;
    m_change.row = index;
    m_change.oldCaption = old_value;
    m_change.caption = new_value;
    ListItemDataList items = m_typedSettings->items();
    if (isRow(items, index))
        items[index].strValue = new_value;
    commit(items, CaptionChanged);
}

void ListNodeParameterEditor::onListItemMoved(int old_index, int new_index)
{
    if (m_replaying)
        return;
    m_change.fromRow = old_index;
    m_change.row = new_index;
    ListItemDataList items = m_typedSettings->items();
    // The entry is taken out and put in at its new place, shifting those between: A, B, C, D moved
    // from 0 to 2 becomes B, C, A, D.
    if (old_index != new_index && isRow(items, old_index) && isRow(items, new_index))
        items.move(old_index, new_index);
    commit(items, ItemMoved);
}

void ListNodeParameterEditor::onEditorSizeChanged()
{
    emit editorSizeChanged(this);
}

// ---- undo data

void ListNodeParameterEditor::writeUndoValues(int changesId, QDataStream& before, QDataStream& after)
{
    const ChangeRecord& c = m_change;
    switch (changesId) {
    case ItemRemoved:
        before << qint32(c.row) << c.isSeparator << c.isDefault << qint32(c.value) << c.caption;
        after << qint32(c.row);
        break;
    case DefaultChanged:
    case ItemMoved:
        // Each stream starts with the row to end up at. Moving an entry from 1 to 3 writes 1, 3
        // before and 3, 1 after, so replay can run the same code for undo and redo.
        before << qint32(c.fromRow) << qint32(c.row);
        after << qint32(c.row) << qint32(c.fromRow);
        break;
    case SeparatorChanged:
        before << qint32(c.row) << !c.isSeparator;
        after << qint32(c.row) << c.isSeparator;
        break;
    case ValueChanged:
        before << qint32(c.row) << qint32(c.oldValue);
        after << qint32(c.row) << qint32(c.value);
        break;
    case CaptionChanged:
        before << qint32(c.row) << c.oldCaption;
        after << qint32(c.row) << c.caption;
        break;
    default: // an added entry
        before << qint32(c.row);
        after << qint32(c.row) << c.isSeparator << c.isDefault << qint32(c.value) << c.caption;
        break;
    }
}

// Applies one stream to a copy of the items and, if present, to the widget, then stores the copy
// in one go at the end. The undo flag matters only for added and removed entries, whose two
// streams differ in layout; the other changes read alike in both directions.
void ListNodeParameterEditor::readUndoValue(int changesId, QDataStream& in, bool undo)
{
    // Without this flag, signals from the widget calls below would be taken for user edits,
    // changing the settings again and reporting new changes.
    m_replaying = true;
    ListItemDataList items = m_typedSettings->items();
    ListEditor* editor = m_listEditor;
    // An id that matches no other change counts as an addition, as in the default cases of
    // writeUndoValues and undoText. A new change id has to be handled in all three places.
    const bool added = changesId != ItemRemoved && changesId != DefaultChanged &&
                       changesId != SeparatorChanged && changesId != ValueChanged &&
                       changesId != CaptionChanged && changesId != ItemMoved;
    // Undoing an addition and redoing a removal are the same act: the stream holds only a row, and
    // the entry there goes.
    if ((added && undo) || (changesId == ItemRemoved && !undo)) {
        qint32 row = 0;
        in >> row;
        m_change.row = row;
        if (isRow(items, row))
            items.removeAt(row);
        if (editor)
            editor->removeItem(row);
    } else if (added || changesId == ItemRemoved) {
        // The opposite act, redoing an addition or undoing a removal, needs the full entry from
        // the stream.
        readEntry(in, m_change);
        const ChangeRecord& c = m_change;
        if (items.size() < kMaxListItems)
            items.insert(qBound(0, int(c.row), int(items.size())),
                         ListItemData{c.isDefault, c.isSeparator, c.value, c.caption});
        if (editor)
            editor->insertItem(c.row, c.isSeparator, c.isDefault, c.value, c.caption, true);
    } else if (changesId == DefaultChanged || changesId == ItemMoved) {
        // Here a is the row to end up at and b the row to leave. If the default went from row 0 to
        // row 2, undo reads a = 0 and b = 2, and redo reads them swapped.
        qint32 a = 0, b = 0;
        in >> a >> b;
        if (changesId == DefaultChanged) {
            // Clearing b before setting a keeps the default flag when both name the same row.
            if (isRow(items, b))
                items[b].isDefault = false;
            if (isRow(items, a))
                items[a].isDefault = true;
            if (editor && a >= 0 && a < editor->count())
                editor->setDefaultRow(a);
        } else {
            // The arguments run from b to a: undoing a move from 1 to 3 reads a = 1 and b = 3 and
            // takes the entry from 3 back to 1.
            if (a != b && isRow(items, a) && isRow(items, b))
                items.move(b, a);
            if (editor)
                editor->moveItem(b, a);
        }
    } else {
        // The remaining changes begin with the row, followed by one field whose type depends on
        // the id, so the id must be checked before reading on.
        qint32 row = 0;
        in >> row;
        if (changesId == SeparatorChanged) {
            bool flag = false;
            in >> flag;
            if (isRow(items, row))
                items[row].isSeparator = flag;
            if (editor)
                editor->setItemSeparator(row, flag);
        } else if (changesId == ValueChanged) {
            qint32 value = 0;
            in >> value;
            if (isRow(items, row))
                items[row].intValue = value;
            if (editor && row < editor->count())
                editor->setItemValue(row, value);
        } else {
            QString caption;
            in >> caption;
            if (isRow(items, row))
                items[row].strValue = caption;
            if (editor && row < editor->count())
                editor->setItemCaption(row, caption);
        }
    }
    // Done while m_replaying is still set, and without commit, so a replay emits no
    // parameterTypeDataChanged from here.
    m_typedSettings->setItems(items);
    m_replaying = false;
}

// ---- widgets

void ListNodeParameterEditor::updateWidgets()
{
    if (m_listEditor) {
        // Refilling the widget is not an edit by the user, so signals it raises meanwhile must not
        // reach the settings.
        m_replaying = true;
        m_listEditor->setItems(m_typedSettings->items());
        m_replaying = false;
    }
}

void ListNodeParameterEditor::createWidgets(QFormLayout* form, int* row, QWidget* parent, bool)
{
    // The label stands for the whole set of rows: while it exists, a repeated call builds nothing
    // and connects nothing twice.
    if (m_valueLabel)
        return;
    const QString tip = tr("List of values for combobox items");
    m_valueLabel = new QLabel(tr("Value:"), parent);
    m_listEditor = new ListEditor(parent);
    m_valueLabel->setToolTip(tip);
    m_listEditor->setToolTip(tip);
    // The list is filled before its signals are connected below, so loading the existing entries
    // is not recorded as additions.
    m_listEditor->setItems(m_typedSettings->items());
    m_buttonLabel = new QLabel(parent);
    m_addButton = new QPushButton(QIcon(QStringLiteral(":/Icons/items-add-100.png")), tr("Add item"), parent);
    m_addButton->setSizePolicy(QSizePolicy::MinimumExpanding, m_addButton->sizePolicy().verticalPolicy());
    m_addButton->setStyleSheet(QStringLiteral("QPushButton { color: rgb(240, 240, 240); background-color: "
                                              "rgb(62, 62, 62); border: 1px solid rgb(90, 90, "
                                              "90); border-radius: 3px; }\n"
                                              "QPushButton:hover { background-color: rgb(69, 69, 69); "
                                              "border-color: rgb(102, 102, 102); padding: 1px; "
                                              "margin: 1px; }\n"
                                              "QPushButton:pressed { background-color: rgb(56, 56, 56); "
                                              "border-color: rgb(99, 99, 99); padding: 2px 0px "
                                              "0px 2px; }"));
    // The list editor is the context object, so the connection ends with it and the lambda cannot
    // run on a deleted editor.
    connect(m_addButton, &QPushButton::clicked, m_listEditor, [this] { m_listEditor->addItem(); });
    m_rows.add(m_valueLabel, m_listEditor);
    m_rows.add(m_buttonLabel, m_addButton);
    insertRows(form, row);

    using E = ListNodeParameterEditor;
    // Adding and removing entries also reports a size change, apart from the itemAdded and
    // itemRemoved signals that carry the data.
    connect(m_listEditor, &ListEditor::afterItemRemoved, this, &E::onEditorSizeChanged);
    connect(m_listEditor, &ListEditor::afterItemAdded, this, &E::onEditorSizeChanged);
    connect(m_listEditor, &ListEditor::itemAdded, this, &E::onListItemAdded);
    connect(m_listEditor, &ListEditor::itemRemoved, this, &E::onListItemRemoved);
    connect(m_listEditor, &ListEditor::itemSetDefault, this, &E::onListItemSetDefault);
    connect(m_listEditor, &ListEditor::itemIsSepChanged, this, &E::onListItemIsSepChanged);
    connect(m_listEditor, &ListEditor::itemValueChanged, this, &E::onListItemValueChanged);
    connect(m_listEditor, &ListEditor::itemCaptionChanged, this, &E::onListItemCaptionChanged);
    connect(m_listEditor, &ListEditor::itemMoved, this, &E::onListItemMoved);
}

void ListNodeParameterEditor::destroyWidgets()
{
    m_rows.destroy();
}

void ListNodeParameterEditor::setWidgetsVisible(bool visible)
{
    m_rows.setVisible(visible);
}

void ListNodeParameterEditor::insertRows(QFormLayout* form, int* row)
{
    m_rows.insertRows(form, row);
}

QString ListNodeParameterEditor::undoText(int changesId, bool isInput) const
{
    // The cases follow the change ids of writeUndoValues, and the default text is again the one
    // for an added entry.
    switch (changesId) {
    case ItemRemoved:
        return isInput ? QStringLiteral("remove list input item")
                       : QStringLiteral("remove list parameter item");
    case DefaultChanged:
        return isInput ? QStringLiteral("set default input list item")
                       : QStringLiteral("set default parameter list item");
    case SeparatorChanged:
        return isInput ? QStringLiteral("set separator input list item")
                       : QStringLiteral("set separator parameter list item");
    case ValueChanged:
        return isInput ? QStringLiteral("change input list item value")
                       : QStringLiteral("change parameter list item value");
    case CaptionChanged:
        return isInput ? QStringLiteral("change input list item caption")
                       : QStringLiteral("change parameter list item caption");
    case ItemMoved:
        return isInput ? QStringLiteral("move input list item") : QStringLiteral("move parameter list item");
    default:
        return isInput ? QStringLiteral("add list input item") : QStringLiteral("add list parameter item");
    }
}

BaseNodeParameter* ListNodeParameterEditor::createParameter(bool creationFlag)
{
    // The live parameter shares the settings object edited here, so it looks up rows, options and
    // values in the current list.
    return new ListNodeParameter(creationFlag, m_settings);
}
