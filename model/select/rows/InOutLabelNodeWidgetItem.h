#pragma once
#include "model/parameters/items/TextRowNodeWidgetItem.h"

// A row with a left-aligned and a right-aligned text on one line and no
// interaction ("Selection type:").
class InOutLabelNodeWidgetItem : public TextRowNodeWidgetItem
{
    Q_OBJECT
public:
    InOutLabelNodeWidgetItem(const QString& leftText, const QString& rightText, int height);

    QString leftText() const override;
    QString rightText() const override;

private:
    QString m_left;
    QString m_right;
};
