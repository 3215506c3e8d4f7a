#pragma once
#include "model/parameters/BaseNodeParameterSettings.h"

// A yes/no input with a default, shown as a check box. Type data: the
// default ("bool_def").
class BooleanNodeParameterSettings : public TypedNodeParameterSettings
{
public:
    BooleanNodeParameterSettings() = default;
    BooleanNodeParameterSettings(std::int32_t index, const QString& caption, const QString& id,
                                 bool defaultValue, const QString& tooltip, bool checkable, bool checked);

    BaseNodeParameterSettings* clone() const override;
    int type() const override;
    const SettingsFields& typeFields() const override;
    // The type data of a catalogue declaration.
    void applyDeclaration(const ParameterDeclaration& declaration);

    bool defaultValue = false;
};

// A new Boolean input definition for the catalogue, not checked and not
// removable; the caller owns it.
BooleanNodeParameterSettings* newBooleanNodeParameterSettings(int index, const QString& caption,
                                                              const QString& id, bool defaultValue,
                                                              const QString& tooltip, bool checkable);
