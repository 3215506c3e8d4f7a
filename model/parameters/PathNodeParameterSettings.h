#pragma once
#include "model/parameters/BaseNodeParameterSettings.h"

// An input holding the path of a folder, chosen by typing or through the
// toolkit's folder chooser whose caption is part of the definition.
class PathNodeParameterSettings : public TypedNodeParameterSettings
{
public:
    PathNodeParameterSettings() = default;
    // Not checkable, not checked.
    PathNodeParameterSettings(std::int32_t index, const QString& caption, const QString& id,
                              const QString& tooltip, const QString& defaultPath, const QString& dialogTitle);

    BaseNodeParameterSettings* clone() const override;
    int type() const override;
    // Type data: default path, then title (texts in every form). Absent JSON
    // keys keep the field; the type data counts as read when at least one of
    // the two keys was there.
    const SettingsFields& typeFields() const override;
    // The type data of a catalogue declaration.
    void applyDeclaration(const ParameterDeclaration& declaration);

    QString defaultPath; // "path_def"
    QString dialogTitle; // "path_dlg_title"
};
