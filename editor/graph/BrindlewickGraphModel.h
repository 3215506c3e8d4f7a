#pragma once

#include "canvas/DataFlowGraphModel.h"
#include "files/actions/ActionFileTables.h"
#include "model/customnodes/CustomNodeInfo.h"

#include <QtCore/QByteArray>
#include <QtCore/QDataStream>
#include <QtCore/QHash>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtCore/QString>
#include <QtGui/QImage>

#include <array>
#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include <rapidjson/fwd.h>

class BaseActionFile;
class BaseNodeDataModel;
class BaseNodesFile;
class BrindlewickRegistry;

// The graph behind every editor view: an action, a custom node's inner graph
// or a library node's inner graph. It keeps its own node, connectivity and
// geometry tables (the data-flow base is built without a registry and its
// tables stay empty); comments and waypoints live in the canvas base.
//
// Connection rule: an output and an input whose data type ids are equal,
// never closing a cycle (a node to itself included); a port whose policy is
// One gives up its connection to the new one. Nodes whose model is not user
// modifiable (Start, Inputs, Outputs) are permanent: deleteNode refuses them.
//
// Node ids come from a counter that starts at 0 and only moves forward until
// clear or a loader sets it back; only undo and the editor's node rebuilds put
// an id back, through addNodeWithId. The counter never hands out InvalidNodeId
// ("no node") or an id in use: at the top of the range it goes on from the
// lowest free id. Failures are reported by return values.
class BrindlewickGraphModel : public QtNodes::DataFlowGraphModel
{
    Q_OBJECT

public:
    using NodeId = QtNodes::NodeId;
    using PortIndex = QtNodes::PortIndex;
    using PortType = QtNodes::PortType;
    using ConnectionId = QtNodes::ConnectionId;
    using NodeIdSet = QtNodes::NodeIdSet;
    using ConnectionIdSet = QtNodes::ConnectionIdSet;
    using NodeModelPtr = std::shared_ptr<BaseNodeDataModel>;
    using CommentRecord = std::pair<QtNodes::CommentId, QtNodes::CommentData>;
    using CommentRecords = QList<CommentRecord>;
    using NodePortList = QList<QtNodes::NodePort>;

    // Index of each caption button.
    enum CaptionButton
    {
        DeleteButton = 0,
        DuplicateButton = 1,
        CaptionButtonCount = 2,
    };

    explicit BrindlewickGraphModel(std::shared_ptr<BrindlewickRegistry> registry);
    ~BrindlewickGraphModel() override;

    std::shared_ptr<BrindlewickRegistry> registry() const { return m_registry; }

    // --- the canvas's graph interface ---------------------------------------

    NodeIdSet allNodeIds() const override;
    ConnectionIdSet allConnectionIds(NodeId nodeId) const override;
    // alongOutPorts true walks downstream (the missing end of the dragged
    // connection is an output), false upstream.
    void collectLinkedNodes(const QList<NodeId>& startNodes, bool alongOutPorts) override;
    QtNodes::NodePortSet connections(NodeId nodeId, PortType portType, PortIndex index) const override;
    bool portConnected(NodeId nodeId, PortType portType, PortIndex index) const override;
    void visitOutConnections(NodeId nodeId, const OutConnectionVisit& visit) const override;
    bool connectionExists(ConnectionId connectionId) const override;
    // A catalogue node without its widget.
    NodeId addNode(const QString& nodeType) override;
    bool nodeUserModifiable(NodeId nodeId) const override;
    bool isCustomNode(NodeId nodeId) const override;
    bool isLibraryNode(NodeId nodeId) const override;
    // side: the end the user attaches; listAll: list the attached port's
    // connections whatever its policy; fullSearch: walk the graph for cycles
    // instead of asking the set collectLinkedNodes filled.
    bool connectionPossible(ConnectionId connectionId, PortType side = PortType::None, bool listAll = false,
                            QList<ConnectionId>* replaced = nullptr, bool fullSearch = false) const override;
    void addConnection(ConnectionId connectionId) override;
    bool nodeExists(NodeId nodeId) const override;
    QVariant nodeData(NodeId nodeId, QtNodes::NodeRole role) const override;
    QtNodes::NodeLayoutData nodeLayoutData(NodeId nodeId, bool withWidgetsList) const override;
    int captionButtonCount() const override;
    const QImage& captionButtonImage(int index, QSize size) override;
    QString captionButtonToolTip(NodeId nodeId, int index, bool nodeSelected) const override;
    QtNodes::NodeFlags nodeFlags(NodeId nodeId) const override;
    bool setNodeData(NodeId nodeId, QtNodes::NodeRole role, QVariant value) override;
    QVariant portData(NodeId nodeId, PortType portType, PortIndex index,
                      QtNodes::PortRole role) const override;
    bool deleteConnection(ConnectionId connectionId) override;
    bool deleteNode(NodeId nodeId) override;
    void reservedUserNotification() override {}

    // --- nodes ----------------------------------------------------------------

    // Makes a node through the registry under the next id and announces it;
    // InvalidNodeId (counter unchanged) when no model could be made.
    NodeId addNode(const QString& typeName, bool createWidget, NodeType kind, const QString& libraryId);
    // Makes a node under a given, free id; the counter is not changed.
    bool addNodeWithId(const QString& typeName, NodeId id, NodeType kind, const QString& libraryId,
                       bool announce);
    // nodeCreated, then nodeDataModelCreated.
    void announceNode(NodeId id, const NodeModelPtr& model);
    NodeModelPtr nodeModel(NodeId nodeId) const;
    std::unordered_set<NodeModelPtr> nodeModelsOfType(const char* typeName) const;
    NodeIdSet customNodeIdsOfType(const QString& typeName) const;
    // Every node whose model is a custom node's (library nodes included), by
    // id, read from the custom and library id sets without a walk over all
    // nodes.
    NodesMap customNodeModels() const;
    // Without the permanent-node check.
    bool forceDeleteNode(NodeId nodeId);
    // Deletes the nodes with their connections, then those of the given
    // connections still left; nothing at all for an empty node set.
    void deleteNodes(const NodeIdSet& nodes, const ConnectionIdSet& connections);
    // Empties the graph: graphEmptied once the nodes and connections are gone,
    // the waypoints and comments reported removed, then one modelFullyUpdated.
    // With keptNodes, the node models are handed there rather than let go,
    // for a caller that lets them go a part at a time; they belong to no
    // graph any more.
    void clear(std::vector<NodeModelPtr>* keptNodes = nullptr);
    // The tables of a cleared graph, handed to the caller to be freed a part
    // at a time: on a large graph they are hundreds of thousands of entries.
    struct LeftTables;
    void clear(std::vector<NodeModelPtr>* keptNodes, LeftTables& keptTables);

    // The kind a node was made as, from its model.
    static NodeType kindOfModel(const BaseNodeDataModel& model);

    // --- connections ----------------------------------------------------------

    // notifyModels false leaves the node models untold (a port change whose
    // node already has its new ports).
    bool deleteConnectionEx(ConnectionId connectionId, bool notifyModels);
    void deleteConnections(const ConnectionIdSet& connections);
    // Removes one end of the connection from the table, silently; whether
    // that port had an entry.
    bool eraseConnectionEnd(ConnectionId connectionId, PortType side);
    // Puts the waypoint lists back by position in the lists; empty lists are
    // passed over.
    void restoreWaypointsOfConnections(const QtNodes::ConnectionSelectionList& connections,
                                       const QList<QList<QPointF>>& waypoints);

    // --- connections that follow port changes -----------------------------------

    // One block of the node's connections keyed by port names.
    void saveNodeConnections(NodeId nodeId, QDataStream& out) const;
    // Reads one block and makes again the connections whose names and types
    // still fit.
    void restoreNodeConnections(NodeId nodeId, QDataStream& in);
    // After the node dropped ports (numbered as before the removal) and their
    // connections were erased: the remaining connections move down.
    void remapPortConnections(NodeId nodeId, const QList<PortIndex>& removedIn,
                              const QList<PortIndex>& removedOut);
    // After the node has its ports back: connections move up again and the
    // given ones that fit are made again.
    void reinsertPortConnections(NodeId nodeId, const ConnectionIdSet& connections,
                                 const QList<PortIndex>& insertedIn, const QList<PortIndex>& insertedOut);

    // --- graph fragments: copy, cut, paste, duplicate ---------------------------

    using IdMap = std::unordered_map<NodeId, NodeId, QtNodes::IdHash>;

    // The clipboard formats: the fragment bytes, and the comment count as
    // decimal digits.
    static const char* const kNodesMimeType;
    static const char* const kCommentsCountMimeType;

    // The records of the existing comments among the ids, in their order.
    CommentRecords copyCommentRecords(const QList<QtNodes::CommentId>& ids) const;
    // The top-left corner of the leftmost comment (the topmost among equal
    // x); (0, 0) for none.
    static QPointF commentsTopLeft(const CommentRecords& comments);

    // Connections among the nodes (from their output end) and those that
    // cross the set's border.
    void splitNodeConnections(const NodeIdSet& nodes, ConnectionIdSet& inner,
                              ConnectionIdSet& boundary) const;
    void innerConnections(const NodeIdSet& nodes, ConnectionIdSet& inner) const;
    // The border of a selection: its inputs fed from outside and its outputs
    // feeding outside, nodes ordered by y, ports ascending, each port once.
    void collectSelectionBoundary(const NodeIdSet& nodes, ConnectionIdSet& inner, ConnectionIdSet& boundary,
                                  NodePortList& inputs, NodePortList& outputs) const;

    // Writes the nodes, the given connections and the comments relative to
    // the reference point: the anchor's position when it is one of the nodes,
    // else the leftmost (then topmost) node, else the comments' top-left.
    void writeFragment(QDataStream& out, const NodeIdSet& nodes, const ConnectionIdSet& connections,
                       NodeId anchor, const CommentRecords& comments) const;
    // Makes the fragment's items with the offset added to every position.
    // keepIds puts nodes and comments back under their ids where those are
    // free, and lets connections name nodes outside the fragment; without
    // it, every item gets a new id and only connections among the fragment's
    // nodes are made. False, making nothing, for a damaged fragment.
    bool readFragment(QDataStream& in, NodeIdSet& nodesOut, ConnectionIdSet& connectionsOut, QPointF offset,
                      bool keepIds, IdMap* idMap = nullptr, QList<QtNodes::CommentId>* commentsOut = nullptr);

    // Puts the nodes with their inner connections and the comments on the
    // clipboard (nothing when both are empty); the number of nodes.
    int writeFragmentToClipboard(const NodeIdSet& nodes, ConnectionIdSet& inner, ConnectionIdSet& boundary,
                                 NodeId anchor, const CommentRecords& comments);
    int copyNodes(const NodeIdSet& nodes, NodeId anchor, const CommentRecords& comments);
    // As copy, then nodesCutted while everything exists, then the deletion.
    int cutNodes(const NodeIdSet& nodes, NodeId anchor, const CommentRecords& comments);
    // Reads the clipboard's fragment with its reference point at position.
    // False when the clipboard holds no fragment or a damaged one: nothing
    // is made then.
    bool pasteNodes(NodeIdSet& nodesOut, ConnectionIdSet& connectionsOut, QPointF position,
                    QList<QtNodes::CommentId>* pastedComments = nullptr);
    // Copies of the nodes (with their inner connections) and the comments,
    // 20 to the right of and 20 above the originals.
    void duplicateNodes(const NodeIdSet& nodes, bool needToSelect, const CommentRecords& comments);

    // --- what the graph loaders fill ------------------------------------------

    // Empties the node, connectivity and geometry tables and the id sets, sets
    // the counter to 0, without any signal.
    void resetTables();
    NodeId nextNodeId() const { return m_nextNodeId; }
    void setNextNodeId(NodeId id) { m_nextNodeId = id; }
    // Enters a loaded model under its id (custom and library sets from the
    // model's kind), without announcing it; the stored entry, null when
    // nothing was stored.
    const NodeModelPtr* storeNode(NodeId id, const NodeModelPtr& model);
    // The entries of the nodes one load stored, by id, for the connections
    // that follow: their ids come ascending and mostly without gaps, so an id
    // is found at its distance from the first instead of by a lookup in the
    // node table, whose entries in a large graph are cold by then. The
    // entries stay valid while no stored node is removed.
    class LoadedNodes
    {
    public:
        void reserve(std::size_t count) { m_entries.reserve(count); }
        // An id not above those before it is left to the node table.
        void add(NodeId id, const NodeModelPtr* entry)
        {
            if (entry && (m_entries.empty() || m_entries.back().first < id))
                m_entries.emplace_back(id, entry);
        }
        // Null when the id was not added.
        const NodeModelPtr* find(NodeId id) const;

    private:
        std::vector<std::pair<NodeId, const NodeModelPtr*>> m_entries;
    };
    // Enters the connections of a loaded out table at both ends, in the
    // table's order, and tells both models of each (the in node first),
    // without connectionCreated; a connection whose node is not stored is
    // entered untold. Each out node and out port is looked up once, a node
    // among loaded first there.
    void storeConnections(const ConnectionsMap& outConnections, const LoadedNodes* loaded = nullptr);
    // Stores the loaded places and sizes, without nodePositionUpdated: the
    // load ends with modelFullyUpdated. An id in both tables is found once.
    void placeNodes(const PositionsMap& positions, const SizesMap& sizes);
    // Room for that many more stored nodes and connected ports, so that a
    // large load fills its tables without growing them step by step.
    void reserveForLoad(std::size_t nodes, std::size_t ports);

    // --- loading and saving ------------------------------------------------------

    // Each loader replaces the whole graph with what a file object of the
    // matching form reads from a graph section: an action's (with a Start
    // node added when it has none) or a custom node's (with an Inputs and an
    // Outputs node added where missing, carrying the definition's ports).
    // Next node id: the largest id read plus one; comments get new ids from
    // 0 in file order. One modelFullyUpdated at the end.
    //
    // The result is the reader's: false for a damaged section, whose
    // message loadError() then holds. The graph then holds what the reader
    // delivered before failing (the binary readers deliver nothing), plus the
    // added nodes; a caller must not save it over the file it came from.
    bool loadFromJson(const QJsonObject& graph, CustomNodesMap customNodes);
    // The same graph object as a strict parse of the file holds it; the
    // graph is the one loadFromJson makes of Qt's conversion of it.
    bool loadFromParsedJson(const rapidjson::Value& graph, CustomNodesMap customNodes);
    // The graph an action file loaded without it holds, through the loader
    // of its form (the parse a JsonNodesFile kept, else its object). What the
    // file kept of its graph (that parse, a binary file's block) is let go
    // once the graph is read.
    bool loadFromActionFile(BaseActionFile& file, CustomNodesMap customNodes);
    bool loadFromBinary(const QByteArray& bytes, CustomNodesMap customNodes, quint32 version);
    bool loadFromOldBinary(const QByteArray& bytes, CustomNodesMap customNodes, quint32 version);
    // Custom nodes inside are resolved through the registry's definitions.
    bool loadCustomNodeGraph(QSharedPointer<CustomNodeInfo> definition, QPointF inputsPosition,
                             QPointF outputsPosition);
    // The reader's message for the last failed load; empty after a good one.
    const QString& loadError() const { return m_loadError; }
    // The node records of the last load that could not be made here (a type
    // this registry does not know, a library that is not installed), as the
    // reader names them. The graph was read without them, so a caller must
    // not save it over the file it came from either.
    const QStringList& unknownNodes() const { return m_unknownNodes; }
    // What the reader of the last load left out to keep the graph sound
    // (BaseNodesFile::loadWarnings); each is also logged as a warning.
    const QStringList& loadWarnings() const { return m_loadWarnings; }

    // The tables a file object saves: every node with its position and
    // size, and each connection once, from its output end.
    void exportGraphTables(NodesMap& nodes, PositionsMap& positions, SizesMap& sizes,
                           ConnectionsMap& connections) const;
    // The connections that have waypoints, in connectivity order.
    WaypointsList allConnectionWaypoints() const;
    // Every comment's data in ascending id order.
    CommentsList allComments() const;
    // The graph as a binary graph block (a custom node's algorithm).
    bool saveToBinary(QByteArray& out) const;

signals:
    void nodeDataModelCreated(QtNodes::NodeId nodeId, std::shared_ptr<BaseNodeDataModel> nodeDataModel);
    // Emitted while the cut items still exist, before they are deleted.
    void nodesCutted(QtNodes::NodeIdSet nodes, QtNodes::ConnectionIdSet connections,
                     QtNodes::ConnectionIdSet extConnections, BrindlewickGraphModel::CommentRecords comments);
    void nodesPasted(QtNodes::NodeIdSet nodes, QtNodes::ConnectionIdSet connections,
                     QList<QtNodes::CommentId> pastedComments);
    void nodesDuplicated(QtNodes::NodeIdSet nodes, QtNodes::ConnectionIdSet connections, bool needToSelect,
                         QList<QtNodes::CommentId> duplicatedComments);

private slots:
    // A stored node's model asks to be measured and painted again: nodeUpdated
    // under the id it was entered with.
    void relayNodeUpdate();

private:
    struct PortKey
    {
        NodeId nodeId;
        PortType portType;
        PortIndex portIndex;
        bool operator==(const PortKey& o) const
        {
            return nodeId == o.nodeId && portType == o.portType && portIndex == o.portIndex;
        }
    };
    // Inline: a large load and the scene's build hash a port key for every
    // connection end.
    struct PortKeyHash
    {
        std::size_t operator()(const PortKey& k) const noexcept
        {
            std::uint64_t seed = 0;
            seed = QtNodes::hashCombine(seed, k.nodeId);
            seed = QtNodes::hashCombine(seed, static_cast<std::uint32_t>(k.portType));
            seed = QtNodes::hashCombine(seed, k.portIndex);
            return static_cast<std::size_t>(seed);
        }
    };
    struct NodeGeometry
    {
        QSize size{-1, -1};
        QPointF position{0, 0};
    };
    using Connectivity = std::unordered_map<PortKey, QtNodes::NodePortSet, PortKeyHash>;

    // The model through the one-entry cache, filling it on a miss.
    BaseNodeDataModel* cachedModel(NodeId nodeId) const;
    // The model through the cache without filling it.
    BaseNodeDataModel* peekModel(NodeId nodeId) const;
    void forgetCached(NodeId nodeId);
    NodeModelPtr makeModel(const QString& typeName, NodeType kind, const QString& libraryId) const;
    // The table's entry of the model.
    const NodeModelPtr& enterNode(NodeId id, const NodeModelPtr& model, NodeType kind, const QString& typeName);
    // The stored entry of a node, through loaded first when given.
    const NodeModelPtr* storedEntry(NodeId id, const LoadedNodes* loaded) const;
    void removeNode(NodeId nodeId);
    unsigned inPortCount(NodeId nodeId) const;
    unsigned outPortCount(NodeId nodeId) const;
    // Calls visit(port, peer) for every connection at the node's ports of one
    // side: the ports in ascending order, a port's peers in its set's order,
    // read in place.
    template<class Visit> void forEachPeer(NodeId nodeId, PortType side, Visit&& visit) const
    {
        const unsigned count = side == PortType::Out ? outPortCount(nodeId) : inPortCount(nodeId);
        for (PortIndex i = 0; i < count; ++i) {
            const auto it = m_connectivity.find(PortKey{nodeId, side, i});
            if (it == m_connectivity.end())
                continue;
            for (const QtNodes::NodePort& peer : it->second)
                visit(i, peer);
        }
    }
    void enterConnection(const ConnectionId& c);
    void tellConnected(const ConnectionId& c);
    // Tells both models of a connection, the in node first.
    static void tellConnected(const NodeModelPtr& in, PortIndex inPort, const NodeModelPtr& out, PortIndex outPort);
    // Whether target is reached from start along ports of the given kind.
    bool reaches(NodeId start, NodeId target, PortType along) const;
    // Moves the connections stored at (node, side, from) to (node, side, to).
    void movePortConnections(NodeId nodeId, PortType side, PortIndex from, PortIndex to);
    QImage loadButtonImage(int index, QSize size) const;
    QPointF referencePoint(const NodeIdSet& nodes, NodeId anchor, const CommentRecords& comments) const;

    // The counter's id, moving the counter past it; past ids in use, and
    // from the lowest free id once the counter reaches InvalidNodeId.
    NodeId takeNextNodeId();
    // The reader's unknown nodes and warnings after a load; the warnings
    // are logged.
    void takeReadReport(const BaseNodesFile& file);
    // The action loaders' shared steps around the reader's call; afterRead
    // runs right after it (a source that need not be kept once read lets
    // its graph go there).
    bool loadActionGraph(BaseNodesFile& file, bool withPlacements, const std::function<bool()>& read,
                         const std::function<void()>& afterRead = {});
    bool loadParsedJson(const rapidjson::Value& graph, const CustomNodesMap& customNodes,
                        const std::function<void()>& afterRead);
    bool loadBinary(const QByteArray& bytes, const CustomNodesMap& customNodes, quint32 version,
                    const std::function<void()>& afterRead);
    // The special node of that type, else a new one under the next id.
    NodeModelPtr ensurePortNode(const QString& typeName, const SpecialNodesMap& special, QPointF position);

    std::shared_ptr<BrindlewickRegistry> m_registry;
    QString m_loadError;
    QStringList m_unknownNodes;
    QStringList m_loadWarnings;
    std::unordered_map<NodeId, NodeModelPtr, QtNodes::IdHash> m_nodes;
    Connectivity m_connectivity;
    // Reading Position or Size creates the default entry.
    mutable std::unordered_map<NodeId, NodeGeometry, QtNodes::IdHash> m_geometry;
    NodeId m_nextNodeId = 0;
    NodeIdSet m_libraryNodeIds;
    QHash<QString, NodeIdSet> m_customNodeIds;
    NodeIdSet m_linkedNodes;
    mutable std::pair<NodeId, BaseNodeDataModel*> m_cache{QtNodes::InvalidNodeId, nullptr};
    std::array<QImage, CaptionButtonCount> m_buttonImages;
    QImage m_noImage;
    mutable QVariant m_styleCache;
};

struct BrindlewickGraphModel::LeftTables
{
    Connectivity connectivity;
    std::unordered_map<NodeId, NodeGeometry, QtNodes::IdHash> geometry;
    std::unordered_map<NodeId, NodeModelPtr, QtNodes::IdHash> nodes;

    // Frees up to count entries; true once nothing is left.
    bool freeSome(std::size_t count);
};
