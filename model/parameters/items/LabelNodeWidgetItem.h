#pragma once
#include "model/parameters/items/BaseNodeWidgetItem.h"

// The caption row of a parameter without a value widget (the sequence input,
// the Search input).
class LabelNodeWidgetItem : public BaseNodeWidgetItem
{
    Q_OBJECT
public:
    LabelNodeWidgetItem(QSharedPointer<BaseNodeParameterSettings> settings, int width, int height);
};
