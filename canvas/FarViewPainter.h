#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QRectF>
#include <QtGui/QTransform>

class QPaintEvent;
class QPainter;
class QRegion;

namespace QtNodes {

class BasicGraphicsScene;
class GraphicsView;

// Paints a view seen from afar (below the level of detail at which nodes are
// drawn as outlines) without Qt's painting of the view's items.
//
// Qt's painting visits every item of the scene and gives each one, the first
// time, a table of where this view painted it (over a kilobyte an item), which
// it then uses to repaint an item's old place when the item moves, changes its
// bounds or is removed. From afar a paint shows much of a large graph, so
// that walk and those tables are most of its cost and of the memory of the
// items. Here the view's background, the items that reach the exposed region
// (looked up and stacked as Qt does; a node or connection with nothing on it
// drawn by its own paint, anything else with everything on it by the scene)
// and its foreground and rubber band are painted into the viewport, with no
// record of where.
//
// So that nothing drawn this way is left behind, the scene reports its
// repaints to the view by scene rectangles while the view is far: Qt then
// repaints an item's old bounds before it moves or changes them, and the whole
// view when an item is removed, without the tables. Near again, the view's
// first paint (a whole one, after the zoom changed) records every item it
// shows, and the scene goes back to reporting straight to the view.
class FarViewPainter
{
public:
    explicit FarViewPainter(GraphicsView& view);

    // Whether the view's present transform shows the scene from afar.
    bool far() const;
    // Paints the event's region if the view is far and returns true; false if
    // the view's own painting is to paint it. Either way the scene's way of
    // reporting repaints follows the view's distance first.
    bool paint(QPaintEvent* event);
    // Before the view shows another scene or none.
    void sceneChanging();

private:
    void routeRepaints(bool far);
    void onSceneChanged(const QList<QRectF>& rects);
    void paintBackground(QPainter& painter, const QRegion& region, const QTransform& toView);
    void paintItems(QPainter& painter, const QRegion& region, const QTransform& toView);
    void paintRubberBand(QPainter& painter);

    GraphicsView& m_view;
    // The scene whose repaints come to the view as scene rectangles.
    QPointer<BasicGraphicsScene> m_routed;
    QMetaObject::Connection m_sceneChanged;
};

} // namespace QtNodes
