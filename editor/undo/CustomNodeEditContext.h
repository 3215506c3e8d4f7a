#pragma once

#include <QSharedPointer>
#include <QString>

#include "model/customnodes/CustomNodeInfo.h"

// What the custom-node commands ask of the editor's scene context (the
// action editor's context implements it). The context stores the action's
// definitions and announces each change; the editor window, listening, then
// registers the type and rebuilds or removes its nodes. The commands always
// pass the by-user flag false, so that the window pushes no new command.
class CustomNodeEditContext
{
public:
    virtual ~CustomNodeEditContext();

    // The stored definition of that name, null when none.
    virtual QSharedPointer<CustomNodeInfo> customNode(const QString& name) const = 0;
    // Stores the definition; false for an empty or taken name. Announces
    // nothing.
    virtual bool addCustomNode(const QSharedPointer<CustomNodeInfo>& node) = 0;
    // Announces customNodeAdded.
    virtual void announceCustomNodeAdded(const QSharedPointer<CustomNodeInfo>& node, bool addedByUser) = 0;
    // Announces customNodeDeleted, then drops the definition; false for an
    // unknown name.
    virtual bool removeCustomNode(const QString& name, bool deletedByUser) = 0;
    // Announces customNodeModified with the parts (flags 0: compared with
    // the stored definition); changes nothing itself.
    virtual void modifyCustomNode(const QString& name, const QSharedPointer<CustomNodeInfo>& parts,
                                  bool modifiedByUser, CustomNodeInfo::ModificationTypes flags) = 0;
};
