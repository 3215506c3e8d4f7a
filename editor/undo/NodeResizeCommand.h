#pragma once

#include <QSize>

#include "canvas/Definitions.h"
#include "editor/undo/GraphUndoCommand.h"

namespace QtNodes {
class BasicGraphicsScene;
}

// A node resized by its handle ("resize node"); the geometry is refreshed
// even when the sizes are equal.
class NodeResizeCommand : public GraphUndoCommand
{
public:
    NodeResizeCommand(QtNodes::BasicGraphicsScene* scene, QtNodes::NodeId nodeId, QSize oldSize,
                      QSize newSize);

    void undo() override;

protected:
    void redoEdit() override;

private:
    QtNodes::BasicGraphicsScene* m_scene;
    QtNodes::NodeId m_nodeId;
    QSize m_oldSize;
    QSize m_newSize;
};
