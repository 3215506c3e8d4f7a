#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtGui/QColor>

namespace QtNodes {

// Description of a value type carried by ports (the DataType port role) and
// painted by the canvas. Two types are the same type when their ids are equal.
struct NodeDataType
{
    QString id;
    QString name; // display text
    // Marks of the type are drawn in two colours: ports as an upper half disc in
    // color over a lower half disc in secondColor, connections as dashes of color
    // over a solid line of secondColor.
    bool twoTone = false;
    QColor color;
    QColor secondColor;
};

inline bool operator==(const NodeDataType& a, const NodeDataType& b)
{
    return a.id == b.id && a.name == b.name && a.twoTone == b.twoTone && a.color == b.color &&
           a.secondColor == b.secondColor;
}

inline bool operator!=(const NodeDataType& a, const NodeDataType& b)
{
    return !(a == b);
}

} // namespace QtNodes

Q_DECLARE_METATYPE(QtNodes::NodeDataType)
