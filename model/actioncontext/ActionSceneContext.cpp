#include "model/actioncontext/ActionSceneContext.h"

ActionSceneContext::ActionSceneContext(QObject* parent)
    : BaseSceneContext(parent)
{
    clear();
}

ActionSceneContext::~ActionSceneContext() = default;

void ActionSceneContext::clear()
{
    for (QString* text : {&m_name, &m_description, &m_category, &m_author, &m_authorContacts, &m_tags})
        *text = QString();
    clearInputs(false);
    clearVariables(false);
    m_customNodesList.clear();
    m_customNodes.clear();
    emit customNodesCleared();
}

bool ActionSceneContext::addCustomNode(const QSharedPointer<CustomNodeInfo>& node)
{
    if (!node || node->name.isEmpty() || m_customNodes.contains(node->name))
        return false;
    m_customNodesList.append(node);
    m_customNodes.insert(node->name, node);
    return true;
}

void ActionSceneContext::addCustomNodeAndNotify(const QSharedPointer<CustomNodeInfo>& node, bool addedByUser)
{
    // A refused definition is not announced: listeners would register a
    // node the context does not hold.
    if (addCustomNode(node))
        emit customNodeAdded(node, addedByUser);
}

bool ActionSceneContext::removeCustomNode(const QString& name, bool deletedByUser)
{
    const auto it = m_customNodes.constFind(name);
    if (it == m_customNodes.constEnd())
        return false;
    const QSharedPointer<CustomNodeInfo> node = *it;
    const qsizetype position = m_customNodesList.indexOf(node);
    if (position >= 0) {
        // Listeners still find the definition under its name.
        emit customNodeDeleted(name, deletedByUser);
        m_customNodesList.removeAt(position);
    }
    m_customNodes.remove(name);
    return true;
}

void ActionSceneContext::modifyCustomNode(const QString& name, const QSharedPointer<CustomNodeInfo>& node,
                                          bool modifiedByUser, CustomNodeInfo::ModificationTypes flags)
{
    const auto it = m_customNodes.constFind(name);
    if (it == m_customNodes.constEnd())
        return;
    if (!flags && node)
        flags = (*it)->compare(node);
    emit customNodeModified(name, node, flags, modifiedByUser);
}

QSharedPointer<CustomNodeInfo> ActionSceneContext::customNode(const QString& name) const
{
    return m_customNodes.value(name);
}
