/*
 * Runs a setter with a flow input at port 0 and a value input at port 1 whose type can change. The
 * value is held by m_valueParameter, and after construction rebuildValueParameter is the place
 * that swaps it, together with its settings, link and body row. The selector, connections, stored
 * data and undo all end there; they set m_parameterType first and load a stored value only after
 * the swap. The variable name is kept by the base class.
 */
#include "model/variables/SetVariableNodeModel.h"

#include <QJsonObject>

#include <stdexcept>

#include "canvas/NodeWidgetsList.h"
#include "canvas/StyleSet.h"
#include "files/stream/BinaryStreamReader.h"
#include "files/stream/BinaryWriting.h"
#include "model/nodes/NodeForms.h"
#include "model/parameters/BaseNodeParameter.h"
#include "model/parameters/BaseNodeParameterSettings.h"
#include "model/select/rows/InOutLabelNodeWidgetItem.h"
#include "model/select/rows/TypesListNodeWidgetItem.h"
#include "model/types/NodeDataClasses.h"
#include "model/types/TypesRegistry.h"
#include "model/variables/ValueTypeChoice.h"
#include "model/variables/ValuesListNodeWidgetItem.h"

namespace {
const QString kSetVariableIdentifier = QStringLiteral("SetVariable");
const QString kValueKey = QStringLiteral("var_value");
// The PARAMETER type of the value, as Get Value stores it.
const QString kSetVariableTypeKey = QStringLiteral("var_type");
const QString kSetVariableNameKey = QStringLiteral("var_name");
constexpr int kSetVariableTypeProperty = -1;
constexpr int kValueProperty = 0;
constexpr int kSetVariableNameProperty = 1;
constexpr int kValuePort = 1;
constexpr int kValueRow = 1;
} // namespace

QString makeSetVariableId()
{
    return kSetVariableIdentifier;
}

SetVariableNodeModel* createSetVariableNode()
{
    return new SetVariableNodeModel(false, true);
}

SetVariableNodeModel::SetVariableNodeModel(bool withWidgets, bool withSequenceOutput)
    : VariableWriterNodeModel(withWidgets, withSequenceOutput)
{
    const QSharedPointer<BaseNodeParameterSettings> settings =
        makeValueParameterSettings(m_parameterType, m_valueType);
    // Without settings no value parameter can be made, and most methods here use m_valueParameter
    // without testing it, so construction fails instead.
    if (!settings) {
        throw std::logic_error("Set Variable needs the Boolean parameter classes in the types registry");
    }
    makeValueParameter(settings);
    addInPortName(kValueKey);
    // The parameter and the node's list of definitions share one settings object, so both describe
    // the same input.
    addParameter(settings);
}

SetVariableNodeModel::~SetVariableNodeModel() = default;

QSharedPointer<BaseNodeParameterSettings> SetVariableNodeModel::makeValueParameterSettings(int parameterType,
                                                                                           int valueType)
{
    return valuechoice::makeValueSettings(parameterType, valueType, 0, kValueKey, QStringLiteral("Value:"),
                                          QStringLiteral("Set variable's value."));
}

// Needs settings that are not null, as their type is read at once. Both change signals of the
// parameter lead to the same slot, so a changed value and a changed check state reach the node's
// listeners alike.
void SetVariableNodeModel::makeValueParameter(const QSharedPointer<BaseNodeParameterSettings>& settings)
{
    m_valueParameter.reset(
        TypesRegistry::instance()->createParameter(settings->type(), hasWidgets(), settings, true));
    connect(m_valueParameter.data(), &BaseNodeParameter::nodePropertyChanged, this,
            &SetVariableNodeModel::onNodePropertyChanged);
    connect(m_valueParameter.data(), &BaseNodeParameter::nodePropertyCheckedChanged, this,
            &SetVariableNodeModel::onNodePropertyChanged);
}

QString SetVariableNodeModel::caption() const
{
    return QStringLiteral("Set Variable");
}

QString SetVariableNodeModel::name() const
{
    return kSetVariableIdentifier;
}

// The counts are fixed: flow and value on the input side, flow alone on the output side. A new
// value type changes what port 1 carries, not how many ports there are.
unsigned SetVariableNodeModel::nPorts(QtNodes::PortType portType) const
{
    return portType == QtNodes::PortType::In ? 2u : 1u;
}

QtNodes::NodeDataType SetVariableNodeModel::dataType(QtNodes::PortType portType,
                                                     QtNodes::PortIndex index) const
{
    // Asked of the parameter itself, so the answer follows each rebuild without a copy that could
    // go stale.
    if (portType == QtNodes::PortType::In && static_cast<int>(index) == kValuePort) {
        return m_valueParameter->dataType();
    }
    return SequenceNodeData::nodeDataType();
}

int SetVariableNodeModel::portValueType(QtNodes::PortType type, int index) const
{
    // Port 0 is the flow port on both sides, so the direction matters only for index 1.
    if (index == 0) {
        return toInt(NodePortType::Sequence);
    }
    if (type == QtNodes::PortType::In && index == kValuePort) {
        return m_valueType;
    }
    return kNoPortValueType;
}

bool SetVariableNodeModel::hasPortOfValueType(QtNodes::PortType type, int valueType) const
{
    // The flow input takes Sequence and the value input can turn into another type, so the answer
    // is yes for any type. firstPortOfValueType may still return -1, when the registry has no
    // parameter type for it.
    if (type == QtNodes::PortType::In) {
        return true;
    }
    return valueType == toInt(NodePortType::Sequence);
}

int SetVariableNodeModel::firstPortOfValueType(QtNodes::PortType type, int valueType) const
{
    if (valueType == toInt(NodePortType::Sequence)) {
        return 0;
    }
    if (type == QtNodes::PortType::Out) {
        return -1;
    }
    const QList<int> types = TypesRegistry::instance()->parameterTypesOfPortType(valueType);
    if (types.isEmpty()) {
        return -1;
    }
    // The answer promises an input of valueType, so the node changes itself
    // here although the question is asked of a const node.
    auto* self = const_cast<SetVariableNodeModel*>(this);
    // setValueType reports nothing and keeps the old type when the new one has no value classes,
    // so success is read from m_valueType afterwards.
    self->setValueType(types.first());
    return m_valueType == valueType ? kValuePort : -1;
}

// Used when a connection, stored data or a port undo picks the type. Unlike onUserTypeChanged it
// emits neither propertyChanged nor nodePortsChanged itself. An unusable type, or the current one,
// leaves the node as it is.
void SetVariableNodeModel::setValueType(int parameterType)
{
    if (parameterType == m_parameterType || !valuechoice::hasValueClasses(parameterType)) {
        return;
    }
    m_parameterType = parameterType;
    m_valueType = valuechoice::valueTypeOf(parameterType);
    rebuildValueParameter(m_parameterType, m_valueType);
}

// True also for the type the node already has; nothing is rebuilt then, and the caller loads the
// stored value into the existing parameter.
bool SetVariableNodeModel::acceptStoredType(int parameterType)
{
    if (!valuechoice::hasValueClasses(parameterType)) {
        return false;
    }
    setValueType(parameterType);
    return true;
}

// Finds the value's definition by type and not by a fixed index: a list of Sequence and Boolean
// gives 1, a list of Boolean alone gives 0.
int SetVariableNodeModel::valueSettingsEntry() const
{
    // The flow input's definition comes first in a clone, not in the
    // registry's prototype.
    for (int i = 0; i < m_parameterSettingsList.size(); ++i) {
        if (m_parameterSettingsList.at(i)->type() != toInt(NodeParameterType::Sequence)) {
            return i;
        }
    }
    return -1;
}

void SetVariableNodeModel::rebuildValueParameter(int parameterType, int valueType)
{
    // A body with fewer than two rows has no value row yet: with a count of 1, 1 > 1 is false and
    // nothing is removed.
    if (hasWidgets() && widgetsList()->itemCount() > kValueRow) {
        widgetsList()->removeItem(kValueRow);
    }
    const QSharedPointer<BaseNodeParameterSettings> settings =
        makeValueParameterSettings(parameterType, valueType);
    if (!settings) {
        return;
    }
    // The link has to be read now, because makeValueParameter gives up the old parameter that
    // knows it.
    const std::shared_ptr<QtNodes::NodeDelegateModel> source = m_valueParameter->inputSource();
    const int sourcePort = source ? m_valueParameter->inputSourcePort() : -1;
    // Taken from the old parameter's settings, since the callers have already overwritten
    // m_parameterType and in part m_valueType.
    const int oldValueType = valuechoice::valueTypeOf(m_valueParameter->settings()->type());
    const int entry = valueSettingsEntry();
    // The old definition goes before the new one is added; if it stayed, valueSettingsEntry would
    // keep finding it first at the next change.
    if (entry >= 0) {
        m_inputValueTypes.remove(oldValueType);
        m_parameterSettingsList.removeAt(entry);
    }
    // Another holder of the shared pointer may keep the old parameter alive; once disconnected it
    // can no longer report changes as this node's.
    disconnect(m_valueParameter.data(), nullptr, this, nullptr);
    makeValueParameter(settings);
    // The link is kept only within one value type: Integer to List gets its source back, Integer
    // to Boolean loses it, as the upstream output was linked for the old type.
    if (oldValueType == valueType && source) {
        m_valueParameter->setInputSource(source, sourcePort);
    }
    addParameter(settings);
    if (hasWidgets()) {
        insertParameterRow(kValueRow, m_valueParameter);
        // Corrects a selector that still shows the old type, as after undo or a load; one that
        // already shows the new type is left alone.
        if (m_typesItem && m_typesItem->currentType() != parameterType) {
            m_typesItem->setCurrentType(parameterType);
        }
    }
    refreshValuesList();
    if (hasWidgets()) {
        emit nodeWidgetChanged(this, 0);
    }
}

void SetVariableNodeModel::onNodePropertyChanged(int32_t propIndex)
{
    // The parameter's index is passed on unchanged, so it has to equal kValueProperty for the undo
    // methods to find the value.
    emit propertyChanged(this, propIndex);
}

void SetVariableNodeModel::onUserTypeChanged(NodeParameterType newParamType, NodePortType newPortType,
                                             NodeParameterType, NodePortType oldPortType)
{
    if (!valuechoice::hasValueClasses(toInt(newParamType))) {
        return;
    }
    if (newPortType == oldPortType) {
        // Reported before the rebuild, so that the undo state still holds
        // the old value.
        m_previousParameterType = m_parameterType;
        // Slots of the signal may save both sides of the change, which needs the old type in
        // m_previousParameterType and the new one here. m_valueType can stay, because the value
        // type is the same.
        m_parameterType = toInt(newParamType);
        emit propertyChanged(this, kSetVariableTypeProperty);
        rebuildValueParameter(m_parameterType, toInt(newPortType));
        return;
    }
    // Must be taken before the members and the parameter are replaced, as it carries the old type
    // and value for undo. The state after the change carries the type only.
    const QByteArray before = valuechoice::typeChangeState(m_parameterType, m_valueParameter.data());
    m_parameterType = toInt(newParamType);
    m_valueType = toInt(newPortType);
    rebuildValueParameter(m_parameterType, m_valueType);
    const QByteArray after = valuechoice::typeChangeState(m_parameterType, nullptr);
    // Input 1 is named as the changed port; the list of outputs is empty because the flow output
    // is not affected.
    emit nodePortsChanged(this, before, after, PortChangeType::PortTypeChanged, {kValuePort}, {});
}

void SetVariableNodeModel::applyPortUndo(const QByteArray& data)
{
    QDataStream in(data);
    int type = 0;
    bool withValue = false;
    // Both undo and redo arrive here. The type is applied first, so that the value is read by a
    // parameter of its own type; a state without a value leaves the rebuilt parameter as it is.
    if (!valuechoice::readTypeChangeState(in, type, withValue) || !acceptStoredType(type)) {
        return;
    }
    if (withValue) {
        m_valueParameter->loadFromStream(in);
    }
}

void SetVariableNodeModel::inputConnected(int inPort, std::shared_ptr<BaseNodeDataModel> source,
                                          int sourcePort)
{
    // The flow input belongs to the base class; any other index is taken as the value input.
    if (inPort == 0) {
        VariableWriterNodeModel::inputConnected(inPort, std::move(source), sourcePort);
        return;
    }
    m_valueParameter->setInputSource(std::move(source), sourcePort);
}

void SetVariableNodeModel::inputDisconnected(int inPort, std::shared_ptr<BaseNodeDataModel> source)
{
    if (inPort == 0) {
        VariableWriterNodeModel::inputDisconnected(inPort, std::move(source));
        return;
    }
    // No source and port -1 is the same pair that rebuildValueParameter works with for an unlinked
    // value.
    m_valueParameter->setInputSource(nullptr, -1);
}

QVariant SetVariableNodeModel::pulledValue()
{
    // A linked input whose upstream output is not of the value's class
    // leaves the variant empty, and the empty value is stored.
    QVariant value;
    m_valueParameter->valueToVariant(&value, true);
    return value;
}

void SetVariableNodeModel::createEmbeddedWidget()
{
    VariableWriterNodeModel::createEmbeddedWidget();
    if (hasWidgets()) {
        const int height = QtNodes::StyleSet::nodeStyle().DefaultWidgetHeight;
        // Placed at row 1, the index at which rebuildValueParameter later removes and inserts the
        // row. New rows may therefore go behind it, but not between it and row 0.
        insertParameterRow(kValueRow, m_valueParameter);
        widgetsList()->appendItem(
            QSharedPointer<InOutLabelNodeWidgetItem>::create(QStringLiteral("Type:"), QString(), height));
        m_typesItem = QSharedPointer<TypesListNodeWidgetItem>::create(m_parameterType,
                                                                      QStringLiteral("Set variable's type"));
        connect(m_typesItem.data(), &TypesListNodeWidgetItem::userTypeChanged, this,
                &SetVariableNodeModel::onUserTypeChanged);
        widgetsList()->appendItem(m_typesItem);
        makeNameItem(QStringLiteral("Name:"));
    }
    emit nodeWidgetChanged(this, 0);
}

// Writes the state before a change. For the type that is the previous type with the value still
// held, which works because onUserTypeChanged signals before it rebuilds. An unknown index writes
// nothing, and restoreParameter reads nothing for it.
void SetVariableNodeModel::saveParameterUndoState(QDataStream& out, int i)
{
    switch (i) {
    case kSetVariableTypeProperty:
        valuechoice::writeTypeState(out, m_previousParameterType, m_valueParameter.data());
        break;
    case kValueProperty:
        m_valueParameter->savePreviousState(out);
        break;
    case kSetVariableNameProperty:
        writeName(out, previousVariableName());
        break;
    default:
        break;
    }
}

void SetVariableNodeModel::saveParameter(QDataStream& out, int i)
{
    switch (i) {
    case kSetVariableTypeProperty:
        // The type goes without a value, since a change of type starts with a new parameter;
        // restoreParameter then finds no value to load.
        valuechoice::writeTypeState(out, m_parameterType, nullptr);
        break;
    case kValueProperty:
        m_valueParameter->saveToStream(out);
        break;
    case kSetVariableNameProperty:
        writeName(out, variableName());
        break;
    default:
        break;
    }
}

void SetVariableNodeModel::restoreParameter(QDataStream& in, int i)
{
    switch (i) {
    case kSetVariableTypeProperty: {
        int type = 0;
        bool withValue = false;
        // The record is checked before a member changes, so unusable data leaves the node as it
        // was.
        if (!valuechoice::readTypeState(in, type, withValue) || !valuechoice::hasValueClasses(type)) {
            return;
        }
        // A change under this index never changes the value type.
        m_parameterType = type;
        m_valueType = valuechoice::valueTypeOf(type);
        // Called directly and not through setValueType, which would return early for the current
        // type; here the value always restarts in a new parameter before a stored one is loaded.
        rebuildValueParameter(m_parameterType, m_valueType);
        if (withValue) {
            m_valueParameter->loadFromStream(in);
        }
        break;
    }
    case kValueProperty:
        m_valueParameter->loadFromStream(in);
        break;
    case kSetVariableNameProperty:
        restoreName(in);
        break;
    default:
        break;
    }
}

QJsonObject SetVariableNodeModel::save() const
{
    QJsonObject object = VariableWriterNodeModel::save();
    // Works on a copy of what the base wrote, which then replaces the whole "parameters" object;
    // starting from an empty object would lose the base's entries.
    QJsonObject parameters = object.value(nodeforms::kParametersKey).toObject();
    m_valueParameter->saveToJson(parameters);
    parameters.insert(kSetVariableTypeKey, m_parameterType);
    parameters.insert(kSetVariableNameKey, variableName());
    object.insert(nodeforms::kParametersKey, parameters);
    return object;
}

bool SetVariableNodeModel::load(const QJsonObject& object)
{
    VariableWriterNodeModel::load(object);
    const QJsonValue stored = object.value(nodeforms::kParametersKey);
    if (!stored.isObject()) {
        return false;
    }
    const QJsonObject parameters = stored.toObject();
    // Read before and apart from the type, so the name is restored even when the type is missing
    // or unknown.
    if (parameters.contains(kSetVariableNameKey)) {
        setVariableName(parameters.value(kSetVariableNameKey).toString());
    }
    const QJsonValue type = parameters.value(kSetVariableTypeKey);
    // Without a type the value keeps the Boolean default; an unknown type or
    // -1 leaves type and value alone.
    if (type.isDouble() && acceptStoredType(type.toInt())) {
        m_valueParameter->loadFromJson(parameters);
    }
    return true;
}

void SetVariableNodeModel::writeBinary(QByteArray& out)
{
    // Holds no part of the base class, unlike write(), which puts that part first. The order is
    // type, value entry, name, and readBinary depends on it.
    binary::appendInt32(out, m_parameterType);
    nodeforms::writeBinaryEntry(out, kValueKey, *m_valueParameter);
    binary::appendString(out, variableName());
}

bool SetVariableNodeModel::readBinary(BinaryStreamReader& in, int)
{
    qint32 type = 0;
    in.readInt32(type);
    // Has to come before the entry is read, because a new type replaces m_valueParameter and the
    // lookup below hands out the one in place at that moment. An entry under another key gets a
    // null parameter.
    if (!acceptStoredType(type)) {
        return false;
    }
    nodeforms::readBinaryEntry(in, [this](const QString& key) {
        return key == kValueKey ? m_valueParameter : QSharedPointer<BaseNodeParameter>();
    });
    readBinaryName(in);
    return true;
}

void SetVariableNodeModel::write(QDataStream& out)
{
    VariableWriterNodeModel::write(out);
    out << static_cast<qint32>(m_parameterType);
    nodeforms::writeStreamEntry(out, kValueKey, *m_valueParameter);
    writeName(out, variableName());
}

bool SetVariableNodeModel::read(QDataStream& in, int version)
{
    if (!VariableWriterNodeModel::read(in, version)) {
        return false;
    }
    qint32 type = 0;
    in >> type;
    // A failed read leaves type at 0, which could pass for a real type number, so the stream
    // status is tested first.
    if (in.status() != QDataStream::Ok || !acceptStoredType(type)) {
        return false;
    }
    const bool entryRead = nodeforms::readStreamEntry(in, [this](const QString& key) {
        return key == kValueKey ? m_valueParameter : QSharedPointer<BaseNodeParameter>();
    });
    // The name is read only after the value entry was read in full, as otherwise the stream would
    // not stand at the start of the name.
    return entryRead && readStreamName(in);
}

std::shared_ptr<BaseNodeDataModel> SetVariableNodeModel::clone(bool withWidgets)
{
    // The registry's prototype is made with its flow output, a clone without one, because
    // copyOutputsFrom takes the outputs over. The body is built last, when definitions and outputs
    // are in place.
    auto node = std::make_shared<SetVariableNodeModel>(withWidgets, false);
    node->copyParameterSettingsFrom(*this);
    node->copyOutputsFrom(*this, withWidgets);
    node->createEmbeddedWidgetIf(withWidgets);
    return node;
}
