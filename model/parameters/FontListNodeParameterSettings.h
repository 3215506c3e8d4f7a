#pragma once
#include "model/parameters/BaseNodeParameterSettings.h"

// An input naming one of Photoshop's fonts by its full name (family name,
// one space, style name). New definitions start with "Tahoma Regular".
class FontListNodeParameterSettings : public TypedNodeParameterSettings
{
public:
    FontListNodeParameterSettings() = default;
    // Not checkable, not checked.
    FontListNodeParameterSettings(std::int32_t index, const QString& caption, const QString& id,
                                  const QString& tooltip, const QString& defaultFont);

    BaseNodeParameterSettings* clone() const override;
    int type() const override;
    // Type data: the default font, a text in every form; JSON type data
    // needs "default".
    const SettingsFields& typeFields() const override;
    // The type data of a catalogue declaration.
    void applyDeclaration(const ParameterDeclaration& declaration);

    static QString initialFont() { return QStringLiteral("Tahoma Regular"); }

    QString defaultFont = initialFont(); // "default"
};
