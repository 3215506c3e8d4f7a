#include "model/parameters/SettingsEditorRows.h"

#include <QFormLayout>

void SettingsEditorRows::add(QLabel* label, QWidget* field)
{
    m_rows.push_back({label, field});
}

void SettingsEditorRows::insertRows(QFormLayout* form, int* row) const
{
    for (const Row& r : m_rows) {
        if (!r.label || !r.field)
            continue;
        form->insertRow(*row, r.label, r.field);
        ++*row;
    }
}

void SettingsEditorRows::setVisible(bool visible) const
{
    for (const Row& r : m_rows) {
        if (r.label)
            r.label->setVisible(visible);
        if (r.field)
            r.field->setVisible(visible);
    }
}

void SettingsEditorRows::destroy()
{
    for (Row& r : m_rows) {
        delete r.label.data();
        delete r.field.data();
    }
    m_rows.clear();
}
