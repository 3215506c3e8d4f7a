#pragma once
#include "model/parameters/items/NumberNodeWidgetItem.h"

// The number row of a Decimal parameter (ten significant digits).
class DecimalNodeWidgetItem : public NumberNodeWidgetItem<double>
{
    Q_OBJECT
public:
    using NumberNodeWidgetItem::NumberNodeWidgetItem;
};
