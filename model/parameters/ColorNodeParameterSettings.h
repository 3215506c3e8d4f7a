#pragma once
#include "model/parameters/BaseNodeParameterSettings.h"

#include <QColor>

// An RGB colour input with a default ("color_def"). The JSON and binary forms
// keep red, green and blue only, so a colour read from them is opaque; the
// QDataStream form keeps the whole QColor.
class ColorNodeParameterSettings : public TypedNodeParameterSettings
{
public:
    ColorNodeParameterSettings() = default;
    ColorNodeParameterSettings(std::int32_t index, const QString& caption, const QString& id,
                               const QColor& defaultColor, const QString& tooltip, bool checkable,
                               bool checked);

    BaseNodeParameterSettings* clone() const override;
    int type() const override;
    const SettingsFields& typeFields() const override;
    // The type data of a catalogue declaration.
    void applyDeclaration(const ParameterDeclaration& declaration);

    QColor defaultColor = QColor(0, 0, 0);
};

// A new Color input definition for the catalogue, not removable; the caller
// owns it.
ColorNodeParameterSettings* newColorNodeParameterSettings(int index, const QString& caption,
                                                          const QString& id, const QColor& defaultColor,
                                                          const QString& tooltip, bool checkable,
                                                          bool checked);
