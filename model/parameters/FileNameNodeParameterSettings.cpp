#include "model/parameters/FileNameNodeParameterSettings.h"

#include "catalogue/core/ParameterDeclaration.h"
#include "catalogue/core/ParameterSettingsKeys.h"
#include "files/stream/BinaryWriting.h"
#include "files/stream/StringListStream.h"
#include "model/editors/ListItemData.h"
#include "model/parameters/ParameterBinaryForm.h"
#include "model/types/NodePortType.h"

#include <QJsonArray>
#include <QJsonValue>

namespace {
const QString kDefault = QString::fromLatin1(settingsKey::FileNameDefault);
const QString kTitle = QString::fromLatin1(settingsKey::FileNameTitle);
const QString kIsSave = QString::fromLatin1(settingsKey::FileNameIsSave);
const QString kFilters = QString::fromLatin1(settingsKey::FileNameFilters);
} // namespace

FileNameNodeParameterSettings::FileNameNodeParameterSettings(
    std::int32_t index, const QString& caption, const QString& id, const QString& defaultFileName,
    const QString& dialogTitle, const QString& filters, bool isSaveDialog, const QString& tooltip)
    : BaseNodeParameterSettings(index, caption, id, tooltip, false, false)
    , defaultFileName(defaultFileName)
    , dialogTitle(dialogTitle)
    , filters(splitFilters(filters))
    , isSaveDialog(isSaveDialog)
{}

bool FileNameNodeParameterSettings::readTextMember(const QJsonObject& in, const QString& key, QString& field)
{
    if (!in.contains(key))
        return false;
    field = in.value(key).toString();
    return true;
}

QStringList FileNameNodeParameterSettings::splitFilters(const QString& filters)
{
    return filters.split(QStringLiteral(";;"), Qt::SkipEmptyParts);
}

BaseNodeParameterSettings* FileNameNodeParameterSettings::clone() const
{
    return cloneAs(*this);
}

int FileNameNodeParameterSettings::type() const
{
    return toInt(NodeParameterType::FileName);
}

void FileNameNodeParameterSettings::saveToBinData(QByteArray& out, SettingsPart part) const
{
    BaseNodeParameterSettings::saveToBinData(out, part);
    if (!partHasTypeData(part))
        return;
    binary::appendString(out, defaultFileName);
    binary::appendString(out, dialogTitle);
    binary::appendBool(out, isSaveDialog);
    binary::appendInt32(out, static_cast<qint32>(filters.size()));
    for (const QString& filter : filters)
        binary::appendString(out, filter);
}

void FileNameNodeParameterSettings::saveToStream(QDataStream& out, SettingsPart part) const
{
    BaseNodeParameterSettings::saveToStream(out, part);
    if (partHasTypeData(part))
        out << defaultFileName << dialogTitle << isSaveDialog << filters;
}

void FileNameNodeParameterSettings::saveToJson(QJsonObject& out, SettingsPart part) const
{
    BaseNodeParameterSettings::saveToJson(out, part);
    if (!partHasTypeData(part))
        return;
    out.insert(kDefault, defaultFileName);
    out.insert(kTitle, dialogTitle);
    out.insert(kIsSave, isSaveDialog);
    out.insert(kFilters, QJsonArray::fromStringList(filters));
}

bool FileNameNodeParameterSettings::loadFromBinData(BinaryStreamReader& in, SettingsPart part, int& typeRead,
                                                    int version)
{
    if (!BaseNodeParameterSettings::loadFromBinData(in, part, typeRead, version))
        return false;
    if (!partHasTypeData(part))
        return true;
    // Each field is stored as soon as it was read, as the other file forms
    // do; a short read throws with the fields before it changed.
    defaultFileName = ParameterBinaryForm::readString(in);
    dialogTitle = ParameterBinaryForm::readString(in);
    isSaveDialog = ParameterBinaryForm::readBool(in);
    filters.clear();
    // A count from a damaged file cannot run away: every filter needs its
    // four length bytes, so the reads throw at the end of the data.
    const std::int32_t count = ParameterBinaryForm::readInt32(in);
    for (std::int32_t i = 0; i < count; ++i)
        filters.append(ParameterBinaryForm::readString(in));
    return true;
}

bool FileNameNodeParameterSettings::loadFromStream(QDataStream& in, SettingsPart part, int& typeRead,
                                                   int version)
{
    if (!BaseNodeParameterSettings::loadFromStream(in, part, typeRead, version))
        return false;
    if (!partHasTypeData(part))
        return true;
    in >> defaultFileName >> dialogTitle >> isSaveDialog;
    return readStringList(in, filters, kMaxListItems);
}

bool FileNameNodeParameterSettings::loadFromJson(const QJsonObject& in, SettingsPart part, int& typeRead)
{
    if (!BaseNodeParameterSettings::loadFromJson(in, part, typeRead))
        return false;
    if (!partHasTypeData(part))
        return true;
    bool any = readTextMember(in, kDefault, defaultFileName);
    any |= readTextMember(in, kTitle, dialogTitle);
    if (in.contains(kIsSave)) {
        isSaveDialog = in.value(kIsSave).toBool(false);
        any = true;
    }
    filters.clear();
    const QJsonValue list = in.value(kFilters);
    if (list.isArray()) {
        for (const QJsonValue& filter : list.toArray())
            filters.append(filter.toString());
        any = true;
    }
    return any;
}

void FileNameNodeParameterSettings::copyFrom(const BaseNodeParameterSettings& other)
{
    BaseNodeParameterSettings::copyFrom(other);
    if (other.type() != type())
        return;
    const auto& o = static_cast<const FileNameNodeParameterSettings&>(other);
    defaultFileName = o.defaultFileName;
    dialogTitle = o.dialogTitle;
    isSaveDialog = o.isSaveDialog;
    filters = o.filters;
}

bool FileNameNodeParameterSettings::equals(const BaseNodeParameterSettings& other) const
{
    if (!BaseNodeParameterSettings::equals(other))
        return false;
    const auto& o = static_cast<const FileNameNodeParameterSettings&>(other);
    return defaultFileName == o.defaultFileName && dialogTitle == o.dialogTitle &&
           isSaveDialog == o.isSaveDialog && filters == o.filters;
}

void FileNameNodeParameterSettings::applyDeclaration(const ParameterDeclaration& declaration)
{
    defaultFileName = QString::fromStdString(declaration.textDefault);
    dialogTitle = QString::fromStdString(declaration.dialogTitle);
    filters.clear();
    for (const std::string& filter : declaration.fileFilters)
        filters.append(QString::fromStdString(filter));
    isSaveDialog = declaration.isSaveDialog;
}
