/*
 * Completes the data-flow model with simple answers held in memory, so that the canvas can run
 * against the placeholder node types. Sets and maps filled through the setters decide what the
 * queries report, and queries not covered here go on to the base class. The replacing flag
 * switches connectionPossible() between the base rules and a simpler rule that also lists the
 * connections to be replaced.
 */
#include "tests/canvas/support/TestGraphModel.h"

#include "tests/canvas/support/PlaceholderNodeModel.h"

#include "canvas/NodeDelegateModel.h"
#include "canvas/NodeWidgetsList.h"

#include <QtCore/QQueue>
#include <QtCore/QSignalBlocker>

namespace canvastest {

using namespace QtNodes;

TestGraphModel::TestGraphModel()
    : DataFlowGraphModel(makePlaceholderRegistry())
{}

// Walks the graph breadth first in one direction and leaves the result in m_linked, replacing the
// previous one. With 1 to 2 to 3 and start node 1, following out ports gives 2 and 3.
void TestGraphModel::collectLinkedNodes(const QList<NodeId>& startNodes, bool alongOutPorts)
{
    m_linked.clear();
    const NodeIdSet starts(startNodes.begin(), startNodes.end());
    QQueue<NodeId> queue;
    // Start nodes count as seen from the beginning, so they stay out of the result even when a
    // loop leads back to them. The same set ends the walk on cyclic graphs.
    NodeIdSet seen = starts;
    for (NodeId n : startNodes)
        queue.enqueue(n);
    while (!queue.isEmpty()) {
        const NodeId n = queue.dequeue();
        for (const ConnectionId& c : allConnectionIds(n)) {
            // The node may be on either side of a connection; only those leaving it in the
            // direction of the walk are followed.
            const bool leaves = alongOutPorts ? c.outNodeId == n : c.inNodeId == n;
            if (!leaves)
                continue;
            const NodeId next = alongOutPorts ? c.inNodeId : c.outNodeId;
            if (seen.insert(next).second) {
                m_linked.insert(next);
                queue.enqueue(next);
            }
        }
    }
}

const QImage& TestGraphModel::captionButtonImage(int index, QSize size)
{
    // The first request for an index and size inserts a null image, which is then filled once and
    // reused. References into a std::map stay valid when further entries are added, so an image
    // returned earlier is not moved.
    QImage& image = m_buttonImages[{index, {size.width(), size.height()}}];
    if (image.isNull()) {
        image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(index == 0 ? QColor(200, 40, 40) : QColor(40, 40, 200));
    }
    return image;
}

QString TestGraphModel::captionButtonToolTip(NodeId, int index, bool nodeSelected) const
{
    if (index == 0)
        return nodeSelected ? QStringLiteral("Delete selected node(s)") : QStringLiteral("Delete node");
    return nodeSelected ? QStringLiteral("Duplicate selected node(s)") : QStringLiteral("Duplicate node");
}

QVariant TestGraphModel::nodeData(NodeId nodeId, NodeRole role) const
{
    if (role == NodeRole::WidgetsList) {
        NodeDelegateModel* model = delegateModel(nodeId);
        return model ? QVariant::fromValue(model->widgetsList()) : QVariant();
    }
    if (role == NodeRole::Tooltip) {
        // A node without a tooltip gives an invalid QVariant, which differs from one set to an
        // empty text.
        auto it = m_tooltips.find(nodeId);
        return it == m_tooltips.end() ? QVariant() : QVariant(it->second);
    }
    return DataFlowGraphModel::nodeData(nodeId, role);
}

bool TestGraphModel::connectionPossible(ConnectionId c, PortType connectingEnd, bool forceReplace,
                                        QList<ConnectionId>* replaced, bool checkLoops) const
{
    if (!m_replacing)
        return DataFlowGraphModel::connectionPossible(c, connectingEnd, forceReplace, replaced, checkLoops);
    if (c.outNodeId == c.inNodeId)
        return false;
    const auto inType =
        portData(c.inNodeId, PortType::In, c.inPortIndex, PortRole::DataType).value<NodeDataType>();
    const auto outType =
        portData(c.outNodeId, PortType::Out, c.outPortIndex, PortRole::DataType).value<NodeDataType>();
    if (inType.id != outType.id)
        return false;
    // Without a list to fill or a connecting end there is nothing more to work out: the port's
    // policy affects only the list, never the answer.
    if (!replaced || connectingEnd == PortType::None)
        return true;
    const NodeId node = connectingEnd == PortType::In ? c.inNodeId : c.outNodeId;
    const PortIndex port = connectingEnd == PortType::In ? c.inPortIndex : c.outPortIndex;
    const auto policy =
        portData(node, connectingEnd, port, PortRole::ConnectionPolicyRole).value<ConnectionPolicy>();
    if (policy == ConnectionPolicy::One || forceReplace) {
        for (const NodePort& peer : connections(node, connectingEnd, port)) {
            // connections() yields only the far ends, so the full id is rebuilt with the peer on
            // the opposite side. If input 3,0 takes one connection and is fed by 1,0, then
            // connecting 2,0 to it lists (1,0,3,0).
            const ConnectionId existing = connectingEnd == PortType::In
                                              ? ConnectionId{peer.first, peer.second, node, port}
                                              : ConnectionId{node, port, peer.first, peer.second};
            // Entries already in the caller's list are kept and not added twice.
            if (!replaced->contains(existing))
                replaced->append(existing);
        }
    }
    return true;
}

NodeId TestGraphModel::addNodeAt(const QString& type, QPointF position)
{
    const NodeId id = addNode(type);
    // When addNode() fails, nothing is set and the invalid id goes back to the caller.
    if (id != InvalidNodeId) {
        delegateModel(id)->setNodeId(id);
        setNodeData(id, NodeRole::Position, position);
    }
    return id;
}

void TestGraphModel::moveConnection(ConnectionId from, ConnectionId to)
{
    {
        // Silences the model while its tables change, so listeners do not hear of a separate
        // deletion and creation. The inner scope has to end before the emit below, or
        // connectionUpdated would be blocked as well.
        const QSignalBlocker quiet(this);
        DataFlowGraphModel::deleteConnection(from);
        DataFlowGraphModel::addConnection(to);
    }
    emit connectionUpdated(from, to);
}

} // namespace canvastest
