#include "editor/widgets/CodeEditorDialog.h"

#include "editor/widgets/CodeEditor.h"
#include "editor/widgets/Highlighter.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

CodeEditorDialog::CodeEditorDialog(QWidget* parent, bool highlight)
    : QDialog(parent)
    , m_label(new QLabel(this))
    , m_editor(new CodeEditor(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    layout->addWidget(m_editor);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);

    if (highlight)
        new Highlighter(m_editor->document());

    QFont font = m_editor->font();
    font.setFamily(QStringLiteral("Courier"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    m_editor->setFont(font);
    // Tabs two characters wide.
    m_editor->setTabStopDistance(2 * QFontMetricsF(font).horizontalAdvance(QLatin1Char(' ')));

    connect(m_editor, &CodeEditor::ctrlEnterPressed, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void CodeEditorDialog::setPlainText(const QString& text)
{
    m_editor->setPlainText(text);
}

QString CodeEditorDialog::toPlainText() const
{
    return m_editor->toPlainText();
}
