#pragma once
#include "model/parameters/BaseNodeParameterSettings.h"

#include <limits>

// A floating-point input with default, range, step, a units suffix (shown
// after the number, no conversion) and a special-value text shown in place
// of the minimum. Nothing ties the default to the range.
class DecimalNodeParameterSettings : public BaseNodeParameterSettings
{
public:
    DecimalNodeParameterSettings() = default;
    DecimalNodeParameterSettings(std::int32_t index, const QString& caption, const QString& id,
                                 double defaultValue, const QString& tooltip, double minimum, double maximum,
                                 double step, const QString& units, const QString& specialValueText,
                                 bool checkable, bool checked);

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

    double defaultValue = 0.0;                              // "dbl_def"
    double minimum = std::numeric_limits<double>::lowest(); // "dbl_min"
    double maximum = std::numeric_limits<double>::max();    // "dbl_max"
    double step = 0.1;                                      // "dbl_inc"
    QString units;                                          // "dbl_units"
    QString specialValueText;                               // "dbl_spec"
};

// A new Decimal input definition for the catalogue, not checked and not
// removable; the caller owns it.
DecimalNodeParameterSettings*
newDecimalNodeParameterSettings(int index, const QString& caption, const QString& id, double defaultValue,
                                const QString& tooltip, double minimum, double maximum, double step,
                                const QString& units, const QString& specialValueText, bool checkable);
