// The graph object of JsonNodesFile, and the conversion of custom-node graphs
// between the JSON object and the binary graph block.
#include "files/actions/JsonNodesFile.h"

#include "files/actions/BinaryNodesFileNew.h"
#include "files/actions/CustomGraphCollector.h"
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
} // namespace readkey

// "id" as a 64-bit integer (0 when not whole), kept to 32 bits.
NodeId nodeIdOf(const QJsonValue& value)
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
    PositionsMap positions;
    SizesMap sizes;
    SpecialNodesMap specialNodes;
    NodeId maxNodeId = 0;
    ConnectionsMap outConnections;
    ConnectionsMap inConnections;
    WaypointsList waypoints;
    // Type names of the records the registry could not make.
    QStringList unknownNodes;
    CommentsList comments;
};

std::shared_ptr<BaseNodeDataModel> createModel(BrindlewickRegistry& registry, const QJsonObject& element,
                                               const QString& typeName, const CustomNodesMap& customNodes,
                                               bool withWidgets)
{
    const QJsonValue library = element.value(readkey::libraryNode);
    const QJsonValue libraryId = element.value(readkey::libraryId);
    if (library.isBool() && libraryId.isString() && library.toBool())
        return registry.createLibraryNode(withWidgets, libraryId.toString(), typeName);
    const QJsonValue custom = element.value(readkey::custom);
    if (custom.isBool() && custom.toBool())
        return registry.createCustomNodeModel(withWidgets, customNodes.value(typeName));
    return registry.createNode(withWidgets, typeName, false);
}

void readNodes(BrindlewickRegistry& registry, const QJsonObject& graph, const CustomNodesMap& customNodes,
               bool withWidgets, bool withPositions, bool withSizes, const QSet<QString>& specialNames,
               JsonGraphContent& content)
{
    const QJsonArray array = graph.value(kNodes).toArray();
    for (const QJsonValue value : array) {
        if (!value.isObject())
            continue;
        const QJsonObject element = value.toObject();
        const QJsonValue idValue = element.value(readkey::id);
        if (idValue.isUndefined())
            continue;
        const NodeId id = nodeIdOf(idValue);
        content.maxNodeId = std::max(content.maxNodeId, id);
        const QJsonValue name = element.value(readkey::name);
        if (content.nodes.contains(id) || !name.isString())
            continue;
        const QString typeName = name.toString();
        const std::shared_ptr<BaseNodeDataModel> model =
            createModel(registry, element, typeName, customNodes, withWidgets);
        if (!model) {
            const QJsonValue library = element.value(readkey::libraryNode);
            content.unknownNodes.append(
                library.toBool() ? QStringLiteral("%1 (%2)").arg(typeName,
                                                                element.value(readkey::libraryId).toString())
                                 : typeName);
            continue;
        }
        model->setNodeId(id);
        // A record without "parameters" holds each parameter at its default,
        // as the plug-in reads it; a node model refuses such a record, which
        // would lose the node and its connections here and in the next save.
        QJsonObject record = element;
        if (!record.contains(readkey::parameters))
            record.insert(QString(readkey::parameters), QJsonObject());
        if (!model->load(record)) {
            // A record its node refuses is named with those the registry
            // cannot make, so that no caller saves over what was left out.
            content.unknownNodes.append(typeName);
            continue;
        }
        content.nodes.insert(id, model);
        if (specialNames.contains(typeName))
            content.specialNodes.insert(typeName, qMakePair(id, model));
        const QJsonValue position = element.value(readkey::position);
        if (withPositions && position.isObject()) {
            const QJsonObject p = position.toObject();
            const QJsonValue x = p.value(readkey::x);
            const QJsonValue y = p.value(readkey::y);
            if (x.isDouble() && y.isDouble())
                content.positions.insert(id, QPointF(x.toDouble(), y.toDouble()));
        }
        const QJsonValue size = element.value(readkey::size);
        if (withSizes && size.isObject()) {
            const QJsonObject s = size.toObject();
            const QJsonValue w = s.value(readkey::w);
            const QJsonValue h = s.value(readkey::h);
            if (w.isDouble() && h.isDouble())
                content.sizes.insert(id, QSize(w.toInt(0), h.toInt(0)));
        }
    }
}

// An end point or begin point: {"id": number, "port": string}.
bool readPoint(const QJsonObject& point, NodeId& id, QString& port)
{
    const QJsonValue idValue = point.value(readkey::id);
    const QJsonValue portValue = point.value(readkey::port);
    if (!idValue.isDouble() || !portValue.isString())
        return false;
    id = nodeIdOf(idValue);
    port = portValue.toString();
    return true;
}

// The model under the id, without a copy of its pointer; null when none.
BaseNodeDataModel* nodeOf(const NodesMap& nodes, NodeId id)
{
    const auto it = nodes.constFind(id);
    return it == nodes.constEnd() ? nullptr : it->get();
}

void readConnections(const QJsonObject& graph, JsonGraphContent& content)
{
    const QJsonArray array = graph.value(kConnections).toArray();
    for (const QJsonValue value : array) {
        const QJsonObject connection = value.toObject();
        const QJsonValue endPoints = connection.value(readkey::endPoints);
        const QJsonValue beginPoint = connection.value(readkey::beginPoint);
        NodeId outId = 0;
        QString outName;
        if (!endPoints.isArray() || !beginPoint.isObject() ||
            !readPoint(beginPoint.toObject(), outId, outName))
            continue;
        BaseNodeDataModel* source = nodeOf(content.nodes, outId);
        if (!source)
            continue;
        const int outPort = source->outPortIndex(outName);
        if (outPort < 0 || unsigned(outPort) >= source->nPorts(PortType::Out))
            continue;
        const QString outType = source->dataType(PortType::Out, PortIndex(outPort)).id;
        const QJsonArray ends = endPoints.toArray();
        for (const QJsonValue endValue : ends) {
            if (!endValue.isObject())
                continue;
            const QJsonObject end = endValue.toObject();
            NodeId inId = 0;
            QString inName;
            if (!readPoint(end, inId, inName))
                continue;
            BaseNodeDataModel* sink = nodeOf(content.nodes, inId);
            if (!sink)
                continue;
            const int inPort = sink->inPortIndex(inName);
            const unsigned inPorts = sink->nPorts(PortType::In) + (sink->isCheckable() ? 1u : 0u);
            if (inPort < 0 || unsigned(inPort) >= inPorts ||
                sink->dataType(PortType::In, PortIndex(inPort)).id != outType)
                continue;
            const PortRef out(outId, PortIndex(outPort));
            const PortRef in(inId, PortIndex(inPort));
            content.outConnections[out].insert(in);
            content.inConnections[in].insert(out);
            QList<QPointF> points;
            const QJsonValue waypoints = end.value(readkey::waypoints);
            if (!waypoints.isArray())
                continue;
            for (const QJsonValue point : waypoints.toArray()) {
                const QJsonArray pair = point.toArray();
                if (point.isArray() && pair.size() == 2 && pair[0].isDouble() && pair[1].isDouble())
                    points.append(QPointF(pair[0].toDouble(), pair[1].toDouble()));
            }
            if (!points.isEmpty())
                content.waypoints.append(
                    WaypointsEntry{outId, PortIndex(outPort), inId, PortIndex(inPort), points});
        }
    }
}

void readComments(const QJsonObject& graph, JsonGraphContent& content)
{
    for (const QJsonValue value : graph.value(kComments).toArray()) {
        const QJsonObject element = value.toObject();
        const QJsonArray rect = element.value(QStringLiteral("rect")).toArray();
        if (!value.isObject() || rect.size() != 4)
            continue;
        const QRectF area(rect[0].toDouble(0), rect[1].toDouble(0), rect[2].toDouble(0), rect[3].toDouble(0));
        if (!(area.width() > 0) || !(area.height() > 0))
            continue;
        QtNodes::CommentData comment;
        comment.rect = area;
        if (element.contains(QStringLiteral("color")))
            comment.color = QColor(element.value(QStringLiteral("color")).toString());
        comment.title = element.value(QStringLiteral("title")).toString();
        comment.html = element.value(QStringLiteral("html")).toString();
        content.comments.append(comment);
    }
}


} // namespace

bool JsonNodesFile::readAlgorithm(const QJsonObject& graph, const CustomNodesMap& customNodes,
                                  bool withWidgets, bool withPositions, bool withSizes,
                                  const QSet<QString>& specialNames)
{
    JsonGraphContent content;
    readNodes(*registry(), graph, customNodes, withWidgets, withPositions, withSizes, specialNames, content);
    setUnknownNodes(content.unknownNodes);
    emit nodesLoaded(content.nodes, content.positions, content.sizes, content.specialNodes,
                     content.maxNodeId);
    readConnections(graph, content);
    emit connectionsLoaded(content.outConnections, content.inConnections);
    if (!content.waypoints.isEmpty())
        emit waypointsLoaded(content.waypoints);
    readComments(graph, content);
    if (!content.comments.isEmpty())
        emit commentsLoaded(content.comments);
    return true;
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
    if (!block.isEmpty() && !reader.loadAlgorithm(block, customNodes, false, true, true, CustomGraphCollector::portNodeNames()))
        return false;
    JsonNodesFile writer;
    writer.setWaypoints(collected.waypoints);
    writer.setComments(collected.comments);
    return writer.writeAlgorithm(graph, true, true, collected.nodes, collected.positions, collected.sizes,
                                 collected.outConnections);
}
