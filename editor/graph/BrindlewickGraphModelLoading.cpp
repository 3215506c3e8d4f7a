// Filling the graph from a file object's graph signals, and handing its
// tables out for saving. The model parses no format itself.
#include "editor/graph/BrindlewickGraphModel.h"

#include "files/actions/BinaryNodesFile.h"
#include "files/actions/BinaryNodesFileNew.h"
#include "files/actions/JsonNodesFile.h"
#include "model/customnodes/InputsModel.h"
#include "model/customnodes/OutputsModel.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/registry/BrindlewickRegistry.h"

#include <QDebug>

#include <algorithm>

using namespace QtNodes;

namespace {

using LoadedNodes = BrindlewickGraphModel::LoadedNodes;

// Takes what nodesLoaded delivers, noting the stored entries in loaded for
// the connections. The reader goes on resolving connections through its own
// table, so the tables are copied, never moved from.
void takeNodes(BrindlewickGraphModel& model, const NodesMap& nodes, const PositionsMap& positions,
               const SizesMap& sizes, NodeId maxNodeId, LoadedNodes& loaded)
{
    // The counter is moved past the largest loaded id, so a node made later in the same load
    // cannot collide: after a largest id of 41 the next one is 42.
    model.setNextNodeId(maxNodeId + 1);
    // Only nodes are reserved for here; room for the connections is made when connectionsLoaded
    // delivers them.
    model.reserveForLoad(std::size_t(nodes.size()), 0);
    loaded.reserve(std::size_t(nodes.size()));
    for (auto it = nodes.cbegin(); it != nodes.cend(); ++it)
        loaded.add(it.key(), model.storeNode(it.key(), *it));
    model.placeNodes(positions, sizes);
}

// Connects the graph signals every loader uses besides nodesLoaded; the
// connections find their nodes through loaded, which the loader's nodesLoaded
// receiver fills and which outlives the reading.
void connectGraphHandlers(BrindlewickGraphModel& model, BaseNodesFile& file, bool withPlacements,
                          const LoadedNodes& loaded)
{
    QObject::connect(
        &file, &BaseNodesFile::connectionsLoaded, &model,
        [&model, &loaded](ConnectionsMap outConnections, ConnectionsMap inConnections) {
            // The table has an entry for each connected port on either side, so the two map sizes
            // are added: 3 outputs feeding 5 inputs need 8 entries. That is the only use of
            // inConnections, as storeConnections derives the input halves from the output table.
            model.reserveForLoad(0, std::size_t(outConnections.size() + inConnections.size()));
            model.storeConnections(outConnections, &loaded);
        });
    // The old binary form, which has no such data, is loaded this way.
    if (!withPlacements)
        return;
    QObject::connect(&file, &BaseNodesFile::waypointsLoaded, &model, [&model](WaypointsList waypoints) {
        for (const WaypointsEntry& entry : waypoints)
            model.setConnectionWaypoints(
                ConnectionId{entry.outNodeId, entry.outPort, entry.inNodeId, entry.inPort}, entry.points);
    });
    // Stored comment ids are not kept: each comment gets the next new id.
    QObject::connect(&file, &BaseNodesFile::commentsLoaded, &model, [&model](CommentsList comments) {
        for (const CommentData& comment : comments)
            model.addComment(comment);
    });
}

// Empties everything without modelFullyUpdated; the waypoints and comments
// that were there are reported removed.
void emptyForLoad(BrindlewickGraphModel& model)
{
    model.resetTables();
    model.clearConnectionWaypoints();
    model.clearComments();
}

} // namespace

// --- loading ---------------------------------------------------------------------------

void BrindlewickGraphModel::takeReadReport(const BaseNodesFile& file)
{
    // The report is copied into the model because the file object is usually a local of the loader
    // and goes with it.
    m_unknownNodes = file.unknownNodes();
    m_loadWarnings = file.loadWarnings();
    for (const QString& warning : m_loadWarnings)
        qWarning().noquote() << warning;
}

// The sequence shared by the action loaders: empty the model, connect the handlers, run read, let
// afterRead release the source, then report. The graph is filled by signals emitted while read
// runs, and the handlers capture locals by reference, so the reading must finish before this
// returns. afterRead may be empty.
bool BrindlewickGraphModel::loadActionGraph(BaseNodesFile& file, bool withPlacements,
                                            const std::function<bool()>& read,
                                            const std::function<void()>& afterRead)
{
    emptyForLoad(*this);
    bool startFound = false;
    LoadedNodes loaded;
    file.setRegistry(m_registry);
    connect(&file, &BaseNodesFile::nodesLoaded, this,
            [this, &startFound, &loaded](NodesMap& nodes, PositionsMap& positions, SizesMap& sizes,
                                         SpecialNodesMap specialNodes, NodeId maxNodeId) {
                takeNodes(*this, nodes, positions, sizes, maxNodeId, loaded);
                // The start node is noted even when its model pointer is null; only the widget
                // depends on the pointer.
                if (specialNodes.contains(kStartNodeName)) {
                    startFound = true;
                    if (const auto& start = specialNodes.value(kStartNodeName).second)
                        start->createEmbeddedWidget();
                }
            });
    connectGraphHandlers(*this, file, withPlacements, loaded);
    // Everything the file delivers enters the model during this call, so the handlers have to be
    // connected, and the registry set, beforehand.
    const bool ok = read();
    if (afterRead)
        afterRead();
    // A successful load also wipes the error of an earlier one.
    m_loadError = ok ? QString() : file.errorString();
    takeReadReport(file);
    // An action graph is given a start node even when the source had none or the reading failed
    // before its nodes arrived.
    if (!startFound)
        addNode(kStartNodeName, true, RegularNode, QString());
    // Emitted after a failure as well, because the previous graph is already gone and views must
    // follow.
    emit modelFullyUpdated();
    return ok;
}

bool BrindlewickGraphModel::loadFromJson(const QJsonObject& graph, CustomNodesMap customNodes)
{
    JsonNodesFile file;
    return loadActionGraph(file, true, [&] {
        return file.readAlgorithm(graph, customNodes, true, true, true, {kStartNodeName});
    });
}

bool BrindlewickGraphModel::loadFromParsedJson(const rapidjson::Value& graph, CustomNodesMap customNodes)
{
    // The empty callback leaves the parsed value alone, as it belongs to the caller.
    return loadParsedJson(graph, customNodes, {});
}

bool BrindlewickGraphModel::loadParsedJson(const rapidjson::Value& graph, const CustomNodesMap& customNodes,
                                           const std::function<void()>& afterRead)
{
    JsonNodesFile file;
    return loadActionGraph(
        file, true, [&] { return file.readAlgorithm(graph, customNodes, true, true, true, {kStartNodeName}); },
        afterRead);
}

// Chooses the loader by the actual type of the file. A file of another kind returns false before
// anything is emptied, so the present graph and load error stay.
bool BrindlewickGraphModel::loadFromActionFile(BaseActionFile& file, CustomNodesMap customNodes)
{
    // The parse or block of a large action goes as soon as its graph is
    // read, before the scene makes its items: they then take memory the
    // process has used already instead of fresh pages.
    if (auto* json = dynamic_cast<JsonNodesFile*>(&file)) {
        // releaseParsedGraph runs as afterRead, that is, once the reader is done with the value
        // parsed points to; nothing may use that pointer later in the load.
        if (const rapidjson::Value* parsed = json->parsedAlgorithm())
            return loadParsedJson(*parsed, customNodes, [json] { json->releaseParsedGraph(); });
        return loadFromJson(json->algorithm, std::move(customNodes));
    }
    // The loader reads binary->algorithm through a reference, and the callback empties that same
    // array. This works because the bytes are not needed once read has returned.
    if (auto* binary = dynamic_cast<BinaryNodesFileNew*>(&file))
        return loadBinary(binary->algorithm, customNodes, binary->version,
                          [binary] { binary->algorithm = QByteArray(); });
    if (const auto* old = dynamic_cast<const BinaryNodesFile*>(&file))
        return loadFromOldBinary(old->algorithm, std::move(customNodes), old->version);
    return false;
}

bool BrindlewickGraphModel::loadFromBinary(const QByteArray& bytes, CustomNodesMap customNodes,
                                           quint32 version)
{
    return loadBinary(bytes, customNodes, version, {});
}

bool BrindlewickGraphModel::loadBinary(const QByteArray& bytes, const CustomNodesMap& customNodes, quint32 version,
                                       const std::function<void()>& afterRead)
{
    BinaryNodesFileNew file;
    // The reader is a new object, so it has to be given the version of the bytes before it reads
    // them.
    file.version = version;
    return loadActionGraph(
        file, true, [&] { return file.loadAlgorithm(bytes, customNodes, true, true, true, {kStartNodeName}); },
        afterRead);
}

bool BrindlewickGraphModel::loadFromOldBinary(const QByteArray& bytes, CustomNodesMap customNodes,
                                              quint32 version)
{
    // The old form holds neither waypoints nor comments.
    BinaryNodesFile file;
    file.version = version;
    return loadActionGraph(file, false, [&] {
        return file.loadAlgorithm(bytes, customNodes, true, true, true, {kStartNodeName});
    });
}

// Returns the port node the file brought, at its own place, or makes one at position. Null means
// there is no registry or it could not make the node.
BrindlewickGraphModel::NodeModelPtr BrindlewickGraphModel::ensurePortNode(const QString& typeName,
                                                                          const SpecialNodesMap& special,
                                                                          QPointF position)
{
    if (special.contains(typeName))
        return special.value(typeName).second;
    NodeModelPtr model = m_registry ? m_registry->createNode(true, typeName, false) : nullptr;
    if (!model)
        return nullptr;
    // When nodes were loaded, takeNodes has already moved the counter past their ids, so this must
    // not run before it.
    const NodeId id = takeNextNodeId();
    storeNode(id, model);
    setNodeData(id, NodeRole::Position, position);
    return model;
}

// Fills the model with the inner graph of a custom node, which needs an inputs and an outputs node
// where an action needs a start node. The ports come from the definition, not from the stored
// graph.
bool BrindlewickGraphModel::loadCustomNodeGraph(QSharedPointer<CustomNodeInfo> definition,
                                                QPointF inputsPosition, QPointF outputsPosition)
{
    emptyForLoad(*this);
    // Cleared up front because the return for a missing definition does not pass through
    // takeReadReport.
    m_loadError.clear();
    m_unknownNodes.clear();
    m_loadWarnings.clear();
    if (!definition) {
        m_loadError = QStringLiteral("No custom node to load");
        emit modelFullyUpdated();
        return false;
    }
    const std::vector<PortInfo> inputs = definition->inputPortsInfo();
    const std::vector<PortInfo> outputs = definition->outputPortsInfo();
    BinaryNodesFileNew file;
    file.version = BinaryNodesFileNew::kCurrentVersion;
    file.setRegistry(m_registry);
    // Tells whether nodesLoaded arrived, so the port nodes are made once: during the reading if it
    // did, after it if not.
    bool portNodesMade = false;
    auto makePortNodes = [&](const SpecialNodesMap& special) {
        portNodesMade = true;
        const NodeModelPtr inputsNode = ensurePortNode(InputsModel::kIdentifier, special, inputsPosition);
        const NodeModelPtr outputsNode = ensurePortNode(OutputsModel::kIdentifier, special, outputsPosition);
        // The ports are in place before the reader resolves connections by
        // their names.
        if (auto* model = dynamic_cast<InputsModel*>(inputsNode.get())) {
            model->setPorts(inputs);
            model->createEmbeddedWidget();
        }
        if (auto* model = dynamic_cast<OutputsModel*>(outputsNode.get())) {
            model->setPorts(outputs);
            model->createEmbeddedWidget();
        }
    };
    LoadedNodes loaded;
    connect(&file, &BaseNodesFile::nodesLoaded, this,
            [&](NodesMap& nodes, PositionsMap& positions, SizesMap& sizes, SpecialNodesMap specialNodes,
                NodeId maxNodeId) {
                // The nodes are stored before the port nodes are looked for or made, so new ones
                // get ids above the loaded ones.
                takeNodes(*this, nodes, positions, sizes, maxNodeId, loaded);
                makePortNodes(specialNodes);
            });
    connectGraphHandlers(*this, file, true, loaded);
    const CustomNodesMap customNodes = m_registry ? m_registry->customNodes() : CustomNodesMap();
    // An empty graph is a definition that has none yet.
    const QByteArray algorithm = definition->algorithm;
    // An empty graph succeeds without calling the reader, so nodesLoaded is never emitted for it
    // and the port nodes are left to the check after the reading.
    const bool ok =
        algorithm.isEmpty() || file.loadAlgorithm(algorithm, customNodes, true, true, true,
                                                  {InputsModel::kIdentifier, OutputsModel::kIdentifier});
    if (!ok)
        m_loadError = file.errorString();
    takeReadReport(file);
    // Covers an empty graph and a reading that failed before delivering nodes; either way the
    // editor gets both ends to work with.
    if (!portNodesMade)
        makePortNodes({});
    emit modelFullyUpdated();
    return ok;
}

// --- saving ----------------------------------------------------------------------------

void BrindlewickGraphModel::exportGraphTables(NodesMap& nodes, PositionsMap& positions, SizesMap& sizes,
                                              ConnectionsMap& connections) const
{
    // The node table receives the shared model pointers, not copies of the models, so a writer
    // reads the live state.
    for (const auto& [id, model] : m_nodes) {
        nodes.insert(id, model);
        const NodeGeometry& geometry = m_geometry[id];
        positions.insert(id, geometry.position);
        sizes.insert(id, geometry.size);
    }
    for (const auto& [key, peers] : m_connectivity) {
        // Each connection is stored under both of its ports, so taking the output entries alone
        // exports it once. Output 1 of node 2 feeding (5, 0) and (6, 0) becomes the key (2, 1)
        // with those two ends.
        if (key.portType != PortType::Out)
            continue;
        PortRefSet& ends = connections[PortRef(key.nodeId, key.portIndex)];
        for (const NodePort& peer : peers)
            ends.insert(PortRef(peer.first, peer.second));
    }
}

// Lists only connections that have waypoints, walking the output halves so that none is listed
// twice.
WaypointsList BrindlewickGraphModel::allConnectionWaypoints() const
{
    WaypointsList list;
    for (const auto& [key, peers] : m_connectivity) {
        if (key.portType != PortType::Out)
            continue;
        for (const NodePort& peer : peers) {
            const ConnectionId c{key.nodeId, key.portIndex, peer.first, peer.second};
            QList<QPointF> points = connectionWaypoints(c);
            if (!points.isEmpty())
                list.append(WaypointsEntry{c.outNodeId, c.outPortIndex, c.inNodeId, c.inPortIndex,
                                           std::move(points)});
        }
    }
    return list;
}

CommentsList BrindlewickGraphModel::allComments() const
{
    QList<CommentId> ids = allCommentIds();
    // Sorting by id makes the saved order independent of how the comments are stored. As loading
    // numbers comments anew in the order read, ids 9, 3 and 7 are saved as 3, 7, 9 and keep their
    // relative order.
    std::sort(ids.begin(), ids.end());
    CommentsList list;
    list.reserve(ids.size());
    for (CommentId id : ids)
        list.append(commentData(id));
    return list;
}

// Waypoints and comments are handed to the file before saveAlgorithm, which takes only nodes,
// placements and connections as arguments.
bool BrindlewickGraphModel::saveToBinary(QByteArray& out) const
{
    NodesMap nodes;
    PositionsMap positions;
    SizesMap sizes;
    ConnectionsMap connections;
    exportGraphTables(nodes, positions, sizes, connections);
    BinaryNodesFileNew file;
    file.setWaypoints(allConnectionWaypoints());
    file.setComments(allComments());
    return file.saveAlgorithm(out, true, true, nodes, positions, sizes, connections);
}
