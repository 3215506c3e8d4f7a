/*
 * Keeps a chosen variable name, its missing mark and the name row in step with a scene context,
 * and writes the node's pulled value to that variable on execution. Attaching a context subscribes
 * to its list, rename, removal and clear signals, which then update the name or the mark. The name
 * also changes through a choice in the row, an undo restore or a file read. The context is held by
 * a guarded pointer that turns null when the context is destroyed, so methods test it before use.
 */
#include "model/variables/VariableWriterNodeModel.h"

#include <QDebug>

#include "canvas/NodeWidgetsList.h"
#include "canvas/StyleSet.h"
#include "files/stream/BinaryStreamReader.h"
#include "model/nodes/NodeForms.h"
#include "model/types/TypesRegistry.h"
#include "model/context/BaseSceneContext.h"
#include "model/variables/ValuesListNodeWidgetItem.h"

namespace {
constexpr int kNameProperty = 1;
}

VariableWriterNodeModel::VariableWriterNodeModel(bool withWidgets, bool withSequenceOutput)
    : BaseSequenceNodeDataModel(withWidgets, true, false, withSequenceOutput)
{}

VariableWriterNodeModel::~VariableWriterNodeModel() = default;

QStringList VariableWriterNodeModel::variableIds() const
{
    return m_context ? m_context->variableIds(valueType()) : QStringList();
}

void VariableWriterNodeModel::updateMissing()
{
    // The null test comes first because variableIds() is virtual and an override could return ids
    // without a context. An empty name counts as missing too, unless the list holds an empty id.
    m_missing = !m_context || !variableIds().contains(m_variableName);
}

void VariableWriterNodeModel::refreshValuesList()
{
    // Done before the early return, so a node without a context is marked missing; its row then
    // keeps the list it last had.
    updateMissing();
    if (!m_context) {
        return;
    }
    // The row exists only after makeNameItem(). It gets the new ids before the name, so the name
    // is judged against the current list.
    if (m_nameItem) {
        m_nameItem->setSourceLists(variableIds(), QStringList());
        m_nameItem->setCurrentValue(kVariableValue, m_variableName);
    }
}

void VariableWriterNodeModel::makeNameItem(const QString& caption)
{
    // The row starts with empty lists; its ids arrive with the next refreshValuesList() that has a
    // context.
    m_nameItem = QSharedPointer<ValuesListNodeWidgetItem>::create(
        QtNodes::StyleSet::nodeStyle().DefaultWidgetHeight, caption, QStringLiteral("Set variable's name."),
        QStringList(), QStringList(), kVariableValue, m_variableName);
    m_nameItem->setVariablesOnly(true);
    connect(m_nameItem.data(), &QtNodes::AbstractNodeWidgetItem::needUpdateNode, this,
            &QtNodes::NodeDelegateModel::onNodeNeedUpdate);
    connect(m_nameItem.data(), &ValuesListNodeWidgetItem::userItemSelected, this,
            &VariableWriterNodeModel::onUserValueSelected);
    widgetsList()->appendItem(m_nameItem);
}

void VariableWriterNodeModel::execute(int entryPort, bool)
{
    m_entryPort = entryPort;
    const QString typeName = TypesRegistry::instance()->portTypeName(valueType());
    if (!m_context) {
        qWarning().noquote() << QStringLiteral("%1: no action or custom node to set the variable \"%2\" in")
                                    .arg(caption(), m_variableName);
        reportExecuted(kErrParm);
        return;
    }
    // The mark may be stale here: setVariableName(), the file readers and a rename change the name
    // without recomputing it.
    updateMissing();
    if (m_missing) {
        qWarning().noquote() << QStringLiteral("%1: there is no %2 variable \"%3\"; nothing was stored")
                                    .arg(caption(), typeName.toLower(), m_variableName);
        reportExecuted(kErrParm);
        return;
    }
    // The input is pulled only after both checks have passed, so a failed run never calls
    // pulledValue().
    m_context->setVariableValue(valueType(), m_variableName, pulledValue());
    reportExecuted(noErr);
}

// The kind is ignored because the row is set to offer variables only.
void VariableWriterNodeModel::onUserValueSelected(GetValueKind, QString valueName)
{
    // Saved before the change, so that a propertyChanged handler can read the old name through
    // previousVariableName(). Picking "a" while "a" is chosen leaves both names equal and emits
    // nothing.
    m_previousVariableName = m_variableName;
    m_variableName = valueName;
    // A name picked from the list is usually there: the mark follows the
    // choice at once instead of waiting for the next refresh.
    updateMissing();
    if (m_variableName != m_previousVariableName) {
        emit propertyChanged(this, kNameProperty);
    }
}

void VariableWriterNodeModel::onVariableIdChanged(NodePortType type, QString old_id, QString new_id)
{
    // The type must match as well as the id, so renaming a variable "x" of another type leaves
    // this node alone. Only the stored name changes here; the row shows it after the next refresh.
    if (toInt(type) == valueType() && m_variableName == old_id) {
        m_variableName = new_id;
    }
}

void VariableWriterNodeModel::onVariableRemoved(NodePortType type, QString id)
{
    // The name is kept, so the mark clears at a later refresh if a variable with this id and type
    // exists again.
    if (toInt(type) == valueType() && m_variableName == id) {
        m_missing = true;
    }
}

void VariableWriterNodeModel::onVariablesCleared()
{
    m_missing = true;
}

void VariableWriterNodeModel::onVariablesListChanged(BaseSceneContext* context, NodePortType type)
{
    if (context == m_context && toInt(type) == valueType()) {
        refreshValuesList();
    }
}

void VariableWriterNodeModel::attachContext(BaseSceneContext* context)
{
    BaseSequenceNodeDataModel::attachContext(context);
    // Leaves the former context before taking the new one, or its signals would still reach this
    // node. Attaching the same context again skips this, and the unique connections below prevent
    // doubled slots.
    if (m_context && m_context != context) {
        detachContext();
    }
    m_context = context;
    if (m_context) {
        connect(m_context.data(), &BaseSceneContext::variablesListChanged, this,
                &VariableWriterNodeModel::onVariablesListChanged, Qt::UniqueConnection);
    }
    // Replaces the mark that detachContext() may just have set and loads the new ids into the row.
    // For a null context the mark stays set.
    refreshValuesList();
    if (m_context) {
        connect(m_context.data(), &BaseSceneContext::variableIdChanged, this,
                &VariableWriterNodeModel::onVariableIdChanged, Qt::UniqueConnection);
        connect(m_context.data(), &BaseSceneContext::variableRemoved, this,
                &VariableWriterNodeModel::onVariableRemoved, Qt::UniqueConnection);
        connect(m_context.data(), &BaseSceneContext::variablesCleared, this,
                &VariableWriterNodeModel::onVariablesCleared, Qt::UniqueConnection);
    }
    if (hasWidgets()) {
        emit nodeWidgetChanged(this, 0);
    }
}

void VariableWriterNodeModel::detachContext()
{
    if (m_context) {
        // The null signal and slot match every connection from the context to this node, including
        // those a subclass made.
        disconnect(m_context.data(), nullptr, this, nullptr);
    }
    m_context = nullptr;
    m_missing = true;
}

void VariableWriterNodeModel::writeName(QDataStream& out, const QString& name) const
{
    nodeforms::writeShortName(out, name);
}

void VariableWriterNodeModel::restoreName(QDataStream& in)
{
    QString name;
    // Reading into a local keeps the current name, mark and row untouched when the record is cut
    // short.
    if (!nodeforms::readShortName(in, name)) {
        return;
    }
    m_variableName = name;
    updateMissing();
    if (hasWidgets() && m_nameItem) {
        m_nameItem->setCurrentValue(kVariableValue, m_variableName);
        onNodeNeedUpdate();
    }
}

void VariableWriterNodeModel::readBinaryName(BinaryStreamReader& in)
{
    QString name;
    if (!in.readString(name)) {
        BinaryStreamReader::throwStringError();
    }
    // The missing mark isn't touched by this read or by readStreamName(); it catches up at the
    // next refresh or execution.
    m_variableName = name;
}

bool VariableWriterNodeModel::readStreamName(QDataStream& in)
{
    QString name;
    if (!nodeforms::readShortName(in, name)) {
        return false;
    }
    m_variableName = name;
    return true;
}
