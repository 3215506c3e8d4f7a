#pragma once
#include "model/parameters/items/BaseNodeWidgetItem.h"

// The check box row of a Boolean parameter. Its state starts as the
// settings' default; a click on the value part of an enabled row toggles it
// and emits userValueChanged.
class BooleanNodeWidgetItem : public BaseNodeWidgetItem
{
    Q_OBJECT
public:
    BooleanNodeWidgetItem(QSharedPointer<BaseNodeParameterSettings> settings, QSize size);

    bool state() const { return m_state; }
    // As the program sets it: no signal.
    void setState(bool state);
    // The user's click on the value box.
    void userToggle();

    int minimumValueWidth() const override;
    int preferredValueWidth() const override;

protected:
    void paintValue(QPainter* painter, QRectF rect) override;
    bool valuePressed(QPointF pos) override;

private:
    bool m_state = false;
};
