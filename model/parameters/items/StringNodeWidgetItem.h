#pragma once
#include "model/parameters/items/BaseStringNodeWidgetItem.h"

#include <QRect>

class StringNodeParameterSettings;

// The row of a String parameter. Its button opens the large text dialog,
// which comes back where the user last left it.
class StringNodeWidgetItem : public BaseStringNodeWidgetItem
{
    Q_OBJECT
public:
    // Starts at the settings' default text.
    StringNodeWidgetItem(int height, QSharedPointer<BaseNodeParameterSettings> settings);

    QRect dialogGeometry() const { return m_dialogGeometry; }

protected:
    std::optional<QString> runDialog(const QString& start) override;
    QString iconPath() const override;
    bool dialogStartsFromEditorText() const override;

private:
    QSharedPointer<StringNodeParameterSettings> m_typed;
    QRect m_dialogGeometry;
};
