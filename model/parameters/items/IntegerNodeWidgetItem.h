#pragma once
#include "model/parameters/items/BaseNodeWidgetItem.h"

#include <cstdint>

// The number row of an Integer parameter: shows the number with the
// settings' units, or the special-value text at the minimum. Starts at the
// settings' default.
class IntegerNodeWidgetItem : public BaseNodeWidgetItem
{
    Q_OBJECT
public:
    IntegerNodeWidgetItem(int height, QSharedPointer<BaseNodeParameterSettings> settings);

    std::int32_t value() const { return m_value; }
    // As the program sets it: no signal; the text widths are measured again.
    void setValue(std::int32_t value);
    // A number the user entered in the row.
    void userSetValue(std::int32_t value);
    // The text shown for the current number.
    QString displayText() const;

    int minimumValueWidth() const override;
    int preferredValueWidth() const override;

protected:
    void paintValue(QPainter* painter, QRectF rect) override;

private:
    std::int32_t m_value = 0;
    mutable int m_textWidth = -1; // -1: measure again
};
