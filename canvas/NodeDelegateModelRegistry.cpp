/*
 * Keeps node creators in a map sorted by type name, so a name has at most one creator and the list
 * of names comes out in QString order.
 */
#include "canvas/NodeDelegateModelRegistry.h"

#include "canvas/NodeDelegateModel.h"

namespace QtNodes {

void NodeDelegateModelRegistry::registerModel(const QString& name, Creator creator)
{
    m_creators[name] = std::move(creator);
}

std::unique_ptr<NodeDelegateModel> NodeDelegateModelRegistry::create(const QString& name,
                                                                     bool withWidgets) const
{
    auto it = m_creators.find(name);
    // Calling an empty std::function throws, so a name registered with one gives null here, though
    // contains() still answers true for it.
    if (it == m_creators.end() || !it->second)
        return nullptr;
    return it->second(withWidgets);
}

bool NodeDelegateModelRegistry::contains(const QString& name) const
{
    return m_creators.count(name) != 0;
}

QStringList NodeDelegateModelRegistry::registeredNames() const
{
    QStringList names;
    for (const auto& entry : m_creators)
        names.append(entry.first);
    return names;
}

} // namespace QtNodes
