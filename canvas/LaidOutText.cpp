#include "canvas/LaidOutText.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QTransform>

namespace QtNodes {

QSizeF laidOutSize(const QPainter* painter, const QString& text, LaidOutText& cache)
{
    const QFont& font = painter->font();
    const bool newText = !cache.layout || cache.text != text || cache.layout->text.text() != text;
    if (newText) {
        if (!cache.layout)
            cache.layout.emplace(LaidOutText::Layout{QStaticText(), font});
        cache.text = text;
        cache.layout->text.setText(text);
        cache.layout->text.setTextFormat(Qt::PlainText);
        cache.layout->text.setPerformanceHint(QStaticText::AggressiveCaching);
    }
    // A fresh layout would be measured in the default font, so it is made in
    // the painter's font before its size is read.
    if (newText || cache.layout->font != font) {
        cache.layout->font = font;
        cache.lineHeight = QFontMetricsF(font).height();
        cache.layout->text.prepare(QTransform(), font);
    }
    return cache.layout->text.size();
}

QRectF drawTextLine(QPainter* painter, const QRectF& rect, const QString& text, Qt::Alignment side,
                    LaidOutText& cache)
{
    if (text.isEmpty()) {
        const qreal x = side & Qt::AlignRight ? rect.right() : side & Qt::AlignHCenter ? rect.center().x() : rect.left();
        return QRectF(x, rect.top(), 0, rect.height());
    }
    const QSizeF size = laidOutSize(painter, text, cache);
    const qreal height = cache.lineHeight;
    qreal x = rect.left();
    if (side & Qt::AlignRight)
        x = rect.right() - size.width();
    else if (side & Qt::AlignHCenter)
        x = rect.left() + (rect.width() - size.width()) / 2;
    const qreal y = rect.top() + (rect.height() - height) / 2;
    painter->drawStaticText(QPointF(x, y), cache.layout->text);
    return QRectF(x, y, size.width(), height);
}

} // namespace QtNodes
