/*
 * Adds a variable name to whatever the sequence model stores for a setter with one value. In the
 * stream and binary forms the name comes after the base's part, so a reader must let the base
 * consume its part first. When the base rejects the data, loading stops there and the name stays
 * as it was.
 */
#include "model/variables/BaseSetVariable.h"

#include <QJsonObject>

#include "files/stream/BinaryStreamReader.h"
#include "files/stream/BinaryWriting.h"
#include "model/nodes/NodeForms.h"
#include "model/parameters/BaseNodeParameter.h"
#include "model/parameters/BaseNodeParameterSettings.h"

namespace {
const QString kSetterNameKey = QStringLiteral("variable_name");
} // namespace

BaseSetVariable::BaseSetVariable(bool withWidgets, bool withSequenceOutput)
    : VariableWriterNodeModel(withWidgets, withSequenceOutput)
{}

BaseSetVariable::~BaseSetVariable() = default;

void BaseSetVariable::createEmbeddedWidget()
{
    VariableWriterNodeModel::createEmbeddedWidget();
    makeNameItem(QStringLiteral("Variable Name:"));
}

// An index above 0 means the name, written as it was before the change; 0 and the negative indices
// go to the sequence model.
void BaseSetVariable::saveParameterUndoState(QDataStream& out, int i)
{
    if (i > 0) {
        writeName(out, previousVariableName());
    } else {
        VariableWriterNodeModel::saveParameterUndoState(out, i);
    }
}

void BaseSetVariable::saveParameter(QDataStream& out, int i)
{
    if (i > 0) {
        writeName(out, variableName());
    } else {
        VariableWriterNodeModel::saveParameter(out, i);
    }
}

void BaseSetVariable::restoreParameter(QDataStream& in, int i)
{
    if (i > 0) {
        restoreName(in);
    } else {
        VariableWriterNodeModel::restoreParameter(in, i);
    }
}

QJsonObject BaseSetVariable::save() const
{
    QJsonObject object = VariableWriterNodeModel::save();
    // toObject() returns a copy that already holds the base's parameters, so the extended copy has
    // to be inserted again or the name would be lost.
    QJsonObject parameters = object.value(nodeforms::kParametersKey).toObject();
    parameters.insert(kSetterNameKey, variableName());
    object.insert(nodeforms::kParametersKey, parameters);
    return object;
}

bool BaseSetVariable::load(const QJsonObject& object)
{
    if (!VariableWriterNodeModel::load(object)) {
        return false;
    }
    const QJsonValue stored = object.value(nodeforms::kParametersKey);
    if (!stored.isObject()) {
        return false;
    }
    const QJsonObject parameters = stored.toObject();
    // A missing key keeps the current name; a key whose value is not a string sets an empty one,
    // because toString() falls back to that.
    if (parameters.contains(kSetterNameKey)) {
        setVariableName(parameters.value(kSetterNameKey).toString());
    }
    return true;
}

void BaseSetVariable::writeBinary(QByteArray& out)
{
    VariableWriterNodeModel::writeBinary(out);
    binary::appendString(out, variableName());
}

bool BaseSetVariable::readBinary(BinaryStreamReader& in, int version)
{
    if (!VariableWriterNodeModel::readBinary(in, version)) {
        return false;
    }
    readBinaryName(in);
    return true;
}

void BaseSetVariable::write(QDataStream& out)
{
    VariableWriterNodeModel::write(out);
    writeName(out, variableName());
}

bool BaseSetVariable::read(QDataStream& in, int version)
{
    return VariableWriterNodeModel::read(in, version) && readStreamName(in);
}
