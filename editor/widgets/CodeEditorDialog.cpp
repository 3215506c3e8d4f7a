#include "editor/widgets/CodeEditorDialog.h"

#include "editor/widgets/CodeEditor.h"
#include "editor/widgets/Highlighter.h"

CodeEditorDialog::CodeEditorDialog(QWidget* parent, bool highlight)
    : StringEditorDialog(parent, highlight, new CodeEditor())
{
    CodeEditor* code = editor();
    if (highlight)
        new Highlighter(code->document());

    QFont font = code->font();
    font.setFamily(QStringLiteral("Courier"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    code->setFont(font);
    // Tabs two characters wide.
    code->setTabStopDistance(2 * QFontMetricsF(font).horizontalAdvance(QLatin1Char(' ')));

    connect(code, &CodeEditor::ctrlEnterPressed, this, &QDialog::accept);
}

CodeEditor* CodeEditorDialog::editor() const
{
    return static_cast<CodeEditor*>(StringEditorDialog::editor());
}

void CodeEditorDialog::setPlainText(const QString& text)
{
    setText(text);
}

QString CodeEditorDialog::toPlainText() const
{
    return text();
}

void installCodeEditorDialog()
{
    StringEditorDialog::setFactory(
        [](QWidget* parent, bool highlight) -> StringEditorDialog* { return new CodeEditorDialog(parent, highlight); });
}
