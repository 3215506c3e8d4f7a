#include "model/parameters/StringNodeParameter.h"

#include "model/editors/ModalDialogRunner.h"
#include "model/parameters/StringEditorDialog.h"
#include "model/parameters/StringNodeParameterSettings.h"
#include "model/parameters/items/StringNodeWidgetItem.h"
#include "model/types/NodeDataClasses.h"
#include "model/types/NodePortDataClasses.h"
#include "model/widgets/FocusLineEdit.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>

#include <memory>

namespace {
StringNodePortData* stringHolderWithDefault(const QSharedPointer<BaseNodeParameterSettings>& settings)
{
    auto* holder = new StringNodePortData();
    holder->setValue(settingsAs<StringNodeParameterSettings>(settings)->defaultText);
    return holder;
}
} // namespace

StringNodeParameter::StringNodeParameter(bool creationFlag,
                                         QSharedPointer<BaseNodeParameterSettings> settings)
    : ValueNodeParameter(creationFlag, settings, stringHolderWithDefault(settings), stringHolderWithDefault(settings))
    , m_textType(settingsAs<StringNodeParameterSettings>(settings)->textType)
{}

QString StringNodeParameter::currentValue() const
{
    QString value;
    m_value->getValue(value);
    return value;
}

QHBoxLayout* StringNodeParameter::createRowWidgets()
{
    BaseNodeParameter::createRowWidgets();
    m_lineEdit = new FocusLineEdit(nullptr);
    m_lineEdit->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_lineEdit->setText(settingsAs<StringNodeParameterSettings>(settings())->defaultText);
    QAction* edit =
        m_lineEdit->addAction(QIcon(QStringLiteral(":/Icons/edit_100.png")), QLineEdit::TrailingPosition);
    connect(edit, &QAction::triggered, this, &StringNodeParameter::onShowEditDialog);
    connect(m_lineEdit, &QLineEdit::textChanged, this, &StringNodeParameter::onValueTextEdited);
    QHBoxLayout* row = assembleRow(new QLabel(), m_lineEdit);
    row->setContentsMargins(0, 0, 0, 0);
    return row;
}

void StringNodeParameter::onValueTextEdited(const QString& value)
{
    m_value->setValue(value);
}

void StringNodeParameter::onShowEditDialog(bool)
{
    std::unique_ptr<StringEditorDialog> dialog(
        StringEditorDialog::create(QApplication::activeWindow(), m_textType != 0));
    // Invalid until a dialog was closed once: the first one opens where the
    // toolkit puts it.
    if (m_dialogGeometry.isValid())
        dialog->setGeometry(m_dialogGeometry);
    dialog->setText(m_lineEdit ? m_lineEdit->text() : currentValue());
    dialog->setLabelText(m_settings->displayCaption());
    const bool accepted = ModalDialogRunner::exec(*dialog) == QDialog::Accepted;
    if (accepted && m_lineEdit)
        m_lineEdit->setText(dialog->text());
    m_dialogGeometry = dialog->geometry();
}

void StringNodeParameter::refreshValueWidgets()
{
    if (!m_bodyItem && !m_lineEdit)
        return;
    const QString value = currentValue();
    if (auto* item = static_cast<StringNodeWidgetItem*>(m_bodyItem.data()))
        item->setText(value);
    if (m_lineEdit)
        m_lineEdit->setText(value);
}

QtNodes::NodeDataType StringNodeParameter::dataType() const
{
    return StringNodeData::nodeDataType();
}

QSharedPointer<BaseNodeWidgetItem> StringNodeParameter::createValueItem(int height)
{
    auto item = QSharedPointer<StringNodeWidgetItem>::create(height, m_settings);
    item->setText(currentValue());
    return item;
}

void StringNodeParameter::takeItemValue()
{
    m_value->setValue(static_cast<StringNodeWidgetItem*>(m_bodyItem.data())->text());
}
