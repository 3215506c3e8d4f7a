#include "canvas/NodeGraphicsObject.h"

#include "canvas/AbstractNodeWidgetItem.h"
#include "canvas/BasicGraphicsScene.h"
#include "canvas/ConnectionGraphicsObject.h"
#include "canvas/NodePainter.h"
#include "canvas/NodeWidgetsList.h"
#include "canvas/StyleSet.h"

#include <QtCore/QtDebug>
#include <QtGui/QPainter>
#include <QtGui/QPixmapCache>
#include <QtWidgets/QGraphicsProxyWidget>
#include <QtWidgets/QGraphicsSceneContextMenuEvent>
#include <QtWidgets/QGraphicsSceneHoverEvent>
#include <QtWidgets/QGraphicsSceneMouseEvent>
#include <QtWidgets/QStyleOptionGraphicsItem>
#include <QtWidgets/QToolTip>

#include <cmath>
#include <optional>

namespace QtNodes {

// The metrics of the default font and of its bold form, one set for every
// node while the default font stays the same: each font made anew copies the
// application's font under its lock, and each bold copy holds a font
// description of its own. Nodes are made on the GUI thread.
struct NodeGraphicsObject::DefaultFontMetrics
{
    QFont plain;
    QFontMetrics normal;
    QFontMetrics bold;
    int height;
};

QFontMetrics NodeGraphicsObject::boldMetrics(const QFont& font)
{
    QFont bold(font);
    bold.setWeight(QFont::Bold);
    return QFontMetrics(bold);
}

const NodeGraphicsObject::DefaultFontMetrics& NodeGraphicsObject::defaultFontMetrics()
{
    static std::optional<DefaultFontMetrics> kept;
    const QFont current;
    if (!kept || !current.isCopyOf(kept->plain)) {
        const QFontMetrics normal(current);
        kept.emplace(DefaultFontMetrics{current, normal, boldMetrics(current), normal.height()});
    }
    return *kept;
}

namespace {

// Room in the process-wide pixmap cache, in kilobytes, for the nodes' device
// caches: the node pixmaps of two full 4K screens. Qt's default (10 MB) holds
// fewer nodes than one large screen shows, so each repaint would evict node
// pixmaps that the same repaint then renders again.
constexpr int NodeCacheRoomKb = 2 * 3840 * 2160 * 4 / 1024;

void ensureRoomForNodeCaches()
{
    static const bool made = [] {
        if (QPixmapCache::cacheLimit() < NodeCacheRoomKb)
            QPixmapCache::setCacheLimit(NodeCacheRoomKb);
        return true;
    }();
    (void)made;
}

} // namespace

NodeGraphicsObject::NodeGraphicsObject(BasicGraphicsScene& scene, NodeId nodeId)
    : NodeGraphicsObject(scene, nodeId, defaultFontMetrics())
{}

NodeGraphicsObject::NodeGraphicsObject(BasicGraphicsScene& scene, NodeId nodeId, const DefaultFontMetrics& font)
    : m_nodeId(nodeId)
    , m_graphModel(scene.graphModel())
    , m_state(*this)
    , m_fontHeight(font.height)
    , m_normalMetrics(font.normal)
    , m_boldMetrics(font.bold)
{
    // Set up, laid out and placed before it enters the scene: Qt tells the
    // scene of every change of an item in it (flags, cache, stacking, bounds,
    // place), and the scene's grid would mark it changed for each.
    // In one change: Qt tells the item of each change of its flags.
    setFlags(flags() | ItemDoesntPropagateOpacityToChildren | ItemIsFocusable | ItemIsMovable |
             ItemIsSelectable | ItemSendsScenePositionChanges);
    setCacheMode(DeviceCoordinateCache);
    ensureRoomForNodeCaches();
    setOpacity(StyleSet::nodeStyle().Opacity);
    setAcceptHoverEvents(true);
    setZValue(NodeZ);
    layoutNode();
    setPos(m_graphModel.nodeData(m_nodeId, NodeRole::Position).toPointF());
    scene.addItem(this);
    scene.fileItem(this);
    // The scene's listeners learn where the node is, as from a move.
    reportPlacement();
}

NodeGraphicsObject::~NodeGraphicsObject()
{
    BasicGraphicsScene::forgetItem(this);
    // A focused item that is destroyed loses its focus inside QGraphicsItem's
    // destructor, after its device cache is gone; the repaint that the focus
    // change asks for then makes a cache that nothing frees.
    if (hasFocus())
        clearFocus();
    // The insertion previews live in the scene; they must not outlive the node.
    clearInsertionCandidate();
}

NodeGraphicsObject::DragState& NodeGraphicsObject::drag() const
{
    if (!m_drag)
        m_drag = std::make_unique<DragState>();
    return *m_drag;
}

void NodeGraphicsObject::prepareGeometryChange()
{
    forgetFarOutline();
    QGraphicsObject::prepareGeometryChange();
    BasicGraphicsScene::noteBoundsChanged(this);
}

BasicGraphicsScene* NodeGraphicsObject::graphicsScene() const
{
    return qobject_cast<BasicGraphicsScene*>(scene());
}

QVariant NodeGraphicsObject::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemScenePositionHasChanged) {
        BasicGraphicsScene::noteBoundsChanged(this);
        reportPlacement();
    }
    return QGraphicsObject::itemChange(change, value);
}

void NodeGraphicsObject::reportPlacement()
{
    if (BasicGraphicsScene* s = graphicsScene())
        emit s->nodeMoved(m_nodeId, pos());
}

void NodeGraphicsObject::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    // From afar the outline stays inside the bounds and the view clips to
    // what it repaints: a clip per node would cost more than it saves.
    if (!lowDetail(painter))
        painter->setClipRect(option->exposedRect);
    paintNode(painter, *this);
}

const NodeFarOutline& NodeGraphicsObject::farOutline()
{
    const std::uint32_t generation = farOutlineStyleGeneration(m_graphModel.nodeStyle());
    if (!m_farOutline || m_farOutline->styleGeneration != generation) {
        m_farOutline = std::make_unique<NodeFarOutline>(makeNodeFarOutline(*this));
        m_farOutline->styleGeneration = generation;
    }
    return *m_farOutline;
}

void NodeGraphicsObject::forgetFarOutline()
{
    m_farOutline.reset();
    m_keptMeasures.reset();
}

void NodeGraphicsObject::paintBodyItems(QPainter* painter)
{
    const QSharedPointer<NodeWidgetsList> list = widgetsList();
    if (!list)
        return;
    painter->save();
    painter->setPen(m_graphModel.nodeStyle().FontColor);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (bool right : {false, true}) {
        const QList<QRectF> rows = bodyItemRows(right);
        const auto& items = right ? list->outputItems() : list->items();
        for (qsizetype i = 0; i < rows.size(); ++i) {
            painter->save();
            painter->fillRect(rows[i], list->backgroundColor());
            QRectF row = rows[i];
            items[i]->paint(painter, row);
            painter->restore();
        }
    }
    painter->restore();
}

// --- scene entry points ----------------------------------------------------------

void NodeGraphicsObject::resizeTo(QSize size, bool force)
{
    prepareGeometryChange();
    m_graphModel.setNodeData(m_nodeId, NodeRole::Size, size);
    recalculateSize(force);
    update();
    moveAllConnectionEnds();
}

void NodeGraphicsObject::setChecked(int value)
{
    m_graphModel.setNodeData(m_nodeId, NodeRole::NodeChecked, value);
    forgetFarOutline();
    update(checkBoxRect());
}

void NodeGraphicsObject::relayout()
{
    prepareGeometryChange();
    layoutNode();
    update();
    moveAllConnectionEnds();
}

void NodeGraphicsObject::moveAllConnectionEnds()
{
    moveConnectionEnds(PortType::In);
    moveConnectionEnds(PortType::Out);
}

void NodeGraphicsObject::moveConnectionEnds(PortType side)
{
    BasicGraphicsScene* s = graphicsScene();
    if (!s)
        return;
    const NodeRole role = side == PortType::In ? NodeRole::NumberOfInPorts : NodeRole::NumberOfOutPorts;
    const unsigned count = m_graphModel.nodeData(m_nodeId, role).toUInt();
    for (PortIndex port = 0; port < count; ++port) {
        for (const NodePort& peer : m_graphModel.connections(m_nodeId, side, port)) {
            const ConnectionId id = side == PortType::Out
                                        ? ConnectionId{m_nodeId, port, peer.first, peer.second}
                                        : ConnectionId{peer.first, peer.second, m_nodeId, port};
            if (ConnectionGraphicsObject* item = s->connectionGraphicsObject(id))
                item->updateEndPoints();
        }
    }
}

void NodeGraphicsObject::reactToConnection(ConnectionGraphicsObject* connection)
{
    m_state.setReactingConnection(connection);
    update();
}

void NodeGraphicsObject::createNodeWidget(AbstractNodeWidgetItem* item)
{
    if (!item || !item->hasEditor())
        return;
    QPointF position;
    const QSharedPointer<NodeWidgetsList> list = widgetsList();
    const QColor background = list ? list->backgroundColor() : QColor(83, 83, 83);
    QWidget* editor = item->createEditor(position, background, [this](QWidget* w) { closeEditor(w); });
    if (!editor)
        return;
    auto* proxy = new QGraphicsProxyWidget(this);
    proxy->setWidget(editor);
    proxy->setPos(position);
    if (scene())
        scene()->setFocusItem(proxy, Qt::OtherFocusReason);
    m_editorProxies[editor] = proxy;
}

void NodeGraphicsObject::closeEditor(QWidget* editor)
{
    auto it = m_editorProxies.find(editor);
    if (it == m_editorProxies.end())
        return;
    // The body item may close its editor from inside the editor's own event
    // handling, so the proxy (and with it the widget) is deleted by the event
    // loop, never here.
    QGraphicsProxyWidget* proxy = it->second;
    m_editorProxies.erase(it);
    proxy->hide();
    proxy->deleteLater();
    update();
}

// --- view entry points -------------------------------------------------------------

bool NodeGraphicsObject::pressCaption(QPointF point)
{
    if (!m_graphModel.nodeUserModifiable(m_nodeId))
        return false;
    if (m_graphModel.nodeData(m_nodeId, NodeRole::NodeCheckable).toBool() && checkBoxRect().contains(point)) {
        if (m_graphModel.nodeData(m_nodeId, NodeRole::NodeCheckDisabled).toBool())
            return true;
        m_state.setCheckBoxPressed(true);
        update(checkBoxRect());
        return true;
    }
    const int button = captionButtonAt(point);
    if (button >= 0) {
        m_state.setPressedCaptionButton(button);
        update();
        return true;
    }
    return false;
}

bool NodeGraphicsObject::releaseCaption()
{
    bool result = false;
    if (m_state.checkBoxPressed()) {
        result = true;
        const bool checkable = m_graphModel.nodeData(m_nodeId, NodeRole::NodeCheckable).toBool();
        const bool disabled = m_graphModel.nodeData(m_nodeId, NodeRole::NodeCheckDisabled).toBool();
        if (checkable && !disabled) {
            const int newValue = m_graphModel.nodeData(m_nodeId, NodeRole::NodeChecked).toInt() == 0 ? 1 : 0;
            QList<NodeGraphicsObject*> targets;
            if (!isSelected() || !scene()) {
                targets.append(this);
            } else {
                for (QGraphicsItem* item : scene()->selectedItems()) {
                    if (item->type() != NodeItemType)
                        continue;
                    auto* node = static_cast<NodeGraphicsObject*>(item);
                    const NodeId id = node->nodeId();
                    if (m_graphModel.nodeData(id, NodeRole::NodeCheckable).toBool() &&
                        !m_graphModel.nodeData(id, NodeRole::NodeCheckDisabled).toBool())
                        targets.append(node);
                }
            }
            QList<NodeId> ids;
            QList<int> previous;
            for (NodeGraphicsObject* node : targets) {
                ids.append(node->nodeId());
                previous.append(m_graphModel.nodeData(node->nodeId(), NodeRole::NodeChecked).toInt());
            }
            for (NodeGraphicsObject* node : targets) {
                m_graphModel.setNodeData(node->nodeId(), NodeRole::NodeChecked, newValue);
                node->forgetFarOutline();
                node->m_state.setCheckBoxPressed(false);
                node->update();
            }
            m_graphModel.notifyUserNodesCaptionChecked(ids, previous, newValue);
        }
        m_state.setCheckBoxPressed(false);
        update();
    }
    if (m_state.pressedCaptionButton() >= 0) {
        const int button = m_state.pressedCaptionButton();
        m_state.setPressedCaptionButton(-1);
        result = true;
        update();
        m_graphModel.notifyUserNodeCaptionHeaderButtonClicked(m_nodeId, isSelected(), button);
    }
    return result;
}

bool NodeGraphicsObject::pressNodeMenu(QPointF& point)
{
    if (!nodeMenuHit(point))
        return false;
    const double d = portDiameter();
    point = QPointF(nodeSize().width() + d + 1, 15 - d);
    m_state.setNodeMenuPressed(true);
    update();
    return true;
}

void NodeGraphicsObject::clearNodeMenuPress()
{
    m_state.setNodeMenuPressed(false);
    update();
}

bool NodeGraphicsObject::pressBodyItem(QMouseEvent* event, QPointF point)
{
    m_pressedItem.reset();
    QRectF rect;
    m_pressedItem = bodyItemAt(point, rect);
    if (!m_pressedItem || !event || event->button() != Qt::LeftButton)
        return false;
    if (!m_pressedItem->mousePress(m_graphModel, m_nodeId, *this, event, rect, point))
        return false;
    update();
    return true;
}

bool NodeGraphicsObject::moveBodyItem(QMouseEvent* event, QPointF point)
{
    if (!m_pressedItem)
        return false;
    const bool repaint = m_pressedItem->mouseMove(m_graphModel, m_nodeId, *this, event, point);
    if (repaint)
        update();
    return repaint;
}

bool NodeGraphicsObject::releaseBodyItem(QMouseEvent* event)
{
    if (!m_pressedItem)
        return false;
    const QSharedPointer<AbstractNodeWidgetItem> item = m_pressedItem;
    m_pressedItem.reset();
    const bool repaint = item->mouseRelease(m_graphModel, m_nodeId, *this, event);
    if (repaint)
        update();
    return repaint;
}

} // namespace QtNodes
