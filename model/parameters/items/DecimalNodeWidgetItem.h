#pragma once
#include "model/parameters/items/NumberNodeWidgetItem.h"

// The number row of a Decimal parameter: the value with at most eight
// significant digits in the user's locale.
class DecimalNodeWidgetItem : public NumberNodeWidgetItem<double>
{
    Q_OBJECT
public:
    using NumberNodeWidgetItem::NumberNodeWidgetItem;
};
