#pragma once
#include "model/parameters/BaseNodeParameterSettings.h"
#include "model/values/ActionSelector.h"

// An input holding one of Photoshop's actions: the type data is the default
// action (JSON "default", an object of the action's four fields).
class ActionNodeParameterSettings : public BaseNodeParameterSettings
{
public:
    ActionNodeParameterSettings() = default;
    // Not checkable, not checked.
    ActionNodeParameterSettings(std::int32_t index, const QString& caption, const QString& id,
                                const QString& tooltip, const ActionSelector& defaultAction);

    BaseNodeParameterSettings* clone() const override;
    int type() const override;
    void saveToBinData(QByteArray& out, SettingsPart part) const override;
    void saveToStream(QDataStream& out, SettingsPart part) const override;
    void saveToJson(QJsonObject& out, SettingsPart part) const override;
    bool loadFromBinData(BinaryStreamReader& in, SettingsPart part, int& typeRead, int version) override;
    bool loadFromStream(QDataStream& in, SettingsPart part, int& typeRead, int version) override;
    // The type data needs a "default" object; a missing name reads as empty,
    // a missing or non-numeric index as -1.
    bool loadFromJson(const QJsonObject& in, SettingsPart part, int& typeRead) override;
    void copyFrom(const BaseNodeParameterSettings& other) override;
    // The type data of a catalogue declaration.
    void applyDeclaration(const ParameterDeclaration& declaration);
    // Also compares the default actions (positions equal, names equal
    // ignoring case).
    bool equals(const BaseNodeParameterSettings& other) const override;

    ActionSelector defaultAction;
};
