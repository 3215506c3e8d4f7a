#include "model/nodes/NonSequenceNodeDataModel.h"

#include <QJsonObject>

#include "canvas/NodeDataType.h"
#include "files/stream/BinaryStreamReader.h"
#include "model/nodes/NodeForms.h"
#include "model/parameters/BaseNodeParameter.h"
#include "model/parameters/BaseNodeParameterSettings.h"

NonSequenceNodeDataModel::NonSequenceNodeDataModel(NodeOutputCallback outputCallback, const QString& caption,
                                                   const QString& id)
    : m_parameters(*this)
    , m_id(id)
    , m_caption(caption)
    , m_outputCallback(std::move(outputCallback))
{}

unsigned NonSequenceNodeDataModel::nPorts(QtNodes::PortType portType) const
{
    if (portType == QtNodes::PortType::In) {
        return static_cast<unsigned>(m_parameters.size());
    }
    if (portType == QtNodes::PortType::Out) {
        return static_cast<unsigned>(outPortCount());
    }
    return 0;
}

QtNodes::NodeDataType NonSequenceNodeDataModel::dataType(QtNodes::PortType portType,
                                                         QtNodes::PortIndex index) const
{
    if (portType == QtNodes::PortType::Out) {
        return outPortDataType(static_cast<int>(index));
    }
    return m_parameters.at(static_cast<int>(index))->dataType();
}

std::shared_ptr<QtNodes::NodeData> NonSequenceNodeDataModel::outData(QtNodes::PortIndex index)
{
    return m_outputCallback ? m_outputCallback(this, static_cast<int>(index)) : nullptr;
}

QJsonObject NonSequenceNodeDataModel::save() const
{
    QJsonObject object;
    object.insert(QStringLiteral("name"), m_id);
    object.insert(nodeforms::kParametersKey, m_parameters.toJson());
    return object;
}

bool NonSequenceNodeDataModel::load(const QJsonObject& object)
{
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

void NonSequenceNodeDataModel::createParameters(bool withWidgets)
{
    for (int i = 0; i < parameterCount(); ++i) {
        const QSharedPointer<BaseNodeParameterSettings> definition = parameterSettings(i);
        m_parameters.appendNew(definition, withWidgets);
        addInPortName(definition->id);
    }
}

void NonSequenceNodeDataModel::createEmbeddedWidget()
{
    for (const auto& parameter : m_parameters.items()) {
        appendParameterRow(parameter);
    }
}

QSharedPointer<BaseNodeParameter> NonSequenceNodeDataModel::parameter(int i) const
{
    return m_parameters.at(i);
}

QSharedPointer<BaseNodeParameter> NonSequenceNodeDataModel::parameterOfEntry(const QString& key) const
{
    return m_parameters.unrelayedAt(inPortIndex(key));
}

void NonSequenceNodeDataModel::writeBinary(QByteArray& out)
{
    nodeforms::writeBinaryEntries(out, m_parameters.unrelayedItems());
}

void NonSequenceNodeDataModel::write(QDataStream& out)
{
    nodeforms::writeStreamEntries(out, m_parameters.unrelayedItems());
}

bool NonSequenceNodeDataModel::readBinary(BinaryStreamReader& in, int)
{
    nodeforms::readBinaryEntries(in, [this](const QString& key) { return parameterOfEntry(key); });
    return true;
}

bool NonSequenceNodeDataModel::read(QDataStream& in, int)
{
    return nodeforms::readStreamEntries(in, [this](const QString& key) { return parameterOfEntry(key); });
}

void NonSequenceNodeDataModel::saveUndoState(QDataStream& out)
{
    m_parameters.writeStates(out);
}

void NonSequenceNodeDataModel::restoreUndoState(QDataStream& in)
{
    m_parameters.readStates(in);
}

void NonSequenceNodeDataModel::inputConnected(int inPort, std::shared_ptr<BaseNodeDataModel> source,
                                              int sourcePort)
{
    if (const QSharedPointer<BaseNodeParameter> input = m_parameters.unrelayedAt(inPort)) {
        input->setInputSource(std::move(source), sourcePort);
    }
}

void NonSequenceNodeDataModel::inputDisconnected(int inPort, std::shared_ptr<BaseNodeDataModel>)
{
    if (const QSharedPointer<BaseNodeParameter> input = m_parameters.unrelayedAt(inPort)) {
        input->setInputSource(nullptr, -1);
    }
}

std::shared_ptr<BaseNodeDataModel> NonSequenceNodeDataModel::clone(bool withWidgets)
{
    auto node = std::make_shared<NonSequenceNodeDataModel>(m_outputCallback, m_caption, m_id);
    node->copyFrom(*this, withWidgets);
    return node;
}
