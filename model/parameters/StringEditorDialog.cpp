#include "model/parameters/StringEditorDialog.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

StringEditorDialog::StringEditorDialog(QWidget* parent, bool highlight)
    : StringEditorDialog(parent, highlight, new QPlainTextEdit())
{
    QFont font(QStringLiteral("Courier"));
    font.setStyleHint(QFont::TypeWriter);
    m_editor->setFont(font);
}

StringEditorDialog::StringEditorDialog(QWidget* parent, bool highlight, QPlainTextEdit* editor)
    : QDialog(parent)
    , m_highlight(highlight)
    , m_editor(editor)
{
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    m_label = new QLabel(this);
    m_editor->setParent(this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(m_label);
    layout->addWidget(m_editor);
    layout->addWidget(buttons);
}

void StringEditorDialog::setLabelText(const QString& text)
{
    m_label->setText(text);
}

QString StringEditorDialog::labelText() const
{
    return m_label->text();
}

void StringEditorDialog::setText(const QString& text)
{
    m_editor->setPlainText(text);
}

QString StringEditorDialog::text() const
{
    return m_editor->toPlainText();
}

StringEditorDialog* StringEditorDialog::create(QWidget* parent, bool highlight)
{
    if (factory())
        return factory()(parent, highlight);
    return new StringEditorDialog(parent, highlight);
}

void StringEditorDialog::setFactory(Factory newFactory)
{
    factory() = std::move(newFactory);
}

StringEditorDialog::Factory& StringEditorDialog::factory()
{
    static Factory current;
    return current;
}
