#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QSharedPointer>

#include "canvas/Definitions.h"
#include "editor/undo/GraphUndoCommand.h"
#include "model/customnodes/CustomNodeInfo.h"

class BrindlewickGraphModel;
class CustomNodeEditContext;

// A custom node type's definition changed ("modify custom node"), made
// before the change is applied. It keeps the changed parts as they were and
// as they become; when the ports changed, the connections of every node of
// the type by port name, and when the inputs changed, each node's JSON form,
// so that undo brings back the connections and values the change cut off.
class ModifyCustomNodeCommand : public GraphUndoCommand
{
public:
    ModifyCustomNodeCommand(const QString& nodeName, CustomNodeInfo::ModificationTypes flags,
                            CustomNodeEditContext* context, BrindlewickGraphModel* model,
                            const QSharedPointer<CustomNodeInfo>& newDefinition);

    void undo() override;

protected:
    void redoEdit() override;

private:
    CustomNodeEditContext* m_context;
    BrindlewickGraphModel* m_model;
    CustomNodeInfo::ModificationTypes m_flags;
    QSharedPointer<CustomNodeInfo> m_oldParts;
    QSharedPointer<CustomNodeInfo> m_newParts;
    QString m_nodeName;
    QString m_currentName;
    bool m_inputsChanged;
    bool m_portsChanged;
    QList<QtNodes::NodeId> m_nodeIds;
    QHash<QtNodes::NodeId, QJsonObject> m_nodeStates;
    QByteArray m_connections;
};
