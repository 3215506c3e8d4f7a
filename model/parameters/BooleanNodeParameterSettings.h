#pragma once
#include "model/parameters/BaseNodeParameterSettings.h"

// A yes/no input with a default, shown as a check box. Type data: the
// default ("bool_def").
class BooleanNodeParameterSettings : public BaseNodeParameterSettings
{
public:
    BooleanNodeParameterSettings() = default;
    BooleanNodeParameterSettings(std::int32_t index, const QString& caption, const QString& id,
                                 bool defaultValue, const QString& tooltip, bool checkable, bool checked);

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

    bool defaultValue = false;
};

// A new Boolean input definition for the catalogue, not checked and not
// removable; the caller owns it.
BooleanNodeParameterSettings* newBooleanNodeParameterSettings(int index, const QString& caption,
                                                              const QString& id, bool defaultValue,
                                                              const QString& tooltip, bool checkable);
