#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "model/context/BaseSceneContext.h"

// The context of a custom node's or a library node's inner graph while the
// editor edits it: besides the variables and inputs every context keeps, the
// outputs of the node being edited (owned by the editor's Outputs dock) by
// value type, with the changes of that list announced. Its inputs are the
// custom node's inputs, not an action's parameters.
class CustomNodeContext : public BaseSceneContext
{
    Q_OBJECT

public:
    explicit CustomNodeContext(QObject* parent = nullptr);
    ~CustomNodeContext() override;

    // Files the output under its type and id (replacing an output of that
    // id) and follows its changes.
    void addOutput(VariableData* output);
    // Forgets every output; announces each type that had a list.
    void clearOutputs();
    void resetValues() override;
    bool inputsAreParameters() const override { return false; }

    // Valid until the next change of that type.
    const QStringList& outputIds(NodePortType type) const;
    VariableData* findOutput(NodePortType type, const QString& id) const;
    bool outputValue(NodePortType type, const QString& id, QVariant& out) const;

public slots:
    void onOutputIdChanged(VariableData* output, QString oldId, QString newId);
    void onOutputTypeChanged(VariableData* output, NodePortType oldType, NodePortType newType);
    void onOutputDeleted(VariableData* output);

signals:
    void outputIdChanged(NodePortType type, QString oldId, QString newId);
    void outputRemoved(NodePortType type, QString id);
    // Emitted by the editor after it cleared the outputs, never here.
    void outputsCleared();
    void outputsListChanged(BaseSceneContext* context, NodePortType type);

private:
    struct IdList
    {
        QStringList ids;
        bool stale = false;
    };
    void markStale(NodePortType type);

    QMap<NodePortType, QMap<QString, VariableData*>> m_outputsByType;
    QMap<NodePortType, QMap<QString, QVariant>> m_outputValues;
    mutable QMap<NodePortType, IdList> m_outputIdLists;
    const QStringList m_emptyIds;
};
