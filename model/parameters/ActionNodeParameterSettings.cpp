#include "model/parameters/ActionNodeParameterSettings.h"

#include "catalogue/core/ParameterDeclaration.h"
#include "catalogue/core/ParameterSettingsKeys.h"
#include "model/types/NodePortType.h"
#include "model/types/ValueForms.h"

#include <QJsonValue>

namespace {
const QString kActionDefault = QString::fromLatin1(settingsKey::ActionDefault);

std::string stringMember(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString().toStdString() : std::string();
}

std::int32_t indexMember(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isDouble() ? static_cast<std::int32_t>(value.toInteger(-1)) : -1;
}
} // namespace

ActionNodeParameterSettings::ActionNodeParameterSettings(std::int32_t index, const QString& caption,
                                                         const QString& id, const QString& tooltip,
                                                         const ActionSelector& defaultAction)
    : BaseNodeParameterSettings(index, caption, id, tooltip, false, false)
    , defaultAction(defaultAction)
{}

BaseNodeParameterSettings* ActionNodeParameterSettings::clone() const
{
    return cloneAs(*this);
}

int ActionNodeParameterSettings::type() const
{
    return toInt(NodeParameterType::Action);
}

// Type data: the action's binary form (set name, action name, set index,
// action index).
void ActionNodeParameterSettings::saveToBinData(QByteArray& out, SettingsPart part) const
{
    BaseNodeParameterSettings::saveToBinData(out, part);
    if (partHasTypeData(part))
        appendActionSelectorBinary(out, defaultAction);
}

void ActionNodeParameterSettings::saveToStream(QDataStream& out, SettingsPart part) const
{
    BaseNodeParameterSettings::saveToStream(out, part);
    if (partHasTypeData(part))
        out << defaultAction;
}

void ActionNodeParameterSettings::saveToJson(QJsonObject& out, SettingsPart part) const
{
    BaseNodeParameterSettings::saveToJson(out, part);
    if (!partHasTypeData(part))
        return;
    QJsonObject action;
    actionSelectorToJson(defaultAction, action);
    out.insert(kActionDefault, action);
}

bool ActionNodeParameterSettings::loadFromBinData(BinaryStreamReader& in, SettingsPart part, int& typeRead,
                                                  int version)
{
    if (!BaseNodeParameterSettings::loadFromBinData(in, part, typeRead, version))
        return false;
    if (partHasTypeData(part))
        readActionSelectorBinary(in, defaultAction);
    return true;
}

bool ActionNodeParameterSettings::loadFromStream(QDataStream& in, SettingsPart part, int& typeRead,
                                                 int version)
{
    if (!BaseNodeParameterSettings::loadFromStream(in, part, typeRead, version))
        return false;
    if (partHasTypeData(part))
        in >> defaultAction;
    return true;
}

bool ActionNodeParameterSettings::loadFromJson(const QJsonObject& in, SettingsPart part, int& typeRead)
{
    if (!BaseNodeParameterSettings::loadFromJson(in, part, typeRead))
        return false;
    if (!partHasTypeData(part))
        return true;
    const QJsonValue member = in.value(kActionDefault);
    if (!member.isObject())
        return false;
    const QJsonObject action = member.toObject();
    defaultAction = ActionSelector(stringMember(action, "actionSetName"), stringMember(action, "actionName"),
                                   indexMember(action, "actionSetIndex"), indexMember(action, "actionIndex"));
    return true;
}

void ActionNodeParameterSettings::copyFrom(const BaseNodeParameterSettings& other)
{
    BaseNodeParameterSettings::copyFrom(other);
    if (other.type() == type())
        defaultAction = static_cast<const ActionNodeParameterSettings&>(other).defaultAction;
}

bool ActionNodeParameterSettings::equals(const BaseNodeParameterSettings& other) const
{
    return BaseNodeParameterSettings::equals(other) &&
           defaultAction == static_cast<const ActionNodeParameterSettings&>(other).defaultAction;
}

void ActionNodeParameterSettings::applyDeclaration(const ParameterDeclaration& declaration)
{
    defaultAction = declaration.actionDefault;
}
