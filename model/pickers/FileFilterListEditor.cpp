/*
 * Edits a string list through a list view and describes each change in a FileFilterChange. The
 * tool bar slots only alter the model; the model's own signals, emitted during those calls, lead
 * to the handlers that build the change, so in-place edits and buttons share one path. Handlers
 * read the old text from m_filters, which still holds the list before the change, and report then
 * brings it up to date.
 */
#include "model/pickers/FileFilterListEditor.h"

#include <QAction>
#include <QListView>
#include <QStringListModel>
#include <QToolBar>
#include <QVBoxLayout>

FileFilterListEditor::FileFilterListEditor(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("filtersEditor"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_toolBar = new QToolBar(this);
    m_toolBar->setContentsMargins(0, 0, 0, 0);
    m_toolBar->setStyleSheet(QStringLiteral(
        "QToolBar { border-top: 1px solid rgb(120, 120, 120); border-left: 1px solid rgb(120, 120, 120); "
        "border-right: 1px solid rgb(120, 120, 120); border-bottom: none; }"));
    const struct
    {
        const char* icon;
        const char* text;
        void (FileFilterListEditor::*slot)(bool);
    } buttons[] = {
        {":/Icons/items-add-100.png", QT_TR_NOOP("Add filter"), &FileFilterListEditor::onAddFilter},
        {":/Icons/items-del-100.png", QT_TR_NOOP("Delete filter"), &FileFilterListEditor::onDelFilter},
        // The tool bar's own text, spelling included.
        {":/Icons/items-clear-100.png", QT_TR_NOOP("Delete all filtes"),
         &FileFilterListEditor::onClearFilters},
        {":/Icons/items-up-100.png", QT_TR_NOOP("Move selected filter up"),
         &FileFilterListEditor::onUpFilter},
        {":/Icons/items-down-100.png", QT_TR_NOOP("Move selected filter down"),
         &FileFilterListEditor::onDownFilter},
    };
    // The table order becomes the order of actions(). QT_TR_NOOP only marks the texts for
    // translation; tr looks them up here.
    for (const auto& button : buttons) {
        QAction* action = m_toolBar->addAction(QIcon(QString::fromLatin1(button.icon)), tr(button.text));
        connect(action, &QAction::triggered, this, button.slot);
        m_actions.append(action);
    }
    layout->addWidget(m_toolBar);

    m_view = new QListView(this);
    m_view->setStyleSheet(QStringLiteral("QListView { border: 1px solid rgb(120, 120, 120); }; "));
    m_model = new QStringListModel(m_view);
    m_view->setModel(m_model);
    m_view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    layout->addWidget(m_view);

    // A model reset has no handler among these, which is what keeps setFilters silent.
    connect(m_model, &QAbstractItemModel::dataChanged, this, &FileFilterListEditor::onFiltersDataChanged);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &FileFilterListEditor::onFiltersRowsInserted);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &FileFilterListEditor::onFiltersRowsRemoved);
    connect(m_model, &QAbstractItemModel::rowsMoved, this, &FileFilterListEditor::onFiltersRowsMoved);
}

FileFilterListEditor::~FileFilterListEditor() = default;

void FileFilterListEditor::setFilters(const QStringList& filters)
{
    m_filters = filters;
    m_model->setStringList(filters);
}

void FileFilterListEditor::report(FileFilterChange change)
{
    // The snapshot is renewed before the signal, so a receiver that calls filters() gets the new
    // list. Handlers must have read the old text by now.
    m_filters = m_model->stringList();
    change.newList = m_filters;
    emit filtersEdited(change);
}

void FileFilterListEditor::onAddFilter(bool)
{
    const int row = m_model->rowCount();
    // The insertion is reported at once with an empty text; committing the editor opened below
    // gives a second change. With two filters present: Inserted at row 2, then Edited at row 2
    // from empty to the typed text.
    if (!m_model->insertRows(row, 1))
        return;
    const QModelIndex index = m_model->index(row);
    m_view->setCurrentIndex(index);
    m_view->edit(index);
}

void FileFilterListEditor::onDelFilter(bool)
{
    const QModelIndex current = m_view->currentIndex();
    if (current.isValid())
        m_model->removeRows(current.row(), 1);
}

void FileFilterListEditor::onClearFilters(bool)
{
    const int count = m_model->rowCount();
    if (count == 0)
        return;
    // rowsRemoved arrives inside removeRows, so the flag is up while the handler runs. Without it
    // the removal of all rows would be reported as the removal of row 0 alone.
    m_clearing = true;
    m_model->removeRows(0, count);
    m_clearing = false;
}

void FileFilterListEditor::onUpFilter(bool)
{
    const QModelIndex current = m_view->currentIndex();
    if (current.isValid() && current.row() > 0)
        m_model->moveRows(QModelIndex(), current.row(), 1, QModelIndex(), current.row() - 1);
}

void FileFilterListEditor::onDownFilter(bool)
{
    const QModelIndex current = m_view->currentIndex();
    // Destinations are counted while the row is still in its place: row 1 goes before row 3 and
    // ends up as row 2. A destination of row + 1 would mean no move, and the model refuses it.
    if (current.isValid() && current.row() < m_model->rowCount() - 1)
        m_model->moveRows(QModelIndex(), current.row(), 1, QModelIndex(), current.row() + 2);
}

void FileFilterListEditor::onFiltersDataChanged(const QModelIndex& topLeft, const QModelIndex&,
                                                const QList<int>&)
{
    FileFilterChange change;
    change.kind = FileFilterChange::Edited;
    change.row = topLeft.row();
    change.oldText = m_filters.value(change.row);
    change.newText = m_model->stringList().value(change.row);
    if (change.oldText == change.newText) {
        m_filters = m_model->stringList();
        return;
    }
    report(change);
}

void FileFilterListEditor::onFiltersRowsInserted(const QModelIndex&, int first, int)
{
    FileFilterChange change;
    change.kind = FileFilterChange::Inserted;
    change.row = first;
    change.newText = m_model->stringList().value(first);
    report(change);
}

void FileFilterListEditor::onFiltersRowsRemoved(const QModelIndex&, int first, int)
{
    FileFilterChange change;
    change.row = first;
    // Clearing a list of one row still counts as Cleared and carries oldList instead of oldText.
    if (m_clearing) {
        change.kind = FileFilterChange::Cleared;
        change.oldList = m_filters;
    } else {
        change.kind = FileFilterChange::Removed;
        change.oldText = m_filters.value(first);
    }
    report(change);
}

void FileFilterListEditor::onFiltersRowsMoved(const QModelIndex&, int start, int, const QModelIndex&, int row)
{
    FileFilterChange change;
    change.kind = FileFilterChange::Moved;
    // Both numbers stay in moveRows terms: moving row 1 down gives row 1 and destRow 3, though it
    // lands at 2.
    change.destRow = row;
    change.row = start;
    report(change);
}
