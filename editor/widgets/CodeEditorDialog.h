#pragma once
#include "model/parameters/StringEditorDialog.h"

class CodeEditor;

// The modal dialog in which a multi-line text value is edited: a caption, the
// code editor (highlighted as JavaScript on request) and OK and Cancel;
// Ctrl+Return accepts. It is the dialog every String row opens once
// installCodeEditorDialog has run.
class CodeEditorDialog : public StringEditorDialog
{
    Q_OBJECT
public:
    CodeEditorDialog(QWidget* parent, bool highlight);

    CodeEditor* editor() const;
    void setPlainText(const QString& text);
    QString toPlainText() const;
};

// Points StringEditorDialog::create at CodeEditorDialog.
void installCodeEditorDialog();
