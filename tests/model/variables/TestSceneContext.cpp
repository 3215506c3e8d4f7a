/*
 * Edits the variables and inputs of a scene context directly, so that tests can drive the nodes
 * attached to it. The lists own the records through shared pointers, while the overloads that take
 * a record get the raw pointer. Values are read and written by type and id, so adding, renaming
 * and retyping all end by storing the value under the record's current id and type. Variables are
 * found by type and id, inputs by id alone.
 */
#include "tests/model/variables/TestSceneContext.h"

#include "model/types/BaseNodePortData.h"
#include "model/types/TypesRegistry.h"

void TestSceneContext::addVariable(int valueType, const QString& id, const QVariant& value)
{
    const auto type = static_cast<NodePortType>(valueType);
    if (!findVariable(type, id)) {
        auto record = QSharedPointer<VariableData>::create(type);
        record->setId(id);
        if (record->value() && value.isValid())
            record->value()->setFromVariant(value);
        m_variables.append(record);
        addVariable(record.data());
    }
    // Runs for an existing variable too, so adding a known id just stores the new value.
    setVariableValue(type, id, value);
}

bool TestSceneContext::renameVariable(int valueType, const QString& oldId, const QString& newId)
{
    const auto type = static_cast<NodePortType>(valueType);
    VariableData* record = findVariable(type, oldId);
    // A taken id of the same type is refused, and so is renaming a variable to its own id.
    if (!record || findVariable(type, newId))
        return false;
    QVariant value;
    // Read while the record still has the old id, then stored again under the new one.
    variableValue(type, oldId, value);
    record->setId(newId);
    setVariableValue(type, newId, value);
    return true;
}

bool TestSceneContext::removeVariable(int valueType, const QString& id)
{
    VariableData* record = findVariable(static_cast<NodePortType>(valueType), id);
    if (!record)
        return false;
    emit record->removed(record);
    // The editor prepares the values anew before the next pull of a run.
    resetValues();
    return true;
}

void TestSceneContext::clearVariables()
{
    clearVariables(true);
    emit variablesCleared();
    resetValues();
}

ParameterData* TestSceneContext::inputById(const QString& id) const
{
    for (const auto& input : m_inputs) {
        if (input->id() == id)
            return input.data();
    }
    return nullptr;
}

void TestSceneContext::addInput(int parameterType, const QString& id, const QVariant& value)
{
    if (!inputById(id)) {
        auto record = QSharedPointer<ParameterData>::create(static_cast<NodeParameterType>(parameterType));
        record->setId(id);
        m_inputs.append(record);
        addInput(record.data());
    }
    setInputValue(id, value);
}

bool TestSceneContext::renameInput(const QString& oldId, const QString& newId)
{
    ParameterData* input = inputById(oldId);
    if (!input || inputById(newId))
        return false;
    QVariant value;
    // Inputs keep a parameter type, but the lookup wants a value type: List (4) becomes Integer
    // (1).
    inputValue(
        static_cast<NodePortType>(TypesRegistry::instance()->portTypeOfParameterType(toInt(input->type()))),
        oldId, value);
    input->setId(newId);
    setInputValue(newId, value);
    return true;
}

bool TestSceneContext::removeInput(const QString& id)
{
    ParameterData* input = inputById(id);
    if (!input)
        return false;
    // Emitted while m_inputs still holds the input, because removeAt may release the last
    // reference to it.
    emit input->removed(input);
    for (qsizetype i = 0; i < m_inputs.size(); ++i) {
        if (m_inputs[i].data() == input) {
            m_inputs.removeAt(i);
            break;
        }
    }
    return true;
}

bool TestSceneContext::retypeInput(const QString& id, int parameterType, const QVariant& value)
{
    ParameterData* input = inputById(id);
    if (!input)
        return false;
    // The type changes first, since setInputValue stores the value by the input's current type.
    input->changeType(static_cast<NodeParameterType>(parameterType));
    setInputValue(id, value);
    return true;
}

bool TestSceneContext::setInputValue(const QString& id, const QVariant& value)
{
    ParameterData* input = inputById(id);
    if (!input)
        return false;
    setInputValue(input->type(), id, value);
    return true;
}
