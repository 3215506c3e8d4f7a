#include "model/nodes/BaseSequenceNodeDataModel.h"

#include <QJsonObject>

#include "canvas/NodeWidgetsList.h"
#include "canvas/StyleSet.h"
#include "files/stream/BinaryStreamReader.h"
#include "files/stream/BinaryWriting.h"
#include "model/nodes/NodeForms.h"
#include "model/parameters/BaseNodeParameter.h"
#include "model/parameters/SequenceNodeParameterSettings.h"
#include "model/parameters/items/LabelNodeWidgetItem.h"
#include "model/parameters/items/SequenceInOutLabelNodeWidgetItem.h"
#include "model/types/NodeDataClasses.h"

namespace {
const QString kSequenceName = QStringLiteral("sequence");
constexpr int kSequenceValueType = -1;
constexpr int kSequenceParameterType = -1;
// Width of a caption row without a value part.
constexpr int kLabelRowWidth = 10;
} // namespace

BaseSequenceNodeDataModel::BaseSequenceNodeDataModel(bool applyStyle, bool withSequencePorts,
                                                     bool hasCheckStatus, bool withSequenceOutput)
    : BaseNodeDataModel(applyStyle, hasCheckStatus)
    , m_parameters(*this)
    , m_applyStyle(applyStyle)
{
    addInPortName(kSequenceName);
    if (withSequencePorts && withSequenceOutput) {
        addOutput(kSequenceValueType, kSequenceName, QStringLiteral("Sequence"));
    }
}

unsigned BaseSequenceNodeDataModel::nPorts(QtNodes::PortType portType) const
{
    if (portType == QtNodes::PortType::In) {
        return static_cast<unsigned>(m_parameters.size() + 1);
    }
    if (portType == QtNodes::PortType::Out) {
        return static_cast<unsigned>(outPortCount());
    }
    return 0;
}

QtNodes::NodeDataType BaseSequenceNodeDataModel::dataType(QtNodes::PortType portType,
                                                          QtNodes::PortIndex index) const
{
    if (portType == QtNodes::PortType::Out) {
        return outPortDataType(static_cast<int>(index));
    }
    int port = static_cast<int>(index);
    if (m_hasCheckStatus) {
        if (port == 0) {
            return IntegerNodeData::nodeDataType();
        }
        --port;
    }
    if (port == 0) {
        return SequenceNodeData::nodeDataType();
    }
    return m_parameters.at(port - 1)->dataType();
}

QtNodes::ConnectionPolicy BaseSequenceNodeDataModel::outPortConnectionPolicy(QtNodes::PortIndex index) const
{
    return index == 0 ? QtNodes::ConnectionPolicy::One : QtNodes::ConnectionPolicy::Many;
}

QtNodes::ConnectionPolicy BaseSequenceNodeDataModel::inPortConnectionPolicy(QtNodes::PortIndex index) const
{
    return static_cast<int>(index) == sequenceInPort() ? QtNodes::ConnectionPolicy::Many
                                                       : QtNodes::ConnectionPolicy::One;
}

std::shared_ptr<QtNodes::NodeData> BaseSequenceNodeDataModel::outData(QtNodes::PortIndex)
{
    return std::make_shared<SequenceNodeData>();
}

QJsonObject BaseSequenceNodeDataModel::save() const
{
    QJsonObject object;
    object.insert(QStringLiteral("name"), name());
    if (m_hasCheckStatus) {
        object.insert(QStringLiteral("checked_value"), checkValue());
    }
    object.insert(nodeforms::kParametersKey, m_parameters.toJson());
    return object;
}

bool BaseSequenceNodeDataModel::load(const QJsonObject& object)
{
    const QJsonValue checked = object.value(QStringLiteral("checked_value"));
    if (m_hasCheckStatus && checked.isDouble()) {
        setCheckValue(checked.toInt());
    }
    if (m_parameters.isEmpty()) {
        return true;
    }
    const QJsonValue stored = object.value(nodeforms::kParametersKey);
    if (!stored.isObject()) {
        return false;
    }
    m_parameters.readJson(stored.toObject());
    return true;
}

void BaseSequenceNodeDataModel::copyParameterSettingsFrom(BaseNodeDataModel& other)
{
    m_parameterSettingsList.clear();
    m_parameterSettingsList.append(
        QSharedPointer<BaseNodeParameterSettings>(new SequenceNodeParameterSettings(
            0, QStringLiteral("Sequence"), kSequenceName, QString(), false, false)));
    for (int i = 0; i < other.parameterCount(); ++i) {
        const QSharedPointer<BaseNodeParameterSettings> definition = other.parameterSettings(i);
        // A clone already holds the flow input's definition first; copying
        // from one must not add a second.
        if (i == 0 && definition->type() == kSequenceParameterType) {
            continue;
        }
        m_parameterSettingsList.append(definition);
    }
    rebuildInputValueTypes();
}

bool BaseSequenceNodeDataModel::hasPortOfValueType(QtNodes::PortType type, int valueType) const
{
    return valueType == kSequenceValueType || BaseNodeDataModel::hasPortOfValueType(type, valueType);
}

int BaseSequenceNodeDataModel::firstPortOfValueType(QtNodes::PortType type, int valueType) const
{
    if (valueType == kSequenceValueType) {
        if (type == QtNodes::PortType::In) {
            return sequenceInPort();
        }
        if (type == QtNodes::PortType::Out) {
            return 0;
        }
    }
    return BaseNodeDataModel::firstPortOfValueType(type, valueType);
}

void BaseSequenceNodeDataModel::copyOutputsFrom(BaseNodeDataModel& other, bool)
{
    // The output labels of a sequence node are made with its body rows.
    BaseNodeDataModel::copyOutputsFrom(other, false);
}

void BaseSequenceNodeDataModel::createParameters(bool withWidgets)
{
    for (int i = 1; i < parameterCount(); ++i) {
        const QSharedPointer<BaseNodeParameterSettings> definition = parameterSettings(i);
        m_parameters.appendNew(definition, withWidgets);
        addInPortName(definition->id);
    }
}

void BaseSequenceNodeDataModel::createEmbeddedWidget()
{
    // A node whose only output is the flow output shows the flow input and
    // output on one row; a node with more outputs captions the flow input
    // alone and lists every output, the flow output included, on the right.
    const int height = bodyRowHeight();
    QSharedPointer<QtNodes::AbstractNodeWidgetItem> flowRow;
    if (outputCount() == 1) {
        flowRow.reset(new SequenceInOutLabelNodeWidgetItem(parameterSettings(0), height, outPortCaption(0)));
    } else {
        flowRow.reset(new LabelNodeWidgetItem(parameterSettings(0), kLabelRowWidth, height));
    }
    widgetsList()->appendItem(flowRow);
    for (const auto& parameter : m_parameters.items()) {
        appendParameterRow(parameter);
    }
    if (outputCount() >= 2) {
        for (int i = 0; i < outputCount(); ++i) {
            appendOutputLabel(outputSettings(i));
        }
    }
}

QSharedPointer<BaseNodeParameter> BaseSequenceNodeDataModel::parameter(int i) const
{
    return m_parameters.at(i);
}

int BaseSequenceNodeDataModel::parameterIndexOfEntry(const QString& key) const
{
    const int port = inPortIndex(key);
    if (port < 0) {
        return -1;
    }
    // Computed as the stored files' readers do: unsigned, so that the
    // "checkStatus" and "sequence" entries map past the live parameters.
    const quint32 index = static_cast<quint32>(port) - (m_hasCheckStatus ? 1u : 0u) - 1u;
    return index < static_cast<quint32>(m_parameters.size()) ? static_cast<int>(index) : -1;
}

void BaseSequenceNodeDataModel::writeBinary(QByteArray& out)
{
    binary::appendUInt8(out, m_hasCheckStatus ? 1 : 0);
    if (m_hasCheckStatus) {
        binary::appendInt32(out, checkValue());
    }
    nodeforms::writeBinaryEntries(out, m_parameters.unrelayedItems());
}

void BaseSequenceNodeDataModel::write(QDataStream& out)
{
    out << m_hasCheckStatus;
    if (m_hasCheckStatus) {
        out << static_cast<qint32>(checkValue());
    }
    nodeforms::writeStreamEntries(out, m_parameters.unrelayedItems());
}

bool BaseSequenceNodeDataModel::readBinary(BinaryStreamReader& in, int)
{
    bool stored = false;
    in.readBool(stored);
    if (stored) {
        qint32 value = 0;
        in.readInt32(value);
        if (m_hasCheckStatus) {
            setCheckValue(value);
        }
    }
    nodeforms::readBinaryEntries(
        in, [this](const QString& key) { return m_parameters.unrelayedAt(parameterIndexOfEntry(key)); });
    return true;
}

bool BaseSequenceNodeDataModel::read(QDataStream& in, int)
{
    bool stored = false;
    in >> stored;
    qint32 value = 0;
    if (stored) {
        in >> value;
    }
    if (in.status() != QDataStream::Ok) {
        return false;
    }
    if (stored && m_hasCheckStatus) {
        setCheckValue(value);
    }
    return nodeforms::readStreamEntries(
        in, [this](const QString& key) { return m_parameters.unrelayedAt(parameterIndexOfEntry(key)); });
}

void BaseSequenceNodeDataModel::saveUndoState(QDataStream& out)
{
    out << m_hasCheckStatus;
    if (m_hasCheckStatus) {
        out << static_cast<qint32>(checkValue());
    }
    m_parameters.writeStates(out);
}

void BaseSequenceNodeDataModel::restoreUndoState(QDataStream& in)
{
    bool stored = false;
    in >> stored;
    if (stored) {
        qint32 value = 0;
        in >> value;
        if (m_hasCheckStatus) {
            setCheckValue(value);
        }
    }
    m_parameters.readStates(in);
}

std::weak_ptr<BaseNodeDataModel> BaseSequenceNodeDataModel::nextNode(int) const
{
    return m_nextNodeLink;
}

void BaseSequenceNodeDataModel::inputConnected(int inPort, std::shared_ptr<BaseNodeDataModel> source,
                                               int sourcePort)
{
    if (m_hasCheckStatus) {
        if (inPort == 0) {
            m_checkStatusSource = source;
            m_checkStatusSourcePort = sourcePort;
            setCheckDisabled(true);
            return;
        }
        --inPort;
    }
    if (inPort == 0) {
        m_previousNodeLink = source;
    } else if (const QSharedPointer<BaseNodeParameter> input = m_parameters.unrelayedAt(inPort - 1)) {
        input->setInputSource(std::move(source), sourcePort);
    }
}

void BaseSequenceNodeDataModel::inputDisconnected(int inPort, std::shared_ptr<BaseNodeDataModel>)
{
    if (m_hasCheckStatus) {
        if (inPort == 0) {
            m_checkStatusSource.reset();
            m_checkStatusSourcePort = -1;
            setCheckDisabled(false);
            return;
        }
        --inPort;
    }
    if (inPort == 0) {
        m_previousNodeLink.reset();
    } else if (const QSharedPointer<BaseNodeParameter> input = m_parameters.unrelayedAt(inPort - 1)) {
        input->setInputSource(nullptr, -1);
    }
}

void BaseSequenceNodeDataModel::outputConnected(int outPort, std::shared_ptr<BaseNodeDataModel> target,
                                                int targetPort)
{
    // Only the flow output names the next node; a node type built without
    // it has a value output at 0, which must not steer the run.
    if (outPort == 0 && hasSequenceOutput()) {
        m_nextNodeLink = target;
        m_nextNodePort = targetPort;
    }
}

void BaseSequenceNodeDataModel::outputDisconnected(int outPort, std::shared_ptr<BaseNodeDataModel>)
{
    if (outPort == 0 && hasSequenceOutput()) {
        m_nextNodeLink.reset();
        m_nextNodePort = -1;
    }
}

bool BaseSequenceNodeDataModel::parameterChecked(int i) const
{
    const QSharedPointer<BaseNodeParameter> input = m_parameters.at(i);
    return input && input->useValue;
}
