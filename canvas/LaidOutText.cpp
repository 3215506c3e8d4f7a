/*
 * Keeps one laid-out line of text per cache and draws it aligned in a rectangle. drawTextLine asks
 * laidOutSize for the width, which fills or refreshes the cache, then places and paints the cached
 * layout. The painter's font must be set before the call, since it is part of what decides whether
 * the layout is made again.
 */
#include "canvas/LaidOutText.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QTransform>

namespace QtNodes {

QSizeF laidOutSize(const QPainter* painter, const QString& text, LaidOutText& cache)
{
    const QFont& font = painter->font();
    LaidOutText::Layout* laid = cache.laid.get();
    const bool newText = !laid || laid->text != text || laid->layout.text() != text;
    if (newText) {
        if (!laid) {
            cache.laid = std::make_unique<LaidOutText::Layout>(LaidOutText::Layout{QString(), QStaticText(), font, 0});
            laid = cache.laid.get();
        }
        laid->text = text;
        laid->layout.setText(text);
        laid->layout.setTextFormat(Qt::PlainText);
        laid->layout.setPerformanceHint(QStaticText::AggressiveCaching);
    }
    // A fresh layout would be measured in the default font, so it is made in
    // the painter's font before its size is read.
    if (newText || laid->font != font) {
        laid->font = font;
        laid->lineHeight = QFontMetricsF(font).height();
        laid->layout.prepare(QTransform(), font);
    }
    return laid->layout.size();
}

QRectF drawTextLine(QPainter* painter, const QRectF& rect, const QString& text, Qt::Alignment side,
                    LaidOutText& cache)
{
    // Empty text makes no layout: the answer is a zero-width rectangle at the aligned edge, with
    // the full height of rect.
    if (text.isEmpty()) {
        const qreal x = side & Qt::AlignRight ? rect.right() : side & Qt::AlignHCenter ? rect.center().x() : rect.left();
        return QRectF(x, rect.top(), 0, rect.height());
    }
    const QSizeF size = laidOutSize(painter, text, cache);
    const qreal height = cache.laid->lineHeight;
    qreal x = rect.left();
    if (side & Qt::AlignRight)
        x = rect.right() - size.width();
    else if (side & Qt::AlignHCenter)
        x = rect.left() + (rect.width() - size.width()) / 2;
    const qreal y = rect.top() + (rect.height() - height) / 2;
    painter->drawStaticText(QPointF(x, y), cache.laid->layout);
    return QRectF(x, y, size.width(), height);
}

} // namespace QtNodes
