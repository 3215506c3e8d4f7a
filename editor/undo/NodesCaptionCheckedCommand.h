#pragma once

#include <QList>

#include "canvas/Definitions.h"
#include "editor/undo/GraphUndoCommand.h"

namespace QtNodes {
class BasicGraphicsScene;
}

// The caption check box of command nodes toggled, which turns the node's
// Photoshop dialog on or off ("toggle nodes dialog on/off"); undo gives each
// node its own previous value.
class NodesCaptionCheckedCommand : public GraphUndoCommand
{
public:
    NodesCaptionCheckedCommand(QtNodes::BasicGraphicsScene* scene, const QList<QtNodes::NodeId>& nodeIds,
                               const QList<int>& prevCheckValues, int checkValue);

    void undo() override;

protected:
    void redoEdit() override;

private:
    QtNodes::BasicGraphicsScene* m_scene;
    QList<QtNodes::NodeId> m_nodeIds;
    QList<int> m_prevCheckValues;
    int m_checkValue;
};
