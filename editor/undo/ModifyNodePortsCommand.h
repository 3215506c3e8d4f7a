#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>

#include "editor/undo/GraphUndoCommand.h"
#include "editor/undo/UndoRecords.h"

// A node that changed its own ports, such as an operand added or deleted
// ("modify node"). The change is already applied when the command is made:
// the connections of the removed ports (numbered as before) are gone and the
// others moved down. Undo puts the ports back, moves the connections back
// and makes the lost ones again with their waypoints and selection.
class ModifyNodePortsCommand : public GraphUndoCommand
{
public:
    ModifyNodePortsCommand(QtNodes::NodeId nodeId, BrindlewickGraphModel* model,
                           QtNodes::BasicGraphicsScene* scene, const QByteArray& nodePrevState,
                           const QByteArray& nodeNewState, const QtNodes::ConnectionIdSet& removedConnections,
                           const QHash<QtNodes::ConnectionId, Waypoints>& waypoints,
                           const QtNodes::ConnectionIdSet& selected, const QList<QtNodes::PortIndex>& inPorts,
                           const QList<QtNodes::PortIndex>& outPorts);

    // What the editor does when a node reports changed ports: the
    // connections at the removed ports are noted with their waypoints and
    // selection, erased without telling the node models, the others remapped;
    // then the command that undoes all of it.
    static ModifyNodePortsCommand*
    afterPortChange(BrindlewickGraphModel* model, QtNodes::BasicGraphicsScene* scene, QtNodes::NodeId nodeId,
                    const QByteArray& nodePrevState, const QByteArray& nodeNewState,
                    const QList<QtNodes::PortIndex>& inPorts, const QList<QtNodes::PortIndex>& outPorts);

    void undo() override;

protected:
    void redoEdit() override;

private:
    QtNodes::NodeId m_nodeId;
    BrindlewickGraphModel* m_model;
    QtNodes::BasicGraphicsScene* m_scene;
    QByteArray m_prevState;
    QByteArray m_newState;
    QtNodes::ConnectionIdSet m_removed;
    QHash<QtNodes::ConnectionId, Waypoints> m_waypoints;
    QtNodes::ConnectionIdSet m_selected;
    QList<QtNodes::PortIndex> m_inPorts;
    QList<QtNodes::PortIndex> m_outPorts;
};
