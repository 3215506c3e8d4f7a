#pragma once
#include "model/select/KeyForms.h"
#include "model/select/KeyedOptionInfo.h"
#include "model/select/rows/IntegerSelectorNodeWidgetItem.h"

// An option of Select By Integer: an int32 key, 0 until the node sets it.
class IntegerOptionInfo : public KeyedOptionInfo<IntegerKeyForm, IntegerSelectorNodeWidgetItem>
{
    Q_OBJECT
public:
    explicit IntegerOptionInfo(QSharedPointer<BaseNodeParameter> parameter);
};
