#include "plugin/files/actions/JsonNodesFile.h"

#include <algorithm>

#include <cstdio>
#include <cstring>

#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "base/values/GraphVersion.h"
#include "base/values/NodeRecordIds.h"
#include "base/values/RapidJsonBridge.h"
#include "plugin/files/actions/BinaryNodesFile.h"
#include "plugin/files/bytes/Utf16Text.h"
#include "plugin/model/JsonMembers.h"
#include "plugin/model/custom/CustomNodeModel.h"
#include "plugin/model/custom/InputsModel.h"
#include "plugin/model/registry/BrindlewickRegistry.h"

namespace plugin {

namespace {

constexpr double kWrittenGraphVersion = 2.52;
constexpr std::uint32_t kOpaqueBlack = 0xFF000000u;

std::string stringOf(const rapidjson::Value* value)
{
    return value && value->IsString() ? std::string(value->GetString(), value->GetStringLength())
                                      : std::string();
}

// A record's "id" number as the parse holds it: the whole number within 64
// bits exactly, else the double.
noderecords::WrittenId writtenIdOf(const rapidjson::Value& number)
{
    noderecords::WrittenId written;
    written.number = number.GetDouble();
    if (number.IsInt64())
        written.exact = number.GetInt64();
    return written;
}

// The shared strict parse of the whole block (a leading byte-order mark is
// passed over, anything but white space after the root value refused, nesting
// bounded); the root must be an object.
bool parse(const std::shared_ptr<ByteArray>& bytes, rapidjson::Document& document)
{
    if (!bytes)
        return false;
    return parseJsonText(document, reinterpret_cast<const char*>(bytes->bytes()),
                         static_cast<std::size_t>(bytes->size())) &&
           document.IsObject();
}

using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;

std::shared_ptr<ByteArray> bytesOf(const rapidjson::StringBuffer& buffer)
{
    return std::make_shared<ByteArray>(reinterpret_cast<const std::uint8_t*>(buffer.GetString()),
                                       buffer.GetSize());
}

// The graph's version, as both programs read it (GraphVersion.h): false for
// one the programs refuse.
bool readGraphVersion(const rapidjson::Value& graph, std::uint32_t& version)
{
    return graphversion::problem(graph, version).empty();
}

bool readPoint(const rapidjson::Value& element, std::pair<double, double>& point)
{
    if (!element.IsArray() || element.Size() != 2 || !element[0].IsNumber() || !element[1].IsNumber())
        return false;
    point = {element[0].GetDouble(), element[1].GetDouble()};
    return true;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::string colorToHexString(std::uint32_t argb)
{
    char buffer[10];
    std::snprintf(buffer, sizeof buffer, "#%08x", argb);
    return buffer;
}

std::uint32_t colorFromHexString(const std::string& value)
{
    if ((value.size() != 7 && value.size() != 9) || value[0] != '#')
        return kOpaqueBlack;
    std::uint32_t color = 0;
    for (std::size_t i = 1; i < value.size(); ++i) {
        const int digit = hexDigit(value[i]);
        if (digit < 0)
            return kOpaqueBlack;
        color = (color << 4) | static_cast<std::uint32_t>(digit);
    }
    return value.size() == 7 ? (kOpaqueBlack | color) : color;
}

void completeCustomNodeGraph(NodeTable& nodes, const SpecialNodeTable& special, std::uint32_t highestId,
                             const CustomNodeInfo& definition)
{
    const auto registry = BrindlewickRegistry::instance();
    const auto findOrMake = [&](const char* typeId) -> NodeModelPtr {
        const auto found = special.find(typeId);
        if (found != special.end())
            return found->second.second;
        NodeModelPtr node = registry->createNode(typeId, false);
        if (node) {
            node->setId(++highestId);
            nodes[node->id()] = node;
        }
        return node;
    };
    if (auto inputs = std::dynamic_pointer_cast<InputsModel>(findOrMake(kInputsNodeTypeId)))
        inputs->setPorts(definition.inputPortsInfo());
    if (auto outputs = std::dynamic_pointer_cast<OutputsModel>(findOrMake(kOutputsNodeTypeId)))
        outputs->setPorts(definition.outputPortsInfo());
}

bool JsonNodesFile::loadAll(const std::shared_ptr<ByteArray>& bytes, bool withAlgorithm,
                            const std::set<std::string>& specialNodeIds, const ParameterCallback& onParameter,
                            const VariableCallback& onVariable, const CustomNodeCallback& onCustomNode,
                            const NodesCallback& onNodes, const ConnectionsCallback& onConnections)
{
    rapidjson::Document document;
    if (!parse(bytes, document))
        return false;
    // A graph of a version the programs do not read refuses the whole
    // document before anything is reported, as in the editor.
    if (!graphversion::documentProblem(document).empty())
        return false;
    if (const rapidjson::Value* info = jsonMember(document, "info")) {
        if (const rapidjson::Value* infoName = jsonMember(*info, "name"); infoName && infoName->IsString())
            name = toUtf16(stringOf(infoName));
    }
    if (const rapidjson::Value* parameters = jsonMember(document, "parameters");
        parameters && parameters->IsArray()) {
        for (const rapidjson::Value& entry : parameters->GetArray()) {
            if (!entry.IsObject())
                continue;
            if (PortSettingsPtr settings = readPortSettingsFromJson(entry); settings && onParameter)
                onParameter(settings);
        }
    }
    if (const rapidjson::Value* variables = jsonMember(document, "variables");
        variables && variables->IsArray()) {
        for (const rapidjson::Value& entry : variables->GetArray()) {
            auto variable = std::make_shared<VariableData>();
            if (entry.IsObject() && variable->fromJson(entry) && onVariable)
                onVariable(variable);
        }
    }

    CustomNodeTable customNodes;
    std::map<std::string, rapidjson::Value> algorithms;
    if (const rapidjson::Value* definitions = jsonMember(document, "custom_nodes");
        definitions && definitions->IsArray()) {
        for (const rapidjson::Value& entry : definitions->GetArray()) {
            if (!entry.IsObject())
                continue;
            auto definition = std::make_shared<CustomNodeInfo>();
            rapidjson::Value algorithm(rapidjson::kObjectType);
            if (!definition->fromJson(entry, document.GetAllocator(), algorithm))
                continue;
            customNodes[definition->name] = definition;
            algorithms[definition->name] = std::move(algorithm);
            if (onCustomNode)
                onCustomNode(definition);
        }
    }
    for (const auto& [definitionName, definition] : customNodes) {
        JsonNodesFile inner;
        NodeTable innerNodes;
        ConnectionTable innerConnections;
        // A definition's graph that is refused (of a version this reader does
        // not know) fails the load as the action's own graph does.
        const bool read = inner.readAlgorithmObject(
            algorithms[definitionName], customNodes, {kInputsNodeTypeId, kOutputsNodeTypeId},
            [&, &info = *definition](NodeTable& table, const SpecialNodeTable& special,
                                     std::uint32_t highestId) {
                completeCustomNodeGraph(table, special, highestId, info);
                innerNodes = table;
            },
            [&](const ConnectionTable& outToIn, const ConnectionTable&) { innerConnections = outToIn; });
        if (!read)
            return false;
        BinaryNodesFile binary(kCurrentFormatVersion);
        binary.waypoints = inner.waypoints;
        binary.comments = inner.comments;
        binary.saveAlgorithm(definition->algorithmData, innerNodes, innerConnections);
        definition->algorithmVersion = kCurrentFormatVersion;
    }

    if (!withAlgorithm)
        return true;
    const rapidjson::Value* graph = jsonMember(document, "algorithm");
    if (!graph || !graph->IsObject())
        return false;
    return readAlgorithmObject(*graph, customNodes, specialNodeIds, onNodes, onConnections);
}

bool JsonNodesFile::loadAlgorithm(const std::shared_ptr<ByteArray>& bytes, CustomNodeTable& customNodes,
                                  const std::set<std::string>& specialNodeIds, const NodesCallback& onNodes,
                                  const ConnectionsCallback& onConnections)
{
    rapidjson::Document document;
    if (!parse(bytes, document))
        return false;
    return readAlgorithmObject(document, customNodes, specialNodeIds, onNodes, onConnections);
}

bool JsonNodesFile::readAlgorithmObject(const rapidjson::Value& graph, CustomNodeTable& customNodes,
                                        const std::set<std::string>& specialNodeIds,
                                        const NodesCallback& onNodes,
                                        const ConnectionsCallback& onConnections)
{
    std::uint32_t version = kOldestGraphVersion;
    if (!readGraphVersion(graph, version))
        return false;
    const auto registry = BrindlewickRegistry::instance();

    GraphTables tables;
    SpecialNodeTable special;
    std::uint32_t highestId = 0;
    loadWarnings.clear();
    if (const rapidjson::Value* entries = jsonMember(graph, "nodes"); entries && entries->IsArray()) {
        tables.reserve(entries->Size());
        NodeTypeMemo types(*registry, specialNodeIds);
        for (const rapidjson::Value& entry : entries->GetArray()) {
            const rapidjson::Value* idMember = jsonMember(entry, "id");
            if (!idMember || !idMember->IsNumber())
                continue;
            const rapidjson::Value* typeMember = jsonMember(entry, "name");
            if (!typeMember || !typeMember->IsString())
                continue;
            const std::string typeId = stringOf(typeMember);
            // An id outside the ids is no node's, said as the editor says it.
            if (const noderecords::WrittenId written = writtenIdOf(*idMember); written.outside()) {
                loadWarnings.push_back(noderecords::outsideIdWarning(written, typeId));
                continue;
            }
            if (!idMember->IsUint())
                continue;
            const std::uint32_t id = idMember->GetUint();
            if (!tables.mayTake(id, typeId, loadWarnings))
                continue;
            highestId = std::max(highestId, id);
            const rapidjson::Value* customMember = jsonMember(entry, "custom");
            const bool custom = customMember && customMember->IsBool() && customMember->GetBool();
            const rapidjson::Value* libraryMember = jsonMember(entry, "library_node");
            const rapidjson::Value* libraryIdMember = jsonMember(entry, "library_id");
            const bool library = libraryMember && libraryMember->IsBool() && libraryMember->GetBool() &&
                                 libraryIdMember && libraryIdMember->IsString();
            NodeModelPtr node;
            if (library) {
                node = registry->createLibraryNode(stringOf(libraryIdMember), typeId);
            } else if (custom) {
                const auto definition = customNodes.find(typeId);
                if (definition != customNodes.end())
                    node = std::make_shared<CustomNodeModel>(definition->second);
            } else {
                node = types.clone(typeId);
            }
            const std::string named =
                library ? typeId + " (library " + stringOf(libraryIdMember) + ")" : typeId;
            if (!node) {
                unmadeNodes.emplace_back(id, named);
                continue;
            }
            node->setId(id);
            if (!node->loadFromJson(entry, version)) {
                unmadeNodes.emplace_back(id, named);
                continue;
            }
            tables.addNode(id, node);
            if (types.isSpecial(typeId))
                special[typeId] = {id, node};
        }
    }
    tables.handOverNodes(onNodes, special, highestId);

    ConnectionTable outToIn;
    ConnectionTable inToOut;
    std::vector<ConnectionWaypoints> readWaypoints;
    // The port of a connection end: its node and port index, checked.
    const auto resolve = [&tables](const rapidjson::Value& point, PortType kind,
                                   PortPoint& out) -> BaseNodeDataModel* {
        const rapidjson::Value* idMember = jsonMember(point, "id");
        const rapidjson::Value* portMember = jsonMember(point, "port");
        if (!idMember || !idMember->IsUint() || !portMember || !portMember->IsString())
            return nullptr;
        BaseNodeDataModel* const node = tables.node(idMember->GetUint());
        if (!node)
            return nullptr;
        const std::int32_t port = node->portIndex(kind, stringOf(portMember));
        if (port < 0 || static_cast<unsigned>(port) >= node->portCount(kind))
            return nullptr;
        out = {idMember->GetUint(), static_cast<std::uint32_t>(port)};
        return node;
    };
    if (const rapidjson::Value* entries = jsonMember(graph, "connections"); entries && entries->IsArray()) {
        for (const rapidjson::Value& entry : entries->GetArray()) {
            const rapidjson::Value* begin = jsonMember(entry, "begin_point");
            const rapidjson::Value* ends = jsonMember(entry, "end_points");
            if (!begin || !begin->IsObject() || !ends || !ends->IsArray())
                continue;
            PortPoint from;
            const BaseNodeDataModel* source = resolve(*begin, PortType::Out, from);
            if (!source)
                continue;
            const std::int32_t outType = source->portValueType(PortType::Out, from.portIndex);
            for (const rapidjson::Value& end : ends->GetArray()) {
                PortPoint to;
                const BaseNodeDataModel* target = end.IsObject() ? resolve(end, PortType::In, to) : nullptr;
                if (!target || outType != target->portValueType(PortType::In, to.portIndex))
                    continue;
                tables.connect(from, to);
                std::vector<std::pair<double, double>> points;
                if (const rapidjson::Value* list = jsonMember(end, "waypoints"); list && list->IsArray()) {
                    for (const rapidjson::Value& element : list->GetArray()) {
                        std::pair<double, double> point;
                        if (readPoint(element, point))
                            points.push_back(point);
                    }
                }
                if (!points.empty())
                    readWaypoints.emplace_back(from.nodeId, from.portIndex, to.nodeId, to.portIndex,
                                               std::move(points));
            }
        }
    }
    // The waypoints of a connection left out go with it.
    for (const auto& [from, to] : tables.fileConnections(outToIn, inToOut, loadWarnings))
        readWaypoints.erase(std::remove_if(readWaypoints.begin(), readWaypoints.end(),
                                           [&from = from, &to = to](const ConnectionWaypoints& w) {
                                               return w.outNodeId == from.nodeId && w.outPortIndex == from.portIndex &&
                                                      w.inNodeId == to.nodeId && w.inPortIndex == to.portIndex;
                                           }),
                            readWaypoints.end());
    if (onConnections)
        onConnections(outToIn, inToOut);
    waypoints = std::move(readWaypoints);

    std::vector<CommentRecord> readComments;
    if (const rapidjson::Value* entries = jsonMember(graph, "comments"); entries && entries->IsArray()) {
        for (const rapidjson::Value& entry : entries->GetArray()) {
            const rapidjson::Value* rect = jsonMember(entry, "rect");
            if (!rect || !rect->IsArray() || rect->Size() != 4)
                continue;
            bool numbers = true;
            for (const rapidjson::Value& value : rect->GetArray())
                numbers = numbers && value.IsNumber();
            if (!numbers)
                continue;
            CommentRecord comment;
            comment.x = (*rect)[0].GetDouble();
            comment.y = (*rect)[1].GetDouble();
            comment.width = (*rect)[2].GetDouble();
            comment.height = (*rect)[3].GetDouble();
            if (comment.width <= 0 || comment.height <= 0)
                continue;
            comment.color = colorFromHexString(stringOf(jsonMember(entry, "color")));
            comment.title = stringOf(jsonMember(entry, "title"));
            comment.html = stringOf(jsonMember(entry, "html"));
            readComments.push_back(std::move(comment));
        }
    }
    comments = std::move(readComments);
    return true;
}

namespace {

rapidjson::Value nodeEntry(std::uint32_t id, const NodeModelPtr& node, JsonAllocator& allocator)
{
    rapidjson::Value entry = node->saveToJson(allocator);
    entry.AddMember("id", rapidjson::Value(id), allocator);
    entry.AddMember("name", jsonText(node->name(), allocator), allocator);
    if (node->isCustomNode())
        entry.AddMember("custom", rapidjson::Value(true), allocator);
    if (node->isLibraryNode()) {
        entry.AddMember("library_node", rapidjson::Value(true), allocator);
        entry.AddMember("library_id", jsonText(node->libraryId(), allocator), allocator);
    }
    return entry;
}

rapidjson::Value connectionEntry(const PortPoint& from, const PortSet& targets, const NodeIndex& index,
                                 const WaypointsIndex& waypointsOf, JsonAllocator& allocator)
{
    rapidjson::Value begin(rapidjson::kObjectType);
    begin.AddMember("id", rapidjson::Value(from.nodeId), allocator);
    rapidjson::Value ends(rapidjson::kArrayType);
    if (const BaseNodeDataModel* source = index.find(from.nodeId)) {
        begin.AddMember("port", jsonText(source->portName(PortType::Out, from.portIndex), allocator),
                        allocator);
        for (const PortPoint& to : targets) {
            const BaseNodeDataModel* target = index.find(to.nodeId);
            if (!target)
                continue;
            rapidjson::Value end(rapidjson::kObjectType);
            end.AddMember("id", rapidjson::Value(to.nodeId), allocator);
            end.AddMember("port", jsonText(target->portName(PortType::In, to.portIndex), allocator),
                          allocator);
            const ConnectionWaypoints* record = waypointsOf.find(from, to);
            if (record && !record->points.empty()) {
                rapidjson::Value points(rapidjson::kArrayType);
                for (const auto& [x, y] : record->points) {
                    rapidjson::Value point(rapidjson::kArrayType);
                    point.PushBack(x, allocator).PushBack(y, allocator);
                    points.PushBack(point, allocator);
                }
                end.AddMember("waypoints", points, allocator);
            }
            ends.PushBack(end, allocator);
        }
    }
    rapidjson::Value connection(rapidjson::kObjectType);
    connection.AddMember("begin_point", begin, allocator);
    connection.AddMember("end_points", ends, allocator);
    return connection;
}

// Null for a comment with no area, which is not written.
rapidjson::Value commentEntry(const CommentRecord& comment, JsonAllocator& allocator)
{
    if (comment.width <= 0 || comment.height <= 0)
        return rapidjson::Value();
    rapidjson::Value entry(rapidjson::kObjectType);
    rapidjson::Value rect(rapidjson::kArrayType);
    rect.PushBack(comment.x, allocator)
        .PushBack(comment.y, allocator)
        .PushBack(comment.width, allocator)
        .PushBack(comment.height, allocator);
    entry.AddMember("rect", rect, allocator);
    entry.AddMember("color", jsonText(colorToHexString(comment.color), allocator), allocator);
    entry.AddMember("title", jsonText(comment.title, allocator), allocator);
    entry.AddMember("html", jsonText(comment.html, allocator), allocator);
    return entry;
}

// Writes the graph object one entry at a time into out, a JSON writer or a
// document being filled: each node and connection is built in a pool of its
// own, handed over and let go, so a save never holds the whole tree twice (at
// 100,000 nodes hundreds of megabytes, each page a fault and each walk a
// cache miss). Comments without an area are left out, and so is the comments
// member when none is left.
template<class Handler>
void writeAlgorithm(Handler& out, const NodeTable& nodes, const ConnectionTable& outToIn,
                    const std::vector<ConnectionWaypoints>& waypoints,
                    const std::vector<CommentRecord>& comments)
{
    JsonAllocator pool;
    const auto key = [&](const char* name) { out.Key(name, rapidjson::SizeType(std::strlen(name)), false); };
    const auto writeEntry = [&](const rapidjson::Value& entry) {
        entry.Accept(out);
        pool.Clear();
    };
    out.StartObject();
    rapidjson::SizeType members = 3;
    key("version");
    writeEntry(rapidjson::Value(kWrittenGraphVersion));
    key("nodes");
    out.StartArray();
    for (const auto& [id, node] : nodes)
        writeEntry(nodeEntry(id, node, pool));
    out.EndArray(rapidjson::SizeType(nodes.size()));

    const WaypointsIndex waypointsOf(waypoints);
    const NodeIndex index(nodes);
    key("connections");
    out.StartArray();
    for (const auto& [from, targets] : outToIn)
        writeEntry(connectionEntry(from, targets, index, waypointsOf, pool));
    out.EndArray(rapidjson::SizeType(outToIn.size()));

    rapidjson::SizeType written = 0;
    for (const CommentRecord& comment : comments) {
        const rapidjson::Value entry = commentEntry(comment, pool);
        if (entry.IsNull())
            continue;
        if (written++ == 0) {
            key("comments");
            out.StartArray();
            ++members;
        }
        writeEntry(entry);
    }
    if (written > 0)
        out.EndArray(written);
    out.EndObject(members);
}

} // namespace

bool JsonNodesFile::writeAlgorithmObject(rapidjson::Value& graph, JsonAllocator& allocator,
                                         const NodeTable& nodes, const ConnectionTable& outToIn) const
{
    // A document on the caller's allocator is filled as a writer would be
    // written, and its root moved into graph.
    rapidjson::Document filled(&allocator);
    const auto fill = [&](rapidjson::Document& handler) {
        writeAlgorithm(handler, nodes, outToIn, waypoints, comments);
        return true;
    };
    filled.Populate(fill);
    graph.Swap(filled);
    return true;
}

bool JsonNodesFile::saveAlgorithm(std::shared_ptr<ByteArray>& out, const NodeTable& nodes,
                                  const ConnectionTable& outToIn)
{
    rapidjson::StringBuffer buffer;
    JsonWriter writer(buffer);
    writeAlgorithm(writer, nodes, outToIn, waypoints, comments);
    out = bytesOf(buffer);
    return true;
}

bool JsonNodesFile::saveAll(std::shared_ptr<ByteArray>& out, const std::vector<VariableDataPtr>& parameters,
                            const std::vector<VariableDataPtr>& variables, const CustomNodeTable& customNodes,
                            const NodeTable& nodes, const ConnectionTable& outToIn)
{
    rapidjson::Document root;
    root.SetObject();
    JsonAllocator& allocator = root.GetAllocator();
    rapidjson::Value info(rapidjson::kObjectType);
    info.AddMember("version", rapidjson::Value(kWrittenGraphVersion), allocator);
    info.AddMember("name", jsonText(toUtf8(name), allocator), allocator);
    root.AddMember("info", info, allocator);

    rapidjson::Value parameterArray(rapidjson::kArrayType);
    for (const VariableDataPtr& parameter : parameters) {
        rapidjson::Value entry(rapidjson::kObjectType);
        if (const PortSettingsPtr settings = parameterSettingsOf(*parameter))
            settings->saveToJson(entry, allocator);
        parameterArray.PushBack(entry, allocator);
    }
    root.AddMember("parameters", parameterArray, allocator);
    rapidjson::Value variableArray(rapidjson::kArrayType);
    for (const VariableDataPtr& variable : variables) {
        rapidjson::Value entry(rapidjson::kObjectType);
        variable->toJson(entry, allocator);
        variableArray.PushBack(entry, allocator);
    }
    root.AddMember("variables", variableArray, allocator);

    rapidjson::Value definitions(rapidjson::kArrayType);
    CustomNodeTable table = customNodes;
    for (const auto& [definitionName, definition] : customNodes) {
        if (!definition)
            continue;
        NodeTable innerNodes;
        ConnectionTable innerConnections;
        BinaryNodesFile binary(kCurrentFormatVersion);
        if (definition->algorithmData) {
            binary.loadAlgorithm(
                definition->algorithmData, table, {kInputsNodeTypeId, kOutputsNodeTypeId},
                [&, &info = *definition](NodeTable& inner, const SpecialNodeTable& special,
                                         std::uint32_t highestId) {
                    completeCustomNodeGraph(inner, special, highestId, info);
                    innerNodes = inner;
                },
                [&](const ConnectionTable& inner, const ConnectionTable&) { innerConnections = inner; });
        }
        JsonNodesFile innerFile;
        innerFile.waypoints = binary.waypoints;
        innerFile.comments = binary.comments;
        rapidjson::Value graph(rapidjson::kObjectType);
        innerFile.writeAlgorithmObject(graph, allocator, innerNodes, innerConnections);
        rapidjson::Value entry(rapidjson::kObjectType);
        definition->toJson(entry, allocator, graph);
        definitions.PushBack(entry, allocator);
    }
    root.AddMember("custom_nodes", definitions, allocator);

    // The graph, the root's last member, is written as it is built.
    rapidjson::StringBuffer buffer;
    JsonWriter writer(buffer);
    writer.StartObject();
    for (auto member = root.MemberBegin(); member != root.MemberEnd(); ++member) {
        writer.Key(member->name.GetString(), member->name.GetStringLength());
        member->value.Accept(writer);
    }
    writer.Key("algorithm");
    writeAlgorithm(writer, nodes, outToIn, waypoints, comments);
    writer.EndObject();
    out = bytesOf(buffer);
    return true;
}

} // namespace plugin
