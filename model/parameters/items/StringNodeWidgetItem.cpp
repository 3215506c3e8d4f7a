#include "model/parameters/items/StringNodeWidgetItem.h"

#include "model/editors/ModalDialogRunner.h"
#include "model/parameters/StringEditorDialog.h"
#include "model/parameters/StringNodeParameterSettings.h"

#include <QApplication>

#include <memory>

StringNodeWidgetItem::StringNodeWidgetItem(int height, QSharedPointer<BaseNodeParameterSettings> settings)
    : BaseStringNodeWidgetItem(height, settings)
    , m_typed(settingsAs<StringNodeParameterSettings>(settings))
{
    if (m_typed)
        setText(m_typed->defaultText);
}

std::optional<QString> StringNodeWidgetItem::runDialog(const QString& start)
{
    // Script texts are highlighted; "Simple text" (type 0) is not.
    const bool highlight = m_typed && m_typed->textType != 0;
    std::unique_ptr<StringEditorDialog> dialog(StringEditorDialog::create(QApplication::activeWindow(), highlight));
    dialog->setText(start);
    dialog->setLabelText(caption());
    if (m_dialogGeometry.isValid())
        dialog->setGeometry(m_dialogGeometry);
    const int result = ModalDialogRunner::exec(*dialog);
    m_dialogGeometry = dialog->geometry();
    if (result != QDialog::Accepted)
        return std::nullopt;
    return dialog->text();
}

QString StringNodeWidgetItem::iconPath() const
{
    return QStringLiteral(":/Icons/edit_100.png");
}

bool StringNodeWidgetItem::dialogStartsFromEditorText() const
{
    return true;
}
