#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <map>
#include <memory>

namespace QtNodes {

class NodeDelegateModel;

// Creates node models by type name. A creator gets whether the model is built
// with its widgets and returns a new model owned by the caller, or none.
class NodeDelegateModelRegistry
{
public:
    using Creator = std::function<std::unique_ptr<NodeDelegateModel>(bool withWidgets)>;

    // A second registration under the same name replaces the first.
    void registerModel(const QString& name, Creator creator);

    // None for an unregistered name.
    std::unique_ptr<NodeDelegateModel> create(const QString& name, bool withWidgets) const;

    bool contains(const QString& name) const;

    QStringList registeredNames() const;

private:
    std::map<QString, Creator> m_creators;
};

} // namespace QtNodes
