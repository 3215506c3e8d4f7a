/*
 * Draws one comment frame and turns pointer and key events on it into changes of the graph model.
 * Data runs in a loop: a gesture writes to the model through setCommentRect or setCommentColor,
 * and updateFromModel copies the model's data back into the cached members that geometry, painting
 * and hit tests read. m_interaction is the shared state; header buttons, grips and the hover
 * preview respond only while it is Idle. A press records the start rectangle, moves compute from
 * it, and the release reports the result and returns to Idle. Deletion and the context menu are
 * posted to the event queue, so they run after the handler has returned.
 */
#include "canvas/CommentGraphicsObject.h"

#include "canvas/AbstractGraphModel.h"
#include "canvas/BasicGraphicsScene.h"
#include "canvas/CommentEditToolbar.h"
#include "canvas/CommentEditorTextItem.h"
#include "canvas/CommentPreviewItem.h"
#include "canvas/StyleSet.h"

#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QCursor>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGraphicsSceneContextMenuEvent>
#include <QtWidgets/QGraphicsSceneHoverEvent>
#include <QtWidgets/QGraphicsSceneMouseEvent>
#include <QtWidgets/QStyleOptionGraphicsItem>

#include <algorithm>
#include <cmath>

namespace QtNodes {

namespace {

// Width of the edge grips and of the frame left around the body's interior.
constexpr double EdgeGripWidth = 6.0;
// A gesture that changes no coordinate by more than this is no move.
constexpr double ReportThreshold = 2.0;
// Level-of-detail thresholds: below them the parts are not drawn.
constexpr double TitleLod = 0.15;
constexpr double BodyLod = 0.25;
// Also the lowest zoom at which the hint in an empty body is drawn.
constexpr double ButtonLod = 0.4;
constexpr int ButtonCount = 2;
// Button numbers count from the right edge leftwards, so 0 is the rightmost. They serve as the
// index in headerButtonRect and as the value kept in m_hoveredButton and m_pressedButton, where -1
// means none.
constexpr int DeleteButton = 0;
constexpr int MenuButton = 1;
// Header buttons: square, right-aligned, one pitch apart from the right edge.
constexpr double HeaderButtonSize = 14;
constexpr double HeaderButtonPitch = 20;

const CommentStyle& style()
{
    return StyleSet::commentStyle();
}

// The tolerance is relative: near 284 a difference of up to about 2.8e-10 counts as equal. Two
// zeros are equal, but zero and any tiny non-zero value are not.
bool fuzzyEqual(double a, double b)
{
    return std::abs(a - b) <= 1e-12 * std::max(std::abs(a), std::abs(b));
}

// Shared by shape and paint, so the clickable outline and the drawn one have the same corners.
QPainterPath roundedPath(const QRectF& rect)
{
    QPainterPath path;
    path.addRoundedRect(rect, style().CornerRadius, style().CornerRadius);
    return path;
}

} // namespace

// The item joins the scene and its index while m_rect is still empty; updateFromModel, called
// last, supplies the real bounds and announces the change. The preview timer is single-shot, so
// one arming leads to at most one showPreview call.
CommentGraphicsObject::CommentGraphicsObject(BasicGraphicsScene& scene, CommentId commentId)
    : m_scene(scene)
    , m_commentId(commentId)
{
    setFlag(ItemIsSelectable, true);
    setFlag(ItemIsFocusable, true);
    setAcceptHoverEvents(true);
    setZValue(CommentZ);
    scene.addItem(this);
    scene.fileItem(this);
    m_document.setDefaultFont(QApplication::font());
    m_previewTimer.setSingleShot(true);
    connect(&m_previewTimer, &QTimer::timeout, this, &CommentGraphicsObject::showPreview);
    updateFromModel();
}

// The base function is not virtual, so this one only hides it. Calls made in this class by the
// plain name come here and reach the scene's index too; calls through a QGraphicsItem pointer
// would bypass the index.
void CommentGraphicsObject::prepareGeometryChange()
{
    QGraphicsObject::prepareGeometryChange();
    BasicGraphicsScene::noteBoundsChanged(this);
}

// Order matters. The scene's index drops the item first, while it is still complete. The timer is
// stopped before the preview goes, so nothing can ask for a new one. The toolbar is deleted later,
// because one of its own events may be running. The editor loses its event filter before deletion,
// so events sent while it dies are not routed to this half-destroyed item.
CommentGraphicsObject::~CommentGraphicsObject()
{
    BasicGraphicsScene::forgetItem(this);
    m_previewTimer.stop();
    m_preview.reset();
    if (m_toolbar)
        m_toolbar->deleteLater();
    if (m_editor) {
        m_editor->removeSceneEventFilter(this);
        delete m_editor;
        m_editor = nullptr;
    }
    m_scene.releaseActiveComment(this);
}

AbstractGraphModel& CommentGraphicsObject::model() const
{
    return m_scene.graphModel();
}

// m_syncing makes a nested call return at once, so a notification raised during the update cannot
// start a second one. The data is copied from the model before any member changes.
void CommentGraphicsObject::updateFromModel()
{
    if (m_syncing)
        return;
    m_syncing = true;
    const CommentData data = model().commentData(m_commentId);
    // Before the bounds change: the scene's index finds the item by them.
    prepareGeometryChange();
    m_rect = data.rect;
    m_color = data.color;
    m_title = data.title;
    m_html = data.html;
    // m_rect is in scene coordinates. The position takes its top-left corner, so all item geometry
    // starts at (0, 0) and uses only the width and height.
    setPos(m_rect.topLeft());
    // Parsing HTML rebuilds the whole document, so it is skipped while the text is unchanged, as
    // on each step of a move.
    if (m_html != m_documentHtml) {
        m_documentHtml = m_html;
        m_document.setHtml(m_html);
    }
    // Leaves 8 units on either side, matching the inset in paintBody: a comment 300 wide wraps its
    // text at 284. The floor of 10 keeps the width positive, since a negative text width would
    // mean no wrapping at all.
    const double textWidth = std::max(bodyRect().width() - 16, 10.0);
    if (!fuzzyEqual(textWidth, m_document.textWidth()))
        m_document.setTextWidth(textWidth);
    if (m_toolbar)
        m_toolbar->reposition();
    m_syncing = false;
    update();
}

// --- geometry ------------------------------------------------------------------

QRectF CommentGraphicsObject::headerRect() const
{
    // In a comment lower than the header height the header takes all of it, and bodyRect then has
    // height 0.
    return QRectF(0, 0, m_rect.width(), std::min<double>(style().HeaderHeight, m_rect.height()));
}

QRectF CommentGraphicsObject::bodyRect() const
{
    const double hh = headerRect().height();
    return QRectF(0, hh, m_rect.width(), std::max(m_rect.height() - hh, 0.0));
}

// Corner grips are centred on the corners, so half a grip lies outside the frame. The extra 2
// covers the outline, whose widest pen of 2.5 reaches 1.25 beyond the edge. Anything painted or
// clickable further out needs a larger margin here.
QRectF CommentGraphicsObject::boundingRect() const
{
    const double grow = style().GripSize / 2.0 + 2;
    return QRectF(0, 0, m_rect.width(), m_rect.height()).adjusted(-grow, -grow, grow, grow);
}

// The clickable area is the header, a 6-unit frame around the body and the four corner grips.
// Presses in the hole go to the items below, so nodes inside a comment stay reachable.
QPainterPath CommentGraphicsObject::shape() const
{
    const double w = m_rect.width();
    const double h = m_rect.height();
    const double hh = headerRect().height();
    QPainterPath path = roundedPath(QRectF(0, 0, w, h));
    // The body's interior belongs to what lies below the comment.
    const QRectF inner(EdgeGripWidth, hh, w - 2 * EdgeGripWidth, h - hh - EdgeGripWidth);
    // A comment too small to have an interior stays solid.
    if (inner.isValid()) {
        QPainterPath hole;
        hole.addRect(inner);
        path = path.subtracted(hole);
    }
    // Added after the hole is cut, so a corner grip stays whole even where it reaches into the
    // interior or past the rounded corner.
    for (int grip : {TopLeftGrip, TopRightGrip, BottomRightGrip, BottomLeftGrip}) {
        QPainterPath corner;
        corner.addRect(gripRect(grip));
        path = path.united(corner);
    }
    return path;
}

// Corner grips are squares centred on the corners; edge grips lie inside the frame and span the
// gap between them. With a width of 200 and a grip size of 10, the top grip runs from x = 5 to 195
// and is 6 high. On a comment narrower than a grip the edge length becomes 0, and such a rectangle
// contains no point. An unknown grip gives an empty rectangle.
QRectF CommentGraphicsObject::gripRect(int grip) const
{
    const double w = m_rect.width();
    const double h = m_rect.height();
    const double g = style().GripSize;
    const double e = EdgeGripWidth;
    switch (grip) {
    case TopLeftGrip:
        return QRectF(-g / 2, -g / 2, g, g);
    case TopGrip:
        return QRectF(g / 2, 0, std::max(w - g, 0.0), e);
    case TopRightGrip:
        return QRectF(w - g / 2, -g / 2, g, g);
    case RightGrip:
        return QRectF(w - e, g / 2, e, std::max(h - g, 0.0));
    case BottomRightGrip:
        return QRectF(w - g / 2, h - g / 2, g, g);
    case BottomGrip:
        return QRectF(g / 2, h - e, std::max(w - g, 0.0), e);
    case BottomLeftGrip:
        return QRectF(-g / 2, h - g / 2, g, g);
    case LeftGrip:
        return QRectF(0, g / 2, e, std::max(h - g, 0.0));
    default:
        return QRectF();
    }
}

// The top grip covers the upper 6 units of the header, so callers test grips before the header;
// otherwise the top edge could not be used to resize.
int CommentGraphicsObject::gripAt(QPointF point) const
{
    // Corners win where they overlap an edge.
    for (int grip : {TopLeftGrip, TopRightGrip, BottomRightGrip, BottomLeftGrip, TopGrip, RightGrip,
                     BottomGrip, LeftGrip})
        if (gripRect(grip).contains(point))
            return grip;
    return NoGrip;
}

Qt::CursorShape CommentGraphicsObject::gripCursor(int grip)
{
    switch (grip) {
    case TopLeftGrip:
    case BottomRightGrip:
        return Qt::SizeFDiagCursor;
    case TopRightGrip:
    case BottomLeftGrip:
        return Qt::SizeBDiagCursor;
    case TopGrip:
    case BottomGrip:
        return Qt::SizeVerCursor;
    // Covers the left and right grips. Callers pass only grips found by gripAt, never NoGrip.
    default:
        return Qt::SizeHorCursor;
    }
}

// For a width of 300 and a header height of 28, button 0 spans x from 280 to 294 and button 1 from
// 260 to 274, both with y from 7 to 21.
QRectF CommentGraphicsObject::headerButtonRect(int button) const
{
    const double hh = headerRect().height();
    return QRectF(m_rect.width() - HeaderButtonPitch - HeaderButtonPitch * button,
                  hh / 2 - HeaderButtonSize / 2, HeaderButtonSize, HeaderButtonSize);
}

int CommentGraphicsObject::headerButtonAt(QPointF point) const
{
    // During a drag or an edit no button can be hit, which also keeps hover from highlighting one.
    if (m_interaction != CommentInteraction::Idle)
        return -1;
    for (int button = 0; button < ButtonCount; ++button)
        if (headerButtonRect(button).contains(point))
            return button;
    return -1;
}

// --- painting ------------------------------------------------------------------

bool CommentGraphicsObject::hasBodyText() const
{
    // The cheap checks come first, as toPlainText builds a new string. Markup that holds only
    // blank paragraphs or spaces counts as no text.
    return !m_documentHtml.isEmpty() && !m_document.isEmpty() &&
           !m_document.toPlainText().trimmed().isEmpty();
}

void CommentGraphicsObject::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const CommentStyle& s = style();
    // The zoom factor of the view: at 0.3 the title and body text are drawn, but neither the
    // buttons nor the empty-body hint.
    const double lod = QStyleOptionGraphicsItem::levelOfDetailFromTransform(painter->worldTransform());
    const double w = m_rect.width();
    const QRectF header = headerRect();
    const double hh = header.height();
    painter->setRenderHint(QPainter::Antialiasing, true);

    const QPainterPath path = roundedPath(QRectF(0, 0, w, m_rect.height()));
    // An invalid colour means the comment has none of its own and takes the style's default.
    const QColor fill = m_color.isValid() ? m_color : s.DefaultColor;
    painter->fillPath(path, fill);

    // The header is the same rounded path painted a second time, clipped to the header, which
    // gives round upper corners and a straight lower edge. The sum is capped because 255 is the
    // highest alpha: 200 plus a boost of 80 gives 255.
    QColor band = fill;
    band.setAlpha(std::min(fill.alpha() + s.HeaderAlphaBoost, 255));
    painter->save();
    painter->setClipRect(header, Qt::ReplaceClip);
    painter->fillPath(path, band);
    painter->restore();

    QPen outline = isSelected() ? QPen(s.SelectedBorderColor, 2.5) : QPen(s.BorderColor, 1.5);
    outline.setStyle(Qt::SolidLine);
    outline.setCapStyle(Qt::SquareCap);
    outline.setJoinStyle(Qt::BevelJoin);
    painter->setPen(outline);
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(path);

    painter->setPen(QPen(s.BorderColor, 1));
    painter->drawLine(QPointF(0, hh), QPointF(w, hh));

    const bool buttons = m_headerHovered && m_interaction == CommentInteraction::Idle && lod >= ButtonLod;
    // While the title is edited the editor item shows it, so drawing it here would put the text
    // there twice. The body is handled the same way below.
    if (m_interaction != CommentInteraction::EditingTitle) {
        if (lod >= TitleLod && !m_title.isEmpty()) {
            QFont font = painter->font();
            font.setWeight(QFont::Bold);
            painter->setFont(font);
            painter->setPen(s.TitleColor);
            // Room kept free on the right. In a header 300 wide the menu button starts at 260, so
            // the inset is 300 - 260 + 4 = 44 and the title gets 248 units; without buttons the
            // inset is 8 and it gets 284.
            const double inset = buttons ? header.right() - headerButtonRect(MenuButton).left() + 4 : 8;
            const QString text =
                painter->fontMetrics().elidedText(m_title, Qt::ElideRight, int(header.width() - 8 - inset));
            painter->drawText(header.adjusted(8, 0, -inset, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
        }
        if (buttons)
            paintButtons(painter);
    }
    if (m_interaction != CommentInteraction::EditingText && lod >= BodyLod)
        paintBody(painter, lod);
}

void CommentGraphicsObject::paintButtons(QPainter* painter) const
{
    const QRectF header = headerRect();
    for (int i = 0; i < ButtonCount; ++i) {
        const QRectF r = headerButtonRect(i);
        // Buttons run from right to left, so once one would come within 4 units of the left edge
        // the remaining ones would too. At a width of 40, button 0 starts at 20 and is drawn,
        // while button 1 would start at 0 and is left out.
        if (header.left() + 4 > r.left())
            break;
        if (i == m_hoveredButton) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(QColor(255, 255, 255, 40));
            painter->drawRoundedRect(r.adjusted(-2, -2, 2, 2), 3, 3);
        }
        painter->setPen(QPen(style().TitleColor, 1.4));
        painter->setBrush(Qt::NoBrush);
        if (i == DeleteButton) {
            painter->drawLine(QPointF(r.left() + 3, r.top() + 3), QPointF(r.right() - 3, r.bottom() - 3));
            painter->drawLine(QPointF(r.left() + 3, r.bottom() - 3), QPointF(r.right() - 3, r.top() + 3));
        } else {
            // Four evenly spaced lines: with a height of 14 they lie 2.5, 5.5, 8.5 and 11.5 below
            // the top.
            for (int j = 0; j < 4; ++j) {
                const double y = r.top() + 2.5 + j * (r.height() - 5) / 3;
                painter->drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
            }
        }
    }
}

void CommentGraphicsObject::paintBody(QPainter* painter, double lod) const
{
    const QRectF body = bodyRect();
    if (hasBodyText()) {
        // The same 8-unit inset that updateFromModel used for the wrap width; change both
        // together, or lines will wrap at a different width than they are drawn in.
        const QRectF t = body.adjusted(8, 8, -8, -8);
        if (!t.isValid())
            return;
        painter->save();
        painter->setClipRect(body, Qt::IntersectClip);
        // The layout draws from its own origin, so the painter is moved there; the clip is set
        // before that, in item coordinates.
        painter->translate(t.topLeft());
        QAbstractTextDocumentLayout::PaintContext context;
        // No text cursor is drawn. The palette colour below applies to text that sets no colour of
        // its own in the HTML.
        context.cursorPosition = -1;
        context.palette.setColor(QPalette::All, QPalette::Text, style().TextColor);
        context.clip = QRectF(0, 0, t.width(), t.height());
        m_document.documentLayout()->draw(painter, context);
        painter->restore();
        return;
    }
    if (m_interaction == CommentInteraction::Idle && lod >= ButtonLod && body.height() > 24) {
        QColor hint = style().TextColor;
        hint.setAlpha(70);
        QFont font = QApplication::font();
        font.setItalic(true);
        painter->setFont(font);
        painter->setPen(hint);
        painter->drawText(body, Qt::AlignCenter, tr("Double-click to edit"));
    }
}

// --- hover and preview -----------------------------------------------------------

void CommentGraphicsObject::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    hoverMoveEvent(event);
}

void CommentGraphicsObject::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    const QPointF pos = event->pos();
    const bool idle = m_interaction == CommentInteraction::Idle;
    // Grips count only while Idle. Over a grip inHeader stays false, so the top edge neither shows
    // the buttons nor arms the preview.
    const int grip = idle ? gripAt(pos) : -1;
    bool inHeader = false;
    int button = -1;
    if (grip < 0) {
        inHeader = headerRect().contains(pos);
        button = inHeader ? headerButtonAt(pos) : -1;
    }
    const bool editing =
        m_interaction == CommentInteraction::EditingTitle || m_interaction == CommentInteraction::EditingText;
    if (grip >= 0)
        setCursor(gripCursor(grip));
    else if (button >= 0)
        setCursor(Qt::ArrowCursor);
    else if (inHeader && !editing)
        setCursor(Qt::SizeAllCursor);
    else
        unsetCursor();

    const bool hovered = inHeader && idle;
    // Hover moves arrive constantly; a repaint is requested only when the highlight changes.
    if (hovered != m_headerHovered || button != m_hoveredButton) {
        m_headerHovered = hovered;
        m_hoveredButton = button;
        update();
    }
    setPreviewArmed(inHeader && button < 0);
    event->accept();
}

void CommentGraphicsObject::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    unsetCursor();
    if (m_previewArmed) {
        m_previewArmed = false;
        m_previewTimer.stop();
        deletePreview();
    }
    if (m_headerHovered || m_hoveredButton != -1) {
        m_headerHovered = false;
        m_hoveredButton = -1;
        update();
    }
    event->accept();
}

// A repeated value returns early, so moving along the header does not restart the delay. Disarming
// stops a pending timer and removes a preview already shown.
void CommentGraphicsObject::setPreviewArmed(bool armed)
{
    if (armed == m_previewArmed)
        return;
    m_previewArmed = armed;
    if (armed) {
        if (m_interaction == CommentInteraction::Idle && !m_preview)
            m_previewTimer.start(style().HoverPreviewDelayMs);
    } else {
        m_previewTimer.stop();
        deletePreview();
    }
}

void CommentGraphicsObject::deletePreview()
{
    m_preview.reset();
}

void CommentGraphicsObject::showPreview()
{
    // Checked again because the state may have changed between the start of the timer and its
    // timeout.
    if (m_interaction != CommentInteraction::Idle || !m_previewArmed || !scene() || m_preview)
        return;
    QFont bold = QApplication::font();
    bold.setWeight(QFont::Bold);
    const QFontMetricsF metrics(bold);
    const bool textEmpty = m_documentHtml.isEmpty() || m_document.toPlainText().trimmed().isEmpty();
    const double titleWidth = metrics.horizontalAdvance(m_title);
    const QRectF header = headerRect();
    const QRectF body = bodyRect();
    // The text is clipped when it is higher than the body less its two 8-unit insets; the 0.5
    // absorbs rounding. A body 100 high accepts up to 84.5, so a document of 84 needs no preview
    // and one of 90 does.
    const bool textClipped = !textEmpty && body.height() - 16 + 0.5 < m_document.size().height();
    if (!(titleWidth > header.width() - 16 || textClipped))
        return;

    // A separate document is measured, so the wrap width of the one being painted stays untouched.
    QTextDocument measure;
    measure.setDefaultFont(QApplication::font());
    measure.setHtml(m_html);
    measure.setTextWidth(-1);
    const double ideal = measure.idealWidth();
    // Title and text may each ask for up to 800, but the preview is never narrower than the
    // comment. A title of 120, an ideal text width of 1000 and a comment of 300 give max(136, 800,
    // 300) = 800, and the text is then wrapped again at 784 to find its height.
    const double width =
        std::max({std::min(titleWidth + 16, 800.0), std::min(ideal + 16, 800.0), m_rect.width()});
    measure.setTextWidth(width - 16);
    const double docHeight = textEmpty ? 0.0 : measure.size().height();
    const double height = std::max(docHeight + header.height() + 16, m_rect.height());

    // m_preview keeps ownership although the item is added to the scene; resetting the pointer
    // deletes the item, and that takes it out of the scene.
    m_preview = std::make_unique<CommentPreviewItem>(m_rect, m_color, m_title, m_html, QSizeF(width, height),
                                                     header.height());
    m_preview->setZValue(CommentPreviewZ);
    m_scene.addItem(m_preview.get());
    m_scene.fileItem(m_preview.get());
    m_preview->setPos(m_rect.topLeft());
}

// --- moving and resizing -----------------------------------------------------------

void CommentGraphicsObject::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // m_previewArmed is left set, so further movement in the header does not start the timer
    // again. The pointer has to leave the header, or cross a grip or button, before the preview
    // can return.
    m_previewTimer.stop();
    deletePreview();
    if (event->button() != Qt::LeftButton) {
        QGraphicsObject::mousePressEvent(event);
        return;
    }
    if (m_interaction == CommentInteraction::Idle) {
        const int button = headerButtonAt(event->pos());
        if (button >= 0) {
            // The button acts on release, so the press only remembers it and starts no drag.
            m_pressedButton = button;
            event->accept();
            return;
        }
    }
    if (m_interaction == CommentInteraction::EditingTitle || m_interaction == CommentInteraction::EditingText)
        commitEditing();

    // Moves and the final report are both measured from this rectangle and from m_pressScenePos.
    m_startRect = m_rect;
    m_dragCancelled = false;
    m_pressScenePos = event->scenePos();
    // Key events go to the focus item, so without this Escape would not reach keyPressEvent during
    // a drag.
    setFocus(Qt::OtherFocusReason);

    const int grip = gripAt(event->pos());
    // The base class handles selection. The item does not set ItemIsMovable, so Qt does not move
    // it as well.
    QGraphicsObject::mousePressEvent(event);
    bool newlySet = false;
    if (grip < 0) {
        if (!headerRect().contains(event->pos())) {
            event->accept();
            return;
        }
        m_activeGrip = NoGrip;
        if (m_interaction != CommentInteraction::Moving) {
            m_interaction = CommentInteraction::Moving;
            newlySet = true;
        }
    } else {
        m_activeGrip = grip;
        if (m_interaction != CommentInteraction::Resizing) {
            m_interaction = CommentInteraction::Resizing;
            newlySet = true;
        }
    }
    if (newlySet)
        m_scene.setActiveComment(this, false);
    event->accept();
}

void CommentGraphicsObject::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    const bool dragging =
        m_interaction == CommentInteraction::Moving || m_interaction == CommentInteraction::Resizing;
    if (!(event->buttons() & Qt::LeftButton) || !dragging) {
        QGraphicsObject::mouseMoveEvent(event);
        return;
    }
    // Every step starts from the rectangle at the press, not from the last one, so snapping and
    // the minimum size cause no drift, and the frame follows the pointer again once it comes back
    // into range.
    const QPointF delta = event->scenePos() - m_pressScenePos;
    QRectF r = m_startRect;
    if (m_interaction == CommentInteraction::Moving) {
        r.translate(delta);
        r.moveTopLeft(m_scene.snapPoint(r.topLeft()));
    } else {
        // Only the gripped edges move, and each stops at the minimum size, so the opposite edge
        // stays put. With left 100, right 300 and a minimum width of 80, dragging the left edge by
        // 250 gives min(350, 220) = 220. A corner grip passes one horizontal and one vertical
        // test.
        const QSizeF min = style().MinSize;
        const int g = m_activeGrip;
        if (g == TopLeftGrip || g == BottomLeftGrip || g == LeftGrip)
            r.setLeft(std::min(r.left() + delta.x(), r.right() - min.width()));
        if (g == TopRightGrip || g == RightGrip || g == BottomRightGrip)
            r.setRight(std::max(r.left() + min.width(), r.right() + delta.x()));
        if (g == TopLeftGrip || g == TopGrip || g == TopRightGrip)
            r.setTop(std::min(r.top() + delta.y(), r.bottom() - min.height()));
        if (g == BottomRightGrip || g == BottomGrip || g == BottomLeftGrip)
            r.setBottom(std::max(r.top() + min.height(), r.bottom() + delta.y()));
    }
    // Only the model is written. m_rect follows through updateFromModel, and mouseReleaseEvent
    // reads the result from there.
    model().setCommentRect(m_commentId, r);
    event->accept();
}

void CommentGraphicsObject::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_pressedButton >= 0) {
        const int button = m_pressedButton;
        // Cleared before anything else, so the next release is not taken for a button click.
        // Releasing outside the button abandons the click.
        m_pressedButton = -1;
        if (headerButtonRect(button).contains(event->pos())) {
            m_previewTimer.stop();
            deletePreview();
            if (button == MenuButton)
                postContextMenu(event->screenPos());
            else
                postDeletion();
        }
        event->accept();
        return;
    }
    QGraphicsObject::mouseReleaseEvent(event);
    // restoreDrag has already reset the rectangle and the state, so a release that still arrives
    // only clears the flag and reports nothing.
    if (m_dragCancelled) {
        m_dragCancelled = false;
        return;
    }
    if (m_interaction != CommentInteraction::Moving && m_interaction != CommentInteraction::Resizing)
        return;
    // One coordinate over the threshold is enough: a shift of 2 is not reported, one of 2.5 is.
    // Dragging the left edge changes both x and width.
    const bool changed = std::abs(m_rect.x() - m_startRect.x()) > ReportThreshold ||
                         std::abs(m_rect.y() - m_startRect.y()) > ReportThreshold ||
                         std::abs(m_rect.width() - m_startRect.width()) > ReportThreshold ||
                         std::abs(m_rect.height() - m_startRect.height()) > ReportThreshold;
    if (changed) {
        if (m_interaction == CommentInteraction::Moving)
            model().notifyUserCommentMoved(m_commentId, m_startRect, m_rect);
        else
            model().notifyUserCommentResized(m_commentId, m_startRect, m_rect);
    }
    m_activeGrip = NoGrip;
    m_interaction = CommentInteraction::Idle;
    m_scene.releaseActiveComment(this);
}

// Deleting the comment can destroy this item, which must not happen inside its own mouse handler.
// The queued call therefore captures the scene and the id, not this, and Qt drops it if the scene
// is destroyed first.
void CommentGraphicsObject::postDeletion()
{
    BasicGraphicsScene* scene = &m_scene;
    const CommentId id = m_commentId;
    QMetaObject::invokeMethod(
        scene,
        [scene, id] {
            AbstractGraphModel& model = scene->graphModel();
            // The comment may have gone while the call was waiting, for instance through an
            // earlier queued deletion.
            if (!model.commentExists(id))
                return;
            // Reported before the deletion, because the report carries the comment's data, which
            // has to be read while the comment still exists.
            model.notifyUserCommentsDeleted({DeletedComment(id, model.commentData(id))});
            model.deleteComment(id);
        },
        Qt::QueuedConnection);
}

// Queued like the deletion, and again without capturing this, so the item may vanish before the
// menu opens.
void CommentGraphicsObject::postContextMenu(QPoint screenPos)
{
    BasicGraphicsScene* scene = &m_scene;
    const CommentId id = m_commentId;
    QMetaObject::invokeMethod(
        scene, [scene, id, screenPos] { scene->showCommentContextMenu(id, screenPos); },
        Qt::QueuedConnection);
}

void CommentGraphicsObject::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    m_previewTimer.stop();
    deletePreview();
    postContextMenu(event->screenPos());
    event->accept();
}

// Puts back the rectangle from the press without reporting a user change. Once the state is Idle,
// mouseMoveEvent no longer touches the rectangle, and giving up the mouse grab ends the delivery
// of further moves.
void CommentGraphicsObject::restoreDrag()
{
    m_dragCancelled = true;
    model().setCommentRect(m_commentId, m_startRect);
    m_activeGrip = NoGrip;
    m_interaction = CommentInteraction::Idle;
    m_scene.releaseActiveComment(this);
    ungrabMouse();
}

void CommentGraphicsObject::keyPressEvent(QKeyEvent* event)
{
    const bool dragging =
        m_interaction == CommentInteraction::Moving || m_interaction == CommentInteraction::Resizing;
    if (event->key() == Qt::Key_Escape && dragging) {
        restoreDrag();
        event->accept();
        return;
    }
    QGraphicsObject::keyPressEvent(event);
}

void CommentGraphicsObject::cancelInteraction()
{
    switch (m_interaction) {
    case CommentInteraction::Moving:
    case CommentInteraction::Resizing:
        restoreDrag();
        break;
    case CommentInteraction::EditingTitle:
    case CommentInteraction::EditingText:
        closeEditor();
        break;
    case CommentInteraction::Idle:
        break;
    }
}

void CommentGraphicsObject::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    const QPointF pos = event->pos();
    // Swallows a fast second click on a button, which lies in the header and would otherwise start
    // title editing.
    if (event->button() == Qt::LeftButton && headerButtonAt(pos) >= 0) {
        event->accept();
        return;
    }
    if (event->button() != Qt::LeftButton || gripAt(pos) >= 0 || !headerRect().contains(pos)) {
        // Qt's default handler passes a double click on to mousePressEvent, so on a grip it still
        // begins a resize.
        QGraphicsObject::mouseDoubleClickEvent(event);
        return;
    }
    m_activeGrip = NoGrip;
    if (m_interaction != CommentInteraction::Idle) {
        m_interaction = CommentInteraction::Idle;
        m_scene.releaseActiveComment(this);
    }
    startTitleEditing();
    event->accept();
}

// --- colour and reveal ---------------------------------------------------------------

void CommentGraphicsObject::applyColor(const QColor& color)
{
    if (!color.isValid() || color == m_color)
        return;
    // Kept before the model is written, since the change may come back through updateFromModel and
    // overwrite m_color.
    const QColor old = m_color;
    model().setCommentColor(m_commentId, color);
    model().notifyUserCommentColorChanged(m_commentId, old, color);
}

void CommentGraphicsObject::setRevealed(bool revealed)
{
    if (revealed == m_revealed)
        return;
    // A comment being dragged or edited is not raised, so its stacking is not changed in the
    // middle of that. Ending the reveal is allowed in any state.
    if (revealed && m_interaction != CommentInteraction::Idle)
        return;
    m_revealed = revealed;
    setZValue(revealed ? RevealedCommentZ : CommentZ);
    update();
}

} // namespace QtNodes
