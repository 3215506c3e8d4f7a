#pragma once
#include "model/parameters/BaseNodeParameterSettings.h"

// An input naming one of Photoshop's fonts by its full name (family name,
// one space, style name). New definitions start with "Tahoma Regular".
class FontListNodeParameterSettings : public BaseNodeParameterSettings
{
public:
    FontListNodeParameterSettings() = default;
    // Not checkable, not checked.
    FontListNodeParameterSettings(std::int32_t index, const QString& caption, const QString& id,
                                  const QString& tooltip, const QString& defaultFont);

    BaseNodeParameterSettings* clone() const override;
    int type() const override;
    // Type data: the default font, uint32-counted UTF-8.
    void saveToBinData(QByteArray& out, SettingsPart part) const override;
    // Type data: QString default font.
    void saveToStream(QDataStream& out, SettingsPart part) const override;
    void saveToJson(QJsonObject& out, SettingsPart part) const override;
    bool loadFromBinData(BinaryStreamReader& in, SettingsPart part, int& typeRead, int version) override;
    bool loadFromStream(QDataStream& in, SettingsPart part, int& typeRead, int version) override;
    // The type data needs "default".
    bool loadFromJson(const QJsonObject& in, SettingsPart part, int& typeRead) override;
    void copyFrom(const BaseNodeParameterSettings& other) override;
    // The type data of a catalogue declaration.
    void applyDeclaration(const ParameterDeclaration& declaration);
    bool equals(const BaseNodeParameterSettings& other) const override;

    static QString initialFont() { return QStringLiteral("Tahoma Regular"); }

    QString defaultFont = initialFont(); // "default"
};
