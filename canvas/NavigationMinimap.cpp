/*
 * Paints a small panel with a scaled picture of the graph and turns pointer input on it into
 * moving or resizing the panel or panning the view. Signals from the scene and model only record
 * what changed and start a timer; the work is done in the next paint. There renderStructure brings
 * the marks (scene rectangles and lines) up to date, then the mapping from scene to panel, then a
 * cached pixmap, whole or in part. The selection and the viewport rectangle change often, so they
 * are painted over that pixmap each time. While the view is panned from the map the scene bounds
 * are frozen, so the mapping holds still under the pointer.
 */
#include "canvas/NavigationMinimap.h"

#include "canvas/AbstractGraphModel.h"
#include "canvas/BasicGraphicsScene.h"
#include "canvas/ConnectionGraphicsObject.h"
#include "canvas/NodeGraphicsObject.h"
#include "canvas/NodeStyle.h"
#include "canvas/StyleSet.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QRegion>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QGraphicsView>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>

namespace QtNodes {

namespace {

// Thickness of the resize zones along the edges, and of the corner zones.
constexpr int EdgeZone = 6;
// Reaches further along an edge than EdgeZone reaches inwards: on a point already in an edge
// strip, the other edge is added when it is within 16 pixels.
constexpr int CornerZone = 16;
// Margin around the graph's content in the map, in scene units.
constexpr double ContentMargin = 50;
// In pixels, not scene units: the pens made with it are cosmetic.
constexpr double ThinPenWidth = 0.6;
// Beyond this many changed pieces a partial repaint redraws the rectangle
// around them.
constexpr std::size_t MaxDirtyPieces = 64;

// Keeps tiny marks visible. The top left corner stays, so growth goes right and down: 0.3 by 5
// becomes 2 by 5.
QRectF atLeastTwo(QRectF rect)
{
    rect.setWidth(std::max(rect.width(), 2.0));
    rect.setHeight(std::max(rect.height(), 2.0));
    return rect;
}

QPoint roundedGlobal(const QMouseEvent* event)
{
    return event->globalPosition().toPoint();
}

// qFuzzyCompare is relative and does not work against zero, which is a common coordinate here, so
// 1 is added to both sides.
bool sameBounds(const QRectF& a, const QRectF& b)
{
    return qFuzzyCompare(a.left() + 1, b.left() + 1) && qFuzzyCompare(a.top() + 1, b.top() + 1) &&
           qFuzzyCompare(a.width() + 1, b.width() + 1) && qFuzzyCompare(a.height() + 1, b.height() + 1);
}

// Takes a key's value out of an array kept beside the array of its keys and
// the index of each key's place; the last value takes the freed place.
template <typename Value, typename Key, typename Index>
std::optional<Value> takeOut(std::vector<Value>& values, std::vector<Key>& keys, Index& index, const Key& key)
{
    auto it = index.find(key);
    if (it == index.end())
        return std::nullopt;
    const std::size_t place = it.value();
    // Copied before the last value overwrites this place.
    const Value value = values[place];
    index.erase(it);
    // When the value is itself the last one nothing is moved. Going on regardless would write the
    // erased key back into the index. Otherwise, taking a out of keys a, b, c leaves c, b, and the
    // index of c changes from 2 to 0.
    if (place + 1 != values.size()) {
        values[place] = values.back();
        keys[place] = keys.back();
        index[keys[place]] = place;
    }
    values.pop_back();
    keys.pop_back();
    return value;
}

} // namespace

// Sets up the panel and its links to the view. The scene is attached separately by setScene, and
// until then the map stays empty.
NavigationMinimap::NavigationMinimap(QGraphicsView* view, QWidget* parent)
    : QWidget(parent)
    , m_view(view)
{
    // A mouse event the panel does not accept stops here instead of going on to the parent.
    setAttribute(Qt::WA_NoMousePropagation, true);
    setAttribute(Qt::WA_MouseTracking, true);
    // Without tracking, move events would come only while a button is held, and updateHover could
    // not follow the pointer.
    setMouseTracking(true);
    setCursor(Qt::ArrowCursor);
    // The panel paints every one of its pixels, so that repainting it leaves
    // the view beneath alone: with a large graph the view's repaint would
    // cost far more than the panel's.
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    resize(220, 160);
    // One shot per burst of changes; the next change starts it again.
    m_structuralTimer.setSingleShot(true);
    m_structuralTimer.setInterval(StructuralDelayMs);
    connect(&m_structuralTimer, &QTimer::timeout, this, &NavigationMinimap::onStructuralTimer);
    if (m_view) {
        // QGraphicsView itself has no such signal, so it is looked up by name and connected by
        // name. A plain QGraphicsView is accepted and simply sends no zoom changes.
        if (m_view->metaObject()->indexOfSignal("scaled(double)") >= 0)
            connect(m_view, SIGNAL(scaled(double)), this, SLOT(scheduleMappingUpdate()));
        // Scrolling asks for a repaint alone: the pixmap and the mapping stay, and the viewport
        // rectangle is painted at its new place.
        connect(m_view->horizontalScrollBar(), &QScrollBar::valueChanged, this,
                &NavigationMinimap::scheduleUpdate);
        connect(m_view->verticalScrollBar(), &QScrollBar::valueChanged, this,
                &NavigationMinimap::scheduleUpdate);
    }
}

// Moves the panel to another scene, or to none with null. Links to the old scene and model are cut
// first, so their signals no longer reach the pending sets.
void NavigationMinimap::setScene(BasicGraphicsScene* scene)
{
    if (m_scene)
        disconnect(m_scene, nullptr, this, nullptr);
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = nullptr;
    m_scene = scene;
    if (m_scene) {
        connect(m_scene, &BasicGraphicsScene::nodeMoved, this, &NavigationMinimap::scheduleNodeUpdate);
        connect(m_scene, &BasicGraphicsScene::modelFullReset, this,
                &NavigationMinimap::scheduleStructuralUpdate);
        connect(m_scene, &QGraphicsScene::selectionChanged, this, &NavigationMinimap::scheduleUpdate);
        AbstractGraphModel* model = &m_scene->graphModel();
        m_model = model;
        // The signals in each list share one signature, which lets a single loop connect them to
        // one slot.
        for (auto signal : {&AbstractGraphModel::nodeCreated, &AbstractGraphModel::nodeDeleted,
                            &AbstractGraphModel::nodePositionUpdated})
            connect(model, signal, this, &NavigationMinimap::scheduleNodeUpdate);
        for (auto signal : {&AbstractGraphModel::connectionCreated, &AbstractGraphModel::connectionDeleted})
            connect(model, signal, this, &NavigationMinimap::scheduleConnectionUpdate);
        for (auto signal : {&AbstractGraphModel::commentCreated, &AbstractGraphModel::commentDeleted,
                            &AbstractGraphModel::commentUpdated})
            connect(model, signal, this, &NavigationMinimap::scheduleCommentUpdate);
        connect(model, &AbstractGraphModel::modelFullyUpdated, this,
                &NavigationMinimap::scheduleStructuralUpdate);
    }
    // The next paint reads the new scene from the start. collectMarks also empties the pending
    // sets, so ids recorded for the old scene are not looked up in the new one.
    m_marksValid = false;
    invalidate();
    update();
}

// Drops the picture and the mapping but not the marks: the next paint redraws from the marks it
// holds without reading the graph again, unless m_marksValid was cleared too.
void NavigationMinimap::invalidate()
{
    m_structureValid = false;
    m_mappingValid = false;
}

// Tells whether the pixmap still shows the graph as it is now. With the mapping invalid this can
// cost a pass over the graph, through sceneBounds.
bool NavigationMinimap::structureValid() const
{
    if (!m_structureValid || !m_marksValid || !m_pendingNodes.empty() || !m_pendingConnections.empty() ||
        !m_pendingComments.empty())
        return false;
    // A mapping still to be made keeps the picture when it maps the same bounds.
    return size() == m_structureSize &&
           sameBounds(m_mappingValid ? m_mappedBounds : sceneBounds(), m_structureRect);
}

void NavigationMinimap::scheduleUpdate()
{
    update();
}

// A running timer is not restarted. During a steady stream of changes, such as a node being
// dragged, the map is thus refreshed once per interval; restarting would put the repaint off until
// the stream ended.
void NavigationMinimap::startStructuralTimer()
{
    if (!m_structuralTimer.isActive())
        m_structuralTimer.start();
}

// For changes that name no single item: everything is collected again at the next paint.
void NavigationMinimap::scheduleStructuralUpdate()
{
    m_marksValid = false;
    invalidate();
    startStructuralTimer();
}

void NavigationMinimap::scheduleNodeUpdate(NodeId nodeId)
{
    // Marks still to be collected will be read from the whole graph anyway.
    if (m_marksValid)
        m_pendingNodes.insert(nodeId);
    // The node may have stretched or shrunk the bounds. m_structureValid is left set, because if
    // the bounds turn out the same the picture is only patched.
    m_mappingValid = false;
    startStructuralTimer();
}

void NavigationMinimap::scheduleConnectionUpdate(ConnectionId connectionId)
{
    // The mapping stays valid, since lines between node centres do not count in the bounds. Ids
    // recorded while the marks are invalid do no harm: collectMarks clears them.
    m_pendingConnections.insert(connectionId);
    startStructuralTimer();
}

void NavigationMinimap::scheduleCommentUpdate(CommentId commentId)
{
    m_pendingComments.insert(commentId);
    m_mappingValid = false;
    startStructuralTimer();
}

void NavigationMinimap::scheduleMappingUpdate()
{
    // A zoom changes the visible rectangle, which is part of the bounds.
    m_mappingValid = false;
    startStructuralTimer();
}

void NavigationMinimap::onStructuralTimer()
{
    update();
}

void NavigationMinimap::freezeSceneBounds()
{
    // A second call keeps the bounds of the first, so one drag works with one mapping.
    if (m_boundsFrozen)
        return;
    // Must come before the flag is set: once it is, sceneBounds answers m_frozenBounds, which
    // would then be copied onto itself.
    m_frozenBounds = sceneBounds();
    m_boundsFrozen = true;
}

// Runs at the end of each drag, but does something only after a pan; moving or resizing the panel
// freezes nothing. The map then adapts to wherever the view has gone.
void NavigationMinimap::releaseSceneBounds()
{
    if (!m_boundsFrozen)
        return;
    m_boundsFrozen = false;
    invalidate();
    update();
}

// --- geometry ------------------------------------------------------------------

QRect NavigationMinimap::titleBarRect() const
{
    return QRect(0, 0, width(), TitleBarHeight);
}

// A square at the right end of the title bar, as wide as the bar is high.
QRect NavigationMinimap::closeButtonRect() const
{
    return QRect(width() - TitleBarHeight, 0, TitleBarHeight, TitleBarHeight);
}

QRect NavigationMinimap::mapArea() const
{
    // Leaves 2 pixels at the left, right and bottom for the border; at the initial width of 220
    // the map is 216 wide. The lower limit of 1 keeps the scale positive on a tiny panel.
    return QRect(2, TitleBarHeight, std::max(width() - 4, 1), std::max(height() - TitleBarHeight - 2, 1));
}

// Answers which edges a press at this point would drag, or none inside the panel. At a width of
// 220 the left strip is x 0 to 5 and the right one 214 to 219.
Qt::Edges NavigationMinimap::edgesAt(QPoint point) const
{
    const int w = width();
    const int h = height();
    Qt::Edges edges;
    if (point.x() <= EdgeZone - 1)
        edges |= Qt::LeftEdge;
    else if (point.x() >= w - EdgeZone)
        edges |= Qt::RightEdge;
    if (point.y() <= EdgeZone - 1)
        edges |= Qt::TopEdge;
    else if (point.y() >= h - EdgeZone)
        edges |= Qt::BottomEdge;
    if (!edges)
        return edges;
    // Widens the corners along both strips. Point (10, 2) lies in the top strip only, but 10 is
    // within the corner zone, so the left edge is added and the press resizes diagonally. Point
    // (2, 10) gets the top edge in the next block.
    if (edges & (Qt::TopEdge | Qt::BottomEdge)) {
        if (point.x() <= CornerZone - 1)
            edges |= Qt::LeftEdge;
        else if (point.x() >= w - CornerZone)
            edges |= Qt::RightEdge;
    }
    if (edges & (Qt::LeftEdge | Qt::RightEdge)) {
        if (point.y() <= CornerZone - 1)
            edges |= Qt::TopEdge;
        else if (point.y() >= h - CornerZone)
            edges |= Qt::BottomEdge;
    }
    return edges;
}

// Expects at least one edge; with none it would fall through to the vertical cursor. Both callers
// test for edges first.
Qt::CursorShape NavigationMinimap::cursorForEdges(Qt::Edges edges)
{
    const bool left = edges & Qt::LeftEdge;
    const bool right = edges & Qt::RightEdge;
    const bool top = edges & Qt::TopEdge;
    const bool bottom = edges & Qt::BottomEdge;
    if ((top && left) || (bottom && right))
        return Qt::SizeFDiagCursor;
    if ((top && right) || (bottom && left))
        return Qt::SizeBDiagCursor;
    if (left || right)
        return Qt::SizeHorCursor;
    return Qt::SizeVerCursor;
}

// The area the panel is kept in while it is moved or resized. The viewport's geometry is in the
// view's coordinates, the same as the panel's position when the view is its parent.
QRect NavigationMinimap::movementArea() const
{
    if (m_view && m_view->viewport())
        return m_view->viewport()->geometry();
    if (parentWidget())
        return parentWidget()->rect();
    return rect();
}

QRectF NavigationMinimap::visibleSceneRect() const
{
    if (!m_view || !m_view->viewport())
        return QRectF();
    // mapToScene gives a polygon, since a rotated view shows a turned rectangle; its bounding box
    // is used.
    return m_view->mapToScene(m_view->viewport()->rect()).boundingRect();
}

// Makes a full pass over node items and comments. mappingBounds gives the same kind of answer from
// the marks when they are current.
QRectF NavigationMinimap::sceneBounds() const
{
    if (m_boundsFrozen)
        return m_frozenBounds;
    // A rectangle with some size, so that the mapping has something to scale.
    if (!m_scene)
        return QRectF(0, 0, 1, 1);
    QRectF content;
    for (NodeGraphicsObject* node : m_scene->nodeGraphicsObjects())
        content = content.united(node->sceneBoundingRect());
    const AbstractGraphModel& model = m_scene->graphModel();
    for (CommentId commentId : model.allCommentIds()) {
        const QRectF rect = model.commentData(commentId).rect;
        if (rect.isValid())
            content = content.united(rect);
    }
    return boundsAround(content);
}

// Adds the visible part of the scene to the content, then the margin. Content (0, 0, 100, 100) and
// a view showing (50, 50, 200, 100) unite to (0, 0, 250, 150) and give (-50, -50, 350, 250). With
// neither, the scene's own rectangle is answered without a margin; this needs m_scene, which both
// callers check.
QRectF NavigationMinimap::boundsAround(const QRectF& content) const
{
    const QRectF visible = visibleSceneRect();
    QRectF bounds;
    if (!content.isNull())
        bounds = visible.isEmpty() ? content : content.united(visible);
    else if (visible.isEmpty())
        return m_scene->sceneRect();
    else
        bounds = visible;
    return bounds.adjusted(-ContentMargin, -ContentMargin, ContentMargin, ContentMargin);
}

// Concerns the marks alone; the picture made from them may still be out of date.
bool NavigationMinimap::marksCurrent() const
{
    return m_marksValid && m_pendingNodes.empty() && m_pendingConnections.empty() &&
           m_pendingComments.empty();
}

QRectF NavigationMinimap::mappingBounds()
{
    // With every change drawn into the marks, they hold what the graph's
    // items and comments cover; the union of the nodes' rectangles is kept
    // as marks come and go, so a change inside the bounds costs no pass over
    // the whole graph.
    if (m_boundsFrozen || !m_scene || !marksCurrent())
        return sceneBounds();
    // Rebuilt from the marks only after forgetNodeContent found that a node at the edge of the
    // union moved or went.
    if (!m_nodeContentValid) {
        m_nodeContent = QRectF();
        for (const NodeMark& mark : m_nodeMarks)
            m_nodeContent = m_nodeContent.united(mark.rect);
        m_nodeContentValid = true;
    }
    QRectF content = m_nodeContent;
    for (const auto& [id, mark] : m_commentMarks)
        if (mark.rect.isValid())
            content = content.united(mark.rect);
    return boundsAround(content);
}

// Adds or replaces a node's mark. The kept union can only grow here, so for a known node
// forgetNodeContent has to be called with the old rectangle first.
void NavigationMinimap::addNodeMark(NodeId nodeId, const NodeMark& mark)
{
    // A node that has a mark keeps its place, so its marks are drawn in the
    // same order before and after a move.
    const qsizetype known = m_nodeMarkIndex.size();
    std::size_t& place = m_nodeMarkIndex[nodeId];
    // Growth of the index shows that operator[] has just inserted the key, which saves a second
    // lookup. The inserted place is 0 until it is set below.
    if (m_nodeMarkIndex.size() != known) {
        place = m_nodeMarks.size();
        m_nodeMarks.push_back(mark);
        m_nodeMarkIds.push_back(nodeId);
    } else {
        m_nodeMarks[place] = mark;
    }
    if (m_nodeContentValid)
        m_nodeContent = m_nodeContent.united(mark.rect);
}

// The pointer is good until a mark is next added or removed, as it points into the vector.
const NavigationMinimap::NodeMark* NavigationMinimap::findNodeMark(NodeId nodeId) const
{
    auto it = m_nodeMarkIndex.find(nodeId);
    return it == m_nodeMarkIndex.end() ? nullptr : &m_nodeMarks[it.value()];
}

std::optional<NavigationMinimap::NodeMark> NavigationMinimap::removeNodeMark(NodeId nodeId)
{
    return takeOut(m_nodeMarks, m_nodeMarkIds, m_nodeMarkIndex, nodeId);
}

// Called before a node's old mark is replaced or removed. In a union from 0 to 100 on both axes, a
// node spanning 10 to 30 on both may go without effect; one that starts at 0 may have set that
// edge, so the union is made again when next needed.
void NavigationMinimap::forgetNodeContent(const QRectF& rect)
{
    // A rectangle strictly inside the union takes no part in its edges.
    const QRectF& c = m_nodeContent;
    if (!(rect.left() > c.left() && rect.right() < c.right() && rect.top() > c.top() &&
          rect.bottom() < c.bottom()))
        m_nodeContentValid = false;
}

// --- mapping --------------------------------------------------------------------

void NavigationMinimap::updateMapping()
{
    // The frozen state is compared as well, because freezing sets its flag without clearing
    // m_mappingValid.
    if (m_mappingValid && m_mappingFrozenState == m_boundsFrozen)
        return;
    const QRectF bounds = mappingBounds();
    const QRectF a = mapArea();
    if (bounds.width() > 0 && bounds.height() > 0)
        m_mapScale = std::min(a.width() / bounds.width(), a.height() / bounds.height());
    else
        m_mapScale = 1.0;
    // Centres the scaled bounds in the map and cancels their own origin. With bounds 400 by 100
    // starting at x -100 and an area 200 by 100 starting at x 2, the scale is min(0.5, 1) = 0.5
    // and the offset 2 + 0 + 50 = 52, so scene x -100 lands on 2.
    m_mapOffsetX = a.left() + (a.width() - bounds.width() * m_mapScale) / 2 - bounds.left() * m_mapScale;
    m_mapOffsetY = a.top() + (a.height() - bounds.height() * m_mapScale) / 2 - bounds.top() * m_mapScale;
    m_mappingFrozenState = m_boundsFrozen;
    m_mappedBounds = bounds;
    m_mappingValid = true;
}

double NavigationMinimap::mapScale()
{
    updateMapping();
    return m_mapScale;
}

// Brings the mapping up to date first, so callers need no set order. The painting loops do the
// arithmetic themselves to spare that check per mark.
QRectF NavigationMinimap::sceneToMap(const QRectF& rect)
{
    updateMapping();
    return QRectF(rect.left() * m_mapScale + m_mapOffsetX, rect.top() * m_mapScale + m_mapOffsetY,
                  rect.width() * m_mapScale, rect.height() * m_mapScale);
}

// The inverse of sceneToMap for a point; a scale that cannot be divided by gives the scene's
// origin.
QPointF NavigationMinimap::mapToScenePos(QPointF point)
{
    updateMapping();
    if (m_mapScale <= 0)
        return QPointF(0, 0);
    return QPointF((point.x() - m_mapOffsetX) / m_mapScale, (point.y() - m_mapOffsetY) / m_mapScale);
}

// --- painting --------------------------------------------------------------------

void NavigationMinimap::paintEvent(QPaintEvent*)
{
    const MinimapStyle& style = StyleSet::minimapStyle();
    QPainter painter(this);
    // The corners outside the rounded outline in the view's background, as
    // the view would paint them there but for its grid and items (a view
    // without a background brush shows its viewport's).
    QBrush corners(style.BackgroundColor);
    if (m_view) {
        corners = m_view->backgroundBrush();
        if (corners.style() == Qt::NoBrush && m_view->viewport())
            corners = m_view->viewport()->palette().brush(m_view->viewport()->backgroundRole());
    }
    painter.fillRect(rect(), corners);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath frame;
    frame.addRoundedRect(QRectF(rect()), 4, 4);
    // From here on, painting is cut to the rounded outline, which leaves the corners as just
    // filled.
    painter.setClipPath(frame);
    painter.fillRect(rect(), style.BackgroundColor);
    painter.fillRect(titleBarRect(), style.TitleBarColor);

    QFont font = painter.font();
    font.setWeight(QFont::Bold);
    painter.setFont(font);
    painter.setPen(style.TitleTextColor);
    painter.drawText(titleBarRect(), Qt::AlignCenter, QStringLiteral("Navigator"));

    const QRectF close = closeButtonRect();
    if (m_closeHovered) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(style.TitleBarColor.lighter(170));
        painter.drawRoundedRect(close.adjusted(3, 3, -3, -3), 4, 4);
    }
    const QRectF cross = close.adjusted(7, 7, -7, -7);
    QPen crossPen(style.TitleTextColor, 1.4);
    crossPen.setCapStyle(Qt::RoundCap);
    painter.setPen(crossPen);
    painter.drawLine(cross.topLeft(), cross.bottomRight());
    painter.drawLine(cross.topRight(), cross.bottomLeft());

    // Paints into the pixmap with a painter of its own. The pixmap is transparent outside the
    // marks, so the background and title bar painted above show through.
    renderStructure();
    if (!m_structure.isNull())
        painter.drawPixmap(0, 0, m_structure);

    if (m_scene) {
        // Intersected, not replaced, so the rounded outline still applies.
        painter.setClipRect(mapArea(), Qt::IntersectClip);
        painter.setPen(Qt::NoPen);
        // Selected nodes are painted over their ordinary marks from the items' present rectangles,
        // so a change of selection leaves the pixmap as it is.
        painter.setBrush(style.SelectedNodeColor);
        // The scene keeps its selection, so a repaint costs the selected items
        // rather than the whole graph.
        for (QGraphicsItem* item : m_scene->selectedItems())
            if (item->type() == NodeItemType)
                painter.drawRect(atLeastTwo(sceneToMap(item->sceneBoundingRect())));
        // Cut to the map because the view can scroll past the mapped bounds.
        const QRectF v = sceneToMap(visibleSceneRect()).intersected(QRectF(mapArea()));
        painter.fillRect(v, style.ViewportFillColor);
        QPen viewportPen(style.ViewportBorderColor, 1.2);
        viewportPen.setCosmetic(true);
        painter.setPen(viewportPen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(v);
    }

    // The border runs along the outline that was clipped to. Its pen is 2 wide and centred on the
    // path, so the inset of 1 keeps it inside the widget.
    painter.setClipping(false);
    painter.setPen(QPen(style.WidgetBorderColor, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 3, 3);
}

// Ask after updateMapping, since m_mappedBounds is compared with the bounds the pixmap was drawn
// under. The pixel ratio differs after a move to a screen of another density.
bool NavigationMinimap::pictureFitsMapping() const
{
    return sameBounds(m_mappedBounds, m_structureRect) && size() == m_structureSize &&
           !m_structure.isNull() && qFuzzyCompare(m_structure.devicePixelRatio(), devicePixelRatioF());
}

// Brings the pixmap up to date at the least cost: nothing, the changed areas, or the whole. Paint
// events call it each time, so the usual case with no change has to return early.
void NavigationMinimap::renderStructure()
{
    if (size().isEmpty()) {
        m_structure = QPixmap();
        m_structureValid = false;
        return;
    }
    // Read before collectMarks, which sets m_marksValid and would hide that the picture is out of
    // date.
    bool whole = !m_marksValid;
    if (!m_marksValid)
        collectMarks();
    // The marks first: the mapping follows what they cover.
    const std::vector<DirtyMark> dirty = applyPendingChanges();
    updateMapping();
    // Another mapping moves each mark, so a picture drawn under the old one cannot be patched.
    whole = whole || !m_structureValid || !pictureFitsMapping();
    QRegion changed;
    if (!whole) {
        // Many changes at once (a scattered selection deleted) are redrawn as
        // the one rectangle around them: a region of thousands of pieces
        // costs more to build and clip to than the marks inside it.
        QRect around;
        // Up to 64 areas are joined as a region; from 65 on, one rectangle holds them. Nodes and
        // comments are widened to 2 pixels just as they are painted, or the edge of a tiny mark
        // would be left behind.
        for (const DirtyMark& mark : dirty) {
            const QRect area =
                dirtyArea(mark.leastTwo ? atLeastTwo(sceneToMap(mark.rect)) : sceneToMap(mark.rect));
            if (dirty.size() > MaxDirtyPieces)
                around |= area;
            else
                changed += area;
        }
        if (!around.isEmpty())
            changed = QRegion(around);
    }
    // Reached by scrolling, hovering and selection, where the pixmap is simply reused.
    if (!whole && changed.isEmpty())
        return;
    const double ratio = devicePixelRatioF();
    // The pixmap is sized in device pixels: 220 by 160 at a ratio of 1.5 makes 330 by 240.
    const QSize pixels(int(std::lround(width() * ratio)), int(std::lround(height() * ratio)));
    if (m_structure.size() != pixels || !qFuzzyCompare(m_structure.devicePixelRatio(), ratio)) {
        m_structure = QPixmap(pixels);
        m_structure.setDevicePixelRatio(ratio);
        // A new pixmap has undefined contents, so nothing of it can be kept.
        whole = true;
    }
    if (whole)
        m_structure.fill(Qt::transparent);
    if (m_scene) {
        QPainter painter(&m_structure);
        QRectF limit;
        if (whole) {
            painter.setClipRect(mapArea());
        } else {
            // The changed part is cleared and everything that reaches it is
            // drawn again in the usual order, clipped to it.
            const QRegion area = changed & QRegion(mapArea());
            painter.setClipRegion(area);
            // With the usual SourceOver mode, painting a transparent colour changes nothing;
            // Source replaces the pixels and so clears them.
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.fillRect(area.boundingRect(), Qt::transparent);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            limit = QRectF(area.boundingRect());
        }
        painter.setRenderHint(QPainter::Antialiasing, true);
        paintComments(painter, limit);
        paintConnections(painter, limit);
        paintNodes(painter, limit);
    }
    // Records what the picture was made for; pictureFitsMapping and structureValid compare against
    // it.
    m_structureSize = size();
    m_structureRect = m_mappedBounds;
    m_structureValid = true;
}

// The first test that holds decides: a node the user may not modify counts as Permanent even if it
// is also a library or custom node. Needs a scene.
NavigationMinimap::NodeMark NavigationMinimap::nodeMark(NodeId nodeId, const QRectF& rect) const
{
    const AbstractGraphModel& model = m_scene->graphModel();
    NodeKind kind = NodeKind::Plain;
    if (!model.nodeUserModifiable(nodeId))
        kind = NodeKind::Permanent;
    else if (model.isLibraryNode(nodeId))
        kind = NodeKind::Library;
    else if (model.isCustomNode(nodeId))
        kind = NodeKind::Custom;
    return NodeMark{rect, kind};
}

NavigationMinimap::CommentMark NavigationMinimap::commentMark(CommentId commentId) const
{
    const CommentData data = m_scene->graphModel().commentData(commentId);
    return CommentMark{data.rect, data.color};
}

// Reads the whole graph into the marks. Nodes come first, because lines are found by the nodes'
// places and take their centres.
void NavigationMinimap::collectMarks()
{
    m_nodeMarks.clear();
    m_nodeMarkIds.clear();
    m_nodeMarkIndex.clear();
    m_lines.clear();
    m_lineIds.clear();
    m_lineIndex.clear();
    m_commentMarks.clear();
    m_nodeContent = QRectF();
    // An empty rectangle is the right union of no nodes, so it counts as valid and addNodeMark
    // extends it node by node.
    m_nodeContentValid = true;
    m_pendingNodes.clear();
    m_pendingConnections.clear();
    m_pendingComments.clear();
    // Set before the test for a scene, so that without one the empty marks count as collected and
    // are not asked for at each paint.
    m_marksValid = true;
    if (!m_scene)
        return;
    const AbstractGraphModel& model = m_scene->graphModel();
    const std::vector<NodeGraphicsObject*> nodes = m_scene->nodeGraphicsObjects();
    m_nodeMarks.reserve(nodes.size());
    m_nodeMarkIds.reserve(nodes.size());
    m_nodeMarkIndex.reserve(nodes.size());
    for (NodeGraphicsObject* node : nodes)
        addNodeMark(node->nodeId(), nodeMark(node->nodeId(), node->sceneBoundingRect()));
    // One line per connection item, between the centres of its nodes, in the
    // order of their out nodes' marks; a connection with a node that has no
    // item is not drawn. The scene's items are the model's connections, found
    // without asking the model for each node's.
    struct Line
    {
        std::size_t from;
        std::size_t to;
        ConnectionId id;
    };
    std::vector<Line> lines;
    lines.reserve(m_scene->connectionItemCount());
    m_scene->forEachConnectionItem([&](const ConnectionGraphicsObject& item) {
        const ConnectionId& c = item.connectionId();
        // constFind does not insert, whereas operator[] would add an index entry for a node
        // without a mark.
        const auto from = m_nodeMarkIndex.constFind(c.outNodeId);
        const auto to = m_nodeMarkIndex.constFind(c.inNodeId);
        if (from != m_nodeMarkIndex.cend() && to != m_nodeMarkIndex.cend())
            lines.push_back({from.value(), to.value(), c});
    });
    // Being stable, it keeps lines with the same out node in the order the scene gave them.
    std::stable_sort(lines.begin(), lines.end(), [](const Line& x, const Line& y) { return x.from < y.from; });
    m_lines.reserve(lines.size());
    m_lineIds.reserve(lines.size());
    m_lineIndex.reserve(lines.size());
    for (const Line& line : lines)
        addLine(line.id, QLineF(m_nodeMarks[line.from].rect.center(), m_nodeMarks[line.to].rect.center()));
    for (CommentId id : model.allCommentIds())
        m_commentMarks.emplace(id, commentMark(id));
}

QRect NavigationMinimap::dirtyArea(const QRectF& mapRect) const
{
    // Antialiased edges and the thin pens reach a little past a mark.
    constexpr double Bleed = 2;
    // toAlignedRect rounds outwards, so partly covered pixels are included: a mark from 10.5 to
    // 20.5 becomes 8.5 to 22.5 and then covers 8 to 23.
    return mapRect.adjusted(-Bleed, -Bleed, Bleed, Bleed).toAlignedRect();
}

void NavigationMinimap::addLine(const ConnectionId& connectionId, const QLineF& line)
{
    const qsizetype known = m_lineIndex.size();
    std::size_t& place = m_lineIndex[connectionId];
    // A connection that already has a line keeps it unchanged. To give it new end points, call
    // removeLine first, as applyPendingChanges does.
    if (m_lineIndex.size() == known)
        return;
    place = m_lines.size();
    m_lines.push_back(line);
    m_lineIds.push_back(connectionId);
}

std::optional<QLineF> NavigationMinimap::removeLine(const ConnectionId& connectionId)
{
    // Lines of one colour look the same whatever order they are drawn in.
    return takeOut(m_lines, m_lineIds, m_lineIndex, connectionId);
}

// Draws the recorded changes into the marks and answers the scene rectangles to repaint, both
// where a mark was and where it is now. Nodes must go before connections: they add their
// connections to the pending set, and lines are made from the updated node marks.
std::vector<NavigationMinimap::DirtyMark> NavigationMinimap::applyPendingChanges()
{
    std::vector<DirtyMark> changed;
    if (!m_scene) {
        m_pendingNodes.clear();
        m_pendingConnections.clear();
        m_pendingComments.clear();
        return changed;
    }
    const AbstractGraphModel& model = m_scene->graphModel();
    for (NodeId id : m_pendingNodes) {
        NodeGraphicsObject* node = m_scene->nodeGraphicsObject(id);
        if (const NodeMark* old = findNodeMark(id)) {
            // The rectangle is copied out here, before old is overwritten or removed below.
            changed.push_back({old->rect, true});
            forgetNodeContent(old->rect);
            if (!node)
                removeNodeMark(id);
        }
        if (node) {
            const NodeMark mark = nodeMark(id, node->sceneBoundingRect());
            // A node moved from x 0 to x 200 thus reports two rectangles: one to clear and one to
            // draw.
            changed.push_back({mark.rect, true});
            addNodeMark(id, mark);
            // A moved node takes its lines along.
            for (const ConnectionId& c : model.allConnectionIds(id))
                m_pendingConnections.insert(c);
        }
    }
    m_pendingNodes.clear();
    // Normalized because a line running left or up would give a negative width or height.
    const auto lineBounds = [](const QLineF& line) { return QRectF(line.p1(), line.p2()).normalized(); };
    for (const ConnectionId& c : m_pendingConnections) {
        if (const std::optional<QLineF> old = removeLine(c))
            changed.push_back({lineBounds(*old), false});
        const NodeMark* from = findNodeMark(c.outNodeId);
        const NodeMark* to = findNodeMark(c.inNodeId);
        // A deleted connection, or one with an end that has no mark, reports only its old line and
        // gets no new one.
        if (from && to && model.connectionExists(c)) {
            const QLineF line(from->rect.center(), to->rect.center());
            changed.push_back({lineBounds(line), false});
            addLine(c, line);
        }
    }
    m_pendingConnections.clear();
    for (CommentId id : m_pendingComments) {
        auto old = m_commentMarks.find(id);
        if (old != m_commentMarks.end()) {
            // The old rectangle is taken before the erase, which ends the iterator's use. A
            // changed comment is removed and added again, a deleted one only removed.
            changed.push_back({old->second.rect, true});
            m_commentMarks.erase(old);
        }
        if (model.commentExists(id)) {
            const CommentMark mark = commentMark(id);
            changed.push_back({mark.rect, true});
            m_commentMarks.emplace(id, mark);
        }
    }
    m_pendingComments.clear();
    return changed;
}

QRectF NavigationMinimap::commentMapRect(const CommentMark& mark)
{
    return atLeastTwo(sceneToMap(mark.rect));
}

namespace {

// Whether bounds reach the limit; everything reaches a null limit. Bounds
// without width or height (a straight line) count by their edges.
bool reachesLimit(const QRectF& bounds, const QRectF& limit)
{
    // QRectF::intersects answers false for a rectangle without width or height, which would lose
    // horizontal and vertical lines; comparing the edges keeps them.
    return limit.isNull() || (bounds.left() <= limit.right() && limit.left() <= bounds.right() &&
                              bounds.top() <= limit.bottom() && limit.top() <= bounds.bottom());
}

// The scene rectangle whose marks can reach a part of the map under the
// mapping (null for the whole map). Marks are tested in scene units, so that
// a partial repaint costs one comparison per mark; the margin covers the
// 2-pixel least size of a mark and the thin pens.
QRectF sceneLimit(const QRectF& mapLimit, double scale, double offsetX, double offsetY)
{
    if (mapLimit.isNull() || scale <= 0)
        return QRectF();
    // Four map pixels in scene units: 40 at a scale of 0.1.
    const double margin = 4 / scale;
    // Undoes the mapping: map x 20 to 40 with offset 10 and scale 0.5 is scene x 20 to 60, and the
    // margin of 8 makes it 12 to 68.
    const QPointF topLeft((mapLimit.left() - offsetX) / scale, (mapLimit.top() - offsetY) / scale);
    const QPointF bottomRight((mapLimit.right() - offsetX) / scale, (mapLimit.bottom() - offsetY) / scale);
    return QRectF(topLeft, bottomRight).normalized().adjusted(-margin, -margin, margin, margin);
}

} // namespace

void NavigationMinimap::paintComments(QPainter& painter, const QRectF& limit)
{
    const CommentStyle& style = StyleSet::commentStyle();
    QPen pen(style.BorderColor, ThinPenWidth);
    pen.setCosmetic(true);
    // The mapping's fields are read directly below, so it has to be current here.
    updateMapping();
    const QRectF scope = sceneLimit(limit, m_mapScale, m_mapOffsetX, m_mapOffsetY);
    for (const auto& [id, mark] : m_commentMarks) {
        if (!reachesLimit(mark.rect, scope))
            continue;
        const QRectF r = commentMapRect(mark);
        const QColor fill = mark.color.isValid() ? mark.color : style.DefaultColor;
        painter.fillRect(r, fill);
        QColor band = fill;
        // The header band is the fill made more opaque, capped at 255: an alpha of 230 with a
        // boost of 40 stays at 255. It is painted on top of the fill, so the two blend.
        band.setAlpha(std::min(fill.alpha() + style.HeaderAlphaBoost, 255));
        // The header shrinks with the map and is never taller than the comment's mark.
        painter.fillRect(
            QRectF(r.left(), r.top(), r.width(), std::min(style.HeaderHeight * m_mapScale, r.height())),
            band);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(r);
    }
}

void NavigationMinimap::paintConnections(QPainter& painter, const QRectF& limit)
{
    QPen pen(StyleSet::minimapStyle().ConnectionColor, ThinPenWidth);
    pen.setCosmetic(true);
    painter.setPen(pen);
    updateMapping();
    const QRectF scope = sceneLimit(limit, m_mapScale, m_mapOffsetX, m_mapOffsetY);
    const auto toMap = [this](QPointF p) {
        return QPointF(p.x() * m_mapScale + m_mapOffsetX, p.y() * m_mapScale + m_mapOffsetY);
    };
    // All lines in one call.
    QList<QLineF> lines;
    // Room for all lines is reserved only for a whole redraw; a partial one usually keeps few.
    lines.reserve(qsizetype(limit.isNull() ? m_lines.size() : 0));
    for (const QLineF& line : m_lines) {
        if (!scope.isNull() && !reachesLimit(QRectF(line.p1(), line.p2()).normalized(), scope))
            continue;
        lines.append(QLineF(toMap(line.p1()), toMap(line.p2())));
    }
    painter.drawLines(lines);
}

void NavigationMinimap::paintNodes(QPainter& painter, const QRectF& limit)
{
    const NodeStyle& nodeStyle = m_scene->graphModel().nodeStyle();
    // Indexed by NodeKind, so the order here must match its values.
    const QColor colors[] = {StyleSet::minimapStyle().NodeColor, nodeStyle.PermanentNodeBackgroundColor,
                             nodeStyle.LibraryNodeBackgroundColor, nodeStyle.CustomNodeBackgroundColor};
    painter.setPen(Qt::NoPen);
    updateMapping();
    const QRectF scope = sceneLimit(limit, m_mapScale, m_mapOffsetX, m_mapOffsetY);
    for (const NodeMark& mark : m_nodeMarks) {
        if (!reachesLimit(mark.rect, scope))
            continue;
        const QRectF& r = mark.rect;
        painter.fillRect(
            atLeastTwo(QRectF(r.left() * m_mapScale + m_mapOffsetX, r.top() * m_mapScale + m_mapOffsetY,
                              r.width() * m_mapScale, r.height() * m_mapScale)),
            colors[int(mark.kind)]);
    }
}

// --- pointer -------------------------------------------------------------------------

void NavigationMinimap::updateHover(QPoint point)
{
    // Tests edges, close button, title bar and viewport rectangle in the order mousePressEvent
    // does, so the cursor tells what a press would do. Edges win over the close button where the
    // two overlap.
    const Qt::Edges edges = edgesAt(point);
    const bool overClose = !edges && closeButtonRect().contains(point);
    // Repaints only when the highlight changes, not at each move.
    if (overClose != m_closeHovered) {
        m_closeHovered = overClose;
        update();
    }
    if (edges)
        setCursor(cursorForEdges(edges));
    else if (overClose)
        setCursor(Qt::PointingHandCursor);
    else if (titleBarRect().contains(point))
        setCursor(Qt::SizeAllCursor);
    else if (sceneToMap(visibleSceneRect()).contains(point))
        setCursor(Qt::OpenHandCursor);
    else
        setCursor(Qt::ArrowCursor);
}

void NavigationMinimap::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint pos = event->position().toPoint();
    const Qt::Edges edges = edgesAt(pos);
    if (!edges && closeButtonRect().contains(pos)) {
        hide();
        emit closed();
        event->accept();
        return;
    }
    // Drags are measured in global coordinates from the press, because the panel itself moves
    // under the pointer and local positions would shift with it. Each move starts again from the
    // geometry at the press, so limits met on the way leave no lasting offset.
    m_pressGlobalPos = roundedGlobal(event);
    m_pressPos = this->pos();
    m_pressSize = size();
    if (edges) {
        m_dragMode = MinimapDrag::ResizeWidget;
        m_resizeEdges = edges;
        setCursor(cursorForEdges(edges));
    } else if (titleBarRect().contains(pos)) {
        m_dragMode = MinimapDrag::MoveWidget;
        setCursor(Qt::SizeAllCursor);
    } else if (sceneToMap(visibleSceneRect()).contains(pos)) {
        // Grabbing the viewport rectangle moves nothing until the pointer moves.
        freezeSceneBounds();
        m_dragMode = MinimapDrag::PanView;
        setCursor(Qt::ClosedHandCursor);
    } else if (mapArea().contains(pos)) {
        // Before centring, which moves the view: the point must be mapped with the same bounds as
        // the moves that follow.
        freezeSceneBounds();
        centerViewOn(event->position());
        m_dragMode = MinimapDrag::PanView;
        setCursor(Qt::ClosedHandCursor);
    }
    event->accept();
}

void NavigationMinimap::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint delta = roundedGlobal(event) - m_pressGlobalPos;
    const QRect area = movementArea();
    switch (m_dragMode) {
    case MinimapDrag::NoDrag:
        updateHover(event->position().toPoint());
        QWidget::mouseMoveEvent(event);
        return;
    case MinimapDrag::MoveWidget: {
        // Keeps a gap of 1 pixel to the area's sides: in an area 800 wide starting at 0, a panel
        // 220 wide can go from 1 to 579. The max keeps the upper limit from falling below the
        // lower one, which std::clamp does not allow, when the panel is wider than the area.
        const int x = std::clamp(m_pressPos.x() + delta.x(), area.left() + 1,
                                 std::max(area.left() + 1, area.left() + area.width() - width() - 1));
        const int y = std::clamp(m_pressPos.y() + delta.y(), area.top() + 1,
                                 std::max(area.top() + 1, area.top() + area.height() - height() - 1));
        move(x, y);
        m_userPlaced = true;
        break;
    }
    case MinimapDrag::ResizeWidget:
        resizeFromPress(delta.x(), delta.y(), area);
        break;
    case MinimapDrag::PanView:
        centerViewOn(event->position());
        break;
    }
    event->accept();
}

// Moves the dragged edges and leaves the opposite ones where they were at the press.
void NavigationMinimap::resizeFromPress(int dx, int dy, const QRect& area)
{
    QRect r(m_pressPos, m_pressSize);
    int left = r.left();
    // QRect::right() is left + width - 1, hence the - 1 in the limits below: left 100 and width
    // 220 give right 319. Dragging the left edge by 30 asks for left 130, a width of 190.
    int right = r.right();
    int top = r.top();
    int bottom = r.bottom();
    // The limits are applied last, so the minimum size wins over the area.
    if (m_resizeEdges & Qt::LeftEdge) {
        left = std::max({m_pressPos.x() + dx, area.left() + 1, right - (MaximumWidth - 1)});
        left = std::min(left, right - (MinimumWidth - 1));
    } else if (m_resizeEdges & Qt::RightEdge) {
        right = std::min({right + dx, area.right() - 1, left + (MaximumWidth - 1)});
        right = std::max(right, left + (MinimumWidth - 1));
    }
    if (m_resizeEdges & Qt::TopEdge) {
        top = std::max({m_pressPos.y() + dy, area.top() + 1, bottom - (MaximumHeight - 1)});
        top = std::min(top, bottom - (MinimumHeight - 1));
    } else if (m_resizeEdges & Qt::BottomEdge) {
        bottom = std::min({bottom + dy, area.bottom() - 1, top + (MaximumHeight - 1)});
        bottom = std::max(bottom, top + (MinimumHeight - 1));
    }
    setGeometry(QRect(QPoint(left, top), QPoint(right, bottom)));
}

void NavigationMinimap::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing another button during a drag does not end it.
    if (event->button() != Qt::LeftButton || m_dragMode == MinimapDrag::NoDrag) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_dragMode = MinimapDrag::NoDrag;
    // Comes before updateHover, which then picks the cursor using the mapping of the released
    // bounds.
    releaseSceneBounds();
    updateHover(event->position().toPoint());
    event->accept();
}

void NavigationMinimap::leaveEvent(QEvent* event)
{
    // During a drag the cursor of that drag stays, even when the pointer is outside the panel.
    if (m_dragMode == MinimapDrag::NoDrag)
        setCursor(Qt::ArrowCursor);
    // No move event follows to clear the highlight once the pointer has left.
    if (m_closeHovered) {
        m_closeHovered = false;
        update();
    }
    QWidget::leaveEvent(event);
}

void NavigationMinimap::wheelEvent(QWheelEvent* event)
{
    if (!m_view) {
        QWidget::wheelEvent(event);
        return;
    }
    const int delta = event->angleDelta().y();
    // A purely horizontal scroll has no vertical delta and would otherwise count as zooming out.
    if (delta == 0) {
        event->ignore();
        return;
    }
    // One zoom step whatever the size of the delta.
    QMetaObject::invokeMethod(m_view, delta > 0 ? "scaleUp" : "scaleDown");
    event->accept();
}

void NavigationMinimap::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The map area has changed, so the mapping and the picture are made again; the marks are in
    // scene units and stay.
    invalidate();
    update();
}

// --- panning ------------------------------------------------------------------------

void NavigationMinimap::centerViewOn(QPointF point)
{
    if (!m_view)
        return;
    const QPointF target = mapToScenePos(point);
    if (m_view->sceneRect().isEmpty()) {
        m_view->centerOn(target);
        update();
        return;
    }
    const QRectF a = mapArea();
    // The mapped area in scene units, which the view is kept within while panning.
    const QRectF f = QRectF(mapToScenePos(a.topLeft()), mapToScenePos(a.bottomRight())).normalized();
    const QRectF v = visibleSceneRect();
    const auto bounded = [](double value, double low, double high, double centre) {
        // Where the view shows more than the map along an axis, low exceeds high and the middle is
        // taken. With a map from 0 to 1000, a view 400 wide has its centre held between 200 and
        // 800; one 1200 wide is centred on 500.
        return low <= high ? std::clamp(value, low, high) : centre;
    };
    const double cx =
        bounded(target.x(), f.left() + v.width() / 2, f.right() - v.width() / 2, f.center().x());
    const double cy =
        bounded(target.y(), f.top() + v.height() / 2, f.bottom() - v.height() / 2, f.center().y());
    double dx = cx - v.center().x();
    double dy = cy - v.center().y();
    // Moves below one device pixel of the view are dropped per axis.
    const double m = m_view->transform().m11();
    // At a view scale of 0.5, a move of 1.5 scene units is 0.75 pixels and is dropped.
    if (std::abs(m * dx) < 1)
        dx = 0;
    if (std::abs(m * dy) < 1)
        dy = 0;
    if (dx == 0 && dy == 0)
        return;
    // Pans by shifting the view's scene rectangle instead of setting the scroll bars, so the
    // repaint is requested here and not left to their signals.
    m_view->setSceneRect(m_view->sceneRect().translated(dx, dy));
    update();
}

} // namespace QtNodes
