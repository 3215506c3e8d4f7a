#include "plugin/files/actions/BinaryNodesFile.h"

#include <algorithm>
#include <cstring>
#include <exception>

#include "plugin/files/bytes/SizedBlock.h"
#include "plugin/files/bytes/Utf16Text.h"
#include "plugin/model/TypesRegistry.h"
#include "plugin/model/custom/CustomNodeModel.h"
#include "plugin/model/registry/BrindlewickRegistry.h"

namespace plugin {

namespace {

constexpr char kGraphMagic[] = "ALG0";
constexpr std::uint32_t kSizedLibraryNodesVersion = 220;
constexpr std::uint32_t kSizeFlagVersion = 240;
constexpr std::uint32_t kWaypointsVersion = 251;
constexpr std::uint32_t kCommentsVersion = 252;
constexpr int kHeaderTexts = 6;

struct GraphFlags
{
    std::uint32_t version = kOldestGraphVersion;
    bool positions = false;
    bool sizes = false;
};

// Position (two doubles) and size (two int32) behind a node record.
void passOverPlacement(ByteArrayReader& reader, const GraphFlags& flags)
{
    if (flags.positions)
        reader.skip(16);
    if (flags.sizes)
        reader.skip(8);
}

bool loadNode(const NodeModelPtr& node, std::uint32_t id, ByteArrayReader& reader, std::uint64_t size,
              std::uint32_t version)
{
    node->setId(id);
    bool accepted = false;
    readBlockOfSize(reader, size, [&](ByteArrayReader& block) {
        try {
            accepted = node->loadFromBinData(block, version);
        } catch (const std::exception&) {
            accepted = false;
        }
    });
    return accepted;
}

void writeNodeRecord(ByteVector& out, const NodeModelPtr& node)
{
    writeSizedBlock(out, [&](ByteVector& block) { node->saveToBinData(block); });
}

} // namespace

PortSettingsPtr parameterSettingsOf(const VariableData& parameter)
{
    PortSettingsPtr settings = TypesRegistry::instance()->createPortSettings(parameter.type, parameter.id);
    if (settings && parameter.value && settings->hasDefaultValue()) {
        ValueHolder value = parameter.value->value();
        // Settings keep text defaults as UTF-8.
        if (const std::u16string* text = std::any_cast<std::u16string>(&value))
            value = toUtf8(*text);
        settings->setDefaultValue(value);
    }
    return settings;
}

bool BinaryNodesFile::loadAll(const std::shared_ptr<ByteArray>& bytes, bool withAlgorithm,
                              const std::set<std::string>& specialNodeIds,
                              const ParameterCallback& onParameter, const VariableCallback& onVariable,
                              const CustomNodeCallback& onCustomNode, const NodesCallback& onNodes,
                              const ConnectionsCallback& onConnections)
{
    if (!bytes)
        return false;
    ByteArrayReader reader(*bytes);
    std::string magic;
    if (!reader.readBytes(magic, 3) || magic != kFileMagic)
        return false;
    m_version = reader.read<std::uint32_t>();
    if (m_version > kCurrentFormatVersion)
        return false;
    try {
        for (int i = 0; i < kHeaderTexts; ++i) {
            std::string text;
            if (!reader.readString(text))
                return false;
            if (i == 0)
                name = toUtf16(text);
        }
    } catch (const std::exception&) {
        return false;
    }

    const std::uint16_t parameterCount = reader.read<std::uint16_t>();
    if (parameterCount > kMaxParameters)
        return false;
    for (std::uint16_t i = 0; i < parameterCount; ++i) {
        const std::uint32_t size = reader.read<std::uint32_t>();
        if (size > kMaxRecordSize)
            return false;
        readBlockOfSize(reader, size, [&](ByteArrayReader& record) {
            if (PortSettingsPtr settings = readPortSettingsFromBinData(record, m_version);
                settings && onParameter)
                onParameter(settings);
        });
    }

    const std::uint16_t variableCount = reader.read<std::uint16_t>();
    for (std::uint16_t i = 0; i < variableCount; ++i) {
        const std::uint32_t size = reader.read<std::uint32_t>();
        if (size > kMaxRecordSize)
            return false;
        readBlockOfSize(reader, size, [&](ByteArrayReader& record) {
            auto variable = std::make_shared<VariableData>();
            if (variable->readBinary(record, m_version) && onVariable)
                onVariable(variable);
        });
    }

    CustomNodeTable customNodes;
    const std::uint32_t definitionCount = reader.read<std::uint32_t>();
    for (std::uint32_t i = 0; i < definitionCount; ++i) {
        auto definition = std::make_shared<CustomNodeInfo>();
        if (!definition->readBinary(reader, m_version) || definition->name.empty())
            continue;
        customNodes[definition->name] = definition;
        if (onCustomNode)
            onCustomNode(definition);
    }

    const std::int64_t graphSize = reader.read<std::int64_t>();
    if (graphSize < 0 || static_cast<std::uint64_t>(graphSize) > reader.remaining())
        return false;
    // The graph block stays inside the file's bytes, shared, not copied.
    m_algorithm =
        std::make_shared<ByteArray>(*bytes, reader.position(), static_cast<std::uint64_t>(graphSize));
    reader.skip(static_cast<std::uint64_t>(graphSize));
    if (!withAlgorithm)
        return true;
    return loadAlgorithm(m_algorithm, customNodes, specialNodeIds, onNodes, onConnections);
}

bool BinaryNodesFile::loadAlgorithm(const std::shared_ptr<ByteArray>& bytes, CustomNodeTable& customNodes,
                                    const std::set<std::string>& specialNodeIds, const NodesCallback& onNodes,
                                    const ConnectionsCallback& onConnections)
{
    if (!bytes)
        return false;
    ByteArrayReader reader(*bytes);
    return readGraph(reader, customNodes, specialNodeIds, onNodes, onConnections);
}

bool BinaryNodesFile::readGraph(ByteArrayReader& reader, CustomNodeTable& customNodes,
                                const std::set<std::string>& specialNodeIds, const NodesCallback& onNodes,
                                const ConnectionsCallback& onConnections)
{
    const auto registry = BrindlewickRegistry::instance();
    GraphFlags flags;
    std::string magic;
    if (reader.readBytes(magic, 4) && magic == kGraphMagic) {
        flags.version = reader.read<std::uint32_t>();
    } else {
        reader.seek(static_cast<std::uint64_t>(-4), SeekFromCurrent);
        flags.version = kOldestGraphVersion;
    }
    flags.positions = reader.readBool();
    if (flags.version >= kSizeFlagVersion)
        flags.sizes = reader.readBool();

    GraphTables tables;
    SpecialNodeTable special;
    std::uint32_t highestId = 0;
    loadWarnings.clear();

    const std::uint32_t libraryCount = reader.read<std::uint32_t>();
    if (libraryCount > kMaxNodes)
        return false;
    for (std::uint32_t i = 0; i < libraryCount; ++i) {
        const std::uint32_t id = reader.read<std::uint32_t>();
        std::string libraryId;
        std::string nodeName;
        reader >> libraryId >> nodeName;
        const bool sized = flags.version >= kSizedLibraryNodesVersion;
        std::uint32_t size = 0;
        if (sized) {
            size = reader.read<std::uint32_t>();
            if (size > kMaxRecordSize)
                return false;
        }
        const bool idFree = tables.mayTake(id, nodeName, loadWarnings);
        if (idFree)
            highestId = std::max(highestId, id);
        // A record under an id it may not take is read past, an unsized one
        // by its node, since nothing else knows where it ends.
        NodeModelPtr node = idFree || !sized ? registry->createLibraryNode(libraryId, nodeName) : nullptr;
        bool accepted = false;
        if (node) {
            if (sized) {
                accepted = loadNode(node, id, reader, size, flags.version);
            } else {
                // Unsized records: the node reads from the stream itself.
                node->setId(id);
                try {
                    accepted = node->loadFromBinData(reader, flags.version);
                } catch (const std::exception&) {
                    accepted = false;
                }
            }
            if (idFree)
                tables.addNode(id, node);
        }
        if (!accepted) {
            if (!sized)
                return false;
            if (!node)
                reader.skip(size);
            if (idFree)
                unmadeNodes.emplace_back(id, nodeName + " (library " + libraryId + ")");
        }
        passOverPlacement(reader, flags);
    }

    const std::uint32_t nodeCount = reader.read<std::uint32_t>();
    if (nodeCount > kMaxNodes)
        return false;
    NodeTypeMemo types(*registry, specialNodeIds);
    // No more than the bytes left can hold: a record is at least its id,
    // an empty type, its flag and its size.
    constexpr std::uint64_t kSmallestNodeRecord = 13;
    tables.reserve(static_cast<std::size_t>(
        std::min<std::uint64_t>(nodeCount, reader.remaining() / kSmallestNodeRecord)));
    for (std::uint32_t i = 0; i < nodeCount; ++i) {
        const std::uint32_t id = reader.read<std::uint32_t>();
        std::string typeId;
        reader >> typeId;
        const bool custom = reader.readBool();
        const std::uint32_t size = reader.read<std::uint32_t>();
        if (size > kMaxRecordSize)
            return false;
        const bool idFree = tables.mayTake(id, typeId, loadWarnings);
        if (idFree)
            highestId = std::max(highestId, id);
        NodeModelPtr node;
        if (idFree) {
            if (!custom) {
                node = types.clone(typeId);
            } else if (const auto definition = customNodes.find(typeId); definition != customNodes.end()) {
                node = std::make_shared<CustomNodeModel>(definition->second);
            } else {
                node = registry->createNode(typeId, true);
            }
        }
        if (node) {
            loadNode(node, id, reader, size, flags.version);
            tables.addNode(id, node);
            if (types.isSpecial(typeId))
                special[typeId] = {id, node};
        } else {
            reader.skip(size);
            if (idFree)
                unmadeNodes.emplace_back(id, typeId);
        }
        passOverPlacement(reader, flags);
    }

    tables.handOverNodes(onNodes, special, highestId);

    ConnectionTable outToIn;
    ConnectionTable inToOut;
    const std::uint32_t groupCount = reader.read<std::uint32_t>();
    if (groupCount > kMaxGroups)
        return false;
    for (std::uint32_t i = 0; i < groupCount; ++i) {
        const std::uint32_t outId = reader.read<std::uint32_t>();
        std::string outPortName;
        reader >> outPortName;
        BaseNodeDataModel* const outNode = tables.node(outId);
        const std::int32_t outPort = outNode ? outNode->portIndex(PortType::Out, outPortName) : -1;
        const std::int32_t outType =
            outPort < 0 ? kNoPortTypeId
                        : outNode->portValueType(PortType::Out, static_cast<PortIndex>(outPort));
        const std::uint32_t targets = reader.read<std::uint32_t>();
        for (std::uint32_t t = 0; t < targets; ++t) {
            const std::uint32_t inId = reader.read<std::uint32_t>();
            std::string inPortName;
            reader >> inPortName;
            if (outPort < 0)
                continue;
            BaseNodeDataModel* const inNode = tables.node(inId);
            if (!inNode)
                continue;
            const std::int32_t inPort = inNode->portIndex(PortType::In, inPortName);
            if (inPort < 0 || outType != inNode->portValueType(PortType::In, static_cast<PortIndex>(inPort)))
                continue;
            tables.connect({outId, static_cast<std::uint32_t>(outPort)},
                           {inId, static_cast<std::uint32_t>(inPort)});
        }
    }
    tables.fileConnections(outToIn, inToOut, loadWarnings);
    if (onConnections)
        onConnections(outToIn, inToOut);

    try {
        const auto portOf = [&tables](std::uint32_t id, PortType kind, const std::string& portName) {
            const BaseNodeDataModel* node = tables.node(id);
            return node ? node->portIndex(kind, portName) : -1;
        };
        if (flags.version >= kWaypointsVersion) {
            std::vector<ConnectionWaypoints> read;
            const std::uint32_t records = reader.read<std::uint32_t>();
            if (records > kMaxGroups)
                return false;
            for (std::uint32_t i = 0; i < records; ++i) {
                const std::uint32_t outId = reader.read<std::uint32_t>();
                std::string outPortName;
                reader >> outPortName;
                const std::uint32_t inId = reader.read<std::uint32_t>();
                std::string inPortName;
                reader >> inPortName;
                const std::uint32_t pointCount = reader.read<std::uint32_t>();
                if (pointCount > kMaxPoints)
                    return false;
                std::vector<std::pair<double, double>> points;
                for (std::uint32_t p = 0; p < pointCount; ++p) {
                    const double x = reader.read<double>();
                    points.emplace_back(x, reader.read<double>());
                }
                const std::int32_t outPort = portOf(outId, PortType::Out, outPortName);
                const std::int32_t inPort = portOf(inId, PortType::In, inPortName);
                if (outPort >= 0 && inPort >= 0)
                    read.emplace_back(outId, outPort, inId, inPort, std::move(points));
            }
            waypoints = std::move(read);
        }
        if (flags.version >= kCommentsVersion) {
            std::vector<CommentRecord> read;
            const std::uint32_t count = reader.read<std::uint32_t>();
            if (count > kMaxPoints)
                return false;
            for (std::uint32_t i = 0; i < count; ++i) {
                CommentRecord comment;
                comment.x = reader.read<double>();
                comment.y = reader.read<double>();
                comment.width = reader.read<double>();
                comment.height = reader.read<double>();
                comment.color = reader.read<std::uint32_t>();
                reader >> comment.title >> comment.html;
                if (comment.width > 0 && comment.height > 0)
                    read.push_back(std::move(comment));
            }
            comments = std::move(read);
        }
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

bool BinaryNodesFile::saveAlgorithm(std::shared_ptr<ByteArray>& out, const NodeTable& nodes,
                                    const ConnectionTable& outToIn)
{
    ByteVector bytes;
    writeAlgorithm(bytes, nodes, outToIn);
    out = std::make_shared<ByteArray>(bytes.data(), bytes.size());
    return true;
}

void BinaryNodesFile::writeAlgorithm(ByteVector& bytes, const NodeTable& nodes,
                                     const ConnectionTable& outToIn) const
{
    writeBinaryBytes(bytes, reinterpret_cast<const std::uint8_t*>(kGraphMagic), 4);
    writeBinaryUInt32(bytes, kCurrentFormatVersion);
    writeBinaryBool(bytes, false);
    writeBinaryBool(bytes, false);

    std::vector<std::pair<std::uint32_t, NodeModelPtr>> libraryNodes;
    std::vector<std::pair<std::uint32_t, NodeModelPtr>> otherNodes;
    for (const auto& [id, node] : nodes)
        (node->isLibraryNode() ? libraryNodes : otherNodes).emplace_back(id, node);
    writeBinaryUInt32(bytes, static_cast<std::uint32_t>(libraryNodes.size()));
    for (const auto& [id, node] : libraryNodes) {
        writeBinaryUInt32(bytes, id);
        writeBinaryString(bytes, node->libraryId());
        writeBinaryString(bytes, node->name());
        writeNodeRecord(bytes, node);
    }
    writeBinaryUInt32(bytes, static_cast<std::uint32_t>(otherNodes.size()));
    for (const auto& [id, node] : otherNodes) {
        writeBinaryUInt32(bytes, id);
        writeBinaryString(bytes, node->name());
        writeBinaryBool(bytes, node->isCustomNode());
        writeNodeRecord(bytes, node);
    }

    const NodeIndex index(nodes);
    // A node the table lacks throws the table's own out-of-range error.
    const auto nodeAt = [&](std::uint32_t id) -> const BaseNodeDataModel& {
        const BaseNodeDataModel* node = index.find(id);
        return node ? *node : *nodes.at(id);
    };
    writeBinaryUInt32(bytes, static_cast<std::uint32_t>(outToIn.size()));
    for (const auto& [from, targets] : outToIn) {
        writeBinaryUInt32(bytes, from.nodeId);
        writeBinaryString(bytes, nodeAt(from.nodeId).portName(PortType::Out, from.portIndex));
        writeBinaryUInt32(bytes, static_cast<std::uint32_t>(targets.size()));
        for (const PortPoint& to : targets) {
            writeBinaryUInt32(bytes, to.nodeId);
            writeBinaryString(bytes, nodeAt(to.nodeId).portName(PortType::In, to.portIndex));
        }
    }

    std::vector<const ConnectionWaypoints*> keptWaypoints;
    for (const ConnectionWaypoints& record : waypoints) {
        if (!record.points.empty() && index.find(record.outNodeId) && index.find(record.inNodeId))
            keptWaypoints.push_back(&record);
    }
    writeBinaryUInt32(bytes, static_cast<std::uint32_t>(keptWaypoints.size()));
    for (const ConnectionWaypoints* record : keptWaypoints) {
        writeBinaryUInt32(bytes, record->outNodeId);
        writeBinaryString(bytes, nodeAt(record->outNodeId).portName(PortType::Out, record->outPortIndex));
        writeBinaryUInt32(bytes, record->inNodeId);
        writeBinaryString(bytes, nodeAt(record->inNodeId).portName(PortType::In, record->inPortIndex));
        writeBinaryUInt32(bytes, static_cast<std::uint32_t>(record->points.size()));
        for (const auto& [x, y] : record->points) {
            writeBinaryDouble(bytes, x);
            writeBinaryDouble(bytes, y);
        }
    }

    std::vector<const CommentRecord*> keptComments;
    for (const CommentRecord& comment : comments) {
        if (comment.width > 0 && comment.height > 0)
            keptComments.push_back(&comment);
    }
    writeBinaryUInt32(bytes, static_cast<std::uint32_t>(keptComments.size()));
    for (const CommentRecord* comment : keptComments) {
        writeBinaryDouble(bytes, comment->x);
        writeBinaryDouble(bytes, comment->y);
        writeBinaryDouble(bytes, comment->width);
        writeBinaryDouble(bytes, comment->height);
        writeBinaryUInt32(bytes, comment->color);
        writeBinaryString(bytes, comment->title);
        writeBinaryString(bytes, comment->html);
    }
}

bool BinaryNodesFile::saveAll(std::shared_ptr<ByteArray>& out, const std::vector<VariableDataPtr>& parameters,
                              const std::vector<VariableDataPtr>& variables,
                              const CustomNodeTable& customNodes, const NodeTable& nodes,
                              const ConnectionTable& outToIn)
{
    ByteVector bytes;
    writeBinaryBytes(bytes, reinterpret_cast<const std::uint8_t*>(kFileMagic), 3);
    writeBinaryUInt32(bytes, kCurrentFormatVersion);
    writeBinaryString(bytes, toUtf8(name));
    for (int i = 1; i < kHeaderTexts; ++i)
        writeBinaryString(bytes, std::string());
    writeBinaryUInt16(bytes, static_cast<std::uint16_t>(parameters.size()));
    for (const VariableDataPtr& parameter : parameters) {
        const PortSettingsPtr settings = parameterSettingsOf(*parameter);
        writeSizedBlock(bytes, [&](ByteVector& record) {
            if (settings)
                settings->saveToBinData(record, kCurrentFormatVersion);
        });
    }
    writeBinaryUInt16(bytes, static_cast<std::uint16_t>(variables.size()));
    for (const VariableDataPtr& variable : variables)
        writeSizedBlock(bytes, [&](ByteVector& record) { variable->writeBinary(record); });
    writeBinaryUInt32(bytes, static_cast<std::uint32_t>(customNodes.size()));
    for (const auto& entry : customNodes)
        entry.second->writeBinary(bytes);
    // The graph goes in place behind its int64 size, patched once it is written.
    const std::size_t sizeAt = bytes.size();
    writeBinaryInt64(bytes, 0);
    writeAlgorithm(bytes, nodes, outToIn);
    const auto graphSize = static_cast<std::uint64_t>(bytes.size() - sizeAt - 8);
    patchUInt32(bytes, sizeAt, static_cast<std::uint32_t>(graphSize));
    patchUInt32(bytes, sizeAt + 4, static_cast<std::uint32_t>(graphSize >> 32));
    out = std::make_shared<ByteArray>(bytes.data(), bytes.size());
    return true;
}

} // namespace plugin
