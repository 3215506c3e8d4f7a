#pragma once
#include <QDialog>

class CodeEditor;
class QLabel;

// The modal dialog in which a multi-line text value is edited: a caption, the
// code editor (highlighted as JavaScript on request) and OK and Cancel;
// Ctrl+Return accepts.
class CodeEditorDialog : public QDialog
{
    Q_OBJECT
public:
    CodeEditorDialog(QWidget* parent, bool highlight);

    QLabel* label() const { return m_label; }
    CodeEditor* editor() const { return m_editor; }
    void setPlainText(const QString& text);
    QString toPlainText() const;

private:
    QLabel* m_label = nullptr;
    CodeEditor* m_editor = nullptr;
};
