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

#include <unordered_set>
#include <vector>

namespace QtNodes {

namespace {

// How far Qt widens an item's area in the view for antialiased edges.
constexpr int AntialiasingMargin = 2;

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
    // The view keeps its own picture of the background (its drawBackground).
    painter.save();
    painter.setWorldTransform(toView);
    m_view.drawBackground(&painter, m_view.mapToScene(region.boundingRect()).boundingRect());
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
