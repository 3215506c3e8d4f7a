#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "model/types/NodePortType.h"

// What the nodes shown in an editor (and run from it) see of the action or
// custom node they belong to: its variables and its inputs (the action's
// parameters, or the custom node's inputs), each known by value type and id,
// with their current values. Nodes hold it unowned between attachContext and
// detachContext, read values when a downstream node pulls them and store
// variables while a run goes on.
//
// Lists are by value type: an input of the List parameter type is listed
// among the Integer inputs. Every list signal follows a change of the
// matching list (an entry added, removed, given a new id or a new type); an
// input whose new parameter type has another value type is reported removed
// for the old value type and the lists of both value types as changed.
class BaseSceneContext : public QObject
{
    Q_OBJECT

public:
    explicit BaseSceneContext(QObject* parent = nullptr);
    ~BaseSceneContext() override;

    // The ids of the variables of a value type, in the order they were made;
    // empty for a value type without variables.
    virtual const QStringList& variableIds(int valueType) const = 0;
    // The ids of the inputs whose value type is valueType.
    virtual QStringList inputIds(int valueType) const = 0;
    // True, with out set to the current value, when there is a variable (an
    // input) of that value type and id; false, out untouched, otherwise.
    virtual bool variableValue(int valueType, const QString& id, QVariant& out) const = 0;
    virtual bool inputValue(int valueType, const QString& id, QVariant& out) const = 0;
    // Stores value as the current value of the variable (valueType, id),
    // creating the entry when there is none.
    virtual void setVariableValue(int valueType, const QString& id, const QVariant& value) = 0;
    // True for an action, whose inputs are its parameters; false for a custom
    // node, whose inputs are the custom node's inputs.
    virtual bool inputsAreParameters() const;

Q_SIGNALS:
    void variableIdChanged(NodePortType type, QString old_id, QString new_id);
    void variableRemoved(NodePortType type, QString id);
    void variablesCleared();
    void variablesListChanged(BaseSceneContext* context, NodePortType type);
    void inputIdChangedNew(NodePortType type, QString old_id, QString new_id);
    void inputRemovedNew(NodePortType type, QString id);
    void inputsListChangedNew(BaseSceneContext* context, NodePortType type);
    // The same input signals by parameter type.
    void inputIdChanged(NodeParameterType type, QString old_id, QString new_id);
    void inputRemoved(NodeParameterType type, QString id);
    void inputsListChanged(BaseSceneContext* context, NodeParameterType type);
};
