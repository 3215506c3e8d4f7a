#pragma once

#include <QByteArray>

#include "canvas/AbstractGraphModel.h"
#include "editor/undo/GraphUndoCommand.h"
#include "editor/undo/UndoRecords.h"

class BrindlewickGraphModel;

// A node added from the menu that opens when a dragged connection is let go
// over empty canvas, connected to the ends of the drag ("add node"). The
// start list holds the connections as they were before the drag; an entry
// with an invalid field stands for a drag from a free port, and then the
// start list is not used.
class ConnectedNodeCreateCommand : public GraphUndoCommand
{
public:
    ConnectedNodeCreateCommand(BrindlewickGraphModel* model, QtNodes::BasicGraphicsScene* scene,
                               QtNodes::NodeId nodeId, QtNodes::AbstractGraphModel::NodeType nodeType,
                               const QString& libraryId,
                               const QtNodes::ConnectionSelectionList& startConnections,
                               const QtNodes::ConnectionSelectionList& endConnections);

    void undo() override;

protected:
    void redoEdit() override;

private:
    BrindlewickGraphModel* m_model;
    QtNodes::BasicGraphicsScene* m_scene;
    QtNodes::NodeId m_nodeId;
    QByteArray m_record;
    QtNodes::ConnectionSelectionList m_start;
    QtNodes::ConnectionSelectionList m_end;
    QList<Waypoints> m_startWaypoints;
    bool m_startUsable;
};
