#pragma once
#include "model/pickers/FileFilterChange.h"

#include <QList>
#include <QModelIndex>
#include <QStringList>
#include <QWidget>

class QAction;
class QListView;
class QStringListModel;
class QToolBar;

// The editor of a list of file-dialog name filters ("PNG (*.png)"): a tool
// bar (add, delete, delete all, move up, move down) over a list whose rows
// are edited in place. Every finished edit is reported once with
// filtersEdited; setFilters replaces the list without reporting.
class FileFilterListEditor : public QWidget
{
    Q_OBJECT
public:
    explicit FileFilterListEditor(QWidget* parent = nullptr);
    ~FileFilterListEditor() override;

    // Replaces the list (a model reset: nothing is reported).
    void setFilters(const QStringList& filters);
    QStringList filters() const { return m_filters; }

    QListView* listView() const { return m_view; }
    QStringListModel* model() const { return m_model; }
    QToolBar* toolBar() const { return m_toolBar; }
    // The tool bar's actions in their order: add, delete, delete all, up,
    // down.
    const QList<QAction*>& actions() const { return m_actions; }

signals:
    void filtersEdited(const FileFilterChange& change);

public slots:
    // Appends an empty row, makes it current and opens its editor.
    void onAddFilter(bool checked = false);
    // Removes the current row; nothing without one.
    void onDelFilter(bool checked = false);
    // Removes every row in one model call.
    void onClearFilters(bool checked = false);
    // Moves the current row one place up / down; nothing at the ends.
    void onUpFilter(bool checked = false);
    void onDownFilter(bool checked = false);

private slots:
    void onFiltersDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                              const QList<int>& roles);
    void onFiltersRowsInserted(const QModelIndex& parent, int first, int last);
    void onFiltersRowsRemoved(const QModelIndex& parent, int first, int last);
    void onFiltersRowsMoved(const QModelIndex& parent, int start, int end, const QModelIndex& destination,
                            int row);

private:
    void report(FileFilterChange change);

    QToolBar* m_toolBar = nullptr;
    QListView* m_view = nullptr;
    QStringListModel* m_model = nullptr;
    QList<QAction*> m_actions;
    // The list as last reported: the "before" of the next change.
    QStringList m_filters;
    bool m_clearing = false;
};
