/*
 * Builds the widgets of one list entry: a collapsible section made at once, and a form that is
 * added on demand. Clicks and drags on the section are passed on as signals that carry the entry
 * itself, so one receiver can serve many entries. A subclass calls ensureForm before it makes
 * fields and rows, then relayoutBody to put the frame into the section.
 */
#include "editor/docks/EntrySection.h"

#include "editor/widgets/CollapseWidget.h"
#include "model/widgets/FocusLineEdit.h"
#include "model/widgets/IDNameValidator.h"

#include <QFormLayout>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

EntrySection::EntrySection(QWidget* content, const QString& dragFormat)
    : QObject(content)
    , m_section(new CollapseWidget(QString(), content))
{
    m_section->setDragMimeFormat(dragFormat);
    connect(m_section, &CollapseWidget::duplicateButtonClicked, this,
            [this] { emit sectionDuplicateClicked(this); });
    connect(m_section, &CollapseWidget::deleteButtonClicked, this, [this] { emit sectionDeleteClicked(this); });
    connect(m_section, &CollapseWidget::dragStarted, this,
            [this](QPoint shiftPos) { emit sectionDragStarted(this, shiftPos); });
    connect(m_section, &CollapseWidget::draggingOver, this, [this] { emit sectionDraggingOver(this); });
}

EntrySection::~EntrySection()
{
    // The section is a child of the content widget and not of this object, so it has to be deleted
    // explicitly.
    delete m_section;
}

void EntrySection::ensureForm()
{
    // The form pointer doubles as the mark that the body exists, which makes repeated calls
    // harmless.
    if (m_form)
        return;
    m_section->ensureBody();
    m_frame = new QFrame(m_section);
    m_form = new QFormLayout(m_frame);
    m_form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
}

void EntrySection::addRow(const QString& label, QWidget* field, const QString& toolTip, QWidget** labelOut)
{
    auto* text = new QLabel(label, m_frame);
    text->setToolTip(toolTip);
    field->setToolTip(toolTip);
    m_form->addRow(text, field);
    // Hands out the label for callers that need to change it later.
    if (labelOut)
        *labelOut = text;
}

FocusLineEdit* EntrySection::makeIdentifierField(const QString& id)
{
    // Only makes the field; storing it and adding it to a row is left to the caller.
    auto* field = new FocusLineEdit(m_frame);
    field->setValidator(IDNameValidator::createIdentifierValidator(field));
    field->setText(id);
    return field;
}

void EntrySection::relayoutBody()
{
    // The section deletes the layout it had.
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);
    m_section->setContentLayout(layout);
}

void EntrySection::setHeader(const QString& title, const QIcon& icon)
{
    m_title = title;
    m_section->setTitle(title);
    m_section->setIcon(icon);
}

void EntrySection::setFieldsAcceptDrops(bool accept)
{
    // A collapsed section is skipped, as its fields are not on show to be dropped on.
    if (!m_section->isExpanded())
        return;
    for (FocusLineEdit* field : m_section->findChildren<FocusLineEdit*>())
        field->setAcceptDrops(accept);
}
