#include "model/parameters/StringNodeParameterSettings.h"

#include "base/catalogue/ParameterDeclaration.h"
#include "base/catalogue/ParameterSettingsKeys.h"
#include "model/types/NodePortType.h"

StringNodeParameterSettings::StringNodeParameterSettings(std::int32_t index, const QString& caption,
                                                         const QString& id, const QString& defaultText,
                                                         const QString& tooltip, bool checkable, bool checked)
    : TypedNodeParameterSettings(index, caption, id, tooltip, checkable, checked)
    , defaultText(defaultText)
{}

BaseNodeParameterSettings* StringNodeParameterSettings::clone() const
{
    return cloneAs(*this);
}

QSharedPointer<BaseNodeParameterSettings> StringNodeParameterSettings::sharedClone() const
{
    return sharedCloneAs(*this);
}

int StringNodeParameterSettings::type() const
{
    return toInt(NodeParameterType::String);
}

const SettingsFields& StringNodeParameterSettings::typeFields() const
{
    using S = StringNodeParameterSettings;
    static const SettingsFields fields{
        settingsField<TextSettingsCodec, &S::defaultText>(settingsKey::StringDefault, {JsonAbsent::Reset}),
        settingsField<ChoiceSettingsCodec, &S::textType>(settingsKey::StringTextType,
                                                         {JsonAbsent::Reset, kLastVersionWithoutTextType}),
    };
    return fields;
}

StringNodeParameterSettings* newStringNodeParameterSettings(int index, const QString& caption,
                                                            const QString& id, const QString& defaultText,
                                                            const QString& tooltip, bool checkable)
{
    return new StringNodeParameterSettings(index, caption, id, defaultText, tooltip, checkable, false);
}

void StringNodeParameterSettings::applyDeclaration(const ParameterDeclaration& declaration)
{
    defaultText = QString::fromStdString(declaration.textDefault);
    textType = declaration.textType;
}
