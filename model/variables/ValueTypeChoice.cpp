/*
 * Decides which parameter type can hold or edit a value, builds the settings for it, and writes
 * and reads the record of a type change. valueEditorTypeFor makes the main decision, and
 * isValueParameterType only asks whether it finds an editor. A record is tag, type, flag and
 * optional value; the readers stop after the flag and leave the value to the caller.
 */
#include "model/variables/ValueTypeChoice.h"

#include <QIODevice>

#include "model/parameters/BaseNodeParameter.h"
#include "model/parameters/BaseNodeParameterSettings.h"
#include "model/types/NodePortType.h"
#include "model/types/TypesRegistry.h"

namespace valuechoice {

bool hasValueClasses(int parameterType)
{
    return parameterType != toInt(NodeParameterType::Sequence) &&
           TypesRegistry::instance()->hasParameterEditor(parameterType);
}

bool isValueParameterType(int parameterType)
{
    // An unknown type passes -1 as its value type, which does no harm because valueEditorTypeFor
    // rejects the parameter type before using it.
    return valueEditorTypeFor(parameterType, valueTypeOf(parameterType)) >= 0;
}

int valueTypeOf(int parameterType)
{
    return TypesRegistry::instance()->portTypeOfParameterType(parameterType);
}

int valueEditorTypeFor(int parameterType, int valueType)
{
    // Must come first: it keeps unknown types away from the registry lookups below.
    if (parameterType == toInt(NodeParameterType::Sequence) || valueTypeOf(parameterType) < 0) {
        return -1;
    }
    const auto registry = TypesRegistry::instance();
    if (registry->isValueEditor(parameterType)) {
        // A value editor without classes gives -1 and is not replaced by another editor of the
        // value type.
        return hasValueClasses(parameterType) ? parameterType : -1;
    }
    const QList<int> editors = registry->valueEditorTypesOfPortType(valueType);
    // Only the first editor is tried. If it has no classes the result is -1, even when the list
    // holds more.
    return !editors.isEmpty() && hasValueClasses(editors.first()) ? editors.first() : -1;
}

QSharedPointer<BaseNodeParameterSettings> makeValueSettings(int parameterType, int valueType, int index,
                                                            const QString& id, const QString& constantCaption,
                                                            const QString& tooltip)
{
    const auto registry = TypesRegistry::instance();
    QSharedPointer<BaseNodeParameterSettings> settings(registry->createParameterSettings(parameterType));
    if (!settings) {
        return settings;
    }
    settings->index = index;
    settings->id = id;
    settings->caption =
        registry->hasEditorWidgets(parameterType) ? constantCaption : registry->portTypeName(valueType);
    settings->tooltip = tooltip;
    settings->checkable = false;
    settings->checked = false;
    return settings;
}

namespace {
// The tag of a port undo state: the value type of ports changed.
constexpr qint32 kPortTypeChangeTag = 2;
} // namespace

void writeTypeState(QDataStream& out, int parameterType, const BaseNodeParameter* value)
{
    out << static_cast<qint32>(parameterType) << (value != nullptr);
    if (value) {
        value->saveToStream(out);
    }
}

bool readTypeState(QDataStream& in, int& parameterType, bool& withValue)
{
    qint32 type = 0;
    in >> type >> withValue;
    // Assigned even when the read failed, so callers must check the result before using it. On
    // success the stream stands at the value's form if withValue is true.
    parameterType = type;
    return in.status() == QDataStream::Ok;
}

QByteArray typeChangeState(int parameterType, const BaseNodeParameter* value)
{
    QByteArray state;
    QDataStream out(&state, QIODevice::WriteOnly);
    // Without a value the state is 9 bytes: 4 for the tag, 4 for the type and 1 for the flag.
    out << kPortTypeChangeTag;
    writeTypeState(out, parameterType, value);
    return state;
}

bool readTypeChangeState(QDataStream& in, int& parameterType, bool& withValue)
{
    qint32 tag = 0;
    in >> tag;
    // With another tag the outputs stay untouched and only the tag has been consumed. A stream too
    // short for the tag yields 0, which fails the comparison too.
    return tag == kPortTypeChangeTag && readTypeState(in, parameterType, withValue);
}

} // namespace valuechoice
