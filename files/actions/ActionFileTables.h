#pragma once

#include <QList>
#include <QMap>
#include <QPair>
#include <QPointF>
#include <QSet>
#include <QSize>
#include <QString>
#include <QVarLengthArray>

#include <algorithm>
#include <initializer_list>

#include <memory>

#include "canvas/CommentData.h"
#include "canvas/Definitions.h"

class BaseNodeDataModel;

// The tables a graph crosses the action file interface in. Ordered maps, so
// that what a writer walks is the same on every run.
using NodesMap = QMap<QtNodes::NodeId, std::shared_ptr<BaseNodeDataModel>>;
using PositionsMap = QMap<QtNodes::NodeId, QPointF>;
using SizesMap = QMap<QtNodes::NodeId, QSize>;
// Node type name to the (id, model) of the node of that name.
using SpecialNodesMap = QMap<QString, QPair<QtNodes::NodeId, std::shared_ptr<BaseNodeDataModel>>>;
// One end of a connection: node id and port index.
using PortRef = QPair<QtNodes::NodeId, QtNodes::PortIndex>;

// The ports at the other ends of one port's connections, each once, in
// ascending order. Most ports have one or two connections: those are held
// inside the set, so a graph's tables cost no hash table per port.
class PortRefSet
{
public:
    using value_type = PortRef;
    using const_iterator = const PortRef*;
    using iterator = const_iterator;

    PortRefSet() = default;
    explicit PortRefSet(const PortRef& only) { m_refs.append(only); }
    PortRefSet(std::initializer_list<PortRef> refs)
    {
        for (const PortRef& ref : refs)
            insert(ref);
    }

    void insert(const PortRef& ref)
    {
        const auto at = std::lower_bound(m_refs.begin(), m_refs.end(), ref);
        if (at == m_refs.end() || *at != ref)
            m_refs.insert(at, ref);
    }
    // Whether ref was there.
    bool remove(const PortRef& ref)
    {
        const auto at = std::lower_bound(m_refs.begin(), m_refs.end(), ref);
        if (at == m_refs.end() || *at != ref)
            return false;
        m_refs.erase(at);
        return true;
    }
    bool contains(const PortRef& ref) const { return std::binary_search(m_refs.begin(), m_refs.end(), ref); }
    qsizetype size() const { return m_refs.size(); }
    bool isEmpty() const { return m_refs.isEmpty(); }

    const_iterator begin() const { return m_refs.cbegin(); }
    const_iterator end() const { return m_refs.cend(); }
    const_iterator cbegin() const { return m_refs.cbegin(); }
    const_iterator cend() const { return m_refs.cend(); }

    friend bool operator==(const PortRefSet& a, const PortRefSet& b) { return a.m_refs == b.m_refs; }
    friend bool operator!=(const PortRefSet& a, const PortRefSet& b) { return !(a == b); }

private:
    QVarLengthArray<PortRef, 2> m_refs;
};

// Out table: output port to the input ports it feeds. In table: input port to
// the output ports that feed it.
using ConnectionsMap = QMap<PortRef, PortRefSet>;

// The waypoints of one connection, in waypoint order.
struct WaypointsEntry
{
    QtNodes::NodeId outNodeId = QtNodes::InvalidNodeId;
    QtNodes::PortIndex outPort = QtNodes::InvalidPortIndex;
    QtNodes::NodeId inNodeId = QtNodes::InvalidNodeId;
    QtNodes::PortIndex inPort = QtNodes::InvalidPortIndex;
    QList<QPointF> points;
};

inline bool operator==(const WaypointsEntry& a, const WaypointsEntry& b)
{
    return a.outNodeId == b.outNodeId && a.outPort == b.outPort && a.inNodeId == b.inNodeId &&
           a.inPort == b.inPort && a.points == b.points;
}

using WaypointsList = QList<WaypointsEntry>;
using CommentsList = QList<QtNodes::CommentData>;

// The name the special-nodes tables know the action's start node by.
inline const QString kStartNodeName = QStringLiteral("StartNode");
