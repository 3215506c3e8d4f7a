#pragma once

#include <QByteArray>
#include <QSharedPointer>

#include "canvas/ConnectionId.h"
#include "editor/undo/GraphUndoCommand.h"

class BrindlewickGraphModel;
class CustomNodeEditContext;
class CustomNodeInfo;

// A custom node type deleted with every node of it ("delete custom node"),
// made before anything goes. Undo registers the type again and makes each
// node again under its id (or a new one) with its parameter values,
// connections by port name and position.
//
// Record: qint64 node count; per node the qint32 id, the qint32 size of the
// rest of its entry, then the node's undo state, its saved connections and
// its QPointF position. The size lets a node that cannot be made again be
// passed over without losing the others.
class DeleteCustomNodeCommand : public GraphUndoCommand
{
public:
    DeleteCustomNodeCommand(const QtNodes::NodeIdSet& nodeIds, BrindlewickGraphModel* model,
                            CustomNodeEditContext* context, const QSharedPointer<CustomNodeInfo>& definition);

    void undo() override;

protected:
    void redoEdit() override;

private:
    QSharedPointer<CustomNodeInfo> m_definition;
    BrindlewickGraphModel* m_model;
    CustomNodeEditContext* m_context;
    QByteArray m_record;
};
