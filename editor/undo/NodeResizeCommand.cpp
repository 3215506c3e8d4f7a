/*
 * Sets a node's size through the scene, the old one on undo and the new one on redo; the scene is
 * not owned, must not be null and has to outlive the command.
 */
#include "editor/undo/NodeResizeCommand.h"

#include <QCoreApplication>

#include "canvas/BasicGraphicsScene.h"

NodeResizeCommand::NodeResizeCommand(QtNodes::BasicGraphicsScene* scene, QtNodes::NodeId nodeId,
                                     QSize oldSize, QSize newSize)
    : GraphUndoCommand(QCoreApplication::translate("NodeResizeCommand", "resize node"))
    , m_scene(scene)
    , m_nodeId(nodeId)
    , m_oldSize(oldSize)
    , m_newSize(newSize)
{}

void NodeResizeCommand::undo()
{
    m_scene->setNodeSize(m_nodeId, m_oldSize, true);
}

void NodeResizeCommand::redoEdit()
{
    m_scene->setNodeSize(m_nodeId, m_newSize, true);
}
