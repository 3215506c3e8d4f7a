#pragma once
#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <vector>

class QFormLayout;

// The (label, field) rows of a settings editor in their form order. The
// widgets belong to the parent given to createWidgets; the pointers clear
// themselves when that parent deletes them first.
class SettingsEditorRows
{
public:
    // Appends a row; both widgets must already have their parent.
    void add(QLabel* label, QWidget* field);
    bool empty() const { return m_rows.empty(); }

    // Inserts every row whose label and field both exist at *row, counting
    // *row up per row.
    void insertRows(QFormLayout* form, int* row) const;
    void setVisible(bool visible) const;
    // Deletes every label and field and forgets them.
    void destroy();

private:
    struct Row
    {
        QPointer<QLabel> label;
        QPointer<QWidget> field;
    };
    std::vector<Row> m_rows;
};
