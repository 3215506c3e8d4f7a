#pragma once
#include "model/parameters/items/BaseNodeWidgetItem.h"

// The caption row of a parameter without an editor in the node (the
// sequence input, the Search input). Its width holds the caption only, not
// the check box or remove button it may paint.
class LabelNodeWidgetItem : public BaseNodeWidgetItem
{
    Q_OBJECT
public:
    LabelNodeWidgetItem(QSharedPointer<BaseNodeParameterSettings> settings, int width, int height);

    int fixedWidth() const override;
    int minimumValueWidth() const override;
    int preferredValueWidth() const override;
    void paint(QPainter* painter, QRectF& rect) override;

private:
};
