/*
 * Reads and writes the outer layer of an action file and leaves the graph bytes inside it to
 * loadAlgorithm and saveAlgorithm. A load gathers parameters, variables and definitions in local
 * lists under one try block, reports them once the graph bytes are in hand, and only then builds
 * the graph. A save fills a local buffer in the same order and hands it over at the very end.
 * Reading or replacing the name touches just the header and the first string.
 */
#include "files/actions/BinaryNodesFileNew.h"

#include "files/stream/BinaryStreamReader.h"
#include "files/stream/BinaryWriting.h"
#include "model/context/ParameterData.h"
#include "model/context/VariableData.h"
#include "model/parameters/BaseNodeParameterEditor.h"
#include "model/parameters/BaseNodeParameterSettings.h"

#include <functional>

namespace {

// Reads one uint32 size frame and its bytes; the frame may not reach past
// the data.
QByteArray readFrame(BinaryStreamReader& in)
{
    quint32 size = 0;
    in.readUInt32(size);
    // Takes the whole frame from the outer stream, whatever the record's reader later makes of it.
    // With a size of 20 at offset 100, the frame is bytes 104 to 123 and the next record starts at
    // 124.
    return in.takeBytes(size);
}

// Reads a record within its frame; a record whose own reader throws inside
// the frame counts as refused, since the frame tells where the next one
// starts.
bool readWithin(const QByteArray& frame, const std::function<bool(BinaryStreamReader&)>& read)
{
    BinaryStreamReader sub(frame);
    try {
        return read(sub);
    } catch (const std::exception&) {
        return false;
    }
}

// Counterpart of readFrame. The record is complete before this call because its size has to stand
// in front of it.
void appendFramed(QByteArray& out, const QByteArray& record)
{
    binary::appendUInt32(out, static_cast<quint32>(record.size()));
    out.append(record);
}

} // namespace

BinaryNodesFileNew::BinaryNodesFileNew(QObject* parent)
    : BaseActionFile(parent)
{}

BinaryNodesFileNew::~BinaryNodesFileNew() = default;

// Consumes seven bytes, three of magic and four of version; the string reads in load, readName and
// writeName rely on starting right behind them.
bool BinaryNodesFileNew::readHeader(BinaryStreamReader& in, quint32& fileVersion)
{
    std::string magic;
    const bool magicRead = in.readRawBytes(magic, 3);
    qint32 raw = 0;
    in.readInt32(raw);
    // A negative version turns into a huge unsigned one (-1 becomes 4294967295), so the callers'
    // check against kCurrentVersion refuses it too.
    fileVersion = static_cast<quint32>(raw);
    return magicRead && magic == kFileMagic;
}

bool BinaryNodesFileNew::load(const QByteArray& bytes, bool readGraph, bool withWidgets, bool withPositions,
                              bool withSizes, const QSet<QString>& specialNames)
{
    clearError();
    QList<QSharedPointer<ParameterData>> parameters;
    QList<QSharedPointer<VariableData>> variables;
    QList<QSharedPointer<CustomNodeInfo>> definitions;
    CustomNodesMap customNodes;
    try {
        BinaryStreamReader in(bytes);
        quint32 fileVersion = 0;
        const bool isFile = readHeader(in, fileVersion);
        // Stored before the checks, so the message about an unsupported version can quote it.
        version = fileVersion;
        if (!isFile)
            return fail(QStringLiteral("Not a binary action file"));
        if (version > kCurrentVersion)
            return fail(QStringLiteral("Unsupported file version %1").arg(version));

        QString texts[6];
        for (QString& text : texts)
            text = in.readText();
        name = texts[0];
        description = texts[1];
        category = texts[2];
        author = texts[3];
        authorContacts = texts[4];
        tags = texts[5];

        quint16 count = 0;
        in.readUInt16(count);
        if (count > kMaxParameterCount)
            return fail(QStringLiteral("Too many parameters: %1").arg(count));
        for (quint16 i = 0; i < count; ++i) {
            const QByteArray frame = readFrame(in);
            // The result is ignored: a refused parameter is left out of the list and the load goes
            // on with the next frame.
            readWithin(frame, [&](BinaryStreamReader& sub) {
                // Peeked, not consumed: the parameter must be created with its type before its
                // editor reads the record from the start.
                const int type = sub.peekInt32();
                // A type without settings cannot become a parameter; the
                // frame lets the read go on past it.
                if (!ParameterData::isKnownType(type))
                    return false;
                auto parameter = QSharedPointer<ParameterData>::create(static_cast<NodeParameterType>(type));
                int typeRead = 0;
                if (!parameter->editor()->loadFromBinData(sub, SettingsPart::All, typeRead, false,
                                                          static_cast<int>(version)))
                    return false;
                parameters.append(parameter);
                return true;
            });
        }

        in.readUInt16(count);
        for (quint16 i = 0; i < count; ++i) {
            const QByteArray frame = readFrame(in);
            readWithin(frame, [&](BinaryStreamReader& sub) {
                // Boolean is just the type to construct with; any other type has to come from the
                // record through readBinary.
                auto variable = QSharedPointer<VariableData>::create(NodePortType::Boolean);
                if (!variable->readBinary(sub))
                    return false;
                variables.append(variable);
                return true;
            });
        }

        quint32 definitionCount = 0;
        in.readUInt32(definitionCount);
        for (quint32 i = 0; i < definitionCount; ++i) {
            auto definition = QSharedPointer<CustomNodeInfo>::create();
            // Definitions have no frame. Each reads from the file's own stream, so its reader
            // decides where the next one begins, and an exception here ends the whole load.
            if (!definition->readBinary(in, false, static_cast<int>(version)))
                continue;
            definitions.append(definition);
            // The list keeps file order for the report; the map lets the graph find definitions by
            // name.
            customNodes.insert(definition->name, definition);
        }

        qint64 graphSize = 0;
        in.readInt64(graphSize);
        // Tested while still signed: cast first, a size of -1 would become an enormous unsigned
        // number.
        if (graphSize < 0 || graphSize > in.bytesLeft())
            return fail(QString::fromLatin1(BinaryStreamReader::kArithmeticError));
        // Kept even when the graph is not wanted, since loadWithoutNodes reads the block's header
        // from here afterwards.
        algorithm = in.takeBytes(static_cast<quint64>(graphSize));
    } catch (const std::exception& e) {
        return fail(QString::fromUtf8(e.what()));
    }

    // Everything is read: now the receivers hear of it, in file order.
    reportLoaded(parameters, variables, definitions);
    if (!readGraph)
        return true;
    return loadAlgorithm(algorithm, customNodes, withWidgets, withPositions, withSizes, specialNames);
}

bool BinaryNodesFileNew::save(QByteArray& out, const QList<QSharedPointer<ParameterData>>& parameters,
                              const QList<QSharedPointer<VariableData>>& variables,
                              const CustomNodesMap& customNodes, const NodesMap& nodes,
                              const PositionsMap& positions, const SizesMap& sizes,
                              const ConnectionsMap& outConnections)
{
    clearError();
    QByteArray bytes;
    // The explicit length keeps the terminating zero out of the file.
    bytes.append(kFileMagic, 3);
    binary::appendUInt32(bytes, kCurrentVersion);
    for (const QString* text : {&name, &description, &category, &author, &authorContacts, &tags})
        binary::appendString(bytes, *text);

    // The same limit load applies, checked before the count is narrowed to 16 bits.
    if (parameters.size() > kMaxParameterCount)
        return fail(QStringLiteral("Too many parameters: %1").arg(parameters.size()));
    binary::appendUInt16(bytes, static_cast<quint16>(parameters.size()));
    for (const auto& parameter : parameters) {
        QByteArray record;
        parameter->settings()->saveToBinData(record, SettingsPart::All);
        appendFramed(bytes, record);
    }
    // 65535 is the most a uint16 holds; 65536 would be written as 0.
    if (variables.size() > 0xFFFF)
        return fail(QStringLiteral("Too many variables: %1").arg(variables.size()));
    binary::appendUInt16(bytes, static_cast<quint16>(variables.size()));
    for (const auto& variable : variables) {
        QByteArray record;
        variable->writeBinary(record);
        appendFramed(bytes, record);
    }
    binary::appendUInt32(bytes, static_cast<quint32>(customNodes.size()));
    for (const auto& definition : customNodes) {
        // A definition that writes nothing would leave the count too high.
        if (!definition || !definition->writeBinary(bytes))
            return fail(QStringLiteral("A custom node without a name cannot be saved"));
    }

    QByteArray graph;
    // Positions and sizes are both stored here. On failure saveAlgorithm has already set the
    // error.
    if (!saveAlgorithm(graph, true, true, nodes, positions, sizes, outConnections))
        return false;
    binary::appendInt64(bytes, graph.size());
    bytes.append(graph);
    // Assigned only now, so a failed save leaves the caller's buffer as it was.
    out = bytes;
    return true;
}

// Looks no further than the first string, so true says nothing about the rest of the file. A
// failure sets no error text and keeps the current name.
bool BinaryNodesFileNew::readName(const QByteArray& bytes)
{
    try {
        BinaryStreamReader in(bytes);
        quint32 fileVersion = 0;
        if (!readHeader(in, fileVersion) || fileVersion > kCurrentVersion)
            return false;
        name = in.readText();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool BinaryNodesFileNew::writeName(QByteArray& bytes)
{
    try {
        BinaryStreamReader in(bytes);
        quint32 fileVersion = 0;
        if (!readHeader(in, fileVersion) || fileVersion > kCurrentVersion)
            return false;
        QByteArray renamed = bytes.left(7); // the magic and the version as they are
        binary::appendString(renamed, name);
        // Read only to move past the old name. If that ends at offset 30, the bytes from 30 on
        // follow the new name, whatever its length.
        in.readText();
        renamed.append(bytes.mid(in.pos()));
        bytes = renamed;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
