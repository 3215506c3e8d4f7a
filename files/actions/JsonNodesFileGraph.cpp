// The graph object of JsonNodesFile, and the conversion of custom-node graphs
// between the JSON object and the binary graph block.
#include "files/actions/JsonNodesFile.h"

#include "files/actions/BinaryNodesFileNew.h"
#include "files/actions/CustomGraphCollector.h"
#include "files/actions/GraphBlockContent.h"
#include "files/actions/GraphTables.h"
#include "files/actions/JsonView.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/registry/BrindlewickRegistry.h"

#include <QJsonArray>

namespace {

using QtNodes::NodeId;
using QtNodes::PortIndex;
using QtNodes::PortType;

const QString kGraphVersionKey = QStringLiteral("version");
const QString kNodes = QStringLiteral("nodes");
const QString kConnections = QStringLiteral("connections");
const QString kComments = QStringLiteral("comments");
const QString kId = QStringLiteral("id");
const QString kPort = QStringLiteral("port");
const QString kPosition = QStringLiteral("position");
const QString kSize = QStringLiteral("size");
const QString kBeginPoint = QStringLiteral("begin_point");
const QString kEndPoints = QStringLiteral("end_points");
const QString kWaypoints = QStringLiteral("waypoints");

// The keys the reader looks up once per node or connection end. The
// parsed keys are Latin-1, so these compare without a conversion.
namespace readkey {
constexpr QLatin1StringView id("id");
constexpr QLatin1StringView name("name");
constexpr QLatin1StringView port("port");
constexpr QLatin1StringView position("position");
constexpr QLatin1StringView size("size");
constexpr QLatin1StringView beginPoint("begin_point");
constexpr QLatin1StringView endPoints("end_points");
constexpr QLatin1StringView waypoints("waypoints");
constexpr QLatin1StringView x("X");
constexpr QLatin1StringView y("Y");
constexpr QLatin1StringView w("W");
constexpr QLatin1StringView h("H");
constexpr QLatin1StringView libraryNode("library_node");
constexpr QLatin1StringView libraryId("library_id");
constexpr QLatin1StringView custom("custom");
constexpr QLatin1StringView parameters("parameters");
constexpr QLatin1StringView nodes("nodes");
constexpr QLatin1StringView connections("connections");
constexpr QLatin1StringView comments("comments");
constexpr QLatin1StringView rect("rect");
constexpr QLatin1StringView color("color");
constexpr QLatin1StringView title("title");
constexpr QLatin1StringView html("html");
} // namespace readkey

// "id" as a 64-bit integer (0 when not whole), kept to 32 bits.
template<class View> NodeId nodeIdOf(const View& value)
{
    return static_cast<NodeId>(static_cast<quint64>(value.toInteger(0)));
}

QJsonObject pointObject(const PortRef& end, const QString& portName)
{
    return QJsonObject{{kId, qint64(end.first)}, {kPort, portName}};
}

struct JsonGraphContent
{
    NodesMap nodes;
    // Grown with the node table (GraphNodeIndex::fileNode).
    GraphNodeIndex filedIndex;
    PositionsMap positions;
    SizesMap sizes;
    SpecialNodesMap specialNodes;
    NodeId maxNodeId = 0;
    ConnectionsMap outConnections;
    ConnectionsMap inConnections;
    WaypointsList waypoints;
    // Type names of the records the registry could not make.
    QStringList unknownNodes;
    // What was left out to keep the graph sound (see BaseNodesFile::loadWarnings).
    QStringList warnings;
    CommentsList comments;
};

// The model reads its own members; the id and placement are the graph's. A
// record without "parameters" holds each parameter at its default, as the
// plug-in reads it; a node model refuses such a record, which would lose the
// node and its connections here and in the next save.
template<class View> bool loadConverted(BaseNodeDataModel& model, const View& element)
{
    QJsonObject record = element.toObjectWithout({readkey::id, readkey::position, readkey::size});
    if (!record.contains(readkey::parameters))
        record.insert(QString(readkey::parameters), QJsonObject());
    return model.load(record);
}

bool loadRecord(BaseNodeDataModel& model, const jsonview::QtView& element)
{
    return loadConverted(model, element);
}

// A model that reads the parse itself is spared the conversion.
bool loadRecord(BaseNodeDataModel& model, const jsonview::RapidView& element)
{
    if (const std::optional<bool> loaded = model.loadParsedRecord(element.tree()))
        return *loaded;
    return loadConverted(model, element);
}

template<class View>
std::shared_ptr<BaseNodeDataModel> createModel(BrindlewickRegistry& registry, const View& element,
                                               const QString& typeName, const CustomNodesMap& customNodes,
                                               bool withWidgets)
{
    const View library = element.member(readkey::libraryNode);
    const View libraryId = element.member(readkey::libraryId);
    if (library.isBool() && libraryId.isString() && library.toBool())
        return registry.createLibraryNode(withWidgets, libraryId.toString(), typeName);
    const View custom = element.member(readkey::custom);
    if (custom.isBool() && custom.toBool())
        return registry.createCustomNodeModel(withWidgets, customNodes.value(typeName));
    return registry.createNode(withWidgets, typeName, false);
}

template<class View>
void readNodes(BrindlewickRegistry& registry, const View& graph, const CustomNodesMap& customNodes,
               bool withWidgets, bool withPositions, bool withSizes, const QSet<QString>& specialNames,
               JsonGraphContent& content)
{
    graph.member(readkey::nodes).forEach([&](const View& element) {
        if (!element.isObject())
            return;
        const View idValue = element.member(readkey::id);
        if (idValue.isUndefined())
            return;
        const NodeId id = nodeIdOf(idValue);
        const View name = element.member(readkey::name);
        if (!name.isString())
            return;
        const QString typeName = name.toString();
        if (!graphblock::noteRecordId(content.warnings, content.nodes, id, typeName))
            return;
        content.maxNodeId = std::max(content.maxNodeId, id);
        const std::shared_ptr<BaseNodeDataModel> model =
            createModel(registry, element, typeName, customNodes, withWidgets);
        if (!model) {
            const View library = element.member(readkey::libraryNode);
            content.unknownNodes.append(
                library.toBool()
                    ? QStringLiteral("%1 (%2)").arg(typeName, element.member(readkey::libraryId).toString())
                    : typeName);
            return;
        }
        model->setNodeId(id);
        if (!loadRecord(*model, element)) {
            // A record its node refuses is named with those the registry
            // cannot make, so that no caller saves over what was left out.
            content.unknownNodes.append(typeName);
            return;
        }
        content.filedIndex.fileNode(content.nodes, id, model);
        if (specialNames.contains(typeName))
            content.specialNodes.insert(typeName, qMakePair(id, model));
        const View position = element.member(readkey::position);
        if (withPositions && position.isObject()) {
            const View x = position.member(readkey::x);
            const View y = position.member(readkey::y);
            if (x.isDouble() && y.isDouble())
                fileUnder(content.positions, id, QPointF(x.toDouble(), y.toDouble()));
        }
        const View size = element.member(readkey::size);
        if (withSizes && size.isObject()) {
            const View w = size.member(readkey::w);
            const View h = size.member(readkey::h);
            if (w.isDouble() && h.isDouble())
                fileUnder(content.sizes, id, QSize(w.toInt(0), h.toInt(0)));
        }
    });
}

// An end point or begin point: {"id": number, "port": string}.
template<class View> bool readPoint(const View& point, NodeId& id, QString& port)
{
    const View idValue = point.member(readkey::id);
    const View portValue = point.member(readkey::port);
    if (!idValue.isDouble() || !portValue.isString())
        return false;
    id = nodeIdOf(idValue);
    port = portValue.toString();
    return true;
}

template<class View>
void readConnections(const View& graph, const GraphNodeIndex& index, JsonGraphContent& content)
{
    GraphConnections connections;
    graph.member(readkey::connections).forEach([&](const View& connection) {
        const View endPoints = connection.member(readkey::endPoints);
        const View beginPoint = connection.member(readkey::beginPoint);
        NodeId outId = 0;
        QString outName;
        if (!endPoints.isArray() || !beginPoint.isObject() || !readPoint(beginPoint, outId, outName))
            return;
        BaseNodeDataModel* source = index.node(outId);
        if (!source)
            return;
        const int outPort = source->outPortIndex(outName);
        if (outPort < 0 || unsigned(outPort) >= source->nPorts(PortType::Out))
            return;
        const QString outType = source->dataType(PortType::Out, PortIndex(outPort)).id;
        endPoints.forEach([&](const View& end) {
            if (!end.isObject())
                return;
            NodeId inId = 0;
            QString inName;
            if (!readPoint(end, inId, inName))
                return;
            BaseNodeDataModel* sink = index.node(inId);
            if (!sink)
                return;
            const int inPort = sink->inPortIndex(inName);
            const unsigned inPorts = sink->nPorts(PortType::In) + (sink->isCheckable() ? 1u : 0u);
            if (inPort < 0 || unsigned(inPort) >= inPorts ||
                sink->dataType(PortType::In, PortIndex(inPort)).id != outType)
                return;
            connections.connect(PortRef(outId, PortIndex(outPort)), PortRef(inId, PortIndex(inPort)));
            QList<QPointF> points;
            const View waypoints = end.member(readkey::waypoints);
            if (!waypoints.isArray())
                return;
            waypoints.forEach([&](const View& point) {
                if (point.isArray() && point.size() == 2 && point.at(0).isDouble() && point.at(1).isDouble())
                    points.append(QPointF(point.at(0).toDouble(), point.at(1).toDouble()));
            });
            if (!points.isEmpty())
                content.waypoints.append(
                    WaypointsEntry{outId, PortIndex(outPort), inId, PortIndex(inPort), points});
        });
    });
    // The waypoints of a connection left out go with it.
    for (const auto& [out, in] : graphblock::dropCycleClosing(connections, index, content.warnings))
        content.waypoints.removeIf([&out = out, &in = in](const WaypointsEntry& entry) {
            return PortRef(entry.outNodeId, entry.outPort) == out && PortRef(entry.inNodeId, entry.inPort) == in;
        });
    connections.file(content.outConnections, content.inConnections);
}

template<class View> void readComments(const View& graph, JsonGraphContent& content)
{
    graph.member(readkey::comments).forEach([&](const View& element) {
        const View rect = element.member(readkey::rect);
        if (!element.isObject() || !rect.isArray() || rect.size() != 4)
            return;
        const QRectF area(rect.at(0).toDouble(0), rect.at(1).toDouble(0), rect.at(2).toDouble(0),
                          rect.at(3).toDouble(0));
        if (!(area.width() > 0) || !(area.height() > 0))
            return;
        QtNodes::CommentData comment;
        comment.rect = area;
        if (element.contains(readkey::color))
            comment.color = QColor(element.member(readkey::color).toString());
        comment.title = element.member(readkey::title).toString();
        comment.html = element.member(readkey::html).toString();
        content.comments.append(comment);
    });
}

template<class View>
bool readGraphObject(JsonNodesFile& file, const View& graph, const CustomNodesMap& customNodes,
                     bool withWidgets, bool withPositions, bool withSizes, const QSet<QString>& specialNames)
{
    JsonGraphContent content;
    readNodes(*file.registry(), graph, customNodes, withWidgets, withPositions, withSizes, specialNames,
              content);
    file.setUnknownNodes(content.unknownNodes);
    const GraphNodeIndex& index = announceNodes(content.nodes, content.filedIndex, [&] {
        emit file.nodesLoaded(content.nodes, content.positions, content.sizes, content.specialNodes,
                              content.maxNodeId);
    });
    readConnections(graph, index, content);
    file.setLoadWarnings(content.warnings);
    emit file.connectionsLoaded(content.outConnections, content.inConnections);
    if (!content.waypoints.isEmpty())
        emit file.waypointsLoaded(content.waypoints);
    readComments(graph, content);
    if (!content.comments.isEmpty())
        emit file.commentsLoaded(content.comments);
    return true;
}

} // namespace

bool JsonNodesFile::readAlgorithm(const QJsonObject& graph, const CustomNodesMap& customNodes,
                                  bool withWidgets, bool withPositions, bool withSizes,
                                  const QSet<QString>& specialNames)
{
    return readGraphObject(*this, jsonview::QtView(graph), customNodes, withWidgets, withPositions, withSizes,
                           specialNames);
}

bool JsonNodesFile::readAlgorithm(const rapidjson::Value& graph, const CustomNodesMap& customNodes,
                                  bool withWidgets, bool withPositions, bool withSizes,
                                  const QSet<QString>& specialNames)
{
    jsonview::SharedValues shared;
    return readGraphObject(*this, jsonview::RapidView(&graph, &shared), customNodes, withWidgets,
                           withPositions, withSizes, specialNames);
}

bool JsonNodesFile::writeAlgorithm(QJsonObject& graph, bool withPositions, bool withSizes,
                                   const NodesMap& nodes, const PositionsMap& positions,
                                   const SizesMap& sizes, const ConnectionsMap& outConnections)
{
    graph.insert(kGraphVersionKey, kFormatVersion);
    QJsonArray nodeArray;
    for (auto it = nodes.cbegin(); it != nodes.cend(); ++it) {
        QJsonObject object = (*it)->save();
        object.insert(kId, qint64(it.key()));
        if (withPositions && positions.contains(it.key())) {
            const QPointF p = positions.value(it.key());
            object.insert(kPosition, QJsonObject{{"X", p.x()}, {"Y", p.y()}});
        }
        if (withSizes && sizes.contains(it.key())) {
            const QSize s = sizes.value(it.key());
            object.insert(kSize, QJsonObject{{"W", s.width()}, {"H", s.height()}});
        }
        nodeArray.append(object);
    }
    graph.insert(kNodes, nodeArray);

    QMap<QPair<PortRef, PortRef>, QList<QPointF>> waypointIndex;
    for (const WaypointsEntry& entry : waypoints) {
        if (!entry.points.isEmpty())
            waypointIndex.insert(
                qMakePair(PortRef(entry.outNodeId, entry.outPort), PortRef(entry.inNodeId, entry.inPort)),
                entry.points);
    }
    QJsonArray connectionArray;
    for (auto it = outConnections.cbegin(); it != outConnections.cend(); ++it) {
        const std::shared_ptr<BaseNodeDataModel> source = nodes.value(it.key().first);
        if (!source)
            continue;
        QJsonArray ends;
        for (const PortRef& end : *it) {
            const std::shared_ptr<BaseNodeDataModel> sink = nodes.value(end.first);
            if (!sink)
                continue;
            QJsonObject point = pointObject(end, sink->inPortName(static_cast<int>(end.second)));
            const QList<QPointF> points = waypointIndex.value(qMakePair(it.key(), end));
            if (!points.isEmpty()) {
                QJsonArray pairs;
                for (const QPointF& p : points)
                    pairs.append(QJsonArray{p.x(), p.y()});
                point.insert(kWaypoints, pairs);
            }
            ends.append(point);
        }
        connectionArray.append(QJsonObject{
            {kBeginPoint, pointObject(it.key(), source->outPortName(static_cast<int>(it.key().second)))},
            {kEndPoints, ends}});
    }
    graph.insert(kConnections, connectionArray);

    QJsonArray commentArray;
    for (const QtNodes::CommentData& comment : comments) {
        if (!(comment.rect.width() > 0) || !(comment.rect.height() > 0))
            continue;
        commentArray.append(QJsonObject{{"rect", QJsonArray{comment.rect.x(), comment.rect.y(),
                                                            comment.rect.width(), comment.rect.height()}},
                                        {"color", comment.color.name(QColor::HexArgb)},
                                        {"title", comment.title},
                                        {"html", comment.html}});
    }
    if (!commentArray.isEmpty())
        graph.insert(kComments, commentArray);
    return true;
}

bool customNodeGraphToBinary(const CustomNodeInfo& definition, const QJsonObject& graph,
                             const CustomNodesMap& customNodes, QByteArray& block,
                             std::shared_ptr<BrindlewickRegistry> registry)
{
    JsonNodesFile reader;
    reader.setRegistry(std::move(registry));
    CustomGraphCollector collected(reader, definition);
    reader.readAlgorithm(graph, customNodes, false, true, true, CustomGraphCollector::portNodeNames());
    BinaryNodesFileNew writer;
    writer.setWaypoints(collected.waypoints);
    writer.setComments(collected.comments);
    return writer.saveAlgorithm(block, true, true, collected.nodes, collected.positions, collected.sizes,
                                collected.outConnections);
}

bool customNodeGraphToJson(const CustomNodeInfo& definition, const QByteArray& block,
                           const CustomNodesMap& customNodes, QJsonObject& graph,
                           std::shared_ptr<BrindlewickRegistry> registry)
{
    BinaryNodesFileNew reader;
    reader.setRegistry(std::move(registry));
    CustomGraphCollector collected(reader, definition);
    // A definition without a graph is written as an empty one; a graph that
    // is there but cannot be read is refused, so that a save never replaces
    // it with nothing.
    if (!block.isEmpty() &&
        !reader.loadAlgorithm(block, customNodes, false, true, true, CustomGraphCollector::portNodeNames()))
        return false;
    JsonNodesFile writer;
    writer.setWaypoints(collected.waypoints);
    writer.setComments(collected.comments);
    return writer.writeAlgorithm(graph, true, true, collected.nodes, collected.positions, collected.sizes,
                                 collected.outConnections);
}
