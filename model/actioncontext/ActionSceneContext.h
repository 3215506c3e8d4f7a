#pragma once

#include <QList>
#include <QMap>
#include <QSharedPointer>
#include <QString>

#include "model/context/BaseSceneContext.h"
#include "model/customnodes/CustomNodeInfo.h"

// The context of an action being edited: the six information texts of the
// action and its custom-node definitions (in order of addition, and by
// name), on top of the variables and inputs every context has. The
// definitions are shared with the graph's custom nodes.
//
// modifyCustomNode stores nothing: it announces the change, and the action
// editor applies it to the stored definition.
class ActionSceneContext : public BaseSceneContext
{
    Q_OBJECT

public:
    explicit ActionSceneContext(QObject* parent = nullptr);
    ~ActionSceneContext() override;

    // Empties the texts, the inputs and variables (without announcing them)
    // and the custom nodes, then announces customNodesCleared.
    void clear();

    // False for a null pointer, an empty name or a name already stored.
    bool addCustomNode(const QSharedPointer<CustomNodeInfo>& node);
    void addCustomNodeAndNotify(const QSharedPointer<CustomNodeInfo>& node, bool addedByUser);
    bool removeCustomNode(const QString& name, bool deletedByUser);
    // With flags 0, the flags are the parts in which node differs from the
    // stored definition.
    void modifyCustomNode(const QString& name, const QSharedPointer<CustomNodeInfo>& node,
                          bool modifiedByUser, CustomNodeInfo::ModificationTypes flags);
    QSharedPointer<CustomNodeInfo> customNode(const QString& name) const;

    // Direct access for renames: a renamed definition leaves both and is
    // filed again under its new name.
    QList<QSharedPointer<CustomNodeInfo>>& customNodesList() { return m_customNodesList; }
    CustomNodesMap& customNodes() { return m_customNodes; }
    const CustomNodesMap& customNodes() const { return m_customNodes; }

    const QString& name() const { return m_name; }
    void setName(const QString& text) { m_name = text; }
    const QString& description() const { return m_description; }
    void setDescription(const QString& text) { m_description = text; }
    const QString& category() const { return m_category; }
    void setCategory(const QString& text) { m_category = text; }
    const QString& author() const { return m_author; }
    void setAuthor(const QString& text) { m_author = text; }
    const QString& authorContacts() const { return m_authorContacts; }
    void setAuthorContacts(const QString& text) { m_authorContacts = text; }
    const QString& tags() const { return m_tags; }
    void setTags(const QString& text) { m_tags = text; }

signals:
    void customNodeAdded(QSharedPointer<CustomNodeInfo> newNode, bool addedByUser);
    void customNodeDeleted(QString nodeName, bool deletedByUser);
    void customNodeModified(QString nodeName, QSharedPointer<CustomNodeInfo> node,
                            CustomNodeInfo::ModificationTypes modificationFlags, bool modifiedByUser);
    void customNodesCleared();

private:
    QString m_name;
    QString m_description;
    QString m_category;
    QString m_author;
    QString m_authorContacts;
    QString m_tags;
    QList<QSharedPointer<CustomNodeInfo>> m_customNodesList;
    CustomNodesMap m_customNodes;
};
