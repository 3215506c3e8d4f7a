#pragma once
#include "model/parameters/items/BaseNodeWidgetItem.h"

// The number row of a Decimal parameter: the number with the settings' units,
// or the special-value text at the minimum. Starts at the settings' default.
class DecimalNodeWidgetItem : public BaseNodeWidgetItem
{
    Q_OBJECT
public:
    DecimalNodeWidgetItem(int height, QSharedPointer<BaseNodeParameterSettings> settings);

    double value() const { return m_value; }
    // As the program sets it: no signal; the text is laid out again.
    void setValue(double value);
    void userSetValue(double value);
    QString displayText() const;

    int minimumValueWidth() const override;
    int preferredValueWidth() const override;

protected:
    void paintValue(QPainter* painter, QRectF rect) override;

private:
    double m_value = 0.0;
    mutable int m_textWidth = -1; // -1: measure again
};
