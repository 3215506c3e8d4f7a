#include "canvas/GraphicsView.h"

#include "canvas/BasicGraphicsScene.h"
#include "canvas/CommentGraphicsObject.h"
#include "canvas/FarViewPainter.h"
#include "canvas/GraphicsViewStyle.h"
#include "canvas/NavigationMinimap.h"
#include "canvas/NodeGraphicsObject.h"
#include "canvas/NodePainter.h"
#include "canvas/StyleSet.h"

#include <QtCore/QPointer>
#include <QtCore/QScopeGuard>
#include <QtGui/QAction>
#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QShowEvent>
#include <QtWidgets/QStyleOptionGraphicsItem>

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <vector>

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
// A paint looks up its items when it shows less than this share (its
// inverse) of the scene's rectangle; otherwise Qt walks every item.
constexpr double LookupShare = 16;
// Device pixels around each rectangle of a paint in which the scene's grid
// looks for items: Qt widens an item's painted area by 2 for antialiasing,
// and a paint's rectangle by 1 when it looks items up itself.
constexpr int GridLookupMargin = 3;

// The size in device pixels (at most MaxTileRepeats coarse steps) after
// which the background repeats under the transform, or an empty size where
// it does not repeat in whole pixels.
constexpr int MaxTileRepeats = 4;
// A tile is made at least this many pixels wide and high (whole repeats,
// within the viewport): filling with a tiny tile costs many small copies.
constexpr int LeastTilePixels = 256;

int tilePixels(int repeat, int viewportPixels)
{
    if (repeat <= 0 || repeat > viewportPixels)
        return 0;
    const int repeats = std::min((LeastTilePixels + repeat - 1) / repeat, viewportPixels / repeat);
    return repeat * repeats;
}

int repeatPixels(double scale)
{
    for (int k = 1; k <= MaxTileRepeats; ++k) {
        const double pixels = k * CoarseGridStep * scale;
        const double whole = std::round(pixels);
        if (whole >= 1 && std::abs(pixels - whole) < 1e-9)
            return int(whole);
    }
    return 0;
}

// The hints a painter starts with, which the background is drawn with.
QPainter::RenderHints defaultRenderHints()
{
    static const QPainter::RenderHints hints = [] {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        return QPainter(&image).renderHints();
    }();
    return hints;
}

QPen gridPen(const QColor& color)
{
    return QPen(QBrush(color), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// Seen from afar (below the level at which nodes are drawn as outlines) the
// nodes are drawn straight into the view instead of each keeping a picture in
// a device cache: there a node is a few pixels, drawn faster than a cached
// picture is made, and the pictures of a whole large graph would take memory
// for nothing. Watches the viewport's paint events, so that the zoom counts
// however it was set (steps, a fit, a transform set from outside), and
// switches the nodes when the view crosses that level. Switching between no
// cache and a device cache changes nothing visible.
class NodeCacheByZoom : public QObject
{
public:
    explicit NodeCacheByZoom(GraphicsView& view)
        : QObject(&view)
        , m_view(view)
    {
        view.viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        auto* scene = qobject_cast<BasicGraphicsScene*>(m_view.scene());
        const bool far =
            QStyleOptionGraphicsItem::levelOfDetailFromTransform(m_view.transform()) < LowDetailLevel;
        if (scene != m_scene) {
            if (m_scene)
                disconnect(m_scene, nullptr, this, nullptr);
            disconnect(m_nodeCreated);
            m_scene = scene;
            m_far = false; // a new scene's nodes keep their pictures
            if (scene) {
                // Items made anew (a new node, a reset of the model) follow.
                m_nodeCreated = connect(&scene->graphModel(), &AbstractGraphModel::nodeCreated, this, [this](NodeId id) {
                    if (NodeGraphicsObject* node = m_far && m_scene ? m_scene->nodeGraphicsObject(id) : nullptr)
                        node->setCacheMode(QGraphicsItem::NoCache);
                });
                connect(scene, &BasicGraphicsScene::modelFullReset, this, [this] {
                    if (m_far)
                        switchNodes(true);
                });
            }
        }
        if (scene && far != m_far)
            switchNodes(far);
        return false;
    }

private:
    void switchNodes(bool far)
    {
        m_far = far;
        for (NodeGraphicsObject* node : m_scene->nodeGraphicsObjects())
            node->setCacheMode(far ? QGraphicsItem::NoCache : QGraphicsItem::DeviceCoordinateCache);
    }

    GraphicsView& m_view;
    QPointer<BasicGraphicsScene> m_scene;
    QMetaObject::Connection m_nodeCreated;
    bool m_far = false;
};

} // namespace

GraphicsView::GraphicsView(BasicGraphicsScene* scene, QWidget* parent)
    : QGraphicsView(parent)
    , m_farPainter(std::make_unique<FarViewPainter>(*this))
{
    setScene(scene);
    setDragMode(QGraphicsView::RubberBandDrag);
    setRenderHint(QPainter::Antialiasing, true);
    applyStyle();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    // The view keeps its own picture of the background (see drawBackground):
    // Qt's would be scrolled with the viewport on every pan step, and the
    // paints that draw the items found in the scene's grid cannot reach it.
    setCacheMode(QGraphicsView::CacheNone);

    m_minimap = new NavigationMinimap(this, this);
    m_minimap->setScene(m_scene);
    m_minimap->show();
    m_minimap->raise();
    placeMinimap();

    m_revealTimer.setSingleShot(true);
    connect(&m_revealTimer, &QTimer::timeout, this, &GraphicsView::onCommentRevealTimeout);
    new NodeCacheByZoom(*this);
}

GraphicsView::~GraphicsView() = default;

void GraphicsView::setScene(BasicGraphicsScene* scene)
{
    if (m_scene)
        disconnect(m_scene, nullptr, this, nullptr);
    m_farPainter->sceneChanging();
    m_scene = scene;
    QGraphicsView::setScene(scene);
    if (!m_clearSelectionAction) {
        m_clearSelectionAction = new QAction(QStringLiteral("Clear Selection"), this);
        m_clearSelectionAction->setShortcut(Qt::Key_Escape);
        connect(m_clearSelectionAction, &QAction::triggered, this, &GraphicsView::onClearSelectionShortcut);
        addAction(m_clearSelectionAction);

        m_deleteSelectionAction = new QAction(QStringLiteral("Delete Selection"), this);
        m_deleteSelectionAction->setShortcutContext(Qt::WidgetShortcut);
        m_deleteSelectionAction->setShortcut(QKeySequence::Delete);
        connect(m_deleteSelectionAction, &QAction::triggered, this, &GraphicsView::deleteSelectedObjects);
        addAction(m_deleteSelectionAction);
    }
    if (scene) {
        connect(scene, &BasicGraphicsScene::startedLongConnection, this,
                &GraphicsView::onStartedLongConnection);
        connect(scene, &BasicGraphicsScene::modelFullReset, this, &GraphicsView::onModelFullReset);
        connect(scene, &BasicGraphicsScene::commentEditingChanged, this,
                [this](bool active) { m_deleteSelectionAction->setEnabled(!active); });
    }
    if (m_minimap)
        m_minimap->setScene(scene);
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
    emit scaled(percent);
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
    m_fineGridColor = style.FineGridColor;
    m_coarseGridColor = style.CoarseGridColor;
    resetCachedContent();
    m_backgroundTile = QPixmap();
    m_backgroundDrawn = QRegion();
    viewport()->update();
}

void GraphicsView::drawBackground(QPainter* painter, const QRectF& rect)
{
    // Painted into the viewport, the background is copied from a picture of
    // it, so that repainting items over it (a far zoom's dense grid most of
    // all) costs a copy of its pixels. Where the grid repeats in whole pixels
    // (the zoom steps, a pan by whole pixels) the picture is one tile that
    // repeats; elsewhere (a zoom fitted to the scene) it covers the viewport
    // and is kept while the transform stays, made by the second paint under
    // a transform and drawn where a paint needs it. Either picture is drawn
    // with a painter's default hints (no antialiasing, the grid's lines stay
    // crisp), as the background always was, and so is a background drawn
    // directly.
    if (painter->device() != viewport()) {
        paintBackground(painter, rect);
        return;
    }
    const QTransform toView = viewportTransform();
    QRegion needed = m_backgroundNeeded.isEmpty() ? QRegion(toView.mapRect(rect).toAlignedRect())
                                                  : m_backgroundNeeded;
    needed &= viewport()->rect();
    if (needed.isEmpty())
        return;
    const double ratio = viewport()->devicePixelRatioF();
    const QSize tile(tilePixels(repeatPixels(toView.m11()), viewport()->width()),
                     tilePixels(repeatPixels(toView.m22()), viewport()->height()));
    if (ratio == 1.0 && toView.type() <= QTransform::TxScale && backgroundBrush().style() == Qt::SolidPattern &&
        !tile.isEmpty()) {
        m_background = QPixmap();
        const QTransform reduced(toView.m11(), 0, 0, toView.m22(), std::fmod(toView.dx(), tile.width()),
                                 std::fmod(toView.dy(), tile.height()));
        if (m_backgroundTile.isNull() || m_backgroundTile.size() != tile || reduced != m_tileTransform) {
            m_tileTransform = reduced;
            m_backgroundTile = QPixmap(tile);
            QPainter picture(&m_backgroundTile);
            picture.setCompositionMode(QPainter::CompositionMode_Source);
            picture.fillRect(QRect(QPoint(), tile), Qt::transparent);
            picture.setCompositionMode(QPainter::CompositionMode_SourceOver);
            picture.setWorldTransform(toView);
            paintBackground(&picture, mapToScene(QRect(QPoint(), tile)).boundingRect());
        }
        painter->save();
        painter->resetTransform();
        for (const QRect& r : needed)
            painter->drawTiledPixmap(r, m_backgroundTile, QPointF(r.x() % tile.width(), r.y() % tile.height()));
        painter->restore();
        return;
    }
    m_backgroundTile = QPixmap();
    const QSize size = viewport()->size() * ratio;
    if (toView != m_backgroundTransform) {
        // The first paint under a transform (a pan step) draws directly.
        m_backgroundTransform = toView;
        m_backgroundDrawn = QRegion();
        m_background = QPixmap();
        painter->save();
        painter->setRenderHints(painter->renderHints(), false);
        painter->setRenderHints(defaultRenderHints());
        paintBackground(painter, rect);
        painter->restore();
        return;
    }
    if (m_background.size() != size || m_background.devicePixelRatio() != ratio) {
        m_background = QPixmap(size);
        m_background.setDevicePixelRatio(ratio);
        m_backgroundDrawn = QRegion();
    }
    const QRegion missing = needed - m_backgroundDrawn;
    if (!missing.isEmpty()) {
        QPainter picture(&m_background);
        picture.setClipRegion(missing);
        picture.setCompositionMode(QPainter::CompositionMode_Source);
        picture.fillRect(missing.boundingRect(), Qt::transparent);
        picture.setCompositionMode(QPainter::CompositionMode_SourceOver);
        picture.setWorldTransform(toView);
        paintBackground(&picture, mapToScene(missing.boundingRect()).boundingRect());
        m_backgroundDrawn += missing;
    }
    painter->save();
    painter->resetTransform();
    for (const QRect& r : needed)
        painter->drawPixmap(r, m_background, QRectF(QPointF(r.topLeft()) * ratio, QSizeF(r.size()) * ratio));
    painter->restore();
}

void GraphicsView::paintBackground(QPainter* painter, const QRectF& rect)
{
    QGraphicsView::drawBackground(painter, rect);
    painter->setPen(gridPen(m_fineGridColor));
    drawGrid(painter, FineGridStep, rect);
    painter->setPen(gridPen(m_coarseGridColor));
    drawGrid(painter, CoarseGridStep, rect);
}

void GraphicsView::paintEvent(QPaintEvent* event)
{
    if (m_farPainter->paint(event))
        return;
    // The items to draw are looked up by their bounds first and only those
    // are drawn, instead of Qt walking every item of the scene to cull it:
    // the walk costs a large graph a good part of every frame, however
    // little is repainted. They are looked up in the scene's grid of items,
    // for each rectangle of the paint (a pan's uncovered strip and the
    // places of the minimap, a node and its new connection).
    //
    // Where the grid cannot serve (see paintFromGrid), Qt looks the items
    // up itself (its indirect painting), asking every item for its bounds.
    // Qt looks up the items of a region of several rectangles along a path,
    // which costs each item several times what a rectangle's lookup does, so
    // there the items are looked up over the region's bounding rectangle, and
    // only those that reach the region are drawn; the painter is clipped to
    // the region whatever is drawn.
    //
    // A paint that shows the whole scene, or (where Qt looks up) a good share
    // of it (a sixteenth of its rectangle or more), draws many of its items
    // anyway: there Qt's own walk costs less than the items looked up and
    // then sorted by their stacking. (Qt reads the scene's rectangle for the
    // lookup as well.)
    const QRegion& region = event->region();
    m_backgroundNeeded = region;
    const auto noLongerNeeded = qScopeGuard([this] { m_backgroundNeeded = QRegion(); });
    const QRectF exposed = mapToScene(region.boundingRect().adjusted(-1, -1, 1, 1)).boundingRect();
    const QRectF whole = scene() ? scene()->sceneRect() : QRectF();
    const bool everything = !scene() || exposed.contains(whole);
    if (!everything && paintFromGrid(region))
        return;
    const bool walk =
        everything || exposed.width() * exposed.height() * LookupShare >= whole.width() * whole.height();
    setOptimizationFlag(QGraphicsView::IndirectPainting, !walk);
    if (walk || region.rectCount() <= 1) {
        paintThroughQt(event);
        return;
    }
    m_paintedRegion = region;
    QPaintEvent bounded(region.boundingRect());
    paintThroughQt(&bounded);
    m_paintedRegion = QRegion();
}

void GraphicsView::paintThroughQt(QPaintEvent* event)
{
    m_cullingRegion = event->region();
    QGraphicsView::paintEvent(event);
}

bool GraphicsView::paintFromGrid(const QRegion& region)
{
    // The scene's grid holds only the items of a scene of ours; a rubber
    // band is drawn by Qt's own paint.
    if (!m_scene || scene() != m_scene || !rubberBandRect().isNull())
        return false;
    // Qt's drawing of items (which also notes where each item was painted,
    // to repaint that place when the item moves or goes) skips the items
    // outside the region of Qt's last own paint. Where that region does not
    // cover this one, Qt paints the whole viewport once, clipped to this
    // region as every paint is; later paints then draw inside it. Qt looks
    // the items of that paint up first (its indirect painting): its walk
    // would give every item of the scene, seen or not, its table of where
    // it was painted (over a kilobyte an item).
    if (!(region - m_cullingRegion).isEmpty()) {
        setOptimizationFlag(QGraphicsView::IndirectPainting, true);
        QPaintEvent whole(viewport()->rect());
        paintThroughQt(&whole);
        return true;
    }

    QPainter painter(viewport());
    painter.setRenderHints(painter.renderHints(), false);
    painter.setRenderHints(renderHints(), true);
    const QTransform toView = viewportTransform();
    if (isTransformed())
        painter.setWorldTransform(toView);
    const QRectF exposed = mapToScene(region.boundingRect()).boundingRect();
    painter.save();
    drawBackground(&painter, exposed);
    painter.restore();

    std::vector<QRectF> rects;
    rects.reserve(std::size_t(region.rectCount()));
    for (const QRect& r : region)
        rects.push_back(mapToScene(r.adjusted(-GridLookupMargin, -GridLookupMargin, GridLookupMargin,
                                              GridLookupMargin))
                            .boundingRect());
    std::vector<QGraphicsItem*> items = m_scene->itemGrid().itemsIn(rects);
    if (m_itemOptions.size() < items.size())
        m_itemOptions.resize(items.size());
    // Called with no items as well: the scene's drawing also polishes new
    // items and ends a pending full update.
    QGraphicsView::drawItems(&painter, int(items.size()), items.data(), m_itemOptions.data());
    painter.setWorldTransform(toView);
    drawForeground(&painter, exposed);
    return true;
}

void GraphicsView::drawItems(QPainter* painter, int numItems, QGraphicsItem* items[],
                             const QStyleOptionGraphicsItem options[])
{
    // The scene draws each top-level item found with everything on it, in
    // the order they first come. The items come stacked, but for a paint
    // that shows the whole scene: then they come in the order they were
    // added, and a stable sort by z stacks them as Qt does (equal z in the
    // order added). Of a paint of several rectangles only the items that
    // reach one of them are drawn.
    const QTransform toView = viewportTransform();
    std::vector<QGraphicsItem*> tops;
    tops.reserve(std::size_t(numItems));
    std::unordered_set<QGraphicsItem*> seen;
    seen.reserve(std::size_t(numItems));
    for (int i = 0; i < numItems; ++i) {
        if (!m_paintedRegion.isEmpty()) {
            // Widened as Qt widens an item's painted area for antialiasing.
            const QRect area =
                items[i]->deviceTransform(toView).mapRect(items[i]->boundingRect()).toAlignedRect();
            if (!m_paintedRegion.intersects(area.adjusted(-2, -2, 2, 2)))
                continue;
        }
        QGraphicsItem* top = items[i]->topLevelItem();
        if (seen.insert(top).second)
            tops.push_back(top);
    }
    std::stable_sort(tops.begin(), tops.end(),
                     [](const QGraphicsItem* a, const QGraphicsItem* b) { return a->zValue() < b->zValue(); });
    // The scene's drawing reads no options (each subtree makes its own); the
    // array is passed along as given, at least as long as the list.
    QGraphicsView::drawItems(painter, int(tops.size()), tops.data(), options);
}

void GraphicsView::drawGrid(QPainter* painter, double step, const QRectF& exposed)
{
    const QRect window = rect();
    const QPointF tl = mapToScene(window.topLeft());
    const QPointF br = mapToScene(window.bottomRight());
    int left = static_cast<int>(std::floor(tl.x() / step - 0.5));
    int right = static_cast<int>(std::floor(br.x() / step + 1.0));
    int top = static_cast<int>(std::floor(tl.y() / step - 0.5));
    int bottom = static_cast<int>(std::floor(br.y() / step + 1.0));
    if (!exposed.isNull()) {
        // The lines over the window that can reach the exposed part, each
        // still reaching a step past it: the pixels inside are the same.
        left = std::max(left, static_cast<int>(std::floor(exposed.left() / step)) - 1);
        right = std::min(right, static_cast<int>(std::ceil(exposed.right() / step)) + 1);
        top = std::max(top, static_cast<int>(std::floor(exposed.top() / step)) - 1);
        bottom = std::min(bottom, static_cast<int>(std::ceil(exposed.bottom() / step)) + 1);
    }
    const QPen pen = painter->pen();
    // Qt strokes a scaled pen thinner than a device pixel as a line of one
    // pixel; such lines are drawn as lines.
    const double scale = std::abs(painter->worldTransform().m11());
    if (pen.isCosmetic() || pen.style() != Qt::SolidLine || pen.widthF() * scale < 1.0) {
        for (int i = left; i <= right; ++i)
            painter->drawLine(QLineF(i * step, top * step, i * step, bottom * step));
        for (int i = top; i <= bottom; ++i)
            painter->drawLine(QLineF(left * step, i * step, right * step, i * step));
        return;
    }
    // A solid line of a scaled pen covers the rectangle of the pen's width
    // around it (its square caps reach half the width past its ends); filled
    // as that rectangle it costs a fraction of a stroke.
    const double half = pen.widthF() / 2;
    const QBrush brush = pen.brush();
    for (int i = left; i <= right; ++i)
        painter->fillRect(QRectF(QPointF(i * step - half, top * step - half),
                                 QPointF(i * step + half, bottom * step + half)),
                          brush);
    for (int i = top; i <= bottom; ++i)
        painter->fillRect(QRectF(QPointF(left * step - half, i * step - half),
                                 QPointF(right * step + half, i * step + half)),
                          brush);
}

void GraphicsView::deleteSelectedObjects()
{
    if (!m_scene || m_scene->commentEditing())
        return;
    m_scene->deleteSelection(false);
}

void GraphicsView::onModelFullReset()
{
    m_longConnectionActive = false;
    m_revealTimer.stop();
    // The revealed comment's item went with the reset.
    m_revealedComment.clear();
}

void GraphicsView::onStartedLongConnection(NodeId, PortType, PortIndex)
{
    m_longConnectionActive = true;
}

CommentGraphicsObject* GraphicsView::revealedComment() const
{
    return m_revealedComment.data();
}

void GraphicsView::hideRevealedComment()
{
    if (m_revealedComment) {
        m_revealedComment->setRevealed(false);
        m_revealedComment.clear();
    }
}

void GraphicsView::placeMinimap()
{
    if (!m_minimap)
        return;
    const QRect r = viewport()->geometry();
    const int w = m_minimap->width();
    const int h = m_minimap->height();
    if (m_minimap->userPlaced()) {
        const int x =
            std::clamp(m_minimap->x(), r.left() + MinimapEdgeGap,
                       std::max(r.left() + MinimapEdgeGap, r.left() + r.width() - w - MinimapEdgeGap));
        const int y =
            std::clamp(m_minimap->y(), r.top() + MinimapEdgeGap,
                       std::max(r.top() + MinimapEdgeGap, r.top() + r.height() - h - MinimapEdgeGap));
        if (QPoint(x, y) != m_minimap->pos())
            m_minimap->move(x, y);
        return;
    }
    m_minimap->move(std::max(r.left() + MinimapEdgeGap, r.left() + r.width() - w - MinimapCornerGap),
                    std::max(r.top() + MinimapEdgeGap, r.top() + r.height() - h - MinimapCornerGap));
}

void GraphicsView::repaintMinimap()
{
    if (m_minimap)
        m_minimap->update();
}

void GraphicsView::showEvent(QShowEvent* event)
{
    QGraphicsView::showEvent(event);
    if (m_scene)
        m_scene->setSceneRect(0, 0, width(), height());
    if (m_fitSceneOnShow && m_scene) {
        // A null rectangle lets the scene grow it from its items.
        m_scene->setSceneRect(QRectF());
        const QRectF r = m_scene->sceneRect();
        if (r.width() > width() || r.height() > height())
            fitInView(r, Qt::KeepAspectRatio);
        centerOn(r.center());
    }
    if (m_minimap) {
        m_minimap->raise();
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
    // Qt moves the viewport's pixels rather than repainting it all only when
    // no visible sibling lies over it, and the minimap does. So the minimap
    // counts as hidden while the pixels move (no events, no repaint: the
    // flag is restored at once), and afterwards the viewport repaints where
    // the minimap stands and where its moved pixels landed, besides the
    // uncovered strips that the scroll itself repaints.
    const bool overlay = m_minimap && m_minimap->isVisible();
    if (overlay)
        m_minimap->setAttribute(Qt::WA_WState_Visible, false);
    QGraphicsView::scrollContentsBy(dx, dy);
    if (overlay) {
        m_minimap->setAttribute(Qt::WA_WState_Visible, true);
        const QRect drawn(viewport()->mapFrom(this, m_minimap->pos()), m_minimap->size());
        viewport()->update(drawn);
        viewport()->update(drawn.translated(isRightToLeft() ? -dx : dx, dy));
    }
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
