#include "model/context/BaseSceneContext.h"

#include "model/context/ParameterData.h"
#include "model/context/VariableData.h"
#include "model/types/BaseNodePortData.h"
#include "model/types/TypesRegistry.h"

namespace {

// Moves the entry under key from one table to another (or to another key);
// false when the source has none.
template<typename Table> bool moveEntry(Table& from, const QString& fromKey, Table& to, const QString& toKey)
{
    const auto it = from.find(fromKey);
    if (it == from.end())
        return false;
    auto value = *it;
    from.erase(it);
    to.insert(toKey, value);
    return true;
}

// Current values are filed by value type, then by id; a missing table or id
// leaves out untouched.
bool findValue(const QMap<NodePortType, QMap<QString, QVariant>>& values, NodePortType type, const QString& id,
               QVariant& out)
{
    const auto table = values.find(type);
    if (table == values.end())
        return false;
    const auto it = table->find(id);
    if (it == table->end())
        return false;
    out = *it;
    return true;
}

} // namespace

BaseSceneContext::BaseSceneContext(QObject* parent)
    : QObject(parent)
{}

BaseSceneContext::~BaseSceneContext() = default;

NodePortType BaseSceneContext::valueTypeOf(NodeParameterType type)
{
    return static_cast<NodePortType>(TypesRegistry::instance()->portTypeOfParameterType(toInt(type)));
}

bool BaseSceneContext::inputsAreParameters() const
{
    return true;
}

void BaseSceneContext::markVariablesStale(NodePortType type)
{
    m_variableIdLists[type].stale = true;
    emit variablesListChanged(this, type);
}

void BaseSceneContext::markInputsStale(NodeParameterType type)
{
    m_inputIdListsByParameterType[type].stale = true;
    emit inputsListChanged(this, type);
}

void BaseSceneContext::markInputsStale(NodePortType type)
{
    m_inputIdListsByValueType[type].stale = true;
    emit inputsListChangedNew(this, type);
}

void BaseSceneContext::addVariable(VariableData* variable)
{
    if (!variable)
        return;
    m_variables[variable->type()].insert(variable->id(), variable);
    connect(variable, &VariableData::idChanged, this, &BaseSceneContext::onVariableIdChanged,
            Qt::UniqueConnection);
    connect(variable, &VariableData::typeChanged, this, &BaseSceneContext::onVariableTypeChanged,
            Qt::UniqueConnection);
    connect(variable, &VariableData::removed, this, &BaseSceneContext::onVariableDeleted,
            Qt::UniqueConnection);
    markVariablesStale(variable->type());
}

const QStringList& BaseSceneContext::variableIds(NodePortType type) const
{
    const auto it = m_variableIdLists.find(type);
    if (it == m_variableIdLists.end())
        return m_emptyIds;
    if (it->stale) {
        it->ids = m_variables.value(type).keys();
        it->stale = false;
    }
    return it->ids;
}

VariableData* BaseSceneContext::findVariable(NodePortType type, const QString& id) const
{
    return m_variables.value(type).value(id, nullptr);
}

bool BaseSceneContext::variableValue(NodePortType type, const QString& id, QVariant& out) const
{
    return findValue(m_variableValues, type, id, out);
}

void BaseSceneContext::setVariableValue(NodePortType type, const QString& id, const QVariant& value)
{
    m_variableValues[type].insert(id, value);
}

void BaseSceneContext::clearVariables(bool announce)
{
    for (IdList& list : m_variableIdLists) {
        list.ids.clear();
        list.stale = false;
    }
    m_variables.clear();
    if (!announce)
        return;
    for (auto it = m_variableIdLists.keyBegin(); it != m_variableIdLists.keyEnd(); ++it)
        emit variablesListChanged(this, *it);
}

void BaseSceneContext::connectInput(ParameterData* input)
{
    connect(input, &ParameterData::idChanged, this, &BaseSceneContext::onInputIdChanged,
            Qt::UniqueConnection);
    connect(input, &ParameterData::typeChanged, this, &BaseSceneContext::onInputTypeChanged,
            Qt::UniqueConnection);
    connect(input, &ParameterData::removed, this, &BaseSceneContext::onInputDeleted, Qt::UniqueConnection);
}

void BaseSceneContext::addInput(ParameterData* input)
{
    if (!input)
        return;
    const NodeParameterType parameterType = input->type();
    const NodePortType valueType = valueTypeOf(parameterType);
    m_inputsByValueType[valueType].insert(input->id(), input);
    m_inputsByParameterType[parameterType].insert(input->id(), input);
    connectInput(input);
    markInputsStale(parameterType);
    markInputsStale(valueType);
}

QStringList BaseSceneContext::inputIds(NodePortType type) const
{
    const auto it = m_inputIdListsByValueType.find(type);
    if (it == m_inputIdListsByValueType.end())
        return {};
    if (it->stale) {
        it->ids = m_inputsByValueType.value(type).keys();
        it->stale = false;
    }
    return it->ids;
}

ParameterData* BaseSceneContext::findInput(NodePortType type, const QString& id) const
{
    return m_inputsByValueType.value(type).value(id, nullptr);
}

bool BaseSceneContext::inputValue(NodePortType type, const QString& id, QVariant& out) const
{
    return findValue(m_inputValuesByValueType, type, id, out);
}

void BaseSceneContext::setInputValue(NodeParameterType type, const QString& id, const QVariant& value)
{
    m_inputValuesByParameterType[type].insert(id, value);
    m_inputValuesByValueType[valueTypeOf(type)].insert(id, value);
}

void BaseSceneContext::clearInputs(bool announce)
{
    for (const auto& table : std::as_const(m_inputsByParameterType)) {
        for (ParameterData* input : table) {
            disconnect(input, &ParameterData::idChanged, this, &BaseSceneContext::onInputIdChanged);
            disconnect(input, &ParameterData::typeChanged, this, &BaseSceneContext::onInputTypeChanged);
        }
    }
    for (IdList& list : m_inputIdListsByParameterType) {
        list.ids.clear();
        list.stale = false;
    }
    m_inputsByParameterType.clear();
    for (IdList& list : m_inputIdListsByValueType) {
        list.ids.clear();
        list.stale = false;
    }
    m_inputsByValueType.clear();
    if (!announce)
        return;
    for (auto it = m_inputIdListsByParameterType.keyBegin(); it != m_inputIdListsByParameterType.keyEnd();
         ++it)
        emit inputsListChanged(this, *it);
    for (auto it = m_inputIdListsByValueType.keyBegin(); it != m_inputIdListsByValueType.keyEnd(); ++it)
        emit inputsListChangedNew(this, *it);
}

void BaseSceneContext::resetValues()
{
    m_variableValues.clear();
    for (auto type = m_variables.cbegin(); type != m_variables.cend(); ++type) {
        for (auto it = type->cbegin(); it != type->cend(); ++it) {
            const BaseNodePortData* value = (*it)->value();
            m_variableValues[type.key()].insert(it.key(), value ? value->variant() : QVariant());
        }
    }
}

void BaseSceneContext::onInputIdChanged(ParameterData* input, QString old_id, QString new_id)
{
    const NodeParameterType parameterType = input->type();
    const NodePortType valueType = valueTypeOf(parameterType);
    auto& byValue = m_inputsByValueType[valueType];
    auto& byParameter = m_inputsByParameterType[parameterType];
    const bool movedByValue = moveEntry(byValue, old_id, byValue, new_id);
    const bool movedByParameter = moveEntry(byParameter, old_id, byParameter, new_id);
    if (!movedByValue && !movedByParameter)
        return;
    emit inputIdChanged(parameterType, old_id, new_id);
    emit inputIdChangedNew(valueType, old_id, new_id);
    markInputsStale(parameterType);
    markInputsStale(valueType);
}

void BaseSceneContext::onInputTypeChanged(ParameterData* input, NodeParameterType old_type,
                                          NodeParameterType new_type)
{
    const QString id = input->id();
    moveEntry(m_inputsByParameterType[old_type], id, m_inputsByParameterType[new_type], id);
    emit inputRemoved(old_type, id);
    markInputsStale(old_type);
    markInputsStale(new_type);
    const NodePortType oldValueType = valueTypeOf(old_type);
    const NodePortType newValueType = valueTypeOf(new_type);
    if (oldValueType == newValueType)
        return;
    moveEntry(m_inputsByValueType[oldValueType], id, m_inputsByValueType[newValueType], id);
    emit inputRemovedNew(oldValueType, id);
    markInputsStale(oldValueType);
    markInputsStale(newValueType);
}

void BaseSceneContext::onInputDeleted(ParameterData* input)
{
    const NodeParameterType parameterType = input->type();
    const NodePortType valueType = valueTypeOf(parameterType);
    const QString id = input->id();
    const auto byParameter = m_inputsByParameterType.find(parameterType);
    if (byParameter != m_inputsByParameterType.end())
        byParameter->remove(id);
    emit inputRemoved(parameterType, id);
    const auto byValue = m_inputsByValueType.find(valueType);
    if (byValue != m_inputsByValueType.end())
        byValue->remove(id);
    emit inputRemovedNew(valueType, id);
    markInputsStale(parameterType);
    markInputsStale(valueType);
}

void BaseSceneContext::onVariableIdChanged(VariableData* variable, QString old_id, QString new_id)
{
    const NodePortType type = variable->type();
    const auto table = m_variables.find(type);
    if (table == m_variables.end() || !moveEntry(*table, old_id, *table, new_id))
        return;
    emit variableIdChanged(type, old_id, new_id);
    markVariablesStale(type);
}

void BaseSceneContext::onVariableTypeChanged(VariableData* variable, NodePortType old_type,
                                             NodePortType new_type)
{
    const QString id = variable->id();
    const auto table = m_variables.find(old_type);
    if (table != m_variables.end())
        moveEntry(*table, id, m_variables[new_type], id);
    emit variableRemoved(old_type, id);
    markVariablesStale(old_type);
    markVariablesStale(new_type);
}

void BaseSceneContext::onVariableDeleted(VariableData* variable)
{
    const NodePortType type = variable->type();
    const QString id = variable->id();
    const auto table = m_variables.find(type);
    if (table != m_variables.end())
        table->remove(id);
    emit variableRemoved(type, id);
    markVariablesStale(type);
}
