#include "model/nodes/StartModel.h"

#include <QJsonObject>

#include "base/catalogue/HelpText.h"
#include "canvas/NodeWidgetsList.h"
#include "canvas/StyleSet.h"
#include "model/types/NodeDataClasses.h"

const QString StartModel::kIdentifier = QStringLiteral("StartNode");

QString StartModel::startHelpText()
{
    return QString::fromStdString(makeHelpText(
        "Start", "The entry point of the action.<br>Execution begins here and continues with the "
                 "node<br>connected to the <b>Sequence</b> output."));
}

StartModel::StartModel(bool applyStyle)
    : BaseNodeDataModel(applyStyle, false)
{
    setHelpFunction(&StartModel::startHelpText);
    addOutput(-1, QStringLiteral("start"), QStringLiteral("Sequence"));
    if (applyStyle) {
        widgetsList()->setBackgroundColor(QtNodes::StyleSet::nodeStyle().PermanentNodeBackgroundColor);
    }
}

QString StartModel::caption() const
{
    return QStringLiteral("Start");
}

QString StartModel::name() const
{
    return kIdentifier;
}

unsigned StartModel::nPorts(QtNodes::PortType portType) const
{
    return portType == QtNodes::PortType::Out ? 1u : 0u;
}

QtNodes::NodeDataType StartModel::dataType(QtNodes::PortType, QtNodes::PortIndex) const
{
    return SequenceNodeData::nodeDataType();
}

std::shared_ptr<QtNodes::NodeData> StartModel::outData(QtNodes::PortIndex)
{
    return std::make_shared<SequenceNodeData>();
}

QtNodes::ConnectionPolicy StartModel::outPortConnectionPolicy(QtNodes::PortIndex) const
{
    return QtNodes::ConnectionPolicy::One;
}

QJsonObject StartModel::save() const
{
    QJsonObject object;
    object.insert(QStringLiteral("name"), kIdentifier);
    return object;
}

bool StartModel::load(const QJsonObject&)
{
    return true;
}

QSharedPointer<BaseNodeParameter> StartModel::parameter(int) const
{
    return {};
}

// The label of the Sequence output. The graph model calls this after each
// load of a graph: a node that already shows it keeps its one label.
void StartModel::createEmbeddedWidget()
{
    if (widgetsList()->outputItemCount() == 0) {
        appendOutputLabel(outputSettings(0));
    }
}

// The Start node has no state: every form is empty.
void StartModel::writeBinary(QByteArray&) {}
void StartModel::write(QDataStream&) {}
bool StartModel::readBinary(BinaryStreamReader&, int)
{
    return true;
}
bool StartModel::read(QDataStream&, int)
{
    return true;
}
void StartModel::saveUndoState(QDataStream&) {}
void StartModel::restoreUndoState(QDataStream&) {}

std::weak_ptr<BaseNodeDataModel> StartModel::nextNode(int) const
{
    return m_nextNodeLink;
}

void StartModel::outputConnected(int outPort, std::shared_ptr<BaseNodeDataModel> target, int targetPort)
{
    if (outPort == 0) {
        m_nextNodeLink = target;
        m_nextNodePort = targetPort;
    }
}

void StartModel::outputDisconnected(int outPort, std::shared_ptr<BaseNodeDataModel>)
{
    if (outPort == 0) {
        m_nextNodeLink.reset();
        m_nextNodePort = -1;
    }
}

std::shared_ptr<BaseNodeDataModel> StartModel::clone(bool withWidgets)
{
    return std::make_shared<StartModel>(withWidgets);
}
