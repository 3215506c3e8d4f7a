#include "model/parameters/BooleanNodeParameterSettings.h"

#include "base/catalogue/ParameterDeclaration.h"
#include "base/catalogue/ParameterSettingsKeys.h"
#include "model/types/NodePortType.h"

BooleanNodeParameterSettings::BooleanNodeParameterSettings(std::int32_t index, const QString& caption,
                                                           const QString& id, bool defaultValue,
                                                           const QString& tooltip, bool checkable,
                                                           bool checked)
    : TypedNodeParameterSettings(index, caption, id, tooltip, checkable, checked)
    , defaultValue(defaultValue)
{}

BaseNodeParameterSettings* BooleanNodeParameterSettings::clone() const
{
    return cloneAs(*this);
}

int BooleanNodeParameterSettings::type() const
{
    return toInt(NodeParameterType::Boolean);
}

const SettingsFields& BooleanNodeParameterSettings::typeFields() const
{
    using S = BooleanNodeParameterSettings;
    static const SettingsFields fields{
        settingsField<BoolSettingsCodec, &S::defaultValue>(settingsKey::BooleanDefault, {JsonAbsent::Refuse}),
    };
    return fields;
}

BooleanNodeParameterSettings* newBooleanNodeParameterSettings(int index, const QString& caption,
                                                              const QString& id, bool defaultValue,
                                                              const QString& tooltip, bool checkable)
{
    return new BooleanNodeParameterSettings(index, caption, id, defaultValue, tooltip, checkable, false);
}

void BooleanNodeParameterSettings::applyDeclaration(const ParameterDeclaration& declaration)
{
    defaultValue = declaration.boolDefault;
}
