#include "canvas/FarViewPainter.h"

#include "canvas/BasicGraphicsScene.h"
#include "canvas/GraphicsItemTypes.h"
#include "canvas/GraphicsView.h"
#include "canvas/NodePainter.h"

#include <QtGui/QPaintEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QGraphicsEffect>
#include <QtWidgets/QGraphicsItem>
#include <QtWidgets/QRubberBand>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionGraphicsItem>
#include <QtWidgets/QStyleOptionRubberBand>

#include <cmath>
#include <unordered_set>
#include <vector>

namespace QtNodes {

namespace {

// How far Qt widens an item's area in the view for antialiased edges.
constexpr int AntialiasingMargin = 2;

// The whole-pixel shift that takes what was drawn under one view transform
// to where it is under another, if the two differ by such a shift only.
bool pixelShift(const QTransform& from, const QTransform& to, QPoint& shift)
{
    if (from.type() > QTransform::TxScale || to.type() > QTransform::TxScale || from.m11() != to.m11() ||
        from.m22() != to.m22())
        return false;
    const double dx = to.dx() - from.dx();
    const double dy = to.dy() - from.dy();
    if (dx != std::round(dx) || dy != std::round(dy))
        return false;
    shift = QPoint(int(dx), int(dy));
    return true;
}

// An item whose far drawing is its own paint alone: a node or connection
// placed by a move only, with no items on it and nothing Qt draws around it.
bool drawnHere(const QGraphicsItem& item)
{
    const int type = item.type();
    return (type == NodeItemType || type == ConnectionItemType) && item.childItems().isEmpty() &&
           !item.graphicsEffect() && item.sceneTransform().type() <= QTransform::TxTranslate &&
           !(item.flags() & QGraphicsItem::ItemClipsToShape);
}

} // namespace

FarViewPainter::FarViewPainter(GraphicsView& view)
    : m_view(view)
{
}

bool FarViewPainter::far() const
{
    return QStyleOptionGraphicsItem::levelOfDetailFromTransform(m_view.transform()) < LowDetailLevel;
}

bool FarViewPainter::paint(QPaintEvent* event)
{
    BasicGraphicsScene* scene = m_view.graphicsScene();
    const bool isFar = scene && far();
    routeRepaints(isFar);
    if (!isFar)
        return false;

    const QRegion& region = event->region();
    const QTransform toView = m_view.viewportTransform();
    QPainter painter(m_view.viewport());
    painter.setRenderHints(m_view.renderHints());
    paintBackground(painter, region, toView);
    painter.setWorldTransform(toView);
    scene->notePaintedView(&painter, m_view.viewport());
    paintItems(painter, region, toView);
    m_view.drawForeground(&painter, m_view.mapToScene(region.boundingRect()).boundingRect());
    paintRubberBand(painter);
    return true;
}

void FarViewPainter::sceneChanging()
{
    routeRepaints(false);
    m_background = QPixmap();
}

void FarViewPainter::routeRepaints(bool far)
{
    BasicGraphicsScene* scene = far ? m_view.graphicsScene() : nullptr;
    if (m_routed == scene)
        return;
    if (m_routed) {
        QObject::disconnect(m_sceneChanged);
        // Qt connects the view by name itself once something listens to the
        // scene; the scene reports straight to the view only when nothing does.
        QObject::disconnect(m_routed, SIGNAL(changed(QList<QRectF>)), &m_view, SLOT(updateScene(QList<QRectF>)));
    }
    m_routed = scene;
    if (scene)
        m_sceneChanged = QObject::connect(scene, &QGraphicsScene::changed, &m_view,
                                          [this](const QList<QRectF>& rects) { onSceneChanged(rects); });
}

void FarViewPainter::onSceneChanged(const QList<QRectF>& rects)
{
    // The scene reports a change of everything (an item removed, whatever
    // its place) as its own rectangle, which need not hold all its items.
    if (m_routed && rects.size() == 1 && rects.first() == m_routed->sceneRect()) {
        m_view.viewport()->update();
        return;
    }
    m_view.updateScene(rects);
}

void FarViewPainter::paintBackground(QPainter& painter, const QRegion& region, const QTransform& toView)
{
    if (!(m_view.cacheMode() & QGraphicsView::CacheBackground)) {
        painter.save();
        painter.setWorldTransform(toView);
        m_view.drawBackground(&painter, m_view.mapToScene(region.boundingRect()).boundingRect());
        painter.restore();
        return;
    }
    // As the view's own cache: a picture of the whole viewport, filled with
    // the viewport's background first and drawn without render hints; a pan
    // by whole pixels moves it and draws only what it uncovers.
    QWidget* viewport = m_view.viewport();
    const double ratio = viewport->devicePixelRatioF();
    const QSize size = viewport->size() * ratio;
    QRegion stale;
    QPoint shift;
    if (m_background.size() != size || m_background.devicePixelRatio() != ratio) {
        m_background = QPixmap(size);
        m_background.setDevicePixelRatio(ratio);
        const QBrush brush = viewport->palette().brush(viewport->backgroundRole());
        if (!brush.isOpaque())
            m_background.fill(Qt::transparent);
        QPainter fill(&m_background);
        fill.fillRect(viewport->rect(), brush);
        stale = viewport->rect();
    } else if (m_backgroundTransform != toView) {
        if (pixelShift(m_backgroundTransform, toView, shift) && ratio == 1.0) {
            m_background.scroll(shift.x(), shift.y(), m_background.rect(), &stale);
        } else {
            stale = viewport->rect();
        }
    }
    m_backgroundTransform = toView;
    if (!stale.isEmpty()) {
        QPainter background(&m_background);
        background.setClipRegion(stale);
        background.setTransform(toView);
        m_view.drawBackground(&background, m_view.mapToScene(stale.boundingRect()).boundingRect());
    }
    painter.save();
    painter.setWorldTransform(QTransform());
    painter.drawPixmap(QPoint(), m_background);
    painter.restore();
}

void FarViewPainter::paintItems(QPainter& painter, const QRegion& region, const QTransform& toView)
{
    BasicGraphicsScene& scene = *m_view.graphicsScene();
    // Qt's lookup over the region's bounds comes in stacking order, children
    // after their parents; each top-level item found is drawn once with
    // everything on it. Of a region of several rectangles only what reaches
    // one of them.
    const QRect bounds = region.boundingRect();
    const QRectF exposed = m_view.mapToScene(bounds.adjusted(-1, -1, 1, 1)).boundingRect();
    const QList<QGraphicsItem*> found =
        scene.items(exposed, Qt::IntersectsItemBoundingRect, Qt::AscendingOrder, toView);
    const bool several = region.rectCount() > 1;
    // Each top-level item with its bounds, asked once: null bounds where the
    // item found was one of its children.
    std::vector<std::pair<QGraphicsItem*, QRectF>> tops;
    tops.reserve(std::size_t(found.size()));
    std::unordered_set<QGraphicsItem*> seen;
    seen.reserve(std::size_t(found.size()));
    for (QGraphicsItem* item : found) {
        const QRectF bounds = item->boundingRect();
        if (several) {
            const QRect area = item->deviceTransform(toView).mapRect(bounds).toAlignedRect();
            if (!region.intersects(
                    area.adjusted(-AntialiasingMargin, -AntialiasingMargin, AntialiasingMargin, AntialiasingMargin)))
                continue;
        }
        QGraphicsItem* top = item->topLevelItem();
        if (seen.insert(top).second)
            tops.emplace_back(top, top == item ? bounds : QRectF());
    }
    // Nodes and connections with nothing on them are drawn here, straight
    // under their place in the view; everything else by the scene, in runs
    // that keep the stacking.
    QStyleOptionGraphicsItem option;
    std::vector<QGraphicsItem*> run;
    const auto drawRun = [&] {
        if (run.empty())
            return;
        scene.drawItemsUnrecorded(&painter, run);
        run.clear();
    };
    for (const auto& [item, known] : tops) {
        if (!drawnHere(*item)) {
            run.push_back(item);
            continue;
        }
        drawRun();
        const double opacity = item->opacity();
        if (opacity <= 0)
            continue;
        const QRectF bounds = known.isNull() ? item->boundingRect() : known;
        painter.setOpacity(opacity);
        painter.setWorldTransform(item->sceneTransform() * toView);
        option.rect = bounds.toAlignedRect();
        option.exposedRect = bounds;
        item->paint(&painter, &option, nullptr);
    }
    drawRun();
    painter.setOpacity(1);
    painter.setWorldTransform(toView);
}

void FarViewPainter::paintRubberBand(QPainter& painter)
{
    const QRect band = m_view.rubberBandRect();
    if (band.isEmpty())
        return;
    QWidget* viewport = m_view.viewport();
    painter.setWorldTransform(QTransform());
    QStyleOptionRubberBand option;
    option.initFrom(viewport);
    option.rect = band;
    option.shape = QRubberBand::Rectangle;
    QStyleHintReturnMask mask;
    if (viewport->style()->styleHint(QStyle::SH_RubberBand_Mask, &option, viewport, &mask))
        painter.setClipRegion(mask.region, Qt::IntersectClip);
    viewport->style()->drawControl(QStyle::CE_RubberBand, &option, &painter, viewport);
}

} // namespace QtNodes
