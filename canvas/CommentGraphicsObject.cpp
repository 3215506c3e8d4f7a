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
constexpr double ButtonLod = 0.4;
constexpr int ButtonCount = 2;
constexpr int DeleteButton = 0;
constexpr int MenuButton = 1;

const CommentStyle& style()
{
    return StyleSet::commentStyle();
}

bool fuzzyEqual(double a, double b)
{
    return std::abs(a - b) <= 1e-12 * std::max(std::abs(a), std::abs(b));
}

QPainterPath roundedPath(const QRectF& rect)
{
    QPainterPath path;
    path.addRoundedRect(rect, style().CornerRadius, style().CornerRadius);
    return path;
}

} // namespace

CommentGraphicsObject::CommentGraphicsObject(BasicGraphicsScene& scene, CommentId commentId)
    : _scene(scene)
    , _commentId(commentId)
{
    setFlag(ItemIsSelectable, true);
    setFlag(ItemIsFocusable, true);
    setAcceptHoverEvents(true);
    setZValue(CommentZ);
    scene.addItem(this);
    _document.setDefaultFont(QApplication::font());
    _previewTimer.setSingleShot(true);
    connect(&_previewTimer, &QTimer::timeout, this, &CommentGraphicsObject::showPreview);
    updateFromModel();
}

CommentGraphicsObject::~CommentGraphicsObject()
{
    _previewTimer.stop();
    _preview.reset();
    if (_toolbar)
        _toolbar->deleteLater();
    if (_editor) {
        _editor->removeSceneEventFilter(this);
        delete _editor;
        _editor = nullptr;
    }
    _scene.releaseActiveComment(this);
}

AbstractGraphModel& CommentGraphicsObject::model() const
{
    return _scene.graphModel();
}

void CommentGraphicsObject::updateFromModel()
{
    if (_syncing)
        return;
    _syncing = true;
    const CommentData data = model().commentData(_commentId);
    _rect = data.rect;
    _color = data.color;
    _title = data.title;
    _html = data.html;
    prepareGeometryChange();
    setPos(_rect.topLeft());
    if (_html != _documentHtml) {
        _documentHtml = _html;
        _document.setHtml(_html);
    }
    const double textWidth = std::max(bodyRect().width() - 16, 10.0);
    if (!fuzzyEqual(textWidth, _document.textWidth()))
        _document.setTextWidth(textWidth);
    if (_toolbar)
        _toolbar->reposition();
    _syncing = false;
    update();
}

// --- geometry ------------------------------------------------------------------

QRectF CommentGraphicsObject::headerRect() const
{
    return QRectF(0, 0, _rect.width(), std::min<double>(style().HeaderHeight, _rect.height()));
}

QRectF CommentGraphicsObject::bodyRect() const
{
    const double hh = headerRect().height();
    return QRectF(0, hh, _rect.width(), std::max(_rect.height() - hh, 0.0));
}

QRectF CommentGraphicsObject::boundingRect() const
{
    const double grow = style().GripSize / 2.0 + 2;
    return QRectF(0, 0, _rect.width(), _rect.height()).adjusted(-grow, -grow, grow, grow);
}

QPainterPath CommentGraphicsObject::shape() const
{
    const double w = _rect.width();
    const double h = _rect.height();
    const double hh = headerRect().height();
    QPainterPath path = roundedPath(QRectF(0, 0, w, h));
    // The body's interior belongs to what lies below the comment.
    const QRectF inner(EdgeGripWidth, hh, w - 2 * EdgeGripWidth, h - hh - EdgeGripWidth);
    if (inner.isValid()) {
        QPainterPath hole;
        hole.addRect(inner);
        path = path.subtracted(hole);
    }
    for (int grip : {0, 2, 4, 6}) {
        QPainterPath corner;
        corner.addRect(gripRect(grip));
        path = path.united(corner);
    }
    return path;
}

QRectF CommentGraphicsObject::gripRect(int grip) const
{
    const double w = _rect.width();
    const double h = _rect.height();
    const double g = style().GripSize;
    const double e = EdgeGripWidth;
    switch (grip) {
    case 0:
        return QRectF(-g / 2, -g / 2, g, g);
    case 1:
        return QRectF(g / 2, 0, std::max(w - g, 0.0), e);
    case 2:
        return QRectF(w - g / 2, -g / 2, g, g);
    case 3:
        return QRectF(w - e, g / 2, e, std::max(h - g, 0.0));
    case 4:
        return QRectF(w - g / 2, h - g / 2, g, g);
    case 5:
        return QRectF(g / 2, h - e, std::max(w - g, 0.0), e);
    case 6:
        return QRectF(-g / 2, h - g / 2, g, g);
    case 7:
        return QRectF(0, g / 2, e, std::max(h - g, 0.0));
    default:
        return QRectF();
    }
}

int CommentGraphicsObject::gripAt(QPointF point) const
{
    for (int grip : {0, 2, 4, 6, 1, 3, 5, 7})
        if (gripRect(grip).contains(point))
            return grip;
    return -1;
}

Qt::CursorShape CommentGraphicsObject::gripCursor(int grip)
{
    switch (grip) {
    case 0:
    case 4:
        return Qt::SizeFDiagCursor;
    case 2:
    case 6:
        return Qt::SizeBDiagCursor;
    case 1:
    case 5:
        return Qt::SizeVerCursor;
    default:
        return Qt::SizeHorCursor;
    }
}

QRectF CommentGraphicsObject::headerButtonRect(int button) const
{
    const double hh = headerRect().height();
    return QRectF(_rect.width() - 20 - 20 * button, hh / 2 - 7, 14, 14);
}

int CommentGraphicsObject::headerButtonAt(QPointF point) const
{
    if (_interaction != CommentInteraction::Idle)
        return -1;
    for (int button = 0; button < ButtonCount; ++button)
        if (headerButtonRect(button).contains(point))
            return button;
    return -1;
}

// --- painting ------------------------------------------------------------------

bool CommentGraphicsObject::hasBodyText() const
{
    return !_documentHtml.isEmpty() && !_document.isEmpty() && !_document.toPlainText().trimmed().isEmpty();
}

void CommentGraphicsObject::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const CommentStyle& s = style();
    const double lod = QStyleOptionGraphicsItem::levelOfDetailFromTransform(painter->worldTransform());
    const double w = _rect.width();
    const QRectF header = headerRect();
    const double hh = header.height();
    painter->setRenderHint(QPainter::Antialiasing, true);

    const QPainterPath path = roundedPath(QRectF(0, 0, w, _rect.height()));
    const QColor fill = _color.isValid() ? _color : s.DefaultColor;
    painter->fillPath(path, fill);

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

    const bool buttons = _headerHovered && _interaction == CommentInteraction::Idle && lod >= ButtonLod;
    if (_interaction != CommentInteraction::EditingTitle) {
        if (lod >= TitleLod && !_title.isEmpty()) {
            QFont font = painter->font();
            font.setWeight(QFont::Bold);
            painter->setFont(font);
            painter->setPen(s.TitleColor);
            const double inset = buttons ? header.right() - headerButtonRect(MenuButton).left() + 4 : 8;
            const QString text =
                painter->fontMetrics().elidedText(_title, Qt::ElideRight, int(header.width() - 8 - inset));
            painter->drawText(header.adjusted(8, 0, -inset, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
        }
        if (buttons)
            paintButtons(painter);
    }
    if (_interaction != CommentInteraction::EditingText && lod >= BodyLod)
        paintBody(painter, lod);
}

void CommentGraphicsObject::paintButtons(QPainter* painter) const
{
    const QRectF header = headerRect();
    for (int i = 0; i < ButtonCount; ++i) {
        const QRectF r = headerButtonRect(i);
        if (header.left() + 4 > r.left())
            break;
        if (i == _hoveredButton) {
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
        const QRectF t = body.adjusted(8, 8, -8, -8);
        if (!t.isValid())
            return;
        painter->save();
        painter->setClipRect(body, Qt::IntersectClip);
        painter->translate(t.topLeft());
        QAbstractTextDocumentLayout::PaintContext context;
        context.cursorPosition = -1;
        context.palette.setColor(QPalette::All, QPalette::Text, style().TextColor);
        context.clip = QRectF(0, 0, t.width(), t.height());
        _document.documentLayout()->draw(painter, context);
        painter->restore();
        return;
    }
    if (_interaction == CommentInteraction::Idle && lod >= ButtonLod && body.height() > 24) {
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
    const bool idle = _interaction == CommentInteraction::Idle;
    const int grip = idle ? gripAt(pos) : -1;
    bool inHeader = false;
    int button = -1;
    if (grip < 0) {
        inHeader = headerRect().contains(pos);
        button = inHeader ? headerButtonAt(pos) : -1;
    }
    const bool editing =
        _interaction == CommentInteraction::EditingTitle || _interaction == CommentInteraction::EditingText;
    if (grip >= 0)
        setCursor(gripCursor(grip));
    else if (button >= 0)
        setCursor(Qt::ArrowCursor);
    else if (inHeader && !editing)
        setCursor(Qt::SizeAllCursor);
    else
        unsetCursor();

    const bool hovered = inHeader && idle;
    if (hovered != _headerHovered || button != _hoveredButton) {
        _headerHovered = hovered;
        _hoveredButton = button;
        update();
    }
    setPreviewArmed(inHeader && button < 0);
    event->accept();
}

void CommentGraphicsObject::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    unsetCursor();
    if (_previewArmed) {
        _previewArmed = false;
        _previewTimer.stop();
        deletePreview();
    }
    if (_headerHovered || _hoveredButton != -1) {
        _headerHovered = false;
        _hoveredButton = -1;
        update();
    }
    event->accept();
}

void CommentGraphicsObject::setPreviewArmed(bool armed)
{
    if (armed == _previewArmed)
        return;
    _previewArmed = armed;
    if (armed) {
        if (_interaction == CommentInteraction::Idle && !_preview)
            _previewTimer.start(style().HoverPreviewDelayMs);
    } else {
        _previewTimer.stop();
        deletePreview();
    }
}

void CommentGraphicsObject::deletePreview()
{
    _preview.reset();
}

void CommentGraphicsObject::showPreview()
{
    if (_interaction != CommentInteraction::Idle || !_previewArmed || !scene() || _preview)
        return;
    QFont bold = QApplication::font();
    bold.setWeight(QFont::Bold);
    const QFontMetricsF metrics(bold);
    const bool textEmpty = _documentHtml.isEmpty() || _document.toPlainText().trimmed().isEmpty();
    const double titleWidth = metrics.horizontalAdvance(_title);
    const QRectF header = headerRect();
    const QRectF body = bodyRect();
    const bool textClipped = !textEmpty && body.height() - 16 + 0.5 < _document.size().height();
    if (!(titleWidth > header.width() - 16 || textClipped))
        return;

    QTextDocument measure;
    measure.setDefaultFont(QApplication::font());
    measure.setHtml(_html);
    measure.setTextWidth(-1);
    const double ideal = measure.idealWidth();
    const double width =
        std::max({std::min(titleWidth + 16, 800.0), std::min(ideal + 16, 800.0), _rect.width()});
    measure.setTextWidth(width - 16);
    const double docHeight = textEmpty ? 0.0 : measure.size().height();
    const double height = std::max(docHeight + header.height() + 16, _rect.height());

    _preview = std::make_unique<CommentPreviewItem>(_rect, _color, _title, _html, QSizeF(width, height),
                                                    header.height());
    _preview->setZValue(CommentPreviewZ);
    scene()->addItem(_preview.get());
    _preview->setPos(_rect.topLeft());
}

// --- moving and resizing -----------------------------------------------------------

void CommentGraphicsObject::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    _previewTimer.stop();
    deletePreview();
    if (event->button() != Qt::LeftButton) {
        QGraphicsObject::mousePressEvent(event);
        return;
    }
    if (_interaction == CommentInteraction::Idle) {
        const int button = headerButtonAt(event->pos());
        if (button >= 0) {
            _pressedButton = button;
            event->accept();
            return;
        }
    }
    if (_interaction == CommentInteraction::EditingTitle || _interaction == CommentInteraction::EditingText)
        commitEditing();

    _startRect = _rect;
    _dragCancelled = false;
    _pressScenePos = event->scenePos();
    setFocus(Qt::OtherFocusReason);

    const int grip = gripAt(event->pos());
    QGraphicsObject::mousePressEvent(event);
    bool newlySet = false;
    if (grip < 0) {
        if (!headerRect().contains(event->pos())) {
            event->accept();
            return;
        }
        _activeGrip = -1;
        if (_interaction != CommentInteraction::Moving) {
            _interaction = CommentInteraction::Moving;
            newlySet = true;
        }
    } else {
        _activeGrip = grip;
        if (_interaction != CommentInteraction::Resizing) {
            _interaction = CommentInteraction::Resizing;
            newlySet = true;
        }
    }
    if (newlySet)
        _scene.setActiveComment(this, false);
    event->accept();
}

void CommentGraphicsObject::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    const bool dragging =
        _interaction == CommentInteraction::Moving || _interaction == CommentInteraction::Resizing;
    if (!(event->buttons() & Qt::LeftButton) || !dragging) {
        QGraphicsObject::mouseMoveEvent(event);
        return;
    }
    const QPointF delta = event->scenePos() - _pressScenePos;
    QRectF r = _startRect;
    if (_interaction == CommentInteraction::Moving) {
        r.translate(delta);
        r.moveTopLeft(_scene.snapPoint(r.topLeft()));
    } else {
        const QSizeF min = style().MinSize;
        const int g = _activeGrip;
        if (g == 0 || g == 6 || g == 7)
            r.setLeft(std::min(r.left() + delta.x(), r.right() - min.width()));
        if (g == 2 || g == 3 || g == 4)
            r.setRight(std::max(r.left() + min.width(), r.right() + delta.x()));
        if (g == 0 || g == 1 || g == 2)
            r.setTop(std::min(r.top() + delta.y(), r.bottom() - min.height()));
        if (g == 4 || g == 5 || g == 6)
            r.setBottom(std::max(r.top() + min.height(), r.bottom() + delta.y()));
    }
    model().setCommentRect(_commentId, r);
    event->accept();
}

void CommentGraphicsObject::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (_pressedButton >= 0) {
        const int button = _pressedButton;
        _pressedButton = -1;
        if (headerButtonRect(button).contains(event->pos())) {
            _previewTimer.stop();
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
    if (_dragCancelled) {
        _dragCancelled = false;
        return;
    }
    if (_interaction != CommentInteraction::Moving && _interaction != CommentInteraction::Resizing)
        return;
    const bool changed = std::abs(_rect.x() - _startRect.x()) > ReportThreshold ||
                         std::abs(_rect.y() - _startRect.y()) > ReportThreshold ||
                         std::abs(_rect.width() - _startRect.width()) > ReportThreshold ||
                         std::abs(_rect.height() - _startRect.height()) > ReportThreshold;
    if (changed) {
        if (_interaction == CommentInteraction::Moving)
            model().notifyUserCommentMoved(_commentId, _startRect, _rect);
        else
            model().notifyUserCommentResized(_commentId, _startRect, _rect);
    }
    _activeGrip = -1;
    _interaction = CommentInteraction::Idle;
    _scene.releaseActiveComment(this);
}

void CommentGraphicsObject::postDeletion()
{
    BasicGraphicsScene* scene = &_scene;
    const CommentId id = _commentId;
    QMetaObject::invokeMethod(
        scene,
        [scene, id] {
            AbstractGraphModel& model = scene->graphModel();
            if (!model.commentExists(id))
                return;
            model.notifyUserCommentsDeleted({DeletedComment(id, model.commentData(id))});
            model.deleteComment(id);
        },
        Qt::QueuedConnection);
}

void CommentGraphicsObject::postContextMenu(QPoint screenPos)
{
    BasicGraphicsScene* scene = &_scene;
    const CommentId id = _commentId;
    QMetaObject::invokeMethod(
        scene, [scene, id, screenPos] { scene->showCommentContextMenu(id, screenPos); },
        Qt::QueuedConnection);
}

void CommentGraphicsObject::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    _previewTimer.stop();
    deletePreview();
    postContextMenu(event->screenPos());
    event->accept();
}

void CommentGraphicsObject::restoreDrag()
{
    _dragCancelled = true;
    model().setCommentRect(_commentId, _startRect);
    _activeGrip = -1;
    _interaction = CommentInteraction::Idle;
    _scene.releaseActiveComment(this);
    ungrabMouse();
}

void CommentGraphicsObject::keyPressEvent(QKeyEvent* event)
{
    const bool dragging =
        _interaction == CommentInteraction::Moving || _interaction == CommentInteraction::Resizing;
    if (event->key() == Qt::Key_Escape && dragging) {
        restoreDrag();
        event->accept();
        return;
    }
    QGraphicsObject::keyPressEvent(event);
}

void CommentGraphicsObject::cancelInteraction()
{
    switch (_interaction) {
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
    if (event->button() == Qt::LeftButton && headerButtonAt(pos) >= 0) {
        event->accept();
        return;
    }
    if (event->button() != Qt::LeftButton || gripAt(pos) >= 0 || !headerRect().contains(pos)) {
        QGraphicsObject::mouseDoubleClickEvent(event);
        return;
    }
    _activeGrip = -1;
    if (_interaction != CommentInteraction::Idle) {
        _interaction = CommentInteraction::Idle;
        _scene.releaseActiveComment(this);
    }
    startTitleEditing();
    event->accept();
}

// --- colour and reveal ---------------------------------------------------------------

void CommentGraphicsObject::applyColor(const QColor& color)
{
    if (!color.isValid() || color == _color)
        return;
    const QColor old = _color;
    model().setCommentColor(_commentId, color);
    model().notifyUserCommentColorChanged(_commentId, old, color);
}

void CommentGraphicsObject::setRevealed(bool revealed)
{
    if (revealed == _revealed)
        return;
    if (revealed && _interaction != CommentInteraction::Idle)
        return;
    _revealed = revealed;
    setZValue(revealed ? RevealedCommentZ : CommentZ);
    update();
}

} // namespace QtNodes
