/*
 * Keeps variables and inputs in two lists searched from front to back and signals when an entry is
 * added, removed, renamed or retyped. Variables are keyed by value type and id together, so one id
 * may exist once per value type, while inputs are keyed by id alone. The lists are changed before
 * signals go out, so a slot that reads the context sees the new state. Storing a value in an
 * existing entry is silent.
 */
#include "model/variables/InMemorySceneContext.h"

#include "model/types/TypesRegistry.h"

InMemorySceneContext::InMemorySceneContext(QObject* parent)
    : BaseSceneContext(parent)
{}

const QStringList& InMemorySceneContext::variableIds(int valueType) const
{
    auto cached = m_variableIdCache.find(valueType);
    // A type without variables gets an empty list in the cache too, so there is something to refer
    // to. The reference holds only until the ids of that type change, when the cached list is
    // removed.
    if (cached == m_variableIdCache.end()) {
        QStringList ids;
        for (const Entry& entry : m_variables) {
            if (entry.valueType == valueType) {
                ids.append(entry.id);
            }
        }
        cached = m_variableIdCache.insert(valueType, ids);
    }
    return cached.value();
}

QStringList InMemorySceneContext::inputIds(int valueType) const
{
    QStringList ids;
    for (const Entry& entry : m_inputs) {
        if (entry.valueType == valueType) {
            ids.append(entry.id);
        }
    }
    return ids;
}

int InMemorySceneContext::findEntry(const QList<Entry>& list, int valueType, const QString& id)
{
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).valueType == valueType && list.at(i).id == id) {
            return i;
        }
    }
    return -1;
}

int InMemorySceneContext::findInput(const QString& id) const
{
    for (int i = 0; i < m_inputs.size(); ++i) {
        if (m_inputs.at(i).id == id) {
            return i;
        }
    }
    return -1;
}

bool InMemorySceneContext::variableValue(int valueType, const QString& id, QVariant& out) const
{
    const int i = findEntry(m_variables, valueType, id);
    if (i < 0) {
        return false;
    }
    out = m_variables.at(i).value;
    return true;
}

bool InMemorySceneContext::inputValue(int valueType, const QString& id, QVariant& out) const
{
    const int i = findEntry(m_inputs, valueType, id);
    if (i < 0) {
        return false;
    }
    out = m_inputs.at(i).value;
    return true;
}

void InMemorySceneContext::setVariableValue(int valueType, const QString& id, const QVariant& value)
{
    // A run that stores to an unknown id thereby creates the variable and announces it; a known id
    // just takes the value.
    addVariable(valueType, id, value);
}

void InMemorySceneContext::announceVariables(int valueType)
{
    m_variableIdCache.remove(valueType);
    Q_EMIT variablesListChanged(this, static_cast<NodePortType>(valueType));
}

void InMemorySceneContext::announceInputs(int valueType, int parameterType)
{
    Q_EMIT inputsListChangedNew(this, static_cast<NodePortType>(valueType));
    Q_EMIT inputsListChanged(this, static_cast<NodeParameterType>(parameterType));
}

void InMemorySceneContext::addVariable(int valueType, const QString& id, const QVariant& value)
{
    const int i = findEntry(m_variables, valueType, id);
    // The ids stay the same, so neither the cache nor the listeners need to know.
    if (i >= 0) {
        m_variables[i].value = value;
        return;
    }
    // Variables have no parameter type, hence the -1; only inputs use that field.
    m_variables.append({valueType, -1, id, value});
    announceVariables(valueType);
}

bool InMemorySceneContext::renameVariable(int valueType, const QString& oldId, const QString& newId)
{
    const int i = findEntry(m_variables, valueType, oldId);
    // An id in use within the same value type is refused, and so is a rename to the same id, which
    // finds its own entry. An Integer "a" can become "b" although a Boolean "b" exists.
    if (i < 0 || findEntry(m_variables, valueType, newId) >= 0) {
        return false;
    }
    m_variables[i].id = newId;
    // announceVariables drops the cache as well, but slots of the signal before it may already
    // call variableIds and must not get the old id.
    m_variableIdCache.remove(valueType);
    Q_EMIT variableIdChanged(static_cast<NodePortType>(valueType), oldId, newId);
    announceVariables(valueType);
    return true;
}

bool InMemorySceneContext::removeVariable(int valueType, const QString& id)
{
    const int i = findEntry(m_variables, valueType, id);
    if (i < 0) {
        return false;
    }
    m_variables.removeAt(i);
    m_variableIdCache.remove(valueType);
    Q_EMIT variableRemoved(static_cast<NodePortType>(valueType), id);
    announceVariables(valueType);
    return true;
}

void InMemorySceneContext::clearVariables()
{
    // Collected before the clear, since the entries are the only record of the types in use.
    // Integer, Boolean, Integer gives one variablesCleared, then one list signal for Integer and
    // one for Boolean.
    QList<int> types;
    for (const Entry& entry : m_variables) {
        if (!types.contains(entry.valueType)) {
            types.append(entry.valueType);
        }
    }
    m_variables.clear();
    m_variableIdCache.clear();
    Q_EMIT variablesCleared();
    for (int type : types) {
        announceVariables(type);
    }
}

void InMemorySceneContext::addInput(int parameterType, const QString& id, const QVariant& value)
{
    // An existing input keeps its parameter type and takes only the value; a new type needs
    // retypeInput.
    if (findInput(id) >= 0) {
        setInputValue(id, value);
        return;
    }
    const int valueType = TypesRegistry::instance()->portTypeOfParameterType(parameterType);
    m_inputs.append({valueType, parameterType, id, value});
    announceInputs(valueType, parameterType);
}

bool InMemorySceneContext::renameInput(const QString& oldId, const QString& newId)
{
    const int i = findInput(oldId);
    if (i < 0 || findInput(newId) >= 0) {
        return false;
    }
    Entry& entry = m_inputs[i];
    entry.id = newId;
    Q_EMIT inputIdChangedNew(static_cast<NodePortType>(entry.valueType), oldId, newId);
    Q_EMIT inputIdChanged(static_cast<NodeParameterType>(entry.parameterType), oldId, newId);
    announceInputs(entry.valueType, entry.parameterType);
    return true;
}

bool InMemorySceneContext::removeInput(const QString& id)
{
    const int i = findInput(id);
    if (i < 0) {
        return false;
    }
    // Taken out as a copy, because the signals need both types after the entry has left the list.
    const Entry entry = m_inputs.takeAt(i);
    Q_EMIT inputRemovedNew(static_cast<NodePortType>(entry.valueType), id);
    Q_EMIT inputRemoved(static_cast<NodeParameterType>(entry.parameterType), id);
    announceInputs(entry.valueType, entry.parameterType);
    return true;
}

bool InMemorySceneContext::retypeInput(const QString& id, int parameterType, const QVariant& value)
{
    const int i = findInput(id);
    if (i < 0) {
        return false;
    }
    Entry& entry = m_inputs[i];
    const Entry old = entry;
    entry.parameterType = parameterType;
    entry.valueType = TypesRegistry::instance()->portTypeOfParameterType(parameterType);
    entry.value = value;
    // Integer to List keeps the value type, so only the usual list signals follow. Integer to
    // Boolean first tells the Integer side that the input is gone and its list changed;
    // announceInputs then reports the Boolean side.
    if (entry.valueType != old.valueType) {
        Q_EMIT inputRemovedNew(static_cast<NodePortType>(old.valueType), id);
        Q_EMIT inputsListChangedNew(this, static_cast<NodePortType>(old.valueType));
    }
    announceInputs(entry.valueType, entry.parameterType);
    return true;
}

bool InMemorySceneContext::setInputValue(const QString& id, const QVariant& value)
{
    const int i = findInput(id);
    if (i < 0) {
        return false;
    }
    // No signal: the lists are about ids and types, and nodes read the value at their next pull.
    m_inputs[i].value = value;
    return true;
}
