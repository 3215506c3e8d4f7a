#include "canvas/CommentPreviewItem.h"

#include "canvas/StyleSet.h"

#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QApplication>

namespace QtNodes {

CommentPreviewItem::CommentPreviewItem(const QRectF& rect, const QColor& color, const QString& title,
                                       const QString& html, QSizeF size, double headerHeight)
    : _rect(rect)
    , _color(color)
    , _title(title)
    , _html(html)
    , _size(size)
    , _headerHeight(headerHeight)
{
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
    _document.setDefaultFont(QApplication::font());
    _document.setHtml(html);
    _document.setTextWidth(size.width() - 2 * _margin);
}

QRectF CommentPreviewItem::boundingRect() const
{
    return QRectF(QPointF(0, 0), _size).adjusted(-1, -1, 1, 1);
}

QPainterPath CommentPreviewItem::shape() const
{
    return QPainterPath();
}

bool CommentPreviewItem::contains(const QPointF&) const
{
    return false;
}

void CommentPreviewItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const CommentStyle& style = StyleSet::commentStyle();
    painter->setRenderHint(QPainter::Antialiasing, true);
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(0, 0), _size), style.CornerRadius, style.CornerRadius);
    QColor fill = _color.isValid() ? _color : style.DefaultColor;
    fill.setAlpha(235);
    painter->fillPath(path, fill);

    QColor header = fill;
    header.setAlpha(255);
    painter->save();
    painter->setClipRect(QRectF(0, 0, _size.width(), _headerHeight));
    painter->fillPath(path, header);
    painter->restore();

    painter->setPen(QPen(style.BorderColor, 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(path);
    painter->drawLine(QPointF(0, _headerHeight), QPointF(_size.width(), _headerHeight));

    if (!_title.isEmpty()) {
        QFont font = QApplication::font();
        font.setWeight(QFont::Bold);
        painter->setFont(font);
        painter->setPen(style.TitleColor);
        painter->drawText(QRectF(0, 0, _size.width(), _headerHeight).adjusted(_margin, 0, -_margin, 0),
                          Qt::AlignLeft | Qt::AlignVCenter, _title);
    }

    const QRectF body(_margin, _margin + _headerHeight, _size.width() - 2 * _margin,
                      _size.height() - _headerHeight - 2 * _margin);
    if (!body.isValid())
        return;
    painter->save();
    painter->translate(body.topLeft());
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::All, QPalette::Text, style.TextColor);
    context.clip = QRectF(0, 0, body.width(), body.height());
    _document.documentLayout()->draw(painter, context);
    painter->restore();
}

} // namespace QtNodes
