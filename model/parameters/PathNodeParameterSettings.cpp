#include "model/parameters/PathNodeParameterSettings.h"

#include "catalogue/core/ParameterDeclaration.h"
#include "catalogue/core/ParameterSettingsKeys.h"
#include "files/stream/BinaryWriting.h"
#include "model/parameters/FileNameNodeParameterSettings.h"
#include "model/parameters/ParameterBinaryForm.h"
#include "model/types/NodePortType.h"

#include <QJsonValue>

namespace {
const QString kPathDefault = QString::fromLatin1(settingsKey::PathDefault);
const QString kPathTitle = QString::fromLatin1(settingsKey::PathDialogTitle);
} // namespace

PathNodeParameterSettings::PathNodeParameterSettings(std::int32_t index, const QString& caption,
                                                     const QString& id, const QString& tooltip,
                                                     const QString& defaultPath, const QString& dialogTitle)
    : BaseNodeParameterSettings(index, caption, id, tooltip, false, false)
    , defaultPath(defaultPath)
    , dialogTitle(dialogTitle)
{}

BaseNodeParameterSettings* PathNodeParameterSettings::clone() const
{
    return cloneAs(*this);
}

int PathNodeParameterSettings::type() const
{
    return toInt(NodeParameterType::Path);
}

void PathNodeParameterSettings::saveToBinData(QByteArray& out, SettingsPart part) const
{
    BaseNodeParameterSettings::saveToBinData(out, part);
    if (!partHasTypeData(part))
        return;
    binary::appendString(out, defaultPath);
    binary::appendString(out, dialogTitle);
}

void PathNodeParameterSettings::saveToStream(QDataStream& out, SettingsPart part) const
{
    BaseNodeParameterSettings::saveToStream(out, part);
    if (partHasTypeData(part))
        out << defaultPath << dialogTitle;
}

void PathNodeParameterSettings::saveToJson(QJsonObject& out, SettingsPart part) const
{
    BaseNodeParameterSettings::saveToJson(out, part);
    if (!partHasTypeData(part))
        return;
    out.insert(kPathDefault, defaultPath);
    out.insert(kPathTitle, dialogTitle);
}

bool PathNodeParameterSettings::loadFromBinData(BinaryStreamReader& in, SettingsPart part, int& typeRead,
                                                int version)
{
    if (!BaseNodeParameterSettings::loadFromBinData(in, part, typeRead, version))
        return false;
    if (!partHasTypeData(part))
        return true;
    defaultPath = ParameterBinaryForm::readString(in);
    dialogTitle = ParameterBinaryForm::readString(in);
    return true;
}

bool PathNodeParameterSettings::loadFromStream(QDataStream& in, SettingsPart part, int& typeRead, int version)
{
    if (!BaseNodeParameterSettings::loadFromStream(in, part, typeRead, version))
        return false;
    if (partHasTypeData(part))
        in >> defaultPath >> dialogTitle;
    return true;
}

bool PathNodeParameterSettings::loadFromJson(const QJsonObject& in, SettingsPart part, int& typeRead)
{
    if (!BaseNodeParameterSettings::loadFromJson(in, part, typeRead))
        return false;
    if (!partHasTypeData(part))
        return true;
    // Both keys are read, whichever is there.
    const bool hasDefault = FileNameNodeParameterSettings::readTextMember(in, kPathDefault, defaultPath);
    const bool hasTitle = FileNameNodeParameterSettings::readTextMember(in, kPathTitle, dialogTitle);
    return hasDefault || hasTitle;
}

void PathNodeParameterSettings::copyFrom(const BaseNodeParameterSettings& other)
{
    BaseNodeParameterSettings::copyFrom(other);
    if (other.type() != type())
        return;
    const auto& o = static_cast<const PathNodeParameterSettings&>(other);
    defaultPath = o.defaultPath;
    dialogTitle = o.dialogTitle;
}

bool PathNodeParameterSettings::equals(const BaseNodeParameterSettings& other) const
{
    if (!BaseNodeParameterSettings::equals(other))
        return false;
    const auto& o = static_cast<const PathNodeParameterSettings&>(other);
    return defaultPath == o.defaultPath && dialogTitle == o.dialogTitle;
}

void PathNodeParameterSettings::applyDeclaration(const ParameterDeclaration& declaration)
{
    defaultPath = QString::fromStdString(declaration.textDefault);
    dialogTitle = QString::fromStdString(declaration.dialogTitle);
}
