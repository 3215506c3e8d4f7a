#pragma once
#include "model/select/KeyForms.h"
#include "model/select/KeyedOptionInfo.h"
#include "model/select/rows/StringSelectorNodeWidgetItem.h"

// An option of Select By String: a text key, empty at first, compared
// exactly (case-sensitive, whole text).
class StringOptionInfo : public KeyedOptionInfo<StringKeyForm, StringSelectorNodeWidgetItem>
{
    Q_OBJECT
public:
    explicit StringOptionInfo(QSharedPointer<BaseNodeParameter> parameter);
};
