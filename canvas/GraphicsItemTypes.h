#pragma once

#include <QtWidgets/QGraphicsItem>

namespace QtNodes {

// Canvas code recognises its items by these QGraphicsItem::type values.
enum GraphicsItemType
{
    NodeItemType = QGraphicsItem::UserType + 1,       // 0x10001
    ConnectionItemType = QGraphicsItem::UserType + 2, // 0x10002
    WaypointHandleType = QGraphicsItem::UserType + 3, // 0x10003
    CommentItemType = QGraphicsItem::UserType + 4,    // 0x10004
};

// Stacking order of canvas items.
constexpr qreal CommentZ = 0;
constexpr qreal SelectedConnectionZ = 2;
constexpr qreal NodeZ = 101;
constexpr qreal HoveredNodeZ = 102;

} // namespace QtNodes
