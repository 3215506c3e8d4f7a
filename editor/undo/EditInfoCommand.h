#pragma once

#include <QPointer>

#include "editor/undo/GraphUndoCommand.h"

class QLineEdit;

// An Info-dock line edit (caption, category, author, contacts, tags) left
// with another text than it had on entry ("edit info"). The widget reports
// the text it is given, and the editor copies it into the action's info.
class EditInfoCommand : public GraphUndoCommand
{
public:
    EditInfoCommand(QLineEdit* edit, const QString& oldText, const QString& newText);

    void undo() override;

protected:
    void redoEdit() override;

private:
    QPointer<QLineEdit> m_edit;
    QString m_oldText;
    QString m_newText;
};
