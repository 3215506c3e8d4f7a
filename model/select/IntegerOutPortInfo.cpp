/*
 * Supplies the integer parts of a switch condition: settings that allow the whole int32 range in
 * steps of 1, the remove button's hint, and the transfer of a value to the row.
 */
#include "model/select/IntegerOutPortInfo.h"

#include <limits>

namespace {
const QString kConditionToolTip =
    QStringLiteral("The value that must be in the Index parameter for this sequence to be selected.");
}

QSharedPointer<IntegerNodeParameterSettings>
IntegerConditionRow::makeSettings(std::int32_t index, const QString& caption, std::int32_t value)
{
    return QSharedPointer<IntegerNodeParameterSettings>::create(
        index, caption, QStringLiteral("index"), value, kConditionToolTip,
        std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), 1, QString(),
        QString(), false, false);
}

void IntegerConditionRow::prepareItem(IntegerNodeWidgetItem& item)
{
    item.setRemoveButtonToolTip(QStringLiteral("Remove this condition."));
}

void IntegerConditionRow::showValue(IntegerNodeWidgetItem& item, std::int32_t value)
{
    // An equal value is not set again.
    if (item.value() != value)
        item.setValue(value);
}

// Position and starting value are the same number: position 2 starts with 2.
IntegerOutPortInfo::IntegerOutPortInfo(std::int32_t position)
    : KeyedOutPortInfo(position, position)
{}
