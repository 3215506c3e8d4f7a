#pragma once
#include "model/select/KeyForms.h"
#include "model/select/KeyedOutPortInfo.h"

#include "model/parameters/StringNodeParameterSettings.h"
#include "model/parameters/items/StringNodeWidgetItem.h"

// The row of a text condition: a simple-text String row.
struct StringConditionRow
{
    using Settings = StringNodeParameterSettings;
    using Item = StringNodeWidgetItem;

    static QSharedPointer<Settings> makeSettings(std::int32_t index, const QString& caption,
                                                 const QString& value);
    static void prepareItem(Item&) {}
    static QString itemValue(const Item& item) { return item.text(); }
    static void showValue(Item& item, const QString& value) { item.setText(value); }
};

// A condition of Switch by String: a case text, empty at first, matched
// exactly (case-sensitive, whole text).
class StringOutPortInfo : public KeyedOutPortInfo<StringKeyForm, StringConditionRow>
{
    Q_OBJECT
public:
    explicit StringOutPortInfo(std::int32_t position);
};
