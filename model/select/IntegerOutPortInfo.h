#pragma once
#include "model/select/KeyForms.h"
#include "model/select/KeyedOutPortInfo.h"

#include "model/parameters/IntegerNodeParameterSettings.h"
#include "model/parameters/items/IntegerNodeWidgetItem.h"

// The row of an integer condition: a full-range Integer row.
struct IntegerConditionRow
{
    using Settings = IntegerNodeParameterSettings;
    using Item = IntegerNodeWidgetItem;

    static QSharedPointer<Settings> makeSettings(std::int32_t index, const QString& caption,
                                                 std::int32_t value);
    static void prepareItem(Item& item);
    static std::int32_t itemValue(const Item& item) { return item.value(); }
    static void showValue(Item& item, std::int32_t value);
};

// A condition of Switch by Integer. A new one starts with the value of its
// position, so the conditions added one after the other read 0, 1, 2 …
class IntegerOutPortInfo : public KeyedOutPortInfo<IntegerKeyForm, IntegerConditionRow>
{
    Q_OBJECT
public:
    explicit IntegerOutPortInfo(std::int32_t position);
};
