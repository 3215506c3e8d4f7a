/*
 * Compares the folder flags before the texts, so a folder "b" sorts ahead of a node entry "a".
 */
#include "editor/docks/BWStandardItem.h"

#include "editor/docks/NodesListRoles.h"

bool BWStandardItem::operator<(const QStandardItem& other) const
{
    const bool folder = data(nodeslist::FolderRole).toBool();
    const bool otherFolder = other.data(nodeslist::FolderRole).toBool();
    if (folder != otherFolder)
        return folder;
    return text().compare(other.text(), Qt::CaseSensitive) < 0;
}
