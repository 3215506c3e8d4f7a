#include "model/parameters/FileNameTextParameter.h"

#include "model/parameters/BaseNodeParameterSettings.h"
#include "model/parameters/items/BaseStringNodeWidgetItem.h"
#include "model/types/NodeDataClasses.h"
#include "model/types/NodePortDataClasses.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>

namespace {
StringNodePortData* holderWith(const QString& text)
{
    auto* holder = new StringNodePortData();
    holder->setValue(text);
    return holder;
}
} // namespace

FileNameTextParameter::FileNameTextParameter(bool creationFlag,
                                             QSharedPointer<BaseNodeParameterSettings> settings,
                                             const QString& initialText)
    : ValueNodeParameter(creationFlag, std::move(settings), holderWith(initialText), holderWith(initialText))
{}

QString FileNameTextParameter::currentText() const
{
    QString text;
    m_value->getValue(text);
    return text;
}

QtNodes::NodeDataType FileNameTextParameter::dataType() const
{
    return StringNodeData::nodeDataType();
}

QHBoxLayout* FileNameTextParameter::createTextRow(const QString& text, const QString& iconPath,
                                                  QAction** trailingAction)
{
    BaseNodeParameter::createRowWidgets();
    m_lineEdit = new FocusLineEdit(nullptr);
    m_lineEdit->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_lineEdit->setText(text);
    QHBoxLayout* row = assembleRow(new QLabel(), m_lineEdit);
    updateValueToolTip();
    *trailingAction = m_lineEdit->addAction(QIcon(iconPath), QLineEdit::TrailingPosition);
    connect(m_lineEdit, &QLineEdit::textChanged, this, &FileNameTextParameter::onValueTextEdited);
    return row;
}

void FileNameTextParameter::updateValueToolTip()
{
    if (!m_lineEdit)
        return;
    QString value;
    if (!m_value->getValue(value))
        return;
    const QString& tip = m_settings->tooltip;
    if (value.isEmpty())
        m_lineEdit->setToolTip(tip);
    else if (tip.isEmpty())
        m_lineEdit->setToolTip(value);
    else
        m_lineEdit->setToolTip(QStringLiteral("%1\nValue: %2").arg(tip, value));
}

void FileNameTextParameter::onValueTextEdited(const QString& value)
{
    m_value->setValue(value);
    updateValueToolTip();
}

void FileNameTextParameter::takeChosenText(const QString& text)
{
    if (text != currentText())
        m_value->setValue(text);
    if (m_lineEdit)
        m_lineEdit->setText(currentText());
    updateValueToolTip();
}

void FileNameTextParameter::refreshValueWidgets()
{
    if (!m_bodyItem && !m_lineEdit)
        return;
    QString text;
    if (!m_value->getValue(text))
        return;
    if (auto* item = static_cast<BaseStringNodeWidgetItem*>(m_bodyItem.data()))
        item->setText(text);
    if (m_lineEdit)
        m_lineEdit->setText(text);
    updateValueToolTip();
}

void FileNameTextParameter::takeItemValue()
{
    m_value->setValue(static_cast<BaseStringNodeWidgetItem*>(m_bodyItem.data())->text());
}
