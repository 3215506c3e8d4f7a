// The graph object of JsonNodesFile, and the conversion of custom-node graphs
// between the JSON object and the binary graph block.
#include "files/actions/JsonNodesFile.h"

#include "base/values/NodeRecordIds.h"
#include "files/actions/BinaryNodesFileNew.h"
#include "files/actions/CustomGraphCollector.h"
#include "files/actions/GraphBlockContent.h"
#include "files/actions/GraphTables.h"
#include "files/actions/JsonView.h"
#include "files/stream/JsonTextWriter.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/registry/BrindlewickRegistry.h"

#include <QJsonArray>

#include <initializer_list>
#include <limits>
#include <utility>
#include <vector>

namespace {

using QtNodes::NodeId;
using QtNodes::PortIndex;
using QtNodes::PortType;

// The keys of the graph object: the reader looks them up once per node or
// connection end, the writer writes them. The parsed keys are Latin-1, so
// these compare without a conversion.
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
constexpr QLatin1StringView version("version");
} // namespace readkey

// "id" as the parse holds it: the whole number within 64 bits exactly, else
// the double (a value that is no number, 0).
template<class View> noderecords::WrittenId writtenIdOf(const View& value)
{
    // For 7 both number and exact are set; for 2.5 only number is, and exact keeps its initial
    // state. WrittenId::outside judges from these two.
    noderecords::WrittenId written;
    if (!value.isDouble()) {
        written.exact = 0;
        return written;
    }
    // Serves as the default that toInteger answers for a value that is not whole or does not fit
    // 64 bits. The lowest 64-bit number itself therefore counts as not whole and is judged by its
    // double.
    constexpr qint64 kNotWhole = std::numeric_limits<qint64>::min();
    written.number = value.toDouble(0);
    if (const qint64 whole = value.toInteger(kNotWhole); whole != kNotWhole)
        written.exact = whole;
    return written;
}

// "id" as a node id: a whole number of the ids as it is, one outside them
// (below 0, past the largest) none, and a number that is not whole 0.
template<class View> NodeId nodeIdOf(const View& value)
{
    // So 7 gives 7, -1 gives InvalidNodeId and 2.5 gives 0, the default of toInteger. The outside
    // test has to come first, because the cast to NodeId would cut a large number down to some
    // other node's id.
    const noderecords::WrittenId written = writtenIdOf(value);
    if (written.outside())
        return QtNodes::InvalidNodeId;
    return static_cast<NodeId>(static_cast<quint64>(value.toInteger(0)));
}

// What one read of a graph object gathers. Unlike graphblock::GraphContent it has no connections
// by port name: the parsed graph is still at hand after nodesLoaded, so the names are resolved
// straight from it.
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
    // The condition tests whether there is an answer, not what it is. An empty optional means the
    // model does not read the parse and the record is converted for it; an answer of false is a
    // refusal and is returned without a second try.
    if (const std::optional<bool> loaded = model.loadParsedRecord(element.tree()))
        return *loaded;
    return loadConverted(model, element);
}

template<class View>
std::shared_ptr<BaseNodeDataModel> createModel(BrindlewickRegistry& registry, const View& element,
                                               const QString& typeName, const CustomNodesMap& customNodes,
                                               bool withWidgets)
{
    // The kinds are tried in the order library, custom, plain. A marker that is not a boolean true
    // does not count, and "library_node" without a text in "library_id" falls through to the later
    // kinds, where the node is made by its type name.
    const View library = element.member(readkey::libraryNode);
    const View libraryId = element.member(readkey::libraryId);
    if (library.isBool() && libraryId.isString() && library.toBool())
        return registry.createLibraryNode(withWidgets, libraryId.toString(), typeName);
    const View custom = element.member(readkey::custom);
    // A name without a definition passes the map's default value on, and the registry decides what
    // comes of it. A null model is then noted by readNodes as an unknown node.
    if (custom.isBool() && custom.toBool())
        return registry.createCustomNodeModel(withWidgets, customNodes.value(typeName));
    return registry.createNode(withWidgets, typeName, false);
}

template<class View>
void readNodes(BrindlewickRegistry& registry, const View& graph, const CustomNodesMap& customNodes,
               bool withWidgets, bool withPositions, bool withSizes, const QSet<QString>& specialNames,
               JsonGraphContent& content)
{
    // The places and sizes are filed in one run after the records (as the
    // binary reader files them), not one entry between each two nodes' own
    // allocations.
    const View records = graph.member(readkey::nodes);
    // These two write into content only when flushed, so the calls after the loop are needed: what
    // is still gathered when they go out of scope is lost.
    GatheredFiling<PositionsMap> positions(content.positions);
    GatheredFiling<SizesMap> sizes(content.sizes);
    if (withPositions)
        positions.reserve(std::size_t(records.size()));
    if (withSizes)
        sizes.reserve(std::size_t(records.size()));
    records.forEach([&](const View& element) {
        // Entries that are no objects, or lack an id or a name in text form, are passed over
        // silently. The later refusals leave a trace: a bad or repeated id in warnings, a node
        // that cannot be made or loaded in unknownNodes.
        if (!element.isObject())
            return;
        const View idValue = element.member(readkey::id);
        if (idValue.isUndefined())
            return;
        const View name = element.member(readkey::name);
        if (!name.isString())
            return;
        const QString typeName = name.toString();
        // An id outside the ids is no node's: cut to 32 bits it would be
        // another's.
        if (const noderecords::WrittenId written = writtenIdOf(idValue); written.outside()) {
            content.warnings.append(
                QString::fromStdString(noderecords::outsideIdWarning(written, typeName.toStdString())));
            return;
        }
        const NodeId id = nodeIdOf(idValue);
        // The id is checked against the nodes filed so far. A record refused further down is not
        // filed, so its id can still be taken by a later record.
        if (!graphblock::noteRecordId(content.warnings, content.nodes, id, typeName))
            return;
        // Raised before the node is made, so the ids of records that fail below count as well.
        // With nodes 1 and 2 loaded and a refused record 9, the receivers are told 9.
        content.maxNodeId = std::max(content.maxNodeId, id);
        const std::shared_ptr<BaseNodeDataModel> model =
            createModel(registry, element, typeName, customNodes, withWidgets);
        if (!model) {
            const View library = element.member(readkey::libraryNode);
            // Both markers are replaced in one call, so a type name that itself contains "%2" is
            // not filled in a second time.
            content.unknownNodes.append(
                library.toBool()
                    ? QStringLiteral("%1 (%2)").arg(typeName, element.member(readkey::libraryId).toString())
                    : typeName);
            return;
        }
        // The id has to be set here because loadConverted takes it out of the record before the
        // model sees it.
        model->setNodeId(id);
        if (!loadRecord(*model, element)) {
            // A record its node refuses is named with those the registry
            // cannot make, so that no caller saves over what was left out.
            content.unknownNodes.append(typeName);
            return;
        }
        // Filed only after the record has loaded, so a refused model is in neither the table nor
        // the index. The index holds plain pointers; the shared pointers in content.nodes keep the
        // models alive.
        content.filedIndex.fileNode(content.nodes, id, model);
        if (specialNames.contains(typeName))
            content.specialNodes.insert(typeName, qMakePair(id, model));
        const View position = element.member(readkey::position);
        // Both coordinates must be numbers. Otherwise the node stays in the graph without an entry
        // in positions; the size below is treated the same way.
        if (withPositions && position.isObject()) {
            const View x = position.member(readkey::x);
            const View y = position.member(readkey::y);
            if (x.isDouble() && y.isDouble())
                positions.file(id, QPointF(x.toDouble(), y.toDouble()));
        }
        const View size = element.member(readkey::size);
        if (withSizes && size.isObject()) {
            const View w = size.member(readkey::w);
            const View h = size.member(readkey::h);
            if (w.isDouble() && h.isDouble())
                sizes.file(id, QSize(w.toInt(0), h.toInt(0)));
        }
    });
    // Must run after the last record and before the tables are reported by readGraphObject.
    positions.flush();
    sizes.flush();
}

// An end point or begin point: {"id": number, "port": string}.
template<class View> bool readPoint(const View& point, NodeId& id, QString& port)
{
    // Both members are checked before either is stored, so a false answer leaves id and port
    // untouched. An id outside the range becomes InvalidNodeId, for which the caller's lookup
    // finds no node.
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
    // Runs after nodesLoaded, because a receiver may have given nodes the ports that are named
    // here. Connections are gathered in file order, and each end is resolved from its name to an
    // index on the model.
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
        // An unknown name gives a negative index. The upper bound is checked too, before dataType
        // is asked about the port.
        if (outPort < 0 || unsigned(outPort) >= source->nPorts(PortType::Out))
            return;
        // Read once for the whole group; each target below must have the same type id.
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
            // A checkable node has one input beyond those nPorts counts. With nPorts at 2, the
            // indexes 0 to 2 are accepted, and 0 to 1 on a node that is not checkable.
            const unsigned inPorts = sink->nPorts(PortType::In) + (sink->isCheckable() ? 1u : 0u);
            if (inPort < 0 || unsigned(inPort) >= inPorts ||
                sink->dataType(PortType::In, PortIndex(inPort)).id != outType)
                return;
            // Noted before the waypoints are looked at, since the returns below end only this
            // target's lambda: a connection without waypoints, or with unusable ones, is still
            // kept.
            connections.connect(PortRef(outId, PortIndex(outPort)), PortRef(inId, PortIndex(inPort)));
            QList<QPointF> points;
            const View waypoints = end.member(readkey::waypoints);
            if (!waypoints.isArray())
                return;
            waypoints.forEach([&](const View& point) {
                // Bad points are dropped one by one: [[10,20],[5],[30,40]] leaves two points.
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
            // Both ends are compared because one output can have several targets, and the
            // waypoints of the others have to stay.
            return PortRef(entry.outNodeId, entry.outPort) == out && PortRef(entry.inNodeId, entry.inPort) == in;
        });
    // Filing sorts the pairs and then empties the list. The cycle test above depends on the order
    // in which they were gathered, so it cannot come after this call.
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
        // A member that is no number reads as 0, so [10, 20, "a", 50] has no width and the comment
        // is dropped, whereas a bad x or y merely moves it to 0.
        if (!(area.width() > 0) || !(area.height() > 0))
            return;
        QtNodes::CommentData comment;
        comment.rect = area;
        // Without this key the comment keeps the colour CommentData starts with.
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
    // Set before nodesLoaded is emitted, so that its receivers can already ask which records were
    // left out.
    file.setUnknownNodes(content.unknownNodes);
    // Receivers may change the node table during the signal. The index used from here on is the
    // one announceNodes answers, which fits the table as they left it; it refers into content,
    // which outlives its use.
    const GraphNodeIndex& index = announceNodes(content.nodes, content.filedIndex, [&] {
        emit file.nodesLoaded(content.nodes, content.positions, content.sizes, content.specialNodes,
                              content.maxNodeId);
    });
    readConnections(graph, index, content);
    // Has to wait for readConnections, which can add warnings about cycles, and comes before
    // connectionsLoaded so that its receivers see the full list.
    file.setLoadWarnings(content.warnings);
    emit file.connectionsLoaded(content.outConnections, content.inConnections);
    // An empty list sends no signal, here and for the comments, so receivers cannot take these two
    // signals as a sign that the graph has been read.
    if (!content.waypoints.isEmpty())
        emit file.waypointsLoaded(content.waypoints);
    readComments(graph, content);
    if (!content.comments.isEmpty())
        emit file.commentsLoaded(content.comments);
    return true;
}

// Builds Qt's tree through the calls JsonTextWriter takes, so that the
// graph object is written by one walk whether it becomes text (a save) or
// a tree (a custom node's graph inside its definition).
class JsonTreeWriter
{
public:
    // The pending key moves into the new level, which leaves m_key free for the members inside.
    // Without that, the first inner key would overwrite the name under which this object is to be
    // stored.
    void beginObject() { m_open.push_back(Open{true, std::exchange(m_key, QString()), {}, {}}); }
    void endObject() { close(); }
    void beginArray() { m_open.push_back(Open{false, std::exchange(m_key, QString()), {}, {}}); }
    void endArray() { close(); }
    void key(QLatin1StringView name) { m_key = QString(name); }
    void integer(qint64 value) { put(QJsonValue(value)); }
    void number(double value) { put(QJsonValue(value)); }
    void string(QStringView text) { put(QJsonValue(text.toString())); }
    void object(const QJsonObject& object) { put(object); }
    template<class WriteAdded>
    void objectWith(const QJsonObject& object, std::initializer_list<QLatin1StringView> added,
                    WriteAdded writeAdded)
    {
        // The level starts as a copy of the given object, so an added value replaces a member of
        // the same name. Each writeAdded call must put exactly one value, since the key set before
        // it is used up by the first.
        m_open.push_back(Open{true, std::exchange(m_key, QString()), object, {}});
        for (std::size_t i = 0; i < added.size(); ++i) {
            key(added.begin()[i]);
            writeAdded(i);
        }
        close();
    }

    // Holds the tree once the outermost object has been ended; until then it is an empty object.
    QJsonObject root() const { return m_root.toObject(); }

private:
    // One container still being built, with the key it will have in its parent. The key stays
    // empty for the root and for elements of an array.
    struct Open
    {
        bool isObject;
        QString key;
        QJsonObject object;
        QJsonArray array;
    };

    void close()
    {
        // The level is taken off the stack before it is stored, so that put sees the parent as the
        // innermost one, and its key becomes the pending key again. Needs a begin call for each
        // end: the stack must not be empty here.
        Open closed = std::move(m_open.back());
        m_open.pop_back();
        m_key = std::move(closed.key);
        if (closed.isObject)
            put(closed.object);
        else
            put(closed.array);
    }
    void put(const QJsonValue& value)
    {
        // With nothing open the value becomes the root. In an object it goes under the pending
        // key, which is cleared by the same step; in an array the key plays no part.
        if (m_open.empty())
            m_root = value;
        else if (m_open.back().isObject)
            m_open.back().object.insert(std::exchange(m_key, QString()), value);
        else
            m_open.back().array.append(value);
    }

    std::vector<Open> m_open;
    QString m_key;
    QJsonValue m_root;
};

// A node that writes its record as text writes it into a text; a tree
// takes Qt's object.
template<class WriteAdded>
bool writeOwnRecord(JsonTextWriter& writer, const BaseNodeDataModel& model,
                    std::initializer_list<QLatin1StringView> added, const WriteAdded& writeAdded)
{
    // On false the caller writes the record from save(), so false has to mean that nothing has
    // gone into the writer yet.
    return model.writeRecord(writer, added, writeAdded);
}

template<class WriteAdded>
bool writeOwnRecord(JsonTreeWriter&, const BaseNodeDataModel&, std::initializer_list<QLatin1StringView>,
                    const WriteAdded&)
{
    // Sends the caller to objectWith, which merges the added members into the object save() gives.
    return false;
}

// {"id": number, "port": string}, the rest of the point left open.
template<class Writer> void beginPoint(Writer& writer, QtNodes::NodeId id, const QString& portName)
{
    // The caller ends the object. For an end point it can first add "waypoints", which sorts after
    // "id" and "port", so the members stay in order.
    writer.beginObject();
    writer.key(readkey::id);
    writer.integer(qint64(id));
    writer.key(readkey::port);
    writer.string(QStringView(portName));
}

// The graph object: "comments" (when there are any), "connections",
// "nodes" and "version", each object's members in the order of their
// names, as Qt's objects hold them.
template<class Writer>
void writeGraphObject(Writer& writer, const BaseNodesFile& file, bool withPositions, bool withSizes,
                      const NodesMap& nodes, const PositionsMap& positions, const SizesMap& sizes,
                      const ConnectionsMap& outConnections)
{
    writer.beginObject();
    QList<QJsonObject> comments;
    for (const QtNodes::CommentData& comment : file.comments) {
        // The same test as in readComments, so a comment the reader would drop is not written.
        // Gathering them first lets the key be left out when none remain.
        if (!(comment.rect.width() > 0) || !(comment.rect.height() > 0))
            continue;
        // HexArgb keeps the opacity: a half-transparent red becomes "#80ff0000", where the default
        // form would lose the first two digits.
        comments.append(QJsonObject{{"rect", QJsonArray{comment.rect.x(), comment.rect.y(), comment.rect.width(),
                                                        comment.rect.height()}},
                                    {"color", comment.color.name(QColor::HexArgb)},
                                    {"title", comment.title},
                                    {"html", comment.html}});
    }
    if (!comments.isEmpty()) {
        writer.key(readkey::comments);
        writer.beginArray();
        for (const QJsonObject& comment : comments)
            writer.object(comment);
        writer.endArray();
    }

    // Waypoints come as a list but are needed per connection, so they are indexed by both ends.
    // Entries without points are left out, and such a connection gets no "waypoints" member.
    QMap<QPair<PortRef, PortRef>, QList<QPointF>> waypointIndex;
    for (const WaypointsEntry& entry : file.waypoints) {
        if (!entry.points.isEmpty())
            waypointIndex.insert(
                qMakePair(PortRef(entry.outNodeId, entry.outPort), PortRef(entry.inNodeId, entry.inPort)),
                entry.points);
    }
    writer.key(readkey::connections);
    writer.beginArray();
    for (auto it = outConnections.cbegin(); it != outConnections.cend(); ++it) {
        // Checked before anything of the group is written: a connection needs the node's model for
        // its port name, and stopping later would leave an object half written. Targets are
        // checked the same way below.
        const auto source = nodes.constFind(it.key().first);
        if (source == nodes.cend() || !*source)
            continue;
        writer.beginObject();
        writer.key(readkey::beginPoint);
        // Connections are held by port index but stored by port name, which readConnections
        // resolves back through outPortIndex and inPortIndex.
        beginPoint(writer, it.key().first, (*source)->outPortName(static_cast<int>(it.key().second)));
        writer.endObject();
        writer.key(readkey::endPoints);
        writer.beginArray();
        for (const PortRef& end : *it) {
            const auto sink = nodes.constFind(end.first);
            if (sink == nodes.cend() || !*sink)
                continue;
            beginPoint(writer, end.first, (*sink)->inPortName(static_cast<int>(end.second)));
            const auto points = waypointIndex.constFind(qMakePair(it.key(), end));
            if (points != waypointIndex.cend()) {
                writer.key(readkey::waypoints);
                writer.beginArray();
                for (const QPointF& p : *points) {
                    writer.beginArray();
                    writer.number(p.x());
                    writer.number(p.y());
                    writer.endArray();
                }
                writer.endArray();
            }
            writer.endObject();
        }
        writer.endArray();
        writer.endObject();
    }
    writer.endArray();

    writer.key(readkey::nodes);
    writer.beginArray();
    for (auto it = nodes.cbegin(); it != nodes.cend(); ++it) {
        // The end iterator stands both for "not asked for" and for "this node has none", so one
        // comparison below covers the two cases.
        const auto p = withPositions ? positions.constFind(it.key()) : positions.cend();
        const auto s = withSizes ? sizes.constFind(it.key()) : sizes.cend();
        // The argument is a place in the list id, position, size: 0 writes the id, 1 the position
        // and 2 the size. Each call writes one complete value, as both kinds of writer expect
        // after a key.
        const auto writeAdded = [&](std::size_t added) {
            if (added == 0) {
                writer.integer(qint64(it.key()));
            } else if (added == 1) {
                writer.beginObject();
                writer.key(readkey::x);
                writer.number(p->x());
                writer.key(readkey::y);
                writer.number(p->y());
                writer.endObject();
            } else {
                writer.beginObject();
                // Height goes before width because the members are written in the order of their
                // names and a text writer does not sort them.
                writer.key(readkey::h);
                writer.integer(s->height());
                writer.key(readkey::w);
                writer.integer(s->width());
                writer.endObject();
            }
        };
        // The node's own members with its id and, where it has them, its
        // place and size (each in place of a member of that name).
        const auto writeRecord = [&](std::initializer_list<QLatin1StringView> added, const auto& write) {
            if (!writeOwnRecord(writer, **it, added, write))
                writer.objectWith((*it)->save(), added, write);
        };
        // The list names exactly the members that will be written, in alphabetical order. When
        // there is a size but no position, the size stands at place 1 of the list, so the small
        // lambda turns 1 into 2; passing writeAdded directly would read the missing position
        // through an end iterator.
        if (p != positions.cend() && s != sizes.cend())
            writeRecord({readkey::id, readkey::position, readkey::size}, writeAdded);
        else if (p != positions.cend())
            writeRecord({readkey::id, readkey::position}, writeAdded);
        else if (s != sizes.cend())
            writeRecord({readkey::id, readkey::size}, [&](std::size_t added) { writeAdded(added == 0 ? 0 : 2); });
        else
            writeRecord({readkey::id}, writeAdded);
    }
    writer.endArray();

    writer.key(readkey::version);
    writer.number(JsonNodesFile::kFormatVersion);
    writer.endObject();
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
    // Handed to the view by address, so it has to live until readGraphObject has returned.
    jsonview::SharedValues shared;
    return readGraphObject(*this, jsonview::RapidView(&graph, &shared), customNodes, withWidgets,
                           withPositions, withSizes, specialNames);
}

bool JsonNodesFile::writeAlgorithm(QJsonObject& graph, bool withPositions, bool withSizes,
                                   const NodesMap& nodes, const PositionsMap& positions,
                                   const SizesMap& sizes, const ConnectionsMap& outConnections)
{
    // Builds the tree with the same walk as the text form below, so a change to the format is made
    // once, in writeGraphObject.
    JsonTreeWriter writer;
    writeGraphObject(writer, *this, withPositions, withSizes, nodes, positions, sizes, outConnections);
    graph = writer.root();
    return true;
}

void JsonNodesFile::writeAlgorithm(JsonTextWriter& writer, bool withPositions, bool withSizes,
                                   const NodesMap& nodes, const PositionsMap& positions,
                                   const SizesMap& sizes, const ConnectionsMap& outConnections)
{
    writeGraphObject(writer, *this, withPositions, withSizes, nodes, positions, sizes, outConnections);
}

bool customNodeGraphToBinary(const CustomNodeInfo& definition, const QJsonObject& graph,
                             const CustomNodesMap& customNodes, QByteArray& block,
                             std::shared_ptr<BrindlewickRegistry> registry)
{
    JsonNodesFile reader;
    reader.setRegistry(std::move(registry));
    // Made before the read, since the reader hands the graph out through its signals and keeps
    // none of it. Widgets are not asked for, as the nodes live only for this conversion; positions
    // and sizes are, or they would be missing from the block.
    CustomGraphCollector collected(reader, definition);
    reader.readAlgorithm(graph, customNodes, false, true, true, CustomGraphCollector::portNodeNames());
    BinaryNodesFileNew writer;
    // Waypoints and comments are not arguments of saveAlgorithm; the writer takes them from its
    // own members, so they must be set before the call.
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
    // With an empty block nothing is read and no signal comes, so the graph written below is
    // whatever the collector holds without one.
    CustomGraphCollector collected(reader, definition);
    // A definition without a graph is written as an empty one; a graph that
    // is there but cannot be read is refused, so that a save never replaces
    // it with nothing.
    if (!block.isEmpty() &&
        !reader.loadAlgorithm(block, customNodes, false, true, true, CustomGraphCollector::portNodeNames()))
        return false;
    // Reached only after a whole read or with an empty block; on the failure above, graph is left
    // as the caller passed it.
    JsonNodesFile writer;
    writer.setWaypoints(collected.waypoints);
    writer.setComments(collected.comments);
    return writer.writeAlgorithm(graph, true, true, collected.nodes, collected.positions, collected.sizes,
                                 collected.outConnections);
}
