#pragma once

#include <QList>
#include <QString>

// One entry of the favourites or custom-nodes list that the editor window
// hands the add-node menu: the node identifier (a custom node's name) and the
// caption shown.
struct NodesListInfo
{
    QString nodeId;
    QString caption;
};

using NodesListInfoList = QList<NodesListInfo>;
