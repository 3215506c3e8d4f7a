#pragma once
#include "model/select/rows/KeyedRowItem.h"

#include <cstdint>

// An option row of Select By Integer: the editable integer key (initially
// 0) in front of the option parameter's own row.
class IntegerSelectorNodeWidgetItem : public KeyedRowItem
{
    Q_OBJECT
public:
    IntegerSelectorNodeWidgetItem(int height, QSharedPointer<BaseNodeWidgetItem> wrapped,
                                  const QString& toolTip);

    std::int32_t value() const { return m_value; }
    // As the program sets it: no userValueChanged; repaints when it differs.
    void setValue(std::int32_t value);
    // A number the user entered.
    void userSetValue(std::int32_t value);

    // The key as the option infos read and show it.
    std::int32_t key() const { return m_value; }
    void showKey(std::int32_t value) { setValue(value); }

protected:
    QString keyText() const override;

private:
    std::int32_t m_value = 0;
};
