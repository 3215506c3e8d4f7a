#include "model/parameters/BaseNodeParameterSettings.h"

#include "catalogue/core/ParameterDeclaration.h"

#include "catalogue/core/ParameterSettingsKeys.h"
#include "files/stream/BinaryWriting.h"
#include "model/parameters/ParameterBinaryForm.h"

#include <QJsonValue>

namespace {
const QString kType = QString::fromLatin1(settingsKey::Type);
const QString kId = QString::fromLatin1(settingsKey::Id);
const QString kCaption = QString::fromLatin1(settingsKey::Caption);
const QString kTooltip = QString::fromLatin1(settingsKey::Tooltip);
const QString kCheckable = QString::fromLatin1(settingsKey::Checkable);
const QString kChecked = QString::fromLatin1(settingsKey::Checked);
} // namespace

BaseNodeParameterSettings::BaseNodeParameterSettings(std::int32_t index, const QString& caption,
                                                     const QString& id, const QString& tooltip,
                                                     bool checkable, bool checked)
    : index(index)
    , caption(caption)
    , id(id)
    , tooltip(tooltip)
    , checkable(checkable)
    , checked(checked)
{}

BaseNodeParameterSettings::~BaseNodeParameterSettings() = default;

// Common part: int32 type, int32 index, id, caption, tooltip, uint8
// checkable, and uint8 checked only when checkable.
void BaseNodeParameterSettings::saveToBinData(QByteArray& out, SettingsPart part) const
{
    if (!partHasCommon(part))
        return;
    binary::appendInt32(out, type());
    binary::appendInt32(out, index);
    binary::appendString(out, id);
    binary::appendString(out, caption);
    binary::appendString(out, tooltip);
    binary::appendBool(out, checkable);
    if (checkable)
        binary::appendBool(out, checked);
}

void BaseNodeParameterSettings::saveToStream(QDataStream& out, SettingsPart part) const
{
    if (!partHasCommon(part))
        return;
    out << qint32(type()) << qint32(index) << id << caption << tooltip << checkable;
    if (checkable)
        out << checked;
}

void BaseNodeParameterSettings::saveToJson(QJsonObject& out, SettingsPart part) const
{
    if (!partHasCommon(part))
        return;
    out.insert(kType, type());
    out.insert(kId, id);
    out.insert(kCaption, caption);
    out.insert(kTooltip, tooltip);
    out.insert(kCheckable, checkable);
    if (checkable)
        out.insert(kChecked, checked);
}

bool BaseNodeParameterSettings::loadFromBinData(BinaryStreamReader& in, SettingsPart part, int& typeRead,
                                                int /*version*/)
{
    if (part == SettingsPart::TypeData) {
        // Type data written alone is preceded by the type id its writer put
        // in front of it; it is skipped here.
        ParameterBinaryForm::readInt32(in);
        return true;
    }
    if (!partHasCommon(part))
        return true;
    const std::int32_t typeInData = ParameterBinaryForm::readInt32(in);
    ParameterBinaryForm::readInt32(in); // the index always comes from the creator
    const QString idInData = ParameterBinaryForm::readString(in);
    const QString captionInData = ParameterBinaryForm::readString(in);
    const QString tooltipInData = ParameterBinaryForm::readString(in);
    const bool checkableInData = ParameterBinaryForm::readBool(in);
    typeRead = typeInData;
    if (typeInData != type() && part != SettingsPart::Common)
        return false;
    id = idInData;
    caption = captionInData;
    tooltip = tooltipInData;
    checkable = checkableInData;
    if (checkable)
        checked = ParameterBinaryForm::readBool(in);
    return true;
}

bool BaseNodeParameterSettings::loadFromStream(QDataStream& in, SettingsPart part, int& typeRead,
                                               int /*version*/)
{
    if (part == SettingsPart::TypeData) {
        qint32 skipped = 0;
        in >> skipped;
        return true;
    }
    if (!partHasCommon(part))
        return true;
    qint32 typeInData = 0;
    qint32 indexInData = 0;
    QString idInData;
    QString captionInData;
    QString tooltipInData;
    bool checkableInData = false;
    in >> typeInData >> indexInData >> idInData >> captionInData >> tooltipInData >> checkableInData;
    typeRead = typeInData;
    if (typeInData != type() && part != SettingsPart::Common)
        return false;
    id = idInData;
    caption = captionInData;
    tooltip = tooltipInData;
    checkable = checkableInData;
    if (checkable)
        in >> checked;
    return true;
}

bool BaseNodeParameterSettings::loadFromJson(const QJsonObject& in, SettingsPart part, int& typeRead)
{
    if (part == SettingsPart::TypeData)
        return true;
    if (!in.contains(kType) || !in.contains(kId))
        return false;
    typeRead = readJsonTypeId(in);
    if (typeRead != type() && part != SettingsPart::Common)
        return false;
    id = in.value(kId).toString();
    if (in.contains(kCaption))
        caption = in.value(kCaption).toString();
    if (in.contains(kTooltip))
        tooltip = in.value(kTooltip).toString();
    if (in.contains(kCheckable))
        checkable = in.value(kCheckable).toBool(false);
    // Taken whenever present, also for settings that are not checkable.
    if (in.contains(kChecked))
        checked = in.value(kChecked).toBool(false);
    return true;
}

void BaseNodeParameterSettings::copyFrom(const BaseNodeParameterSettings& other)
{
    index = other.index;
    caption = other.caption;
    id = other.id;
    tooltip = other.tooltip;
    checkable = other.checkable;
    checked = other.checked;
}

bool BaseNodeParameterSettings::equals(const BaseNodeParameterSettings& other) const
{
    if (type() != other.type() || index != other.index || caption != other.caption || id != other.id ||
        tooltip != other.tooltip || checkable != other.checkable)
        return false;
    return !checkable || checked == other.checked;
}

int BaseNodeParameterSettings::readJsonTypeId(const QJsonObject& json)
{
    return json.value(kType).toInt(JsonTypeMissing);
}

QString BaseNodeParameterSettings::displayCaption() const
{
    return caption.isEmpty() ? id : caption;
}

void BaseNodeParameterSettings::applyCommonDeclaration(const ParameterDeclaration& declaration)
{
    index = declaration.index;
    caption = QString::fromStdString(declaration.caption);
    id = QString::fromStdString(declaration.key);
    tooltip = QString::fromStdString(declaration.tooltip);
    checkable = declaration.checkable;
    checked = declaration.checked;
}
