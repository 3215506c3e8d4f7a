#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "model/types/NodePortType.h"

class ParameterData;
class VariableData;

// What the nodes of one graph consult for the graph's variables and inputs.
// Every node model of a graph is attached to exactly one context; the Get
// Value and Set Variable nodes list the ids it offers, read current values
// from it and write variable values into it, and the editor keeps it in step
// with its lists. The records are not owned: whoever adds them keeps them.
//
// Variables are filed by value type; inputs both by parameter type and by the
// value type of their parameter type. Id lists are cached per type and
// rebuilt, in ascending id order, only after a change marked that type
// stale. Every signal reaches its listeners before the operation returns.
class BaseSceneContext : public QObject
{
    Q_OBJECT

public:
    explicit BaseSceneContext(QObject* parent = nullptr);
    ~BaseSceneContext() override;

    // Fills the current values of every registered variable with its
    // record's default value, after emptying them; inputs are left alone.
    virtual void resetValues();
    // True: the inputs are an action's parameters ("Parameters"); false for
    // a custom node's inputs ("Inputs").
    virtual bool inputsAreParameters() const;

    void addVariable(VariableData* variable);
    // Valid until the next change of that type.
    const QStringList& variableIds(NodePortType type) const;
    VariableData* findVariable(NodePortType type, const QString& id) const;
    bool variableValue(NodePortType type, const QString& id, QVariant& out) const;
    void setVariableValue(NodePortType type, const QString& id, const QVariant& value);
    void clearVariables(bool announce);

    void addInput(ParameterData* input);
    QStringList inputIds(NodePortType type) const;
    ParameterData* findInput(NodePortType type, const QString& id) const;
    bool inputValue(NodePortType type, const QString& id, QVariant& out) const;
    void setInputValue(NodeParameterType type, const QString& id, const QVariant& value);
    void clearInputs(bool announce);

    // The same by type number, for the nodes, which keep their type as int.
    const QStringList& variableIds(int type) const { return variableIds(static_cast<NodePortType>(type)); }
    QStringList inputIds(int type) const { return inputIds(static_cast<NodePortType>(type)); }
    bool variableValue(int type, const QString& id, QVariant& out) const
    {
        return variableValue(static_cast<NodePortType>(type), id, out);
    }
    bool inputValue(int type, const QString& id, QVariant& out) const
    {
        return inputValue(static_cast<NodePortType>(type), id, out);
    }
    void setVariableValue(int type, const QString& id, const QVariant& value)
    {
        setVariableValue(static_cast<NodePortType>(type), id, value);
    }

public slots:
    void onInputIdChanged(ParameterData* input, QString old_id, QString new_id);
    void onInputTypeChanged(ParameterData* input, NodeParameterType old_type, NodeParameterType new_type);
    void onInputDeleted(ParameterData* input);
    void onVariableIdChanged(VariableData* variable, QString old_id, QString new_id);
    void onVariableTypeChanged(VariableData* variable, NodePortType old_type, NodePortType new_type);
    void onVariableDeleted(VariableData* variable);

signals:
    void variableIdChanged(NodePortType type, QString old_id, QString new_id);
    void variableRemoved(NodePortType type, QString id);
    // Emitted by the editor after it cleared the variables, never here.
    void variablesCleared();
    void variablesListChanged(BaseSceneContext* context, NodePortType type);
    void inputIdChanged(NodeParameterType type, QString old_id, QString new_id);
    void inputRemoved(NodeParameterType type, QString id);
    void inputIdChangedNew(NodePortType type, QString old_id, QString new_id);
    void inputRemovedNew(NodePortType type, QString id);
    void inputsListChanged(BaseSceneContext* context, NodeParameterType type);
    void inputsListChangedNew(BaseSceneContext* context, NodePortType type);

private:
    // A cached id list with its stale mark.
    struct IdList
    {
        QStringList ids;
        bool stale = false;
    };

    void markVariablesStale(NodePortType type);
    void markInputsStale(NodeParameterType type);
    void markInputsStale(NodePortType type);
    static NodePortType valueTypeOf(NodeParameterType type);
    void connectInput(ParameterData* input);

    // Tables in the order they are kept; ids compare by their UTF-16 units.
    QMap<NodePortType, QMap<QString, VariableData*>> m_variables;
    QMap<NodePortType, QMap<QString, QVariant>> m_variableValues;
    mutable QMap<NodePortType, IdList> m_variableIdLists;
    QMap<NodeParameterType, QMap<QString, ParameterData*>> m_inputsByParameterType;
    QMap<NodeParameterType, QMap<QString, QVariant>> m_inputValuesByParameterType;
    QMap<NodeParameterType, IdList> m_inputIdListsByParameterType;
    QMap<NodePortType, QMap<QString, ParameterData*>> m_inputsByValueType;
    QMap<NodePortType, QMap<QString, QVariant>> m_inputValuesByValueType;
    mutable QMap<NodePortType, IdList> m_inputIdListsByValueType;
    const QStringList m_emptyIds;
};
