#include "model/parameters/BaseNodeParameterSettings.h"

#include "base/catalogue/ParameterDeclaration.h"

#include "base/catalogue/ParameterSettingsKeys.h"
#include "files/stream/BinaryWriting.h"
#include "model/parameters/ParameterBinaryForm.h"

#include <QJsonValue>

#include <memory>
#include <vector>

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

QSharedPointer<BaseNodeParameterSettings> BaseNodeParameterSettings::sharedClone() const
{
    return QSharedPointer<BaseNodeParameterSettings>(clone());
}

// Common part: int32 type, int32 index, id, caption, tooltip, uint8
// checkable, and uint8 checked only when checkable.
// Then the type data, field by field.
void BaseNodeParameterSettings::saveToBinData(QByteArray& out, SettingsPart part) const
{
    if (partHasCommon(part)) {
        binary::appendInt32(out, type());
        binary::appendInt32(out, index);
        binary::appendString(out, id);
        binary::appendString(out, caption);
        binary::appendString(out, tooltip);
        binary::appendBool(out, checkable);
        if (checkable)
            binary::appendBool(out, checked);
    }
    if (partHasTypeData(part))
        for (const SettingsField& field : typeFields())
            field.appendBinary(out, *this);
}

void BaseNodeParameterSettings::saveToStream(QDataStream& out, SettingsPart part) const
{
    if (partHasCommon(part)) {
        out << qint32(type()) << qint32(index) << id << caption << tooltip << checkable;
        if (checkable)
            out << checked;
    }
    if (partHasTypeData(part))
        for (const SettingsField& field : typeFields())
            field.writeStream(out, *this);
}

void BaseNodeParameterSettings::saveToJson(QJsonObject& out, SettingsPart part) const
{
    if (partHasCommon(part)) {
        out.insert(kType, type());
        out.insert(kId, id);
        out.insert(kCaption, caption);
        out.insert(kTooltip, tooltip);
        out.insert(kCheckable, checkable);
        if (checkable)
            out.insert(kChecked, checked);
    }
    if (partHasTypeData(part))
        for (const SettingsField& field : typeFields())
            out.insert(QLatin1String(field.key), field.toJson(*this));
}

bool BaseNodeParameterSettings::loadFromBinData(BinaryStreamReader& in, SettingsPart part, int& typeRead,
                                                int version)
{
    if (part == SettingsPart::TypeData) {
        // Type data written alone is preceded by the type id its writer put
        // in front of it; it is skipped here.
        ParameterBinaryForm::readInt32(in);
        readTypeDataBinary(in, version);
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
    if (partHasTypeData(part))
        readTypeDataBinary(in, version);
    return true;
}

void BaseNodeParameterSettings::readTypeDataBinary(BinaryStreamReader& in, int version)
{
    // Held fields are read into a copy and stored with the next field.
    std::unique_ptr<BaseNodeParameterSettings> held;
    std::vector<const SettingsField*> pending;
    const auto storePending = [&] {
        for (const SettingsField* field : pending)
            field->copy(*this, *held);
        pending.clear();
    };
    for (const SettingsField& field : typeFields()) {
        if (!field.readFromVersion(version))
            continue;
        if (field.options.heldWithNext) {
            if (!held)
                held.reset(clone());
            field.readBinary(in, *held);
            pending.push_back(&field);
            continue;
        }
        field.readBinary(in, *this);
        storePending();
    }
    storePending();
}

bool BaseNodeParameterSettings::loadFromStream(QDataStream& in, SettingsPart part, int& typeRead,
                                               int version)
{
    if (part == SettingsPart::TypeData) {
        qint32 skipped = 0;
        in >> skipped;
        return readTypeDataStream(in, version);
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
    return !partHasTypeData(part) || readTypeDataStream(in, version);
}

bool BaseNodeParameterSettings::readTypeDataStream(QDataStream& in, int version)
{
    for (const SettingsField& field : typeFields())
        if (field.readFromVersion(version) && !field.readStream(in, *this))
            return false;
    return true;
}

bool BaseNodeParameterSettings::loadFromJson(const QJsonObject& in, SettingsPart part, int& typeRead)
{
    if (part == SettingsPart::TypeData)
        return readTypeDataJson(in);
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
    return !partHasTypeData(part) || readTypeDataJson(in);
}

bool BaseNodeParameterSettings::readTypeDataJson(const QJsonObject& in)
{
    bool anyTaken = false;
    bool hasKeptField = false;
    for (const SettingsField& field : typeFields()) {
        const QLatin1String key(field.key);
        const JsonTaken taken = in.contains(key) ? field.fromJson(in.value(key), *this) : JsonTaken::No;
        if (taken == JsonTaken::Damaged)
            return false;
        if (field.options.absent == JsonAbsent::Keep)
            hasKeptField = true;
        if (taken == JsonTaken::Yes) {
            anyTaken = true;
            continue;
        }
        if (field.options.absent == JsonAbsent::Refuse)
            return false;
        if (field.options.absent == JsonAbsent::Reset)
            field.reset(*this);
    }
    return anyTaken || !hasKeptField;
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

void TypedNodeParameterSettings::copyFrom(const BaseNodeParameterSettings& other)
{
    BaseNodeParameterSettings::copyFrom(other);
    if (other.type() == type())
        for (const SettingsField& field : typeFields())
            field.copy(*this, other);
}

bool BaseNodeParameterSettings::equals(const BaseNodeParameterSettings& other) const
{
    if (type() != other.type() || index != other.index || caption != other.caption || id != other.id ||
        tooltip != other.tooltip || checkable != other.checkable)
        return false;
    if (checkable && checked != other.checked)
        return false;
    for (const SettingsField& field : typeFields())
        if (!field.equal(*this, other))
            return false;
    return true;
}

const SettingsFields& BaseNodeParameterSettings::typeFields() const
{
    static const SettingsFields none;
    return none;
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
