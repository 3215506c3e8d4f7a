#pragma once
#include "base/values/GradientData.h"
#include "model/parameters/BaseNodeParameterSettings.h"

// A gradient input with a default gradient ("gradient_def"); a new object
// holds the default gradient (black to white, fully opaque).
class GradientNodeParameterSettings : public TypedNodeParameterSettings
{
public:
    GradientNodeParameterSettings();
    GradientNodeParameterSettings(std::int32_t index, const QString& caption, const QString& id,
                                  const GradientData& defaultGradient, const QString& tooltip, bool checkable,
                                  bool checked);

    BaseNodeParameterSettings* clone() const override;
    int type() const override;
    const SettingsFields& typeFields() const override;
    // The type data of a catalogue declaration.
    void applyDeclaration(const ParameterDeclaration& declaration);

    GradientData defaultGradient;
};

// A new Gradient input definition for the catalogue, not checked and not
// removable; the caller owns it.
GradientNodeParameterSettings* newGradientNodeParameterSettings(int index, const QString& caption,
                                                                const QString& id,
                                                                const GradientData& defaultGradient,
                                                                const QString& tooltip, bool checkable);
