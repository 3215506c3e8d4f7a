#pragma once
#include <QDialog>

#include <functional>

class QLabel;
class QPlainTextEdit;

// The multi-line editor of a String row: a label above a plain-text editor
// in a fixed-pitch font, with OK and Cancel. The highlight flag asks for
// syntax highlighting of script text, which this plain editor does not do;
// the application installs the code editor dialog (a subclass with its own
// editor) through StringEditorDialog::setFactory.
class StringEditorDialog : public QDialog
{
    Q_OBJECT
public:
    using Factory = std::function<StringEditorDialog*(QWidget* parent, bool highlight)>;

    StringEditorDialog(QWidget* parent, bool highlight);

    void setLabelText(const QString& text);
    QString labelText() const;
    void setText(const QString& text);
    QString text() const;
    bool highlight() const { return m_highlight; }
    QLabel* label() const { return m_label; }
    QPlainTextEdit* editor() const { return m_editor; }

    // The dialog a String row opens; the default makes this class.
    static StringEditorDialog* create(QWidget* parent, bool highlight);
    // An empty factory restores the default.
    static void setFactory(Factory factory);

protected:
    // Builds the dialog around the given editor, which the dialog adopts.
    StringEditorDialog(QWidget* parent, bool highlight, QPlainTextEdit* editor);

private:
    static Factory& factory();

    bool m_highlight;
    QLabel* m_label = nullptr;
    QPlainTextEdit* m_editor = nullptr;
};
