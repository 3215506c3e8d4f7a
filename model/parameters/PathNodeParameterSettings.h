#pragma once
#include "model/parameters/BaseNodeParameterSettings.h"

// An input holding the path of a folder, chosen by typing or through the
// toolkit's folder chooser whose caption is part of the definition.
class PathNodeParameterSettings : public BaseNodeParameterSettings
{
public:
    PathNodeParameterSettings() = default;
    // Not checkable, not checked.
    PathNodeParameterSettings(std::int32_t index, const QString& caption, const QString& id,
                              const QString& tooltip, const QString& defaultPath, const QString& dialogTitle);

    BaseNodeParameterSettings* clone() const override;
    int type() const override;
    // Type data: default path, then title, each uint32-counted UTF-8.
    void saveToBinData(QByteArray& out, SettingsPart part) const override;
    // Type data: QString default path, QString title.
    void saveToStream(QDataStream& out, SettingsPart part) const override;
    void saveToJson(QJsonObject& out, SettingsPart part) const override;
    bool loadFromBinData(BinaryStreamReader& in, SettingsPart part, int& typeRead, int version) override;
    bool loadFromStream(QDataStream& in, SettingsPart part, int& typeRead, int version) override;
    // Absent keys keep the field; the type data counts as read when at least
    // one of the two keys was there.
    bool loadFromJson(const QJsonObject& in, SettingsPart part, int& typeRead) override;
    void copyFrom(const BaseNodeParameterSettings& other) override;
    // The type data of a catalogue declaration.
    void applyDeclaration(const ParameterDeclaration& declaration);
    bool equals(const BaseNodeParameterSettings& other) const override;

    QString defaultPath; // "path_def"
    QString dialogTitle; // "path_dlg_title"
};
