#pragma once

#include <QPointer>

#include "editor/undo/GraphUndoCommand.h"

class QTextEdit;

// The Info dock's description editor left modified ("edit info"), as plain
// text.
class EditDescriptionCommand : public GraphUndoCommand
{
public:
    EditDescriptionCommand(QTextEdit* edit, const QString& oldText, const QString& newText);

    void undo() override;

protected:
    void redoEdit() override;

private:
    QPointer<QTextEdit> m_edit;
    QString m_oldText;
    QString m_newText;
};
