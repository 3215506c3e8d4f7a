/*
 * Holds the default gradient of an input and describes how it is stored. typeFields ties the
 * defaultGradient member to its key and to GradientSettingsCodec, whose static functions convert
 * it to and from the binary, stream and JSON forms. The table describes the member and not one
 * object's value, so a single table serves all instances.
 */
#include "model/parameters/GradientNodeParameterSettings.h"

#include "base/catalogue/ParameterDeclaration.h"
#include "base/catalogue/ParameterSettingsKeys.h"
#include "model/types/NodePortType.h"
#include "model/types/ValueForms.h"

#include <QJsonObject>
#include <QJsonValue>

namespace {
// The gradient's own forms; a JSON member must be an object that reads whole.
struct GradientSettingsCodec
{
    using Value = GradientData;
    // Must stay the mirror of readBinary: what is appended here is what readGradientBinary takes
    // from the reader.
    static void appendBinary(QByteArray& out, const GradientData& gradient)
    {
        appendGradientBinary(out, gradient);
    }
    static void readBinary(BinaryStreamReader& in, GradientData& gradient) { readGradientBinary(in, gradient); }
    static void writeStream(QDataStream& out, const GradientData& gradient) { out << gradient; }
    static bool readStream(QDataStream& in, GradientData& gradient)
    {
        in >> gradient;
        return true;
    }
    static QJsonValue toJson(const GradientData& gradient)
    {
        // gradientToJson fills the object passed to it, which is then wrapped as the member's
        // value.
        QJsonObject object;
        gradientToJson(gradient, object);
        return object;
    }
    // Tells a wrong kind of value from a broken one: a string or number gives No, an object that
    // gradientFromJson rejects gives Damaged, and an object that reads whole gives Yes.
    static JsonTaken fromJson(const QJsonValue& value, GradientData& gradient)
    {
        if (!value.isObject())
            return JsonTaken::No;
        return gradientFromJson(value.toObject(), gradient) ? JsonTaken::Yes : JsonTaken::Damaged;
    }
};
} // namespace

GradientNodeParameterSettings::GradientNodeParameterSettings()
    : defaultGradient(GradientData::makeDefault())
{}

GradientNodeParameterSettings::GradientNodeParameterSettings(std::int32_t index, const QString& caption,
                                                             const QString& id,
                                                             const GradientData& defaultGradient,
                                                             const QString& tooltip, bool checkable,
                                                             bool checked)
    : TypedNodeParameterSettings(index, caption, id, tooltip, checkable, checked)
    , defaultGradient(defaultGradient)
{}

// Passing *this with its concrete type lets the copy be a GradientNodeParameterSettings, gradient
// included, although callers see the base type.
BaseNodeParameterSettings* GradientNodeParameterSettings::clone() const
{
    return cloneAs(*this);
}

int GradientNodeParameterSettings::type() const
{
    return toInt(NodeParameterType::Gradient);
}

const SettingsFields& GradientNodeParameterSettings::typeFields() const
{
    using S = GradientNodeParameterSettings;
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // Refuse is the rule for JSON that lacks the gradient's key.
    static const SettingsFields fields{
        settingsField<GradientSettingsCodec, &S::defaultGradient>(settingsKey::GradientDefault,
                                                                  {JsonAbsent::Refuse}),
    };
    return fields;
}

GradientNodeParameterSettings* newGradientNodeParameterSettings(int index, const QString& caption,
                                                                const QString& id,
                                                                const GradientData& defaultGradient,
                                                                const QString& tooltip, bool checkable)
{
    // The final false is the checked flag; checkable only says whether the input can be checked.
    return new GradientNodeParameterSettings(index, caption, id, defaultGradient, tooltip, checkable, false);
}

// Replaces the gradient alone; index, caption, id, tooltip and check state stay as they were.
void GradientNodeParameterSettings::applyDeclaration(const ParameterDeclaration& declaration)
{
    defaultGradient = declaration.gradientDefault;
}
