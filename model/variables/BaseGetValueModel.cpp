#include "model/variables/BaseGetValueModel.h"

#include <QJsonObject>

#include <stdexcept>

#include "files/stream/BinaryStreamReader.h"
#include "model/nodes/NodeForms.h"
#include "model/parameters/BaseNodeParameter.h"

namespace {
// The source kind, under the key that Get Value uses for its parameter type.
const QString kKindKey = QStringLiteral("var_type");
const QString kOldKindKey = QStringLiteral("type");
} // namespace

BaseGetValueModel::BaseGetValueModel(bool withWidgets)
    : ValueSourceNodeModel(withWidgets)
{}

BaseGetValueModel::~BaseGetValueModel() = default;

void BaseGetValueModel::rebuildConstantParameter(bool)
{
    if (!ValueSourceNodeModel::rebuildConstantParameter(parameterType(), valueType())) {
        throw std::logic_error(
            "a typed getter needs the classes of its parameter type in the types registry");
    }
}

void BaseGetValueModel::createEmbeddedWidget()
{
    makeSourceItem(QStringLiteral("Value Type:"));
    updateConstantItem(sourceKind() == kConstantValue);
}

void BaseGetValueModel::refreshBeforeConstant()
{
    if (hasWidgets()) {
        refreshValuesList();
    }
}

void BaseGetValueModel::announceRead()
{
    if (hasWidgets()) {
        emit nodeWidgetChanged(this, 0);
    }
}

QJsonObject BaseGetValueModel::save() const
{
    QJsonObject parameters;
    writeSourceJson(parameters, kKindKey);
    return nodeJson(parameters);
}

bool BaseGetValueModel::load(const QJsonObject& object)
{
    const QJsonValue stored = object.value(nodeforms::kParametersKey);
    if (!stored.isObject()) {
        return false;
    }
    const QJsonObject parameters = stored.toObject();
    int kind = kConstantValue;
    if (parameters.contains(kKindKey)) {
        kind = parameters.value(kKindKey).toInt();
    } else if (parameters.contains(kOldKindKey)) {
        kind = parameters.value(kOldKindKey).toInt();
    }
    readSourceJson(parameters, kind);
    refreshBeforeConstant();
    return true;
}

void BaseGetValueModel::writeBinary(QByteArray& out)
{
    writeSourceBinary(out);
    constantParameter()->saveToBinData(out);
}

bool BaseGetValueModel::readBinary(BinaryStreamReader& in, int)
{
    readSourceBinary(in);
    refreshBeforeConstant();
    const bool result = constantParameter()->loadFromBinData(in);
    announceRead();
    return result;
}

void BaseGetValueModel::write(QDataStream& out)
{
    writeSourceStream(out);
    constantParameter()->saveToStream(out);
}

bool BaseGetValueModel::read(QDataStream& in, int)
{
    if (!readSourceStream(in)) {
        return false;
    }
    refreshBeforeConstant();
    const bool result = constantParameter()->loadFromStream(in) && in.status() == QDataStream::Ok;
    announceRead();
    return result;
}

void BaseGetValueModel::saveUndoState(QDataStream& out)
{
    writeSourceUndo(out, sourceKind(), sourceName());
    constantParameter()->saveToStream(out);
}

void BaseGetValueModel::restoreUndoState(QDataStream& in)
{
    readSourceUndo(in);
    refreshBeforeConstant();
    constantParameter()->loadFromStream(in);
    announceRead();
}
