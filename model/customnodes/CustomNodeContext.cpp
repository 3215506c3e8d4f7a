/*
 * Keeps an index, by value type and then by id, of outputs it does not own, and follows each one
 * through its signals. addOutput files an output and connects it to three slots, which refile or
 * drop it when its id or type changes or it is removed. A change only marks the id list of its
 * type stale, and outputIds rebuilds that list when it is next asked for. outputValue reads a
 * separate snapshot that resetValues takes, so it finds nothing before that call.
 */
#include "model/customnodes/CustomNodeContext.h"

#include "model/context/VariableData.h"
#include "model/types/BaseNodePortData.h"

CustomNodeContext::CustomNodeContext(QObject* parent)
    : BaseSceneContext(parent)
{}

CustomNodeContext::~CustomNodeContext() = default;

// Creates the list entry of a type on first use; clearOutputs later announces the types that have
// such an entry.
void CustomNodeContext::markStale(NodePortType type)
{
    m_outputIdLists[type].stale = true;
}

void CustomNodeContext::addOutput(VariableData* output)
{
    if (!output)
        return;
    m_outputsByType[output->type()].insert(output->id(), output);
    // The unique connection keeps a slot from running twice per signal when the same output is
    // added again.
    connect(output, &VariableData::idChanged, this, &CustomNodeContext::onOutputIdChanged,
            Qt::UniqueConnection);
    connect(output, &VariableData::typeChanged, this, &CustomNodeContext::onOutputTypeChanged,
            Qt::UniqueConnection);
    connect(output, &VariableData::removed, this, &CustomNodeContext::onOutputDeleted, Qt::UniqueConnection);
    markStale(output->type());
    emit outputsListChanged(this, output->type());
}

void CustomNodeContext::clearOutputs()
{
    // Only the contents go. The keys stay, because the last loop announces the types from them.
    for (IdList& list : m_outputIdLists) {
        list.ids.clear();
        list.stale = false;
    }
    // Without this, a forgotten output would still reach the slots with its later changes.
    for (auto it = m_outputsByType.cbegin(); it != m_outputsByType.cend(); ++it)
        for (VariableData* output : *it)
            disconnect(output, nullptr, this, nullptr);
    m_outputsByType.clear();
    for (auto it = m_outputIdLists.keyBegin(); it != m_outputIdLists.keyEnd(); ++it)
        emit outputsListChanged(this, *it);
}

void CustomNodeContext::resetValues()
{
    BaseSceneContext::resetValues();
    for (auto& values : m_outputValues)
        values.clear();
    for (auto it = m_outputsByType.cbegin(); it != m_outputsByType.cend(); ++it) {
        for (VariableData* output : *it) {
            QVariant value;
            // An output without a value object is stored as an invalid QVariant, and outputValue
            // still returns true for it.
            if (output->value())
                output->value()->toVariant(value);
            m_outputValues[it.key()].insert(output->id(), value);
        }
    }
}

const QStringList& CustomNodeContext::outputIds(NodePortType type) const
{
    const auto it = m_outputIdLists.find(type);
    if (it == m_outputIdLists.end())
        return m_emptyIds;
    if (it->stale) {
        // QMap returns its keys sorted, so outputs added as "b" and then "a" are listed as "a",
        // "b".
        it->ids = m_outputsByType.value(type).keys();
        it->stale = false;
    }
    return it->ids;
}

VariableData* CustomNodeContext::findOutput(NodePortType type, const QString& id) const
{
    return m_outputsByType.value(type).value(id, nullptr);
}

bool CustomNodeContext::outputValue(NodePortType type, const QString& id, QVariant& out) const
{
    const auto values = m_outputValues.constFind(type);
    if (values == m_outputValues.constEnd() || !values->contains(id))
        return false;
    out = values->value(id);
    return true;
}

void CustomNodeContext::onOutputIdChanged(VariableData* output, QString oldId, QString newId)
{
    const NodePortType type = output->type();
    const auto outputs = m_outputsByType.find(type);
    // A rename of an id that is not filed here is ignored and announces nothing.
    if (outputs == m_outputsByType.end() || !outputs->contains(oldId))
        return;
    VariableData* entry = outputs->take(oldId);
    outputs->insert(newId, entry);
    emit outputIdChanged(type, oldId, newId);
    markStale(type);
    emit outputsListChanged(this, type);
}

void CustomNodeContext::onOutputTypeChanged(VariableData* output, NodePortType oldType, NodePortType newType)
{
    const QString id = output->id();
    const auto outputs = m_outputsByType.find(oldType);
    // The pointer moves to the map of the new type under the same id. Both types are announced
    // below, since one list shrinks and the other grows.
    if (outputs != m_outputsByType.end() && outputs->contains(id))
        m_outputsByType[newType].insert(id, outputs->take(id));
    emit outputRemoved(oldType, id);
    markStale(oldType);
    emit outputsListChanged(this, oldType);
    markStale(newType);
    emit outputsListChanged(this, newType);
}

void CustomNodeContext::onOutputDeleted(VariableData* output)
{
    const NodePortType type = output->type();
    const QString id = output->id();
    const auto outputs = m_outputsByType.find(type);
    if (outputs != m_outputsByType.end())
        outputs->remove(id);
    emit outputRemoved(type, id);
    markStale(type);
    emit outputsListChanged(this, type);
}
