/*
 * Draws a read-only picture of a comment from values copied in at construction, so later changes
 * to the comment do not reach it. The constructor lays the body out once in a text document; each
 * paint then stacks fill, header, border, title and body, taking colours from the current style.
 * All drawing is in item coordinates with the top left corner at (0, 0).
 */
#include "canvas/CommentPreviewItem.h"

#include "canvas/BasicGraphicsScene.h"
#include "canvas/StyleSet.h"

#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QApplication>

namespace QtNodes {

CommentPreviewItem::~CommentPreviewItem()
{
    BasicGraphicsScene::forgetItem(this);
}

// The rect is only stored for rect(); it neither moves the item nor sets its size, which comes
// from the size argument.
CommentPreviewItem::CommentPreviewItem(const QRectF& rect, const QColor& color, const QString& title,
                                       const QString& html, QSizeF size, double headerHeight)
    : m_rect(rect)
    , m_color(color)
    , m_title(title)
    , m_html(html)
    , m_size(size)
    , m_headerHeight(headerHeight)
{
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
    m_document.setDefaultFont(QApplication::font());
    m_document.setHtml(html);
    // Must match the body width in paint(), or lines would wrap for another width: a size of 300
    // gives 284 in both.
    m_document.setTextWidth(size.width() - 2 * m_margin);
}

// The border is centred on the edge and reaches half a unit outside; the extra unit on each side
// covers it and its smoothing.
QRectF CommentPreviewItem::boundingRect() const
{
    return QRectF(QPointF(0, 0), m_size).adjusted(-1, -1, 1, 1);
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
    path.addRoundedRect(QRectF(QPointF(0, 0), m_size), style.CornerRadius, style.CornerRadius);
    QColor fill = m_color.isValid() ? m_color : style.DefaultColor;
    // Replaces the colour's own alpha, so that a faint comment colour such as the default with 60
    // does not let the items below show through the text.
    fill.setAlpha(235);
    painter->fillPath(path, fill);

    QColor header = fill;
    header.setAlpha(255);
    painter->save();
    // Filling the same rounded path through a clip keeps the top corners round and the header's
    // lower edge straight. The restore lifts the clip, which would otherwise cut off the border.
    painter->setClipRect(QRectF(0, 0, m_size.width(), m_headerHeight));
    painter->fillPath(path, header);
    painter->restore();

    painter->setPen(QPen(style.BorderColor, 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(path);
    painter->drawLine(QPointF(0, m_headerHeight), QPointF(m_size.width(), m_headerHeight));

    if (!m_title.isEmpty()) {
        QFont font = QApplication::font();
        font.setWeight(QFont::Bold);
        painter->setFont(font);
        painter->setPen(style.TitleColor);
        painter->drawText(QRectF(0, 0, m_size.width(), m_headerHeight).adjusted(m_margin, 0, -m_margin, 0),
                          Qt::AlignLeft | Qt::AlignVCenter, m_title);
    }

    // A size of 300 by 200 with a header of 24 gives a body at (8, 32) of 284 by 160. At a height
    // of 40 nothing is left and the body is skipped.
    const QRectF body(m_margin, m_margin + m_headerHeight, m_size.width() - 2 * m_margin,
                      m_size.height() - m_headerHeight - 2 * m_margin);
    if (!body.isValid())
        return;
    painter->save();
    painter->translate(body.topLeft());
    QAbstractTextDocumentLayout::PaintContext context;
    // Colours the text that has no colour of its own in the HTML.
    context.palette.setColor(QPalette::All, QPalette::Text, style.TextColor);
    context.clip = QRectF(0, 0, body.width(), body.height());
    m_document.documentLayout()->draw(painter, context);
    painter->restore();
}

} // namespace QtNodes
