#include "canvas/NodeDelegateModelRegistry.h"

#include "canvas/NodeDelegateModel.h"

namespace QtNodes {

void NodeDelegateModelRegistry::registerModel(const QString& name, Creator creator)
{
    _creators[name] = std::move(creator);
}

std::unique_ptr<NodeDelegateModel> NodeDelegateModelRegistry::create(const QString& name,
                                                                     bool withWidgets) const
{
    auto it = _creators.find(name);
    if (it == _creators.end() || !it->second)
        return nullptr;
    return it->second(withWidgets);
}

bool NodeDelegateModelRegistry::contains(const QString& name) const
{
    return _creators.count(name) != 0;
}

QStringList NodeDelegateModelRegistry::registeredNames() const
{
    QStringList names;
    for (const auto& entry : _creators)
        names.append(entry.first);
    return names;
}

} // namespace QtNodes
