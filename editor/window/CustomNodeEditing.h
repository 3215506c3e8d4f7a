#pragma once

#include "canvas/ConnectionId.h"
#include "editor/undo/CustomNodeEditContext.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QPointF>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUuid>

#include <memory>

class ActionSceneContext;

// A new custom-node name (a UUID without braces), drawn again while taken.
template<class Taken> QString freshName(Taken taken)
{
    QString name;
    do
        name = QUuid::createUuid().toString(QUuid::WithoutBraces);
    while (taken(name));
    return name;
}
class BrindlewickEditor;

// The custom-node commands' view of an action editor's scene context: the
// context stores the definitions and announces every change.
class ActionCustomNodeCommands : public CustomNodeEditContext
{
public:
    explicit ActionCustomNodeCommands(ActionSceneContext* context)
        : m_context(context)
    {}

    QSharedPointer<CustomNodeInfo> customNode(const QString& name) const override;
    bool addCustomNode(const QSharedPointer<CustomNodeInfo>& node) override;
    void announceCustomNodeAdded(const QSharedPointer<CustomNodeInfo>& node, bool addedByUser) override;
    bool removeCustomNode(const QString& name, bool deletedByUser) override;
    void modifyCustomNode(const QString& name, const QSharedPointer<CustomNodeInfo>& parts,
                          bool modifiedByUser, CustomNodeInfo::ModificationTypes flags) override;

private:
    ActionSceneContext* m_context;
};

// What an action editor keeps about its custom and library nodes: the child
// window they are edited in, the library nodes changed while it is open, and
// the replacement of a selection by a new custom node that waits for the
// child's save.
struct CustomNodeEditing
{
    // (input or output id, parameter or value type).
    using PortKey = QPair<QString, int>;
    using PortSet = QSet<QPair<QtNodes::NodeId, QtNodes::PortIndex>>;

    QPointer<BrindlewickEditor> childEditor;
    // The favourites the child was built with (the child reads them while it
    // is constructed).
    QList<QString> childFavorites;
    bool centerChildOnShow = true;
    // (library id, node name) of library nodes whose caption or ports changed.
    QSet<QPair<QString, QString>> modifiedLibraryNodes;
    std::unique_ptr<ActionCustomNodeCommands> commands;

    bool replaceSelectionPending = false;
    QPointF replacementPosition;
    // The outside ports that fed each boundary input.
    QMap<PortKey, PortSet> inputSources;
    // The action parameter each mirrored input stands for.
    QMap<PortKey, QString> mirroredParameters;
    // The outside ports each boundary output fed.
    QMap<PortKey, PortSet> outputTargets;

    void dropReplacement()
    {
        replaceSelectionPending = false;
        inputSources.clear();
        mirroredParameters.clear();
        outputTargets.clear();
    }
};
