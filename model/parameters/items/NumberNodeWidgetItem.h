#pragma once
#include "model/parameters/items/BaseNodeWidgetItem.h"

#include <cstdint>

// The number row of a number parameter (Integer, Decimal): shows the number
// with the settings' units, or the special-value text at the minimum. Starts
// at the settings' default.
template<typename T> class NumberNodeWidgetItem : public BaseNodeWidgetItem
{
public:
    NumberNodeWidgetItem(int height, QSharedPointer<BaseNodeParameterSettings> settings);

    T value() const { return m_value; }
    // As the program sets it: no signal; the text widths are measured again.
    void setValue(T value);
    // A number the user entered in the row.
    void userSetValue(T value);
    // The text shown for the current number.
    QString displayText() const;

    int minimumValueWidth() const override;
    int preferredValueWidth() const override;

protected:
    void paintValue(QPainter* painter, QRectF rect) override;

private:
    T m_value = 0;
    mutable int m_textWidth = -1; // -1: measure again
};

extern template class NumberNodeWidgetItem<std::int32_t>;
extern template class NumberNodeWidgetItem<double>;
