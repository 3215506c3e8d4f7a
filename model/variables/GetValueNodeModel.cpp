/*
 * Runs a node whose single output can change its value type while it lives, and keeps the output,
 * the type selector, the constant and the source row in step. Type changes go through
 * setValueType, whether the selector, a new connection, stored data or undo asks for them. Source
 * kind and name are kept by the base class, and showSource brings the rows in line after they were
 * set. The binary and stream forms put the type first, because the constant must be of that type
 * before its data can be read.
 */
#include "model/variables/GetValueNodeModel.h"

#include <QJsonObject>

#include <stdexcept>

#include "canvas/NodeWidgetsList.h"
#include "canvas/StyleSet.h"
#include "files/stream/BinaryStreamReader.h"
#include "files/stream/BinaryWriting.h"
#include "model/nodes/NodeForms.h"
#include "model/parameters/BaseNodeParameter.h"
#include "model/select/rows/InOutLabelNodeWidgetItem.h"
#include "model/select/rows/TypesListNodeWidgetItem.h"
#include "model/types/TypesRegistry.h"
#include "model/variables/ValueTypeChoice.h"
#include "model/variables/ValuesListNodeWidgetItem.h"

namespace {
const QString kGetValueIdentifier = QStringLiteral("GetValue");
const QString kResultName = QStringLiteral("result");
const QString kResultCaption = QStringLiteral("Result");
const QString kGetValueTypeKey = QStringLiteral("var_type");
const QString kGetValueKindKey = QStringLiteral("var_kind");
// The three per-property undo methods handle this index themselves and pass any other one to the
// base class.
constexpr int kGetValueTypeProperty = -1;
constexpr int kResultPort = 0;
} // namespace

QString makeGetValueId()
{
    return kGetValueIdentifier;
}

GetValueNodeModel* createGetValueNode()
{
    return new GetValueNodeModel(false);
}

GetValueNodeModel::GetValueNodeModel(bool withWidgets)
    : ValueSourceNodeModel(withWidgets)
{
    // Throwing here means that a constructed node starts with a constant, which the save, load and
    // undo methods use without testing for null.
    if (!rebuildConstantParameter(m_parameterType, m_valueType)) {
        throw std::logic_error("Get Value needs the Boolean parameter classes in the types registry");
    }
    addOutput(m_valueType, kResultName, kResultCaption);
    if (withWidgets) {
        const int height = QtNodes::StyleSet::nodeStyle().DefaultWidgetHeight;
        widgetsList()->appendItem(QSharedPointer<InOutLabelNodeWidgetItem>::create(QStringLiteral("Type:"),
                                                                                   kResultCaption, height));
        m_typesItem = QSharedPointer<TypesListNodeWidgetItem>::create(m_parameterType,
                                                                      QStringLiteral("Set value's type"));
        connect(m_typesItem.data(), &TypesListNodeWidgetItem::userTypeChanged, this,
                &GetValueNodeModel::onUserTypeChanged);
        widgetsList()->appendItem(m_typesItem);
        // Comes after the two rows above and so becomes row 2, which leaves row 3 for the
        // constant, the index constantRow() returns.
        makeSourceItem(QStringLiteral("From:"));
    }
}

GetValueNodeModel::~GetValueNodeModel() = default;

QString GetValueNodeModel::caption() const
{
    return QStringLiteral("Get Value");
}

QString GetValueNodeModel::name() const
{
    return kGetValueIdentifier;
}

int GetValueNodeModel::portValueType(QtNodes::PortType type, int index) const
{
    return type == QtNodes::PortType::Out && index == kResultPort ? m_valueType : kNoPortValueType;
}

// Answers for what the output could become, not for what it carries now: an Integer getter says
// yes to Boolean too. firstPortOfValueType then makes the change, or returns -1 when it cannot.
bool GetValueNodeModel::hasPortOfValueType(QtNodes::PortType type, int valueType) const
{
    return type == QtNodes::PortType::Out && valueType != toInt(NodePortType::Sequence);
}

int GetValueNodeModel::firstPortOfValueType(QtNodes::PortType type, int valueType) const
{
    if (type != QtNodes::PortType::Out || valueType == toInt(NodePortType::Sequence)) {
        return -1;
    }
    const QList<int> types = TypesRegistry::instance()->parameterTypesOfPortType(valueType);
    if (types.isEmpty()) {
        return -1;
    }
    // The answer is a promise that the output carries valueType, so the node
    // changes itself here although the question is asked of a const node.
    auto* self = const_cast<GetValueNodeModel*>(this);
    // A true result alone is not enough, since setValueType may settle on an editor type of
    // another value type; port 0 is promised only when m_valueType really matches.
    return self->setValueType(types.first(), valueType, false) && m_valueType == valueType ? kResultPort : -1;
}

bool GetValueNodeModel::setValueType(int parameterType, int valueType, bool force)
{
    const int editorType = valuechoice::valueEditorTypeFor(parameterType, valueType);
    if (editorType < 0) {
        return false;
    }
    if (editorType == m_parameterType && !force) {
        return true;
    }
    // The value type follows the editor type: a List choice is an Integer
    // getter whatever value type the caller named.
    const int newValueType = valuechoice::valueTypeOf(editorType);
    // Only a selector that shows another type is touched, for example when undo, a load or a new
    // connection picked the type.
    if (m_typesItem && m_typesItem->currentType() != editorType) {
        m_typesItem->setCurrentType(editorType);
    }
    // The constant has a row only while it is the source. With rows 0 to 2 the count is 3, 3 > 3
    // is false and nothing is removed; with the constant shown the count is 4 and row 3 goes,
    // before the parameter it was made for is replaced.
    if (hasWidgets() && widgetsList()->itemCount() > constantRow()) {
        widgetsList()->removeItem(constantRow());
    }
    const bool valueTypeChanged = newValueType != m_valueType;
    // The output is replaced only for a new value type; a new editor for the same value type
    // leaves the port alone.
    if (valueTypeChanged) {
        clearOutputs();
        addOutput(newValueType, kResultName, kResultCaption);
        m_valueType = newValueType;
    }
    m_parameterType = editorType;
    rebuildConstantParameter(editorType, newValueType);
    if (valueTypeChanged) {
        refreshValuesList();
    } else {
        // The constant's row was removed above, so it has to come back here if the constant is
        // still the source.
        updateConstantItem(sourceKind() == kConstantValue);
    }
    return true;
}

void GetValueNodeModel::setValueTypeAndSource(int parameterType, GetValueKind kind, const QString& name)
{
    // The type goes first because sources are known by value type and id, so the name has a
    // meaning only once the node has that type.
    setValueType(parameterType, valuechoice::valueTypeOf(parameterType), false);
    setSourceName(kind, name);
}

bool GetValueNodeModel::setSourceName(GetValueKind kind, const QString& name)
{
    // The constant has no name, so a name passed along with that kind is dropped.
    setSource(kind, kind == kConstantValue ? QString() : name);
    showSource();
    return true;
}

void GetValueNodeModel::showSource()
{
    if (sourceItem()) {
        sourceItem()->setCurrentValue(sourceKind(), sourceName());
    }
    updateConstantItem(sourceKind() == kConstantValue);
}

void GetValueNodeModel::setConstantEnabled(bool on)
{
    constantParameter()->setValueEnabled(on);
}

// Filters type numbers that come from stored data or undo. The current type is accepted without a
// rebuild, so the old constant stays until the caller loads another over it.
bool GetValueNodeModel::acceptStoredType(int parameterType)
{
    if (!valuechoice::isValueParameterType(parameterType)) {
        return false;
    }
    return parameterType == m_parameterType ||
           setValueType(parameterType, valuechoice::valueTypeOf(parameterType), false);
}

void GetValueNodeModel::onUserTypeChanged(NodeParameterType newParamType, NodePortType newPortType,
                                          NodeParameterType, NodePortType oldPortType)
{
    if (valuechoice::valueEditorTypeFor(toInt(newParamType), toInt(newPortType)) < 0) {
        return;
    }
    // For example Integer to List, which share the Integer value type: the output stays, so this
    // is a property change and not a port change.
    if (newPortType == oldPortType) {
        // Reported before the rebuild, so that the undo state still holds
        // the old constant.
        m_previousParameterType = m_parameterType;
        m_parameterType = toInt(newParamType);
        emit propertyChanged(this, kGetValueTypeProperty);
        // m_parameterType already equals the new type, so without force the call would return
        // early and leave the old type's constant in place.
        setValueType(toInt(newParamType), toInt(newPortType), true);
        return;
    }
    // Taken before setValueType replaces the constant, so that undo can bring back its value. The
    // state after the change holds the type alone, since the new constant starts at its default.
    const QByteArray before = valuechoice::typeChangeState(m_parameterType, constantParameter().data());
    if (!setValueType(toInt(newParamType), toInt(newPortType), false)) {
        return;
    }
    const QByteArray after = valuechoice::typeChangeState(m_parameterType, nullptr);
    emit nodePortsChanged(this, before, after, PortChangeType::PortTypeChanged, {}, {kResultPort});
}

void GetValueNodeModel::applyPortUndo(const QByteArray& data)
{
    QDataStream in(data);
    int type = 0;
    bool withConstant = false;
    // Serves both directions. The type is applied before the constant is loaded, because the
    // rebuild makes the parameter that can read the data; a state without a constant leaves the
    // rebuilt one at its default.
    if (!valuechoice::readTypeChangeState(in, type, withConstant) || !acceptStoredType(type)) {
        return;
    }
    if (withConstant) {
        constantParameter()->loadFromStream(in);
    }
}

void GetValueNodeModel::saveParameterUndoState(QDataStream& out, int i)
{
    if (i == kGetValueTypeProperty) {
        valuechoice::writeTypeState(out, m_previousParameterType, constantParameter().data());
        return;
    }
    ValueSourceNodeModel::saveParameterUndoState(out, i);
}

void GetValueNodeModel::saveParameter(QDataStream& out, int i)
{
    if (i == kGetValueTypeProperty) {
        valuechoice::writeTypeState(out, m_parameterType, nullptr);
        return;
    }
    ValueSourceNodeModel::saveParameter(out, i);
}

void GetValueNodeModel::restoreParameter(QDataStream& in, int i)
{
    if (i != kGetValueTypeProperty) {
        ValueSourceNodeModel::restoreParameter(in, i);
        return;
    }
    qint32 type = 0;
    bool withConstant = false;
    in >> type >> withConstant;
    // Forced, so the constant starts over even when the type is already current. A record from
    // saveParameter holds only the type and leaves it at the default.
    if (in.status() != QDataStream::Ok || !setValueType(type, valuechoice::valueTypeOf(type), true)) {
        return;
    }
    if (withConstant) {
        constantParameter()->loadFromStream(in);
    }
}

QJsonObject GetValueNodeModel::save() const
{
    QJsonObject parameters;
    parameters.insert(kGetValueTypeKey, m_parameterType);
    writeSourceJson(parameters, kGetValueKindKey);
    return nodeJson(parameters);
}

bool GetValueNodeModel::load(const QJsonObject& object)
{
    const QJsonValue stored = object.value(nodeforms::kParametersKey);
    if (!stored.isObject()) {
        return false;
    }
    const QJsonObject parameters = stored.toObject();
    const QJsonValue type = parameters.value(kGetValueTypeKey);
    // toInt() would turn a missing type into 0, which is a type number like any other, so the kind
    // of JSON value is tested first.
    if (!type.isDouble() || !acceptStoredType(type.toInt())) {
        return false;
    }
    // Runs after the type was applied, so that a stored constant meets a parameter of its own
    // type. A missing kind counts as the constant.
    readSourceJson(parameters, parameters.value(kGetValueKindKey).toInt(kConstantValue));
    showSource();
    return true;
}

void GetValueNodeModel::writeBinary(QByteArray& out)
{
    binary::appendInt32(out, m_parameterType);
    writeSourceBinary(out);
    constantParameter()->saveToBinData(out);
}

bool GetValueNodeModel::readBinary(BinaryStreamReader& in, int)
{
    qint32 type = 0;
    in.readInt32(type);
    // A type the registry cannot make fails the load before anything else
    // is read or changed: files and the clipboard are outside input.
    if (!valuechoice::isValueParameterType(type)) {
        return false;
    }
    // The source lies between type and constant in the data, so it is consumed here; the constant
    // can be read only after acceptStoredType has made one of the stored type.
    readSourceBinary(in);
    acceptStoredType(type);
    const bool result = constantParameter()->loadFromBinData(in);
    showSource();
    if (hasWidgets()) {
        emit nodeWidgetChanged(this, 0);
    }
    return result;
}

void GetValueNodeModel::write(QDataStream& out)
{
    out << static_cast<qint32>(m_parameterType);
    writeSourceStream(out);
    constantParameter()->saveToStream(out);
}

bool GetValueNodeModel::read(QDataStream& in, int)
{
    qint32 type = 0;
    in >> type;
    // readSourceStream stands last, so nothing more is taken from the stream once the type was
    // rejected.
    if (in.status() != QDataStream::Ok || !valuechoice::isValueParameterType(type) || !readSourceStream(in)) {
        return false;
    }
    acceptStoredType(type);
    // The stream status is tested besides the loader's own result, so data that ends inside the
    // constant fails the load. The rows are updated even then, because type and source have
    // already changed.
    const bool result = constantParameter()->loadFromStream(in) && in.status() == QDataStream::Ok;
    showSource();
    if (hasWidgets()) {
        emit nodeWidgetChanged(this, 0);
    }
    return result;
}

void GetValueNodeModel::saveUndoState(QDataStream& out)
{
    out << static_cast<qint32>(m_parameterType);
    // Undo data uses its own pair, writeSourceUndo and readSourceUndo, so it cannot be exchanged
    // with the form that write() makes.
    writeSourceUndo(out, sourceKind(), sourceName());
    constantParameter()->saveToStream(out);
}

void GetValueNodeModel::restoreUndoState(QDataStream& in)
{
    qint32 type = 0;
    in >> type;
    if (in.status() != QDataStream::Ok || !acceptStoredType(type)) {
        return;
    }
    readSourceUndo(in);
    constantParameter()->loadFromStream(in);
    showSource();
    if (hasWidgets()) {
        emit nodeWidgetChanged(this, 0);
    }
}

std::shared_ptr<BaseNodeDataModel> GetValueNodeModel::clone(bool withWidgets)
{
    // Gives a node as the constructor leaves it; the type, source and constant of this one are not
    // carried over.
    return std::make_shared<GetValueNodeModel>(withWidgets);
}
