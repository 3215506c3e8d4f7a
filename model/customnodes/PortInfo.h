#pragma once

#include <QList>
#include <QPair>
#include <QString>

// One port of a custom node's Inputs or Outputs node: caption, name and value
// type (-1 for Sequence). The pair list travels with the record unchanged.
struct PortInfo
{
    QString caption;
    QString name;
    int valueType = 0;
    QList<QPair<int, int>> pairs;
};
