#include "model/select/StringOutPortInfo.h"

QSharedPointer<StringNodeParameterSettings>
StringConditionRow::makeSettings(std::int32_t index, const QString& caption, const QString& value)
{
    // Text type 0, "Simple text".
    return QSharedPointer<StringNodeParameterSettings>::create(
        index, caption, QStringLiteral("index"), value,
        QStringLiteral("The value that must be in the Index parameter for this sequence to be selected."),
        false, false);
}

StringOutPortInfo::StringOutPortInfo(std::int32_t position)
    : KeyedOutPortInfo(position, QString())
{}
