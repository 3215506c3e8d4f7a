#include "canvas/FarViewPainter.h"

#include "canvas/BasicGraphicsScene.h"
#include "canvas/ConnectionGraphicsObject.h"
#include "canvas/ConnectionPainter.h"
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

#include <initializer_list>
#include <vector>

namespace QtNodes {

namespace {

// Device pixels around each rectangle of a paint in which items are looked
// up: Qt widens an item's area in the view by 2 for antialiased edges, and
// the area of a paint's own lookup by 1.
constexpr int LookupMargin = 3;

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
    // The scene's grid finds the top-level items that reach each rectangle
    // of the region (widened as Qt widens an item's area for antialiased
    // edges, and by the pixel Qt widens a paint's lookup by), each once and
    // stacked as the scene stacks them; each is drawn with everything on it.
    std::vector<QRectF> rects;
    rects.reserve(std::size_t(region.rectCount()));
    for (const QRect& r : region)
        rects.push_back(m_view.mapToScene(r.adjusted(-LookupMargin, -LookupMargin, LookupMargin, LookupMargin))
                            .boundingRect());
    const std::vector<QGraphicsItem*> tops = scene.itemGrid().itemsIn(rects);
    // Nodes and connections with nothing on them are drawn here, straight
    // under their place in the view; everything else by the scene, in runs
    // that keep the stacking. Plain lines of one colour that follow each
    // other in the stacking go to the painter together: opaque lines of one
    // colour show the same pixels in any order.
    QStyleOptionGraphicsItem option;
    std::vector<QGraphicsItem*> run;
    const auto drawRun = [&] {
        if (run.empty())
            return;
        // The scene places what it draws under the painter's transform.
        painter.setOpacity(1);
        painter.setWorldTransform(toView);
        scene.drawItemsUnrecorded(&painter, run);
        run.clear();
    };
    std::vector<QLineF> lines;
    QColor lineColor;
    // Lines in device pixels, without antialiasing: runs of (lines, colour,
    // width) drawn in order.
    struct LineRun
    {
        const QLineF* first;
        int count;
        QColor color;
        int width;
    };
    const auto drawDeviceLines = [&](std::initializer_list<LineRun> runs) {
        const bool antialiased = painter.testRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setOpacity(1);
        painter.setWorldTransform(QTransform());
        painter.setBrush(Qt::NoBrush);
        for (const LineRun& run : runs) {
            QPen pen(run.color, run.width);
            pen.setCosmetic(true);
            painter.setPen(pen);
            painter.drawLines(run.first, run.count);
        }
        painter.setRenderHint(QPainter::Antialiasing, antialiased);
    };
    const auto drawLines = [&] {
        if (lines.empty())
            return;
        drawDeviceLines({{lines.data(), int(lines.size()), lineColor, 1}});
        lines.clear();
    };
    for (QGraphicsItem* item : tops) {
        if (!drawnHere(*item)) {
            drawLines();
            run.push_back(item);
            continue;
        }
        drawRun();
        const double opacity = item->opacity();
        if (opacity <= 0)
            continue;
        const QTransform toDevice = item->sceneTransform() * toView;
        QLineF line;
        QColor color;
        QColor halo;
        if (item->type() == ConnectionItemType && opacity >= 1 &&
            plainConnectionLine(*static_cast<ConnectionGraphicsObject*>(item), line, color, halo) &&
            color.alpha() == 255 && (!halo.isValid() || halo.alpha() == 255)) {
            // Mapped as the painter maps a line under the item's transform.
            const QLineF device(toDevice.map(line.p1()), toDevice.map(line.p2()));
            if (halo.isValid()) {
                // A selected line on its halo: each pair in its place in
                // the stacking.
                drawLines();
                drawDeviceLines({{&device, 1, halo, SelectedFarHaloPixels}, {&device, 1, color, 1}});
                continue;
            }
            if (!lines.empty() && color != lineColor)
                drawLines();
            lineColor = color;
            lines.push_back(device);
            continue;
        }
        drawLines();
        const QRectF bounds = item->boundingRect();
        painter.setOpacity(opacity);
        painter.setWorldTransform(toDevice);
        option.rect = bounds.toAlignedRect();
        option.exposedRect = bounds;
        item->paint(&painter, &option, nullptr);
    }
    drawLines();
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
