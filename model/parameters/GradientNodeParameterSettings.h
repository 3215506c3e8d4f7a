#pragma once
#include "model/parameters/BaseNodeParameterSettings.h"
#include "model/values/GradientData.h"

// A gradient input with a default gradient ("gradient_def"); a new object
// holds the default gradient (black to white, fully opaque).
class GradientNodeParameterSettings : public BaseNodeParameterSettings
{
public:
    GradientNodeParameterSettings();
    GradientNodeParameterSettings(std::int32_t index, const QString& caption, const QString& id,
                                  const GradientData& defaultGradient, const QString& tooltip, bool checkable,
                                  bool checked);

    BaseNodeParameterSettings* clone() const override;
    int type() const override;
    void saveToBinData(QByteArray& out, SettingsPart part) const override;
    void saveToStream(QDataStream& out, SettingsPart part) const override;
    void saveToJson(QJsonObject& out, SettingsPart part) const override;
    bool loadFromBinData(BinaryStreamReader& in, SettingsPart part, int& typeRead, int version) override;
    bool loadFromStream(QDataStream& in, SettingsPart part, int& typeRead, int version) override;
    bool loadFromJson(const QJsonObject& in, SettingsPart part, int& typeRead) override;
    void copyFrom(const BaseNodeParameterSettings& other) override;
    // The type data of a catalogue declaration.
    void applyDeclaration(const ParameterDeclaration& declaration);
    bool equals(const BaseNodeParameterSettings& other) const override;

    GradientData defaultGradient;
};

// A new Gradient input definition for the catalogue, not checked and not
// removable; the caller owns it.
GradientNodeParameterSettings* newGradientNodeParameterSettings(int index, const QString& caption,
                                                                const QString& id,
                                                                const GradientData& defaultGradient,
                                                                const QString& tooltip, bool checkable);
