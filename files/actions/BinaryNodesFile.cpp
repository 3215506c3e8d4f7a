#include "files/actions/BinaryNodesFile.h"

#include "files/actions/BinaryNodesFileNew.h"
#include "files/actions/GraphBlockContent.h"
#include "model/context/ParameterData.h"
#include "model/context/VariableData.h"
#include "model/customnodes/InputsModel.h"
#include "model/customnodes/OutputsModel.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/nodes/NodeForms.h"
#include "model/parameters/BaseNodeParameterEditor.h"
#include "model/parameters/BaseNodeParameterSettings.h"
#include "model/registry/BrindlewickRegistry.h"

#include <QIODevice>

#include <stdexcept>
#include <utility>

namespace {

using namespace graphblock;
using QtNodes::PortType;

constexpr quint32 kMaxRecordSize = 100u * (1u << 20);
constexpr int kStreamVersion = QDataStream::Qt_DefaultCompiledVersion;

// Stops a read at the first value the stream could not give.
void check(QDataStream& in)
{
    if (in.status() != QDataStream::Ok)
        throw std::runtime_error("The old action data ends too early or is damaged");
}

QString readShortText(QDataStream& in)
{
    QString text;
    readShortLatin1String(in, text);
    check(in);
    return text;
}

template<typename T> T readValue(QDataStream& in)
{
    T value{};
    in >> value;
    check(in);
    return value;
}

// size bytes, never more than the device still holds.
QByteArray readBytes(QDataStream& in, quint64 size)
{
    QIODevice* device = in.device();
    if (size > static_cast<quint64>(device->bytesAvailable()))
        throw std::runtime_error("The old action data ends too early or is damaged");
    QByteArray bytes(static_cast<qsizetype>(size), Qt::Uninitialized);
    if (in.readRawData(bytes.data(), static_cast<int>(size)) != static_cast<int>(size))
        throw std::runtime_error("The old action data ends too early or is damaged");
    return bytes;
}

// Where the graph size stands in an old action file: the offset of the field,
// reached by walking over the records before it; -1 when the file cannot be
// walked that far.
qint64 graphSizeOffset(const QByteArray& bytes)
{
    try {
        QDataStream in(bytes);
        readValue<QString>(in);
        const auto version = static_cast<int>(readValue<qint32>(in));
        for (int text = 0; text < 6; ++text)
            readValue<QString>(in);
        const auto parameterCount = static_cast<quint16>(readValue<qint16>(in));
        for (quint16 i = 0; i < parameterCount; ++i)
            readBytes(in, static_cast<quint32>(readValue<qint32>(in)));
        const auto variableCount = static_cast<quint16>(readValue<qint16>(in));
        for (quint16 i = 0; i < variableCount; ++i)
            readBytes(in, static_cast<quint32>(readValue<qint32>(in)));
        const auto definitionCount = static_cast<quint32>(readValue<qint32>(in));
        for (quint32 i = 0; i < definitionCount; ++i) {
            CustomNodeInfo definition;
            definition.readBinaryOld(in, version);
            check(in);
        }
        return in.device()->pos();
    } catch (const std::exception&) {
        return -1;
    }
}

// A node's block read within its frame; a refusal or a short read inside it
// refuses the block.
bool readNodeBlock(BaseNodeDataModel& model, const QByteArray& block, quint32 version)
{
    QDataStream sub(block);
    return model.read(sub, static_cast<int>(version)) && sub.status() == QDataStream::Ok;
}

class OldGraphReader
{
public:
    OldGraphReader(const QByteArray& bytes, const CustomNodesMap& customNodes, bool withWidgets,
                   bool withPositions, bool withSizes, const QSet<QString>& specialNames,
                   std::shared_ptr<BrindlewickRegistry> registry)
        : m_bytes(bytes)
        , m_in(&m_bytes, QIODevice::ReadOnly)
        , m_customNodes(customNodes)
        , m_withWidgets(withWidgets)
        , m_withPositions(withPositions)
        , m_withSizes(withSizes)
        , m_specialNames(specialNames)
        , m_registry(std::move(registry))
    {}

    void read(GraphContent& content)
    {
        m_content = &content;
        char magic[4] = {};
        if (m_in.readRawData(magic, 4) == 4 && QByteArray(magic, 4) == BinaryNodesFileNew::kGraphMagic) {
            m_version = static_cast<quint32>(readValue<qint32>(m_in));
        } else {
            m_in.device()->seek(0);
            m_in.resetStatus();
            m_version = BinaryNodesFileNew::kUnmarkedGraphVersion;
        }
        m_positionsFlag = readValue<bool>(m_in);
        if (m_version >= BinaryNodesFileNew::kSizesFlagVersion)
            m_sizesFlag = readValue<bool>(m_in);
        readNodes(true);
        readNodes(false);
        const quint32 groups = static_cast<quint32>(readValue<qint32>(m_in));
        if (groups > BinaryNodesFileNew::kMaxGroupCount)
            throw std::runtime_error("Too many connection groups");
        for (quint32 g = 0; g < groups; ++g) {
            StoredGroup group;
            group.outId = static_cast<NodeId>(readValue<qint32>(m_in));
            group.outName = readShortText(m_in);
            const quint32 targets = static_cast<quint32>(readValue<qint32>(m_in));
            for (quint32 t = 0; t < targets; ++t) {
                const auto inId = static_cast<NodeId>(readValue<qint32>(m_in));
                group.targets.append(qMakePair(inId, readShortText(m_in)));
            }
            content.groups.append(std::move(group));
        }
    }

private:
    void readPlacement(NodeId id, bool keep)
    {
        if (m_positionsFlag) {
            const auto position = readValue<QPointF>(m_in);
            if (keep && m_withPositions)
                m_content->positions.insert(id, position);
        }
        if (m_sizesFlag) {
            const auto size = readValue<QSize>(m_in);
            if (keep && m_withSizes)
                m_content->sizes.insert(id, size);
        }
    }

    std::shared_ptr<BaseNodeDataModel> createModel(bool library, const QString& libraryId,
                                                   const QString& name, bool custom) const
    {
        if (library)
            return m_registry->createLibraryNode(m_withWidgets, libraryId, name);
        if (!custom)
            return m_registry->createNode(m_withWidgets, name, false);
        if (const QSharedPointer<CustomNodeInfo> definition = m_customNodes.value(name))
            return m_registry->createCustomNodeModel(m_withWidgets, definition);
        return m_registry->createNode(m_withWidgets, name, true);
    }

    void readNodes(bool library)
    {
        const quint32 count = static_cast<quint32>(readValue<qint32>(m_in));
        if (count >= BinaryNodesFileNew::kMaxNodeCount)
            throw std::runtime_error("Too many nodes");
        const bool framed = !library || m_version >= BinaryNodesFileNew::kLibraryBlockSizeVersion;
        for (quint32 i = 0; i < count; ++i) {
            const auto id = static_cast<NodeId>(readValue<qint32>(m_in));
            QString libraryId;
            if (library)
                libraryId = readShortText(m_in);
            const QString name = readShortText(m_in);
            const bool custom = library ? false : readValue<bool>(m_in);
            quint32 blockSize = 0;
            if (framed) {
                blockSize = static_cast<quint32>(readValue<qint32>(m_in));
                if (blockSize > BinaryNodesFileNew::kMaxBlockSize)
                    throw std::runtime_error("Node block too large");
            }
            // A record under an id that cannot be taken is read past.
            const bool idFree = noteRecordId(m_content->warnings, m_content->nodes, id, name);
            if (idFree)
                m_content->maxNodeId = std::max(m_content->maxNodeId, id);
            std::shared_ptr<BaseNodeDataModel> model;
            if (idFree || !framed)
                model = createModel(library, libraryId, name, custom);
            if (!framed) {
                if (!model)
                    throw std::runtime_error("A library node of an old graph cannot be read");
                model->setNodeId(id);
                if (!model->read(m_in, static_cast<int>(m_version)))
                    throw std::runtime_error("A library node of an old graph cannot be read");
                check(m_in);
                if (idFree)
                    m_content->nodes.insert(id, model);
                readPlacement(id, idFree);
                continue;
            }
            const QByteArray block = readBytes(m_in, blockSize);
            if (!model) {
                if (idFree)
                    noteUnknownNode(*m_content, name, libraryId);
                readPlacement(id, false);
                continue;
            }
            if (!library && m_specialNames.contains(name))
                m_content->specialNodes.insert(name, qMakePair(id, model));
            model->setNodeId(id);
            const bool accepted = readNodeBlock(*model, block, m_version);
            m_content->nodes.insert(id, model);
            readPlacement(id, accepted);
        }
    }

    QByteArray m_bytes;
    QDataStream m_in;
    const CustomNodesMap& m_customNodes;
    bool m_withWidgets;
    bool m_withPositions;
    bool m_withSizes;
    const QSet<QString>& m_specialNames;
    std::shared_ptr<BrindlewickRegistry> m_registry;
    GraphContent* m_content = nullptr;
    quint32 m_version = BinaryNodesFileNew::kUnmarkedGraphVersion;
    bool m_positionsFlag = false;
    bool m_sizesFlag = false;
};

// The stream form of one record, written in a stream of its own.
template<typename Write> QByteArray record(Write&& write)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    write(out);
    return bytes;
}

void writeFramed(QDataStream& out, const QByteArray& bytes)
{
    out << qint32(bytes.size());
    out.writeRawData(bytes.constData(), static_cast<int>(bytes.size()));
}

} // namespace

BinaryNodesFile::BinaryNodesFile()
    : BaseActionFile(nullptr)
{}

BinaryNodesFile::~BinaryNodesFile() = default;

bool BinaryNodesFile::loadAlgorithm(const QByteArray& bytes, const CustomNodesMap& customNodes,
                                    bool withWidgets, bool withPositions, bool withSizes,
                                    const QSet<QString>& specialNames)
{
    clearError();
    GraphContent content;
    try {
        OldGraphReader(bytes, customNodes, withWidgets, withPositions, withSizes, specialNames, registry())
            .read(content);
    } catch (const std::exception& e) {
        return fail(QString::fromUtf8(e.what()));
    }
    report(*this, content, false, false);
    return true;
}

bool BinaryNodesFile::load(const QByteArray& bytes, bool readGraph, bool withWidgets, bool withPositions,
                           bool withSizes, const QSet<QString>& specialNames)
{
    clearError();
    QList<QSharedPointer<ParameterData>> parameters;
    QList<QSharedPointer<VariableData>> variables;
    QList<QSharedPointer<CustomNodeInfo>> definitions;
    CustomNodesMap customNodes;
    try {
        QDataStream in(bytes);
        const auto magic = readValue<QString>(in);
        version = static_cast<quint32>(readValue<qint32>(in));
        if (magic != kFileMagic)
            return fail(QStringLiteral("Not an old binary action file"));
        if (version > kCurrentVersion)
            return fail(QStringLiteral("Unsupported file version %1").arg(version));
        for (QString* text : {&name, &description, &category, &author, &authorContacts, &tags})
            *text = readValue<QString>(in);

        const auto parameterCount = static_cast<quint16>(readValue<qint16>(in));
        if (parameterCount > BinaryNodesFileNew::kMaxParameterCount)
            return fail(QStringLiteral("Too many parameters: %1").arg(parameterCount));
        for (quint16 i = 0; i < parameterCount; ++i) {
            const auto size = static_cast<quint32>(readValue<qint32>(in));
            if (size > kMaxRecordSize)
                return fail(QStringLiteral("Parameter record too large"));
            QDataStream sub(readBytes(in, size));
            qint32 type = 0;
            sub.startTransaction();
            sub >> type;
            // A rollback leaves the status at ReadPastEnd; the stream is whole.
            sub.rollbackTransaction();
            sub.resetStatus();
            if (!ParameterData::isKnownType(type))
                continue;
            auto parameter = QSharedPointer<ParameterData>::create(static_cast<NodeParameterType>(type));
            int typeRead = 0;
            if (parameter->editor()->loadFromStream(sub, SettingsPart::All, typeRead, false,
                                                    static_cast<int>(version)) &&
                sub.status() == QDataStream::Ok)
                parameters.append(parameter);
        }

        const auto variableCount = static_cast<quint16>(readValue<qint16>(in));
        for (quint16 i = 0; i < variableCount; ++i) {
            const auto size = static_cast<quint32>(readValue<qint32>(in));
            if (size > kMaxRecordSize)
                return fail(QStringLiteral("Variable record too large"));
            QDataStream sub(readBytes(in, size));
            auto variable = QSharedPointer<VariableData>::create(NodePortType::Boolean);
            if (variable->readFromStream(sub))
                variables.append(variable);
        }

        const auto definitionCount = static_cast<quint32>(readValue<qint32>(in));
        for (quint32 i = 0; i < definitionCount; ++i) {
            auto definition = QSharedPointer<CustomNodeInfo>::create();
            if (!definition->readBinaryOld(in, static_cast<int>(version)))
                check(in);
            definitions.append(definition);
            customNodes.insert(definition->name, definition);
        }
        // A graph that cannot be converted fails the load: the definition
        // would otherwise come out empty and a later save would keep it so.
        for (const auto& definition : customNodes)
            if (!convertOldAlgorithm(*definition, customNodes, registry()))
                return fail(
                    QStringLiteral("The graph of custom node %1 cannot be read").arg(definition->name));

        const auto graphSize = readValue<qint64>(in);
        if (graphSize == bytes.size()) {
            // The form's mark of an action without a graph.
            algorithm.clear();
            readGraph = false;
        } else if (graphSize < 0) {
            return fail(QStringLiteral("The old action data ends too early or is damaged"));
        } else {
            // A size beyond the data is a file cut short: it fails.
            algorithm = readBytes(in, static_cast<quint64>(graphSize));
        }
    } catch (const std::exception& e) {
        return fail(QString::fromUtf8(e.what()));
    }

    reportLoaded(parameters, variables, definitions);
    if (!readGraph)
        return true;
    return loadAlgorithm(algorithm, customNodes, withWidgets, withPositions, withSizes, specialNames);
}

bool BinaryNodesFile::saveAlgorithm(QByteArray& out, bool withPositions, bool withSizes,
                                    const NodesMap& nodes, const PositionsMap& positions,
                                    const SizesMap& sizes, const ConnectionsMap& outConnections)
{
    clearError();
    QByteArray libraryRecords;
    QByteArray plainRecords;
    qint32 libraryCount = 0;
    qint32 plainCount = 0;
    {
        QDataStream library(&libraryRecords, QIODevice::WriteOnly);
        QDataStream plain(&plainRecords, QIODevice::WriteOnly);
        for (auto it = nodes.cbegin(); it != nodes.cend(); ++it) {
            BaseNodeDataModel& model = **it;
            QDataStream& records = model.isLibraryNode() ? library : plain;
            records << qint32(it.key());
            if (model.isLibraryNode()) {
                writeShortLatin1String(records, model.libraryNodeId());
                writeShortLatin1String(records, model.name());
                ++libraryCount;
            } else {
                writeShortLatin1String(records, model.name());
                records << model.isCustomNode();
                ++plainCount;
            }
            writeFramed(records, record([&model](QDataStream& s) { model.write(s); }));
            if (withPositions)
                records << positions.value(it.key(), QPointF(0, 0));
            if (withSizes)
                records << sizes.value(it.key(), QSize(-1, -1));
        }
    }
    QByteArray bytes;
    QDataStream block(&bytes, QIODevice::WriteOnly);
    block.writeRawData(BinaryNodesFileNew::kGraphMagic, 4);
    block << qint32(kCurrentVersion) << withPositions << withSizes;
    block << libraryCount;
    block.writeRawData(libraryRecords.constData(), static_cast<int>(libraryRecords.size()));
    block << plainCount;
    block.writeRawData(plainRecords.constData(), static_cast<int>(plainRecords.size()));
    block << qint32(outConnections.size());
    for (auto it = outConnections.cbegin(); it != outConnections.cend(); ++it) {
        const std::shared_ptr<BaseNodeDataModel> source = nodes.value(it.key().first);
        if (!source)
            return fail(QStringLiteral("A connection starts at node %1, which is not in the graph")
                            .arg(it.key().first));
        block << qint32(it.key().first);
        writeShortLatin1String(block, source->outPortName(static_cast<int>(it.key().second)));
        block << qint32(it->size());
        for (const PortRef& target : *it) {
            const std::shared_ptr<BaseNodeDataModel> sink = nodes.value(target.first);
            if (!sink)
                return fail(QStringLiteral("A connection ends at node %1, which is not in the graph")
                                .arg(target.first));
            block << qint32(target.first);
            writeShortLatin1String(block, sink->inPortName(static_cast<int>(target.second)));
        }
    }
    out = bytes;
    return true;
}

bool BinaryNodesFile::save(QByteArray& out, const QList<QSharedPointer<ParameterData>>& parameters,
                           const QList<QSharedPointer<VariableData>>& variables,
                           const CustomNodesMap& customNodes, const NodesMap& nodes,
                           const PositionsMap& positions, const SizesMap& sizes,
                           const ConnectionsMap& outConnections)
{
    clearError();
    QByteArray graph;
    if (!saveAlgorithm(graph, true, true, nodes, positions, sizes, outConnections))
        return false;
    QByteArray bytes;
    QDataStream file(&bytes, QIODevice::WriteOnly);
    file << kFileMagic << qint32(kCurrentVersion);
    for (const QString* text : {&name, &description, &category, &author, &authorContacts, &tags})
        file << *text;
    file << qint16(parameters.size());
    for (const auto& parameter : parameters)
        writeFramed(file, record([&parameter](QDataStream& s) {
                        parameter->settings()->saveToStream(s, SettingsPart::All);
                    }));
    file << qint16(variables.size());
    for (const auto& variable : variables)
        writeFramed(file, record([&variable](QDataStream& s) { variable->writeToStream(s); }));
    file << qint32(customNodes.size());
    for (const auto& definition : customNodes) {
        if (!definition || !definition->writeBinaryOld(file))
            return fail(QStringLiteral("A custom node without a name cannot be saved"));
    }
    file << qint64(graph.size());
    file.writeRawData(graph.constData(), static_cast<int>(graph.size()));
    out = bytes;
    return true;
}

bool BinaryNodesFile::readName(const QByteArray& bytes)
{
    QDataStream in(bytes);
    QString magic;
    qint32 fileVersion = 0;
    QString stored;
    in >> magic >> fileVersion >> stored;
    if (in.status() != QDataStream::Ok || magic != kFileMagic ||
        static_cast<quint32>(fileVersion) > kCurrentVersion)
        return false;
    name = stored;
    return true;
}

bool BinaryNodesFile::writeName(QByteArray& bytes)
{
    QDataStream in(bytes);
    QString magic;
    qint32 fileVersion = 0;
    QString oldName;
    in >> magic >> fileVersion >> oldName;
    if (in.status() != QDataStream::Ok || magic != kFileMagic ||
        static_cast<quint32>(fileVersion) > kCurrentVersion)
        return false;
    const qint64 afterName = in.device()->pos();
    // The form marks an action without a graph by a graph size equal to the
    // file's length; the new name changes that length, so the mark moves
    // with it, or the renamed action would no longer open. No other graph
    // size depends on the length.
    const qint64 sizeAt = graphSizeOffset(bytes);
    qint64 storedSize = -1;
    if (sizeAt >= afterName) {
        QDataStream field(bytes.mid(sizeAt, 8));
        field >> storedSize;
        if (field.status() != QDataStream::Ok)
            storedSize = -1;
    }
    QByteArray renamed;
    QDataStream out(&renamed, QIODevice::WriteOnly);
    out << magic << fileVersion << name;
    const qint64 shift = renamed.size() - afterName;
    renamed.append(bytes.mid(afterName));
    // A damaged size that the new length would turn into the mark: the
    // rename would make a file load that does not; it is refused.
    if (storedSize != bytes.size() && storedSize == renamed.size())
        return false;
    if (storedSize == bytes.size()) {
        QByteArray mark;
        QDataStream(&mark, QIODevice::WriteOnly) << static_cast<qint64>(renamed.size());
        renamed.replace(sizeAt + shift, mark.size(), mark);
    }
    bytes = renamed;
    return true;
}

bool convertOldAlgorithm(CustomNodeInfo& definition, const CustomNodesMap& customNodes,
                         std::shared_ptr<BrindlewickRegistry> registry)
{
    // A definition without a graph has nothing to convert.
    if (definition.algorithm.isEmpty())
        return true;
    const std::vector<PortInfo> inputs = definition.inputPortsInfo();
    const std::vector<PortInfo> outputs = definition.outputPortsInfo();
    NodesMap nodes;
    PositionsMap positions;
    SizesMap sizes;
    ConnectionsMap connections;
    BinaryNodesFile reader;
    reader.setRegistry(std::move(registry));
    QObject::connect(
        &reader, &BaseNodesFile::nodesLoaded,
        [&](NodesMap& n, PositionsMap& p, SizesMap& s, SpecialNodesMap special, QtNodes::NodeId) {
            nodes = n;
            positions = p;
            sizes = s;
            // The ports are there before the reader resolves
            // connections by name.
            if (auto* model =
                    dynamic_cast<InputsModel*>(special.value(InputsModel::kIdentifier).second.get()))
                model->setPorts(inputs);
            if (auto* model =
                    dynamic_cast<OutputsModel*>(special.value(OutputsModel::kIdentifier).second.get()))
                model->setPorts(outputs);
        });
    QObject::connect(&reader, &BaseNodesFile::connectionsLoaded,
                     [&](ConnectionsMap out, ConnectionsMap) { connections = out; });
    QByteArray converted;
    BinaryNodesFileNew writer;
    if (!reader.loadAlgorithm(definition.algorithm, customNodes, false, true, true,
                              {InputsModel::kIdentifier, OutputsModel::kIdentifier}) ||
        !writer.saveAlgorithm(converted, true, true, nodes, positions, sizes, connections)) {
        definition.algorithm.clear();
        return false;
    }
    definition.algorithm = converted;
    return true;
}
