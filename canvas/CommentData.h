#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtGui/QColor>

namespace QtNodes {

// The stored form of a comment: a titled, coloured rectangle with rich text,
// laid over the graph. A default value has a null rectangle, an invalid colour
// and empty texts.
struct CommentData
{
    QRectF rect;  // position and size in scene coordinates
    QColor color; // fill colour, with alpha
    QString title;
    QString html; // body text as rich-text HTML
};

inline bool operator==(const CommentData& a, const CommentData& b)
{
    return a.rect == b.rect && a.color == b.color && a.title == b.title && a.html == b.html;
}

inline bool operator!=(const CommentData& a, const CommentData& b)
{
    return !(a == b);
}

} // namespace QtNodes

Q_DECLARE_METATYPE(QtNodes::CommentData)
