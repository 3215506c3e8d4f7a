#pragma once
#include "model/parameters/BaseNodeParameterSettings.h"

#include <limits>

// A whole-number input with a range, a step, an optional units suffix and an
// optional special-value text that the spin box shows in place of the
// minimum (the layer-index input reads "Current Layer" at -1). Nothing
// enforces minimum <= default <= maximum; spin boxes clamp what they show.
class IntegerNodeParameterSettings : public BaseNodeParameterSettings
{
public:
    IntegerNodeParameterSettings() = default;
    IntegerNodeParameterSettings(std::int32_t index, const QString& caption, const QString& id,
                                 std::int32_t defaultValue, const QString& tooltip, std::int32_t minimum,
                                 std::int32_t maximum, std::int32_t step, const QString& units,
                                 const QString& specialValueText, bool checkable, bool checked);

    BaseNodeParameterSettings* clone() const override;
    int type() const override;
    void saveToBinData(QByteArray& out, SettingsPart part) const override;
    void saveToStream(QDataStream& out, SettingsPart part) const override;
    void saveToJson(QJsonObject& out, SettingsPart part) const override;
    bool loadFromBinData(BinaryStreamReader& in, SettingsPart part, int& typeRead, int version) override;
    bool loadFromStream(QDataStream& in, SettingsPart part, int& typeRead, int version) override;
    bool loadFromJson(const QJsonObject& in, SettingsPart part, int& typeRead) override;
    void copyFrom(const BaseNodeParameterSettings& other) override;
    bool equals(const BaseNodeParameterSettings& other) const override;

    std::int32_t defaultValue = 0;                                   // "int_def"
    std::int32_t minimum = std::numeric_limits<std::int32_t>::min(); // "int_min"
    std::int32_t maximum = std::numeric_limits<std::int32_t>::max(); // "int_max"
    std::int32_t step = 1;                                           // "int_inc"
    QString units;                                                   // "int_units"
    QString specialValueText;                                        // "int_spec"
};

// A new Integer input definition for the catalogue, not checked and not
// removable; the caller owns it.
IntegerNodeParameterSettings*
newIntegerNodeParameterSettings(int index, const QString& caption, const QString& id, const int& defaultValue,
                                const QString& tooltip, const int& minimum, const int& maximum,
                                const int& step, const QString& units, const QString& specialValueText,
                                bool checkable);
