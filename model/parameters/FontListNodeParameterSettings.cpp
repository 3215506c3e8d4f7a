#include "model/parameters/FontListNodeParameterSettings.h"

#include "base/catalogue/ParameterDeclaration.h"
#include "base/catalogue/ParameterSettingsKeys.h"
#include "model/types/NodePortType.h"

FontListNodeParameterSettings::FontListNodeParameterSettings(std::int32_t index, const QString& caption,
                                                             const QString& id, const QString& tooltip,
                                                             const QString& defaultFont)
    : TypedNodeParameterSettings(index, caption, id, tooltip, false, false)
    , defaultFont(defaultFont)
{}

BaseNodeParameterSettings* FontListNodeParameterSettings::clone() const
{
    return cloneAs(*this);
}

int FontListNodeParameterSettings::type() const
{
    return toInt(NodeParameterType::FontList);
}

const SettingsFields& FontListNodeParameterSettings::typeFields() const
{
    using S = FontListNodeParameterSettings;
    static const SettingsFields fields{
        settingsField<TextSettingsCodec, &S::defaultFont>(settingsKey::FontListDefault, {JsonAbsent::Refuse}),
    };
    return fields;
}

void FontListNodeParameterSettings::applyDeclaration(const ParameterDeclaration& declaration)
{
    defaultFont = QString::fromStdString(declaration.textDefault);
}
