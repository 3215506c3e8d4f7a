#include "canvas/GraphicsView.h"

#include "canvas/BasicGraphicsScene.h"
#include "canvas/CommentGraphicsObject.h"
#include "canvas/GraphicsViewStyle.h"
#include "canvas/NavigationMinimap.h"
#include "canvas/StyleSet.h"

#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QShowEvent>

#include <algorithm>
#include <cmath>

namespace QtNodes {

namespace {

// Steps a zoom that equals a table entry up to rounding error on to the next.
constexpr double StepUpFactor = 1.000001;
constexpr double StepDownFactor = 0.999999;
// Grid spacings in scene units.
constexpr double FineGridStep = 15.0;
constexpr double CoarseGridStep = 150.0;
// Distance of the minimap from the viewport's bottom-right corner, and the
// least distance from its top-left corner (pixels).
constexpr int MinimapCornerGap = 10;
constexpr int MinimapEdgeGap = 1;

QPen gridPen(const QColor& color)
{
    return QPen(QBrush(color), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

} // namespace

GraphicsView::GraphicsView(BasicGraphicsScene* scene, QWidget* parent)
    : QGraphicsView(parent)
{
    setScene(scene);
    setDragMode(QGraphicsView::RubberBandDrag);
    setRenderHint(QPainter::Antialiasing, true);
    applyStyle();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    setCacheMode(QGraphicsView::CacheBackground);

    _minimap = new NavigationMinimap(this, this);
    _minimap->setScene(_scene);
    _minimap->show();
    _minimap->raise();
    placeMinimap();

    _revealTimer.setSingleShot(true);
    connect(&_revealTimer, &QTimer::timeout, this, &GraphicsView::onCommentRevealTimeout);
}

GraphicsView::~GraphicsView() = default;

void GraphicsView::setScene(BasicGraphicsScene* scene)
{
    if (_scene)
        disconnect(_scene, nullptr, this, nullptr);
    _scene = scene;
    QGraphicsView::setScene(scene);
    if (!_clearSelectionAction) {
        _clearSelectionAction = new QAction(QStringLiteral("Clear Selection"), this);
        _clearSelectionAction->setShortcut(Qt::Key_Escape);
        connect(_clearSelectionAction, &QAction::triggered, this, &GraphicsView::onClearSelectionShortcut);
        addAction(_clearSelectionAction);

        _deleteSelectionAction = new QAction(QStringLiteral("Delete Selection"), this);
        _deleteSelectionAction->setShortcutContext(Qt::WidgetShortcut);
        _deleteSelectionAction->setShortcut(QKeySequence::Delete);
        connect(_deleteSelectionAction, &QAction::triggered, this, &GraphicsView::deleteSelectedObjects);
        addAction(_deleteSelectionAction);
    }
    if (scene) {
        connect(scene, &BasicGraphicsScene::startedLongConnection, this,
                &GraphicsView::onStartedLongConnection);
        connect(scene, &BasicGraphicsScene::modelFullReset, this, &GraphicsView::onModelFullReset);
        connect(scene, &BasicGraphicsScene::commentEditingChanged, this,
                [this](bool active) { _deleteSelectionAction->setEnabled(!active); });
    }
    if (_minimap)
        _minimap->setScene(scene);
}

const QList<double>& GraphicsView::zoomSteps()
{
    static const QList<double> steps{5, 10, 15, 20, 25, 33, 50, 67, 75, 100, 125, 150, 175, 200};
    return steps;
}

void GraphicsView::setZoomPercent(double percent)
{
    const QTransform t = transform();
    const double s = percent / 100.0;
    setTransform(QTransform(s, t.m12(), t.m13(), t.m21(), s, t.m23(), t.m31(), t.m32(), t.m33()), false);
    Q_EMIT scaled(percent);
}

void GraphicsView::scaleUp()
{
    const double current = transform().m11() * 100.0 * StepUpFactor;
    for (double step : zoomSteps()) {
        if (step > current) {
            setZoomPercent(step);
            return;
        }
    }
}

void GraphicsView::scaleDown()
{
    const double current = transform().m11() * 100.0 * StepDownFactor;
    const QList<double>& steps = zoomSteps();
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
        if (*it < current) {
            setZoomPercent(*it);
            return;
        }
    }
}

void GraphicsView::applyStyle()
{
    const GraphicsViewStyle& style = StyleSet::graphicsViewStyle();
    setBackgroundBrush(style.BackgroundColor);
    _fineGridColor = style.FineGridColor;
    _coarseGridColor = style.CoarseGridColor;
    resetCachedContent();
    viewport()->update();
}

void GraphicsView::drawBackground(QPainter* painter, const QRectF& rect)
{
    QGraphicsView::drawBackground(painter, rect);
    painter->setPen(gridPen(_fineGridColor));
    drawGrid(painter, FineGridStep);
    painter->setPen(gridPen(_coarseGridColor));
    drawGrid(painter, CoarseGridStep);
}

void GraphicsView::drawGrid(QPainter* painter, double step)
{
    const QRect window = rect();
    const QPointF tl = mapToScene(window.topLeft());
    const QPointF br = mapToScene(window.bottomRight());
    const int left = static_cast<int>(std::floor(tl.x() / step - 0.5));
    const int right = static_cast<int>(std::floor(br.x() / step + 1.0));
    const int top = static_cast<int>(std::floor(tl.y() / step - 0.5));
    const int bottom = static_cast<int>(std::floor(br.y() / step + 1.0));
    for (int i = left; i <= right; ++i)
        painter->drawLine(QLineF(i * step, top * step, i * step, bottom * step));
    for (int i = top; i <= bottom; ++i)
        painter->drawLine(QLineF(left * step, i * step, right * step, i * step));
}

void GraphicsView::deleteSelectedObjects()
{
    if (!_scene || _scene->commentEditing())
        return;
    _scene->deleteSelection(false);
}

void GraphicsView::onModelFullReset()
{
    _longConnectionActive = false;
    _revealTimer.stop();
    // The revealed comment's item went with the reset.
    _revealedComment.clear();
}

void GraphicsView::onStartedLongConnection(NodeId, PortType, PortIndex)
{
    _longConnectionActive = true;
}

CommentGraphicsObject* GraphicsView::revealedComment() const
{
    return _revealedComment.data();
}

void GraphicsView::hideRevealedComment()
{
    if (_revealedComment) {
        _revealedComment->setRevealed(false);
        _revealedComment.clear();
    }
}

void GraphicsView::placeMinimap()
{
    if (!_minimap)
        return;
    const QRect r = viewport()->geometry();
    const int w = _minimap->width();
    const int h = _minimap->height();
    if (_minimap->userPlaced()) {
        const int x =
            std::clamp(_minimap->x(), r.left() + MinimapEdgeGap,
                       std::max(r.left() + MinimapEdgeGap, r.left() + r.width() - w - MinimapEdgeGap));
        const int y =
            std::clamp(_minimap->y(), r.top() + MinimapEdgeGap,
                       std::max(r.top() + MinimapEdgeGap, r.top() + r.height() - h - MinimapEdgeGap));
        if (QPoint(x, y) != _minimap->pos())
            _minimap->move(x, y);
        return;
    }
    _minimap->move(std::max(r.left() + MinimapEdgeGap, r.left() + r.width() - w - MinimapCornerGap),
                   std::max(r.top() + MinimapEdgeGap, r.top() + r.height() - h - MinimapCornerGap));
}

void GraphicsView::repaintMinimap()
{
    if (_minimap)
        _minimap->update();
}

void GraphicsView::showEvent(QShowEvent* event)
{
    QGraphicsView::showEvent(event);
    if (_scene)
        _scene->setSceneRect(0, 0, width(), height());
    if (_fitSceneOnShow && _scene) {
        // A null rectangle lets the scene grow it from its items.
        _scene->setSceneRect(QRectF());
        const QRectF r = _scene->sceneRect();
        if (r.width() > width() || r.height() > height())
            fitInView(r, Qt::KeepAspectRatio);
        centerOn(r.center());
    }
    if (_minimap) {
        _minimap->raise();
        placeMinimap();
    }
}

void GraphicsView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    placeMinimap();
    repaintMinimap();
}

void GraphicsView::scrollContentsBy(int dx, int dy)
{
    QGraphicsView::scrollContentsBy(dx, dy);
    repaintMinimap();
}

void GraphicsView::keyPressEvent(QKeyEvent* event)
{
    QGraphicsView::keyPressEvent(event);
}

void GraphicsView::keyReleaseEvent(QKeyEvent* event)
{
    QGraphicsView::keyReleaseEvent(event);
}

} // namespace QtNodes
