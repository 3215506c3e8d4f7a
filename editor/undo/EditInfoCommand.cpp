#include "editor/undo/EditInfoCommand.h"

#include <QCoreApplication>
#include <QLineEdit>

EditInfoCommand::EditInfoCommand(QLineEdit* edit, const QString& oldText, const QString& newText)
    : GraphUndoCommand(QCoreApplication::translate("EditInfoCommand", "edit info"))
    , m_edit(edit)
    , m_oldText(oldText)
    , m_newText(newText)
{}

void EditInfoCommand::undo()
{
    if (m_edit)
        m_edit->setText(m_oldText);
}

void EditInfoCommand::redoEdit()
{
    if (m_edit)
        m_edit->setText(m_newText);
}
