#pragma once
#include "model/parameters/items/NumberNodeWidgetItem.h"

// The number row of an Integer parameter: the value in plain decimal.
class IntegerNodeWidgetItem : public NumberNodeWidgetItem<std::int32_t>
{
    Q_OBJECT
public:
    using NumberNodeWidgetItem::NumberNodeWidgetItem;
};
