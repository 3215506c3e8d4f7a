/*
 * Describes the type data of an action input as a table with a single field, the default action.
 * The codec converts that action to and from the binary, stream and JSON forms, and typeFields
 * binds the codec to the member and its JSON key. A new piece of type data would need its own
 * entry in that table, and applyDeclaration would have to copy it too.
 */
#include "model/parameters/ActionNodeParameterSettings.h"

#include "base/catalogue/ParameterDeclaration.h"
#include "base/catalogue/ParameterSettingsKeys.h"
#include "model/types/NodePortType.h"
#include "model/types/ValueForms.h"

#include <QJsonObject>
#include <QJsonValue>

namespace {
// A missing key yields an undefined value, which is not a string, so it reads as empty just like a
// member of another type.
std::string stringMember(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString().toStdString() : std::string();
}

// Returns -1 unless the member is a whole JSON number: 3 gives 3, while 2.5, "3" and a missing key
// give -1.
std::int32_t indexMember(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isDouble() ? static_cast<std::int32_t>(value.toInteger(-1)) : -1;
}

// The action's own forms (binary: set name, action name, set index, action
// index); a JSON member must be an object.
struct ActionSettingsCodec
{
    using Value = ActionSelector;
    static void appendBinary(QByteArray& out, const ActionSelector& action)
    {
        appendActionSelectorBinary(out, action);
    }
    static void readBinary(BinaryStreamReader& in, ActionSelector& action) { readActionSelectorBinary(in, action); }
    static void writeStream(QDataStream& out, const ActionSelector& action) { out << action; }
    static bool readStream(QDataStream& in, ActionSelector& action)
    {
        in >> action;
        return true;
    }
    static QJsonValue toJson(const ActionSelector& action)
    {
        QJsonObject object;
        actionSelectorToJson(action, object);
        return object;
    }
    static JsonTaken fromJson(const QJsonValue& value, ActionSelector& action)
    {
        // Only a value that is not an object is turned down; gaps inside an object are filled.
        // {"actionName": "Blur"} is taken as an empty set name, the name Blur and -1 for both
        // indexes.
        if (!value.isObject())
            return JsonTaken::No;
        const QJsonObject object = value.toObject();
        action = ActionSelector(stringMember(object, "actionSetName"), stringMember(object, "actionName"),
                                indexMember(object, "actionSetIndex"), indexMember(object, "actionIndex"));
        return JsonTaken::Yes;
    }
};
} // namespace

ActionNodeParameterSettings::ActionNodeParameterSettings(std::int32_t index, const QString& caption,
                                                         const QString& id, const QString& tooltip,
                                                         const ActionSelector& defaultAction)
    : TypedNodeParameterSettings(index, caption, id, tooltip, false, false)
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

const SettingsFields& ActionNodeParameterSettings::typeFields() const
{
    using S = ActionNodeParameterSettings;
    // Built on the first call and shared by all instances, which works because it refers to the
    // member and not to one object's value. Refuse concerns the whole "default" member; the
    // members inside it have the fallbacks of the codec.
    static const SettingsFields fields{
        settingsField<ActionSettingsCodec, &S::defaultAction>(settingsKey::ActionDefault, {JsonAbsent::Refuse}),
    };
    return fields;
}

// Copies the type data alone; index, caption, id and tooltip keep their values.
void ActionNodeParameterSettings::applyDeclaration(const ParameterDeclaration& declaration)
{
    defaultAction = declaration.actionDefault;
}
