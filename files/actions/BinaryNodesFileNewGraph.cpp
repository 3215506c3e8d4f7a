// The "ALG0" graph block of BinaryNodesFileNew.
//
// Block: "ALG0", uint32 version, uint8 positions flag, uint8 sizes flag (from
// version 240), uint32 count and the library node records, uint32 count and
// the plain node records, uint32 count and the connection groups, uint32
// count and the waypoint entries (from 251), uint32 count and the comments
// (from 252). A block without the magic is version 100 from its first byte.
#include "files/actions/BinaryNodesFileNew.h"

#include "files/actions/GraphBlockContent.h"
#include "files/actions/GraphTables.h"

#include "files/stream/BinaryStreamReader.h"
#include "files/stream/BinaryWriting.h"
#include "files/stream/SharedTexts.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/registry/BrindlewickRegistry.h"

#include <algorithm>
#include <utility>

namespace {

using namespace graphblock;
using QtNodes::NodeId;
using QtNodes::PortIndex;
using QtNodes::PortType;

// The fewest bytes a stored connection group takes.
constexpr qint64 kMinGroupBytes = 12;
// The fewest bytes a plain node record takes (an id, a name's size, the
// custom flag and the block's size).
constexpr qint64 kMinPlainRecordBytes = 13;

// A node model's block, read within its frame. A block the model refuses,
// or whose reading throws inside the frame, is refused; the frame says where
// the record goes on.
bool readGraphNodeBlock(BaseNodeDataModel& model, BinaryStreamReader& block, quint32 version)
{
    try {
        return model.readBinary(block, static_cast<int>(version));
    } catch (const std::exception&) {
        return false;
    }
}

class GraphBlockReader
{
public:
    GraphBlockReader(const QByteArray& bytes, const CustomNodesMap& customNodes, bool withWidgets,
                     bool withPositions, bool withSizes, const QSet<QString>& specialNames,
                     std::shared_ptr<BrindlewickRegistry> registry)
        : m_in(bytes)
        , m_customNodes(customNodes)
        , m_withWidgets(withWidgets)
        , m_withPositions(withPositions)
        , m_withSizes(withSizes)
        , m_specialNames(specialNames)
        , m_registry(std::move(registry))
    {}

    // False with a reason for a block that breaks a limit; throws the
    // reader's messages for damaged bytes.
    bool read(GraphContent& content, QString& reason)
    {
        m_content = &content;
        readHeader();
        {
            GatheredFiling<PositionsMap> positions(content.positions);
            GatheredFiling<SizesMap> sizes(content.sizes);
            m_positions = &positions;
            m_sizes = &sizes;
            const bool nodesRead = readLibraryNodes(reason) && readPlainNodes(reason);
            m_positions = nullptr;
            m_sizes = nullptr;
            if (!nodesRead)
                return false;
            positions.flush();
            sizes.flush();
        }
        if (!readConnections(reason))
            return false;
        if (m_version >= BinaryNodesFileNew::kWaypointsVersion && !readWaypoints(reason))
            return false;
        if (m_version >= BinaryNodesFileNew::kCommentsVersion && !readComments(reason))
            return false;
        return true;
    }

    quint32 version() const { return m_version; }

    // Reads the block's header alone; throws the reader's message for a
    // block cut short within it.
    void readHeaderOnly() { readHeader(); }

private:
    void readHeader()
    {
        std::string magic;
        if (m_in.readRawBytes(magic, 4) && magic == BinaryNodesFileNew::kGraphMagic) {
            qint32 raw = 0;
            m_in.readInt32(raw);
            m_version = static_cast<quint32>(raw);
        } else {
            // No magic: the first byte is already the positions flag. (A block
            // of fewer than four bytes is too short for any graph; its failed
            // read makes the next one throw.)
            m_in.seek(0);
            m_version = BinaryNodesFileNew::kUnmarkedGraphVersion;
        }
        m_in.readBool(m_positionsFlag);
        if (m_version >= BinaryNodesFileNew::kSizesFlagVersion)
            m_in.readBool(m_sizesFlag);
    }

    // The position and size behind a record whose block was accepted.
    void readPlacement(NodeId id, bool keep)
    {
        if (m_positionsFlag) {
            QPointF position;
            m_in.readPointF(position);
            if (keep && m_withPositions)
                m_positions->file(id, position);
        }
        if (m_sizesFlag) {
            QSize size;
            m_in.readSize(size);
            if (keep && m_withSizes)
                m_sizes->file(id, size);
        }
    }

    // Files the model under its id, lets it read its block and reads or
    // drops the placement. The model stays in the table also when it
    // refused its block.
    void placeModel(NodeId id, const std::shared_ptr<BaseNodeDataModel>& model, BinaryStreamReader& block)
    {
        model->setNodeId(id);
        const bool accepted = readGraphNodeBlock(*model, block, m_version);
        m_content->filedIndex.fileNode(m_content->nodes, id, model);
        readPlacement(id, accepted);
    }

    void noteId(NodeId id) { m_content->maxNodeId = std::max(m_content->maxNodeId, id); }

    bool readLibraryNodes(QString& reason)
    {
        quint32 count = 0;
        m_in.readUInt32(count);
        if (count >= BinaryNodesFileNew::kMaxNodeCount)
            return fail(reason, QStringLiteral("Too many library nodes: %1").arg(count));
        const bool framed = m_version >= BinaryNodesFileNew::kLibraryBlockSizeVersion;
        for (quint32 i = 0; i < count; ++i) {
            quint32 id = 0;
            m_in.readUInt32(id);
            const QString libraryId = m_in.readText(m_names);
            const QString nodeName = m_in.readText(m_names);
            quint32 blockSize = 0;
            if (framed) {
                m_in.readUInt32(blockSize);
                if (blockSize > BinaryNodesFileNew::kMaxBlockSize)
                    return fail(reason, QStringLiteral("Node block too large: %1").arg(blockSize));
            }
            // A record under an id that cannot be taken is read past.
            const bool idFree = noteRecordId(m_content->warnings, m_content->nodes, id, nodeName);
            if (idFree)
                noteId(id);
            std::shared_ptr<BaseNodeDataModel> model;
            if (idFree || !framed)
                model = m_registry->createLibraryNode(m_withWidgets, libraryId, nodeName);
            if (!framed) {
                // Without a frame the model reads the file itself, and a
                // record it cannot read cannot be stepped over.
                if (!model)
                    return fail(reason, QStringLiteral("Library node %1 cannot be read").arg(nodeName));
                model->setNodeId(id);
                if (!model->readBinary(m_in, static_cast<int>(m_version)))
                    return fail(reason, QStringLiteral("Library node %1 cannot be read").arg(nodeName));
                if (idFree)
                    m_content->filedIndex.fileNode(m_content->nodes, id, model);
                readPlacement(id, idFree);
                continue;
            }
            BinaryStreamReader block = m_in.takeReader(blockSize);
            if (model) {
                placeModel(id, model, block);
            } else {
                if (idFree)
                    noteUnknownNode(*m_content, nodeName, libraryId);
                readPlacement(id, false);
            }
        }
        return true;
    }

    // The records of a type share its name's text: what depends on the
    // name alone is looked up once per run of records of one type.
    void noteTypeName(const QString& typeName)
    {
        if (typeName.isSharedWith(m_lastTypeName))
            return;
        m_lastTypeName = typeName;
        m_lastPrototype = nullptr;
        m_lastPrototypeFound = false;
        m_lastTypeSpecial = m_specialNames.contains(typeName);
    }

    std::shared_ptr<BaseNodeDataModel> createPlainModel(const QString& typeName, bool custom)
    {
        if (!custom) {
            if (!m_lastPrototypeFound) {
                m_lastPrototype = m_registry->prototypeOf(typeName);
                m_lastPrototypeFound = true;
            }
            return m_lastPrototype ? m_lastPrototype->clone(m_withWidgets) : nullptr;
        }
        const QSharedPointer<CustomNodeInfo> definition = m_customNodes.value(typeName);
        if (definition)
            return m_registry->createCustomNodeModel(m_withWidgets, definition);
        return m_registry->createNode(m_withWidgets, typeName, true);
    }

    bool readPlainNodes(QString& reason)
    {
        quint32 count = 0;
        m_in.readUInt32(count);
        if (count >= BinaryNodesFileNew::kMaxNodeCount)
            return fail(reason, QStringLiteral("Too many nodes: %1").arg(count));
        // Room for the placements at once, though never for more records
        // than the bytes left could hold.
        const std::size_t room = std::size_t(std::min<qint64>(count, m_in.bytesLeft() / kMinPlainRecordBytes));
        if (m_positionsFlag && m_withPositions)
            m_positions->reserve(room);
        if (m_sizesFlag && m_withSizes)
            m_sizes->reserve(room);
        for (quint32 i = 0; i < count; ++i) {
            quint32 id = 0;
            m_in.readUInt32(id);
            const QString typeName = m_in.readText(m_names);
            bool custom = false;
            m_in.readBool(custom);
            quint32 blockSize = 0;
            m_in.readUInt32(blockSize);
            if (blockSize > BinaryNodesFileNew::kMaxBlockSize)
                return fail(reason, QStringLiteral("Node block too large: %1").arg(blockSize));
            const bool idFree = noteRecordId(m_content->warnings, m_content->nodes, id, typeName);
            if (idFree)
                noteId(id);
            noteTypeName(typeName);
            BinaryStreamReader block = m_in.takeReader(blockSize);
            std::shared_ptr<BaseNodeDataModel> model;
            if (idFree)
                model = createPlainModel(typeName, custom);
            if (!model) {
                if (idFree)
                    noteUnknownNode(*m_content, typeName, QString());
                readPlacement(id, false);
                continue;
            }
            if (m_lastTypeSpecial)
                m_content->specialNodes.insert(typeName, qMakePair(id, model));
            placeModel(id, model, block);
        }
        return true;
    }

    bool readConnections(QString& reason)
    {
        quint32 groups = 0;
        m_in.readUInt32(groups);
        if (groups > BinaryNodesFileNew::kMaxGroupCount)
            return fail(reason, QStringLiteral("Too many connection groups: %1").arg(groups));
        // Room for the groups at once, though never for more than the bytes
        // left could hold (an id, a name's size and a target count each).
        m_content->groups.reserve(qsizetype(std::min<qint64>(groups, m_in.bytesLeft() / kMinGroupBytes)));
        for (quint32 g = 0; g < groups; ++g) {
            StoredGroup group;
            m_in.readUInt32(group.outId);
            group.outName = m_in.readText(m_names);
            quint32 targets = 0;
            m_in.readUInt32(targets);
            for (quint32 t = 0; t < targets; ++t) {
                quint32 inId = 0;
                m_in.readUInt32(inId);
                group.targets.append(qMakePair(NodeId(inId), m_in.readText(m_names)));
            }
            m_content->groups.append(std::move(group));
        }
        return true;
    }

    bool readWaypoints(QString& reason)
    {
        quint32 entries = 0;
        m_in.readUInt32(entries);
        if (entries > BinaryNodesFileNew::kMaxGroupCount)
            return fail(reason, QStringLiteral("Too many waypoint entries: %1").arg(entries));
        for (quint32 e = 0; e < entries; ++e) {
            StoredWaypoints entry;
            m_in.readUInt32(entry.outId);
            entry.outName = m_in.readText(m_names);
            m_in.readUInt32(entry.inId);
            entry.inName = m_in.readText(m_names);
            quint32 points = 0;
            m_in.readUInt32(points);
            if (points > BinaryNodesFileNew::kMaxPointCount)
                return fail(reason, QStringLiteral("Too many waypoints: %1").arg(points));
            for (quint32 p = 0; p < points; ++p) {
                QPointF point;
                m_in.readPointF(point);
                entry.points.append(point);
            }
            m_content->storedWaypoints.append(entry);
        }
        return true;
    }

    bool readComments(QString& reason)
    {
        quint32 count = 0;
        m_in.readUInt32(count);
        if (count > BinaryNodesFileNew::kMaxCommentCount)
            return fail(reason, QStringLiteral("Too many comments: %1").arg(count));
        for (quint32 c = 0; c < count; ++c) {
            double x = 0, y = 0, width = 0, height = 0;
            m_in.readDouble(x).readDouble(y).readDouble(width).readDouble(height);
            quint32 rgba = 0;
            m_in.readUInt32(rgba);
            QtNodes::CommentData comment;
            comment.title = m_in.readText();
            comment.html = m_in.readText();
            if (!(width > 0) || !(height > 0))
                continue;
            comment.rect = QRectF(x, y, width, height);
            comment.color = QColor::fromRgba(rgba);
            m_content->comments.append(comment);
        }
        return true;
    }

    static bool fail(QString& reason, const QString& text)
    {
        reason = text;
        return false;
    }

    BinaryStreamReader m_in;
    // The type and port names, shared by the records that repeat them.
    SharedTexts m_names;
    const CustomNodesMap& m_customNodes;
    bool m_withWidgets;
    bool m_withPositions;
    bool m_withSizes;
    const QSet<QString>& m_specialNames;
    std::shared_ptr<BrindlewickRegistry> m_registry;
    GraphContent* m_content = nullptr;
    // Where the placements go while the node records are read.
    GatheredFiling<PositionsMap>* m_positions = nullptr;
    GatheredFiling<SizesMap>* m_sizes = nullptr;
    quint32 m_version = BinaryNodesFileNew::kUnmarkedGraphVersion;
    bool m_positionsFlag = false;
    bool m_sizesFlag = false;
    // The type of the last plain record, whether it is one of the special
    // names, and its prototype once looked up (an empty name shares no text,
    // so it is looked up each time).
    QString m_lastTypeName;
    bool m_lastTypeSpecial = false;
    bool m_lastPrototypeFound = false;
    BaseNodeDataModel* m_lastPrototype = nullptr;
};

void appendPlacement(QByteArray& out, NodeId id, bool withPositions, bool withSizes,
                     const PositionsMap& positions, const SizesMap& sizes)
{
    if (withPositions)
        binary::appendPointF(out, positions.value(id, QPointF(0, 0)));
    if (withSizes)
        binary::appendSize(out, sizes.value(id, QSize(-1, -1)));
}

} // namespace

bool BinaryNodesFileNew::loadAlgorithm(const QByteArray& bytes, const CustomNodesMap& customNodes,
                                       bool withWidgets, bool withPositions, bool withSizes,
                                       const QSet<QString>& specialNames)
{
    clearError();
    GraphContent content;
    GraphBlockReader reader(bytes, customNodes, withWidgets, withPositions, withSizes, specialNames,
                            registry());
    try {
        QString reason;
        if (!reader.read(content, reason))
            return fail(reason);
    } catch (const std::exception& e) {
        return fail(QString::fromUtf8(e.what()));
    }
    // The whole block was read: now it is reported.
    report(*this, content, reader.version() >= kWaypointsVersion, reader.version() >= kCommentsVersion);
    return true;
}

bool BinaryNodesFileNew::loadWithoutNodes(const QByteArray& bytes)
{
    if (!load(bytes, false, false, false, false, {}))
        return false;
    const CustomNodesMap noDefinitions;
    const QSet<QString> noSpecialNames;
    GraphBlockReader reader(algorithm, noDefinitions, false, false, false, noSpecialNames, registry());
    try {
        reader.readHeaderOnly();
    } catch (const std::exception& e) {
        return fail(QString::fromUtf8(e.what()));
    }
    return true;
}

bool BinaryNodesFileNew::saveAlgorithm(QByteArray& out, bool withPositions, bool withSizes,
                                       const NodesMap& nodes, const PositionsMap& positions,
                                       const SizesMap& sizes, const ConnectionsMap& outConnections)
{
    clearError();
    QByteArray libraryRecords;
    QByteArray plainRecords;
    quint32 libraryCount = 0;
    quint32 plainCount = 0;
    for (auto it = nodes.constBegin(); it != nodes.constEnd(); ++it) {
        BaseNodeDataModel& model = **it;
        QByteArray block;
        model.writeBinary(block);
        QByteArray& records = model.isLibraryNode() ? libraryRecords : plainRecords;
        binary::appendUInt32(records, it.key());
        if (model.isLibraryNode()) {
            binary::appendString(records, model.libraryNodeId());
            binary::appendString(records, model.name());
            ++libraryCount;
        } else {
            binary::appendString(records, model.name());
            binary::appendBool(records, model.isCustomNode());
            ++plainCount;
        }
        binary::appendUInt32(records, static_cast<quint32>(block.size()));
        records.append(block);
        appendPlacement(records, it.key(), withPositions, withSizes, positions, sizes);
    }

    QByteArray bytes;
    bytes.append(kGraphMagic, 4);
    binary::appendUInt32(bytes, kCurrentVersion);
    binary::appendBool(bytes, withPositions);
    binary::appendBool(bytes, withSizes);
    binary::appendUInt32(bytes, libraryCount);
    bytes.append(libraryRecords);
    binary::appendUInt32(bytes, plainCount);
    bytes.append(plainRecords);

    binary::appendUInt32(bytes, static_cast<quint32>(outConnections.size()));
    for (auto it = outConnections.constBegin(); it != outConnections.constEnd(); ++it) {
        const auto source = nodes.constFind(it.key().first);
        if (source == nodes.constEnd())
            return fail(QStringLiteral("A connection starts at node %1, which is not in the graph")
                            .arg(it.key().first));
        binary::appendUInt32(bytes, it.key().first);
        binary::appendString(bytes, (*source)->outPortName(static_cast<int>(it.key().second)));
        binary::appendUInt32(bytes, static_cast<quint32>(it->size()));
        for (const PortRef& target : *it) {
            const auto sink = nodes.constFind(target.first);
            if (sink == nodes.constEnd())
                return fail(QStringLiteral("A connection ends at node %1, which is not in the graph")
                                .arg(target.first));
            binary::appendUInt32(bytes, target.first);
            binary::appendString(bytes, (*sink)->inPortName(static_cast<int>(target.second)));
        }
    }

    QByteArray entries;
    quint32 entryCount = 0;
    for (const WaypointsEntry& entry : waypoints) {
        const auto source = nodes.constFind(entry.outNodeId);
        const auto sink = nodes.constFind(entry.inNodeId);
        if (entry.points.isEmpty() || source == nodes.constEnd() || sink == nodes.constEnd())
            continue;
        binary::appendUInt32(entries, entry.outNodeId);
        binary::appendString(entries, (*source)->outPortName(static_cast<int>(entry.outPort)));
        binary::appendUInt32(entries, entry.inNodeId);
        binary::appendString(entries, (*sink)->inPortName(static_cast<int>(entry.inPort)));
        binary::appendUInt32(entries, static_cast<quint32>(entry.points.size()));
        for (const QPointF& point : entry.points)
            binary::appendPointF(entries, point);
        ++entryCount;
    }
    binary::appendUInt32(bytes, entryCount);
    bytes.append(entries);

    QByteArray commentRecords;
    quint32 commentCount = 0;
    for (const QtNodes::CommentData& comment : comments) {
        if (!(comment.rect.width() > 0) || !(comment.rect.height() > 0))
            continue;
        binary::appendDouble(commentRecords, comment.rect.x());
        binary::appendDouble(commentRecords, comment.rect.y());
        binary::appendDouble(commentRecords, comment.rect.width());
        binary::appendDouble(commentRecords, comment.rect.height());
        binary::appendUInt32(commentRecords, comment.color.rgba());
        binary::appendString(commentRecords, comment.title);
        binary::appendString(commentRecords, comment.html);
        ++commentCount;
    }
    binary::appendUInt32(bytes, commentCount);
    bytes.append(commentRecords);

    out = bytes;
    return true;
}
