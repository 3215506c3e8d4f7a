#include "model/parameters/PathNodeParameterSettings.h"

#include "base/catalogue/ParameterDeclaration.h"
#include "base/catalogue/ParameterSettingsKeys.h"
#include "model/types/NodePortType.h"

PathNodeParameterSettings::PathNodeParameterSettings(std::int32_t index, const QString& caption,
                                                     const QString& id, const QString& tooltip,
                                                     const QString& defaultPath, const QString& dialogTitle)
    : TypedNodeParameterSettings(index, caption, id, tooltip, false, false)
    , defaultPath(defaultPath)
    , dialogTitle(dialogTitle)
{}

BaseNodeParameterSettings* PathNodeParameterSettings::clone() const
{
    return cloneAs(*this);
}

int PathNodeParameterSettings::type() const
{
    return toInt(NodeParameterType::Path);
}

const SettingsFields& PathNodeParameterSettings::typeFields() const
{
    using S = PathNodeParameterSettings;
    static const SettingsFields fields{
        settingsField<TextSettingsCodec, &S::defaultPath>(settingsKey::PathDefault),
        settingsField<TextSettingsCodec, &S::dialogTitle>(settingsKey::PathDialogTitle),
    };
    return fields;
}

void PathNodeParameterSettings::applyDeclaration(const ParameterDeclaration& declaration)
{
    defaultPath = QString::fromStdString(declaration.textDefault);
    dialogTitle = QString::fromStdString(declaration.dialogTitle);
}
