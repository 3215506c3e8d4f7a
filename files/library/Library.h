#pragma once

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QSharedPointer>
#include <QString>

#include "model/customnodes/CustomNodeInfo.h"

// One custom-node library as the editor holds it. Every node is held once in
// nodes and under its name in nodesByName, has a name, is flagged as a
// library node of this library, and is the object the registry holds.
class Library
{
public:
    Library();

    void setName(const QString& text);
    void setDescription(const QString& text);
    void setAuthor(const QString& text);
    void setAuthorContacts(const QString& text);

    // Refuses a null node or one without a name; a node of the same name is
    // removed first.
    bool appendNode(const QSharedPointer<CustomNodeInfo>& node);
    bool replaceNode(const QSharedPointer<CustomNodeInfo>& node);
    // Also removes the node from the registry's library tables.
    bool removeNode(const QString& nodeName);
    QSharedPointer<CustomNodeInfo> findNode(const QString& nodeName) const;
    void moveNode(int from, int to);

    // The library's file must be written at the next save.
    bool modified = false;
    QString id;
    // Empty until the library is first saved.
    QString fileName;
    QString name;
    QString description;
    QString author;
    QString authorContacts;
    QList<QSharedPointer<CustomNodeInfo>> nodes;
    QMap<QString, QSharedPointer<CustomNodeInfo>> nodesByName;
};

Q_DECLARE_METATYPE(QSharedPointer<Library>)
