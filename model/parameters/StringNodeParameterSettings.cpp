#include "model/parameters/StringNodeParameterSettings.h"

#include "catalogue/core/ParameterDeclaration.h"
#include "catalogue/core/ParameterSettingsKeys.h"
#include "files/stream/BinaryWriting.h"
#include "model/parameters/ParameterBinaryForm.h"
#include "model/types/NodePortType.h"

#include <QJsonValue>

namespace {
const QString kStringDefault = QString::fromLatin1(settingsKey::StringDefault);
const QString kTextType = QString::fromLatin1(settingsKey::StringTextType);
} // namespace

StringNodeParameterSettings::StringNodeParameterSettings(std::int32_t index, const QString& caption,
                                                         const QString& id, const QString& defaultText,
                                                         const QString& tooltip, bool checkable, bool checked)
    : BaseNodeParameterSettings(index, caption, id, tooltip, checkable, checked)
    , defaultText(defaultText)
{}

BaseNodeParameterSettings* StringNodeParameterSettings::clone() const
{
    return cloneAs(*this);
}

int StringNodeParameterSettings::type() const
{
    return toInt(NodeParameterType::String);
}

// Type data: the default text as uint32-counted UTF-8, then int32 text type.
void StringNodeParameterSettings::saveToBinData(QByteArray& out, SettingsPart part) const
{
    BaseNodeParameterSettings::saveToBinData(out, part);
    if (!partHasTypeData(part))
        return;
    binary::appendString(out, defaultText);
    binary::appendInt32(out, textType);
}

void StringNodeParameterSettings::saveToStream(QDataStream& out, SettingsPart part) const
{
    BaseNodeParameterSettings::saveToStream(out, part);
    if (partHasTypeData(part))
        out << defaultText << qint32(textType);
}

void StringNodeParameterSettings::saveToJson(QJsonObject& out, SettingsPart part) const
{
    BaseNodeParameterSettings::saveToJson(out, part);
    if (!partHasTypeData(part))
        return;
    out.insert(kStringDefault, defaultText);
    out.insert(kTextType, textType);
}

bool StringNodeParameterSettings::loadFromBinData(BinaryStreamReader& in, SettingsPart part, int& typeRead,
                                                  int version)
{
    if (!BaseNodeParameterSettings::loadFromBinData(in, part, typeRead, version))
        return false;
    if (!partHasTypeData(part))
        return true;
    defaultText = ParameterBinaryForm::readString(in);
    if (version > kLastVersionWithoutTextType)
        textType = ParameterBinaryForm::readInt32(in);
    return true;
}

bool StringNodeParameterSettings::loadFromStream(QDataStream& in, SettingsPart part, int& typeRead,
                                                 int version)
{
    if (!BaseNodeParameterSettings::loadFromStream(in, part, typeRead, version))
        return false;
    if (!partHasTypeData(part))
        return true;
    in >> defaultText;
    if (version > kLastVersionWithoutTextType) {
        qint32 typeInData = 0;
        in >> typeInData;
        textType = typeInData;
    }
    return true;
}

bool StringNodeParameterSettings::loadFromJson(const QJsonObject& in, SettingsPart part, int& typeRead)
{
    if (!BaseNodeParameterSettings::loadFromJson(in, part, typeRead))
        return false;
    if (!partHasTypeData(part))
        return true;
    defaultText = in.contains(kStringDefault) ? in.value(kStringDefault).toString() : QString();
    textType = in.contains(kTextType) ? in.value(kTextType).toInt(0) : 0;
    return true;
}

void StringNodeParameterSettings::copyFrom(const BaseNodeParameterSettings& other)
{
    BaseNodeParameterSettings::copyFrom(other);
    if (other.type() != type())
        return;
    const auto& o = static_cast<const StringNodeParameterSettings&>(other);
    defaultText = o.defaultText;
    textType = o.textType;
}

bool StringNodeParameterSettings::equals(const BaseNodeParameterSettings& other) const
{
    if (!BaseNodeParameterSettings::equals(other))
        return false;
    const auto& o = static_cast<const StringNodeParameterSettings&>(other);
    return defaultText == o.defaultText && textType == o.textType;
}

StringNodeParameterSettings* newStringNodeParameterSettings(int index, const QString& caption,
                                                            const QString& id, const QString& defaultText,
                                                            const QString& tooltip, bool checkable)
{
    return new StringNodeParameterSettings(index, caption, id, defaultText, tooltip, checkable, false);
}

void StringNodeParameterSettings::applyDeclaration(const ParameterDeclaration& declaration)
{
    defaultText = QString::fromStdString(declaration.textDefault);
    textType = declaration.textType;
}
