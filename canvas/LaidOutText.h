#pragma once

#include <QtCore/QRectF>
#include <QtCore/QSizeF>
#include <QtCore/QString>
#include <QtGui/QFont>
#include <QtGui/QStaticText>

#include <memory>

class QPainter;

namespace QtNodes {

// A single-line text kept laid out between paints: node captions and body
// rows paint the same texts over and over, and laying a text out again for
// every paint is what costs. The layout is made by the first paint: a large
// graph holds thousands of captions and rows that are never shown.
struct LaidOutText
{
    struct Layout
    {
        QString text;
        QStaticText layout;
        // The font it was made in and that font's line height (ascent plus
        // descent).
        QFont font;
        qreal lineHeight = 0;
    };

    // Made by the first layout: most rows of a large graph are never
    // painted, and each would hold the room of a layout and a font (a font
    // made before the layout copies the application's font).
    std::unique_ptr<Layout> laid;
};

// The size of a text laid out on one line in the painter's font, made again
// only when the text or the font changed.
QSizeF laidOutSize(const QPainter* painter, const QString& text, LaidOutText& cache);

// Draws a text on one line in rect, vertically centred, at the left, at the
// right or in the middle (Qt::AlignLeft, Qt::AlignRight or Qt::AlignHCenter),
// in the painter's font and pen, and answers the rectangle it took. Placed as
// QPainter::drawText places one line in a rectangle; the text is not clipped.
// The layout is made again only when the text or the painter's font changed.
QRectF drawTextLine(QPainter* painter, const QRectF& rect, const QString& text, Qt::Alignment side,
                    LaidOutText& cache);

} // namespace QtNodes
