/*
 * Replays a node's change of its own ports together with the connections it cost or renumbered.
 * afterPortChange does the first pass on the live graph and hands its notes to the constructor,
 * which only stores them. Undo and redo both load the node state before they touch connections, so
 * that the ports fit the connections being handled.
 */
#include "editor/undo/ModifyNodePortsCommand.h"

#include <QCoreApplication>

#include "canvas/BasicGraphicsScene.h"
#include "canvas/ConnectionGraphicsObject.h"
#include "model/nodes/BaseNodeDataModel.h"

using namespace QtNodes;

ModifyNodePortsCommand::ModifyNodePortsCommand(
    NodeId nodeId, BrindlewickGraphModel* model, BasicGraphicsScene* scene, const QByteArray& nodePrevState,
    const QByteArray& nodeNewState, const ConnectionIdSet& removedConnections,
    const QHash<ConnectionId, Waypoints>& waypoints, const ConnectionIdSet& selected,
    const QList<PortIndex>& inPorts, const QList<PortIndex>& outPorts)
    : GraphUndoCommand(QCoreApplication::translate("ModifyNodePortsCommand", "modify node"))
    , m_nodeId(nodeId)
    , m_model(model)
    , m_scene(scene)
    , m_prevState(nodePrevState)
    , m_newState(nodeNewState)
    , m_removed(removedConnections)
    , m_waypoints(waypoints)
    , m_selected(selected)
    , m_inPorts(inPorts)
    , m_outPorts(outPorts)
{}

ModifyNodePortsCommand* ModifyNodePortsCommand::afterPortChange(
    BrindlewickGraphModel* model, BasicGraphicsScene* scene, NodeId nodeId, const QByteArray& nodePrevState,
    const QByteArray& nodeNewState, const QList<PortIndex>& inPorts, const QList<PortIndex>& outPorts)
{
    ConnectionIdSet removed;
    // A connection id is ordered out node, out port, in node, in port, so this node stands last
    // for its inputs and first for its outputs. Input 2 of node 7 fed by output 0 of node 3 gives
    // {3, 0, 7, 2}. A connection found from both ends is held once by the set.
    for (PortIndex port : inPorts)
        for (const NodePort& peer : model->connections(nodeId, PortType::In, port))
            removed.insert({peer.first, peer.second, nodeId, port});
    for (PortIndex port : outPorts)
        for (const NodePort& peer : model->connections(nodeId, PortType::Out, port))
            removed.insert({nodeId, port, peer.first, peer.second});
    QHash<ConnectionId, Waypoints> waypoints;
    ConnectionIdSet selected;
    // Waypoints and selection have to be read here, before the connections are deleted. Without a
    // scene no selection is noted.
    for (const ConnectionId& c : removed) {
        const Waypoints points = model->connectionWaypoints(c);
        if (!points.isEmpty())
            waypoints.insert(c, points);
        if (scene) {
            const ConnectionGraphicsObject* item = scene->connectionGraphicsObject(c);
            if (item && item->isSelected())
                selected.insert(c);
        }
    }
    // The node has its new ports already: its model is not told.
    model->deleteConnections(removed);
    // The removed connections must be gone by now: with port 1 removed, the connection at port 2
    // moves to port 1 and would meet the old one there.
    model->remapPortConnections(nodeId, inPorts, outPorts);
    // The caller takes over the new command.
    return new ModifyNodePortsCommand(nodeId, model, scene, nodePrevState, nodeNewState, removed, waypoints,
                                      selected, inPorts, outPorts);
}

void ModifyNodePortsCommand::undo()
{
    if (const auto node = m_model->nodeModel(m_nodeId))
        node->applyPortUndo(m_prevState);
    m_model->reinsertPortConnections(m_nodeId, m_removed, m_inPorts, m_outPorts);
    // A connection that did not come back is passed over, so waypoints are set only on existing
    // ones.
    for (auto it = m_waypoints.cbegin(); it != m_waypoints.cend(); ++it)
        if (m_model->connectionExists(it.key()))
            m_model->setConnectionWaypoints(it.key(), it.value());
    if (m_scene)
        m_scene->selectItems({}, m_selected);
}

void ModifyNodePortsCommand::redoEdit()
{
    const auto node = m_model->nodeModel(m_nodeId);
    if (!node)
        return;
    node->applyPortUndo(m_newState);
    // m_removed uses the old port numbers, which undo has put back, so deletion comes before the
    // remapping.
    m_model->deleteConnections(m_removed);
    m_model->remapPortConnections(m_nodeId, m_inPorts, m_outPorts);
}
