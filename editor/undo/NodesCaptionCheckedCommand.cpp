/*
 * Sets the check value of several nodes through the scene: redo gives them all one shared value,
 * while undo gives each the value noted for it, so a mixed state comes back as it was.
 */
#include "editor/undo/NodesCaptionCheckedCommand.h"

#include <QCoreApplication>

#include "canvas/BasicGraphicsScene.h"

NodesCaptionCheckedCommand::NodesCaptionCheckedCommand(QtNodes::BasicGraphicsScene* scene,
                                                       const QList<QtNodes::NodeId>& nodeIds,
                                                       const QList<int>& prevCheckValues, int checkValue)
    : GraphUndoCommand(
          QCoreApplication::translate("NodesCaptionCheckedCommand", "toggle nodes dialog on/off"))
    , m_scene(scene)
    , m_nodeIds(nodeIds)
    , m_prevCheckValues(prevCheckValues)
    , m_checkValue(checkValue)
{}

void NodesCaptionCheckedCommand::undo()
{
    // Pairs by index up to the shorter list: ids 4, 7, 9 with values 1, 0 set 4 to 1 and 7 to 0
    // and leave 9 alone.
    const qsizetype n = std::min(m_nodeIds.size(), m_prevCheckValues.size());
    for (qsizetype i = 0; i < n; ++i)
        m_scene->setNodeChecked(m_nodeIds.at(i), m_prevCheckValues.at(i));
}

void NodesCaptionCheckedCommand::redoEdit()
{
    for (QtNodes::NodeId id : m_nodeIds)
        m_scene->setNodeChecked(id, m_checkValue);
}
