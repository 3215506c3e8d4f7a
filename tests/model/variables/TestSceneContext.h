#pragma once
// A scene context that owns the records it files, for the variable node
// tests: it adds, renames, retypes and removes variables and inputs the way
// the editor's lists do, and keeps each one's current value beside it.
#include <QList>
#include <QSharedPointer>
#include <QVariant>

#include "model/context/BaseSceneContext.h"
#include "model/context/ParameterData.h"
#include "model/context/VariableData.h"

class TestSceneContext : public BaseSceneContext
{
public:
    using BaseSceneContext::addInput;
    using BaseSceneContext::addVariable;
    using BaseSceneContext::clearVariables;
    using BaseSceneContext::setInputValue;

    bool inputsAreParameters() const override { return m_inputsAreParameters; }
    void setInputsAreParameters(bool on) { m_inputsAreParameters = on; }

    // A variable of the value type with that id and current value; an id
    // already there only takes the value.
    void addVariable(int valueType, const QString& id, const QVariant& value);
    bool renameVariable(int valueType, const QString& oldId, const QString& newId);
    // Both forget the variables as the editor's list does, then reset the
    // current values as the editor does before a run.
    bool removeVariable(int valueType, const QString& id);
    void clearVariables();

    void addInput(int parameterType, const QString& id, const QVariant& value);
    bool renameInput(const QString& oldId, const QString& newId);
    bool removeInput(const QString& id);
    bool retypeInput(const QString& id, int parameterType, const QVariant& value);
    bool setInputValue(const QString& id, const QVariant& value);

private:
    ParameterData* inputById(const QString& id) const;

    QList<QSharedPointer<VariableData>> m_variables;
    QList<QSharedPointer<ParameterData>> m_inputs;
    bool m_inputsAreParameters = true;
};
