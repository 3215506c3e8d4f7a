/*
 * Turns drops on the canvas into nodes. The drag handlers recognise a payload by its mime format,
 * trying the node list first, then parameters, then variables. The drop decodes the payload, adds
 * a node through the graph model and gives it its value source where it has one. A shared placing
 * step then positions the node and reports it as added by the user. A variable drop first asks in
 * a popup whether the new node reads or writes the variable.
 */
#include "editor/scene/BrindlewickGraphScene.h"

#include <QDataStream>
#include <QGraphicsSceneDragDropEvent>
#include <QMenu>
#include <QMimeData>

#include "editor/graph/BrindlewickGraphModel.h"
#include "editor/scene/DragFormats.h"
#include "editor/scene/SceneMenuRunner.h"
#include "model/types/TypesRegistry.h"
#include "model/variables/GetValueNodeModel.h"
#include "model/variables/SetVariableNodeModel.h"
#include "model/variables/ValuesListNodeWidgetItem.h"

using namespace QtNodes;

namespace {

// A dropped node's top edge lies this far above the drop point.
constexpr qreal kDropTopOffset = 30;

const QString kGetValueType = QStringLiteral("GetValue");
const QString kSetVariableType = QStringLiteral("SetVariable");

// The (type, id) pair of a parameters or variables payload: an unused
// qint32, the qint32 type, then the id; false for a payload cut short.
bool readTypedPayload(const QByteArray& bytes, qint32& type, QString& id)
{
    QDataStream in(bytes);
    qint32 unused = 0;
    in >> unused >> type >> id;
    // One check covers all three reads, because QDataStream keeps its first error status and later
    // reads do not clear it.
    return in.status() == QDataStream::Ok;
}

// Decodes the payload and looks its type up in the registry. A parameter carries a parameter type,
// while a variable carries a port type, which the drop later maps to parameter types.
bool payloadTypeRegistered(const QMimeData& mime, const QString& format)
{
    qint32 type = 0;
    QString id;
    if (!readTypedPayload(mime.data(format), type, id))
        return false;
    const TypesRegistry& types = *TypesRegistry::instance();
    return format == kParametersFormat ? types.isParameterType(type) : types.isPortType(type);
}

} // namespace

void BrindlewickGraphScene::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    const QMimeData* mime = event->mimeData();
    bool accepted = false;
    if (mime->hasFormat(kNodesListFormat))
        accepted = true;
    else if (mime->hasFormat(kParametersFormat))
        accepted = payloadTypeRegistered(*mime, kParametersFormat);
    else if (mime->hasFormat(kVariablesFormat))
        accepted = payloadTypeRegistered(*mime, kVariablesFormat);
    event->setDropAction(accepted ? Qt::CopyAction : Qt::IgnoreAction);
    event->setAccepted(accepted);
}

// Runs on each mouse move, so only the formats are looked at and nothing is decoded. The type is
// tested again before a drop makes a node.
void BrindlewickGraphScene::dragMoveEvent(QGraphicsSceneDragDropEvent* event)
{
    const QMimeData* mime = event->mimeData();
    const bool known = mime->hasFormat(kNodesListFormat) || mime->hasFormat(kParametersFormat) ||
                       mime->hasFormat(kVariablesFormat);
    event->setDropAction(known ? Qt::CopyAction : Qt::IgnoreAction);
    event->setAccepted(known);
}

// Centres the node on the drop point horizontally: a node 120 wide dropped at (500, 200) goes to
// (440, 170). Callers set the value type and source first, so the report goes out for a finished
// node at its final position.
void BrindlewickGraphScene::placeDropped(NodeId id, QPointF scenePos, AbstractGraphModel::NodeType kind,
                                         const QString& libraryId)
{
    // A size that is not set reads as width -1 and is raised to 0, which puts the left edge at the
    // drop point.
    const qreal width = std::max(0, m_model.nodeData(id, NodeRole::Size).toSize().width());
    m_model.setNodeData(id, NodeRole::Position,
                        QPointF(scenePos.x() - width / 2, scenePos.y() - kDropTopOffset));
    m_model.notifyUserNodeAdded(id, kind, libraryId);
}

void BrindlewickGraphScene::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    const QMimeData* mime = event->mimeData();
    const QPointF at = event->scenePos();
    bool accepted = false;
    if (mime->hasFormat(kNodesListFormat)) {
        QDataStream in(mime->data(kNodesListFormat));
        QString id;
        qint32 kind = 0;
        QString libraryId;
        in >> id >> kind >> libraryId;
        // A payload cut short adds nothing and leaves the drop unaccepted.
        if (in.status() == QDataStream::Ok) {
            const auto nodeKind = static_cast<AbstractGraphModel::NodeType>(kind);
            const NodeId node = m_model.addNode(id, false, nodeKind, libraryId);
            if (node != InvalidNodeId) {
                placeDropped(node, at, nodeKind, libraryId);
                accepted = true;
            }
        }
    } else if (mime->hasFormat(kParametersFormat)) {
        qint32 type = 0;
        QString id;
        if (readTypedPayload(mime->data(kParametersFormat), type, id) &&
            TypesRegistry::instance()->isParameterType(type)) {
            const NodeId node =
                m_model.addNode(kGetValueType, false, AbstractGraphModel::RegularNode, QString());
            // The cast gives null for any other kind of node model, and the setup is then skipped.
            if (auto* getter = dynamic_cast<GetValueNodeModel*>(m_model.nodeModel(node).get()))
                getter->setValueTypeAndSource(type, kInputValue, id);
            if (node != InvalidNodeId)
                placeDropped(node, at, AbstractGraphModel::RegularNode, QString());
            accepted = true;
        }
    } else if (mime->hasFormat(kVariablesFormat)) {
        qint32 type = 0;
        QString id;
        if (readTypedPayload(mime->data(kVariablesFormat), type, id)) {
            QMenu menu;
            QAction* getter = menu.addAction(tr("Get Value"));
            QAction* setter = menu.addAction(tr("Set Value"));
            // Blocks until the popup closes. Closing it without a choice matches neither action,
            // so no node is made and the drop stays unaccepted.
            QAction* chosen = SceneMenuRunner::exec(menu, event->screenPos());
            if (chosen == getter)
                accepted = dropVariableGetter(at, type, id);
            else if (chosen == setter)
                accepted = dropVariableSetter(at, type, id);
        }
    }
    event->setAccepted(accepted);
    if (accepted)
        event->setDropAction(Qt::CopyAction);
}

// Makes a node that reads the variable. Both type tests come before addNode, so an unsuitable type
// leaves the graph untouched.
bool BrindlewickGraphScene::dropVariableGetter(QPointF scenePos, int valueType, const QString& variableId)
{
    const TypesRegistry& types = *TypesRegistry::instance();
    const QList<int> parameterTypes = types.parameterTypesOfPortType(valueType);
    if (parameterTypes.isEmpty() || !types.isPortType(valueType))
        return false;
    const NodeId node = m_model.addNode(kGetValueType, false, AbstractGraphModel::RegularNode, QString());
    if (node == InvalidNodeId)
        return false;
    // The node wants a parameter type but the variable has a port type, so the first parameter
    // type listed for that port type is used.
    if (auto* getter = dynamic_cast<GetValueNodeModel*>(m_model.nodeModel(node).get()))
        getter->setValueTypeAndSource(parameterTypes.first(), kVariableValue, variableId);
    placeDropped(node, scenePos, AbstractGraphModel::RegularNode, QString());
    return true;
}

// Makes a node that writes the variable. Only a registered port type is required here: without a
// matching parameter type the node keeps the value type it was made with.
bool BrindlewickGraphScene::dropVariableSetter(QPointF scenePos, int valueType, const QString& variableId)
{
    const TypesRegistry& types = *TypesRegistry::instance();
    if (!types.isPortType(valueType))
        return false;
    const NodeId node = m_model.addNode(kSetVariableType, false, AbstractGraphModel::RegularNode, QString());
    if (node == InvalidNodeId)
        return true;
    if (auto* setter = dynamic_cast<SetVariableNodeModel*>(m_model.nodeModel(node).get())) {
        const QList<int> parameterTypes = types.parameterTypesOfPortType(valueType);
        if (!parameterTypes.isEmpty())
            setter->setValueType(parameterTypes.first());
        setter->setVariableName(variableId);
        // The variable id is also shown in the name item, when the node has one, so that the
        // widget and the model agree.
        if (ValuesListNodeWidgetItem* item = setter->nameItem())
            item->setCurrentValue(kVariableValue, variableId);
    }
    placeDropped(node, scenePos, AbstractGraphModel::RegularNode, QString());
    return true;
}
