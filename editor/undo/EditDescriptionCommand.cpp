#include "editor/undo/EditDescriptionCommand.h"

#include <QCoreApplication>
#include <QTextEdit>

EditDescriptionCommand::EditDescriptionCommand(QTextEdit* edit, const QString& oldText,
                                               const QString& newText)
    : GraphUndoCommand(QCoreApplication::translate("EditDescriptionCommand", "edit info"))
    , m_edit(edit)
    , m_oldText(oldText)
    , m_newText(newText)
{}

void EditDescriptionCommand::undo()
{
    if (m_edit)
        m_edit->setPlainText(m_oldText);
}

void EditDescriptionCommand::redoEdit()
{
    if (m_edit)
        m_edit->setPlainText(m_newText);
}
