/*
 * Compares the column 0 data of two entries: the group flag decides, and text when both flags
 * agree.
 */
#include "editor/scene/BWTreeWidgetItem.h"

bool BWTreeWidgetItem::operator<(const QTreeWidgetItem& other) const
{
    const bool group = data(0, nodelistroles::IsGroupRole).toBool();
    const bool otherGroup = other.data(0, nodelistroles::IsGroupRole).toBool();
    if (group != otherGroup)
        return group;
    return text(0).compare(other.text(0), Qt::CaseSensitive) < 0;
}
