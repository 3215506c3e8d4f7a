// The file forms of CustomNodeInfo: JSON, the current little-endian binary
// form with its variables block, and the old QDataStream form.
#include "model/customnodes/CustomNodeInfo.h"

#include "files/stream/BinaryStreamReader.h"
#include "files/stream/BinaryWriting.h"
#include "model/context/VariableData.h"
#include "model/nodes/NodeForms.h"
#include "model/parameters/BaseNodeParameterSettings.h"
#include "model/types/TypesRegistry.h"

#include <QJsonArray>

#include <functional>

namespace {

// Item counts of the input, output and variable lists: more than this reads no
// items at all.
constexpr quint16 kMaxItemCount = 1023;
// An item is taken only when 0 < size < this (100 MiB).
constexpr quint32 kMaxItemSize = 0x6400000;
// A block size above this is taken for no block.
constexpr quint32 kMaxBlockSize = 0x3FFFFFFF;

// The upper limit also keeps an accepted size within int, which the raw read calls take. 104857599
// is accepted, 104857600 is not.
bool itemSizeAccepted(quint32 size)
{
    return size > 0 && size < kMaxItemSize;
}

// Reads a block of the stated size when it is a plausible size; a size of 0
// or one above the block limit gives an empty block and consumes nothing.
void readSizedBlock(BinaryStreamReader& in, quint32 size, QByteArray& out)
{
    // Cleared before the checks, so a rejected size does not leave the bytes of an earlier read in
    // out.
    out.clear();
    if (size == 0 || size > kMaxBlockSize)
        return;
    std::string bytes;
    // The size is checked against the bytes left before anything is read, so a size of 500 with 20
    // bytes left throws without a buffer of 500 being made. readItem answers the same case with an
    // empty result instead.
    if (size > static_cast<quint64>(in.bytesLeft()) || !in.readRawBytes(bytes, static_cast<int>(size)))
        throw std::runtime_error(BinaryStreamReader::kArithmeticError);
    out = QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// The bytes of one size-framed item, or empty when they did not all arrive.
QByteArray readItem(BinaryStreamReader& in, quint32 size)
{
    if (size > static_cast<quint64>(in.bytesLeft())) {
        // What is left is consumed; the next field read fails.
        in.seek(in.size());
        return {};
    }
    std::string bytes;
    if (!in.readRawBytes(bytes, static_cast<int>(size)))
        return {};
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// Reads count size-framed items and hands each one that arrived whole and
// within the size limits to take.
void readItems(BinaryStreamReader& in, quint16 count, const std::function<void(const QByteArray&)>& take)
{
    for (quint16 i = 0; i < count; ++i) {
        quint32 size = 0;
        in.readUInt32(size);
        // A rejected size uses up only its own four bytes, yet still counts as one of the count
        // items. With count 2 and sizes 0 and 12, one item of 12 bytes is handed over.
        if (!itemSizeAccepted(size))
            continue;
        const QByteArray item = readItem(in, size);
        if (!item.isEmpty())
            take(item);
    }
}

// The record gets a reader of its own, so it cannot read into the item that follows, and bytes it
// leaves unread are dropped with the item. Gives null when the record does not load.
QSharedPointer<VariableData> readBinaryVariable(const QByteArray& item)
{
    BinaryStreamReader sub(item);
    auto variable = QSharedPointer<VariableData>::create(NodePortType::Boolean);
    return variable->readBinary(sub) ? variable : QSharedPointer<VariableData>();
}

// The counterpart of readBinaryVariable for records that writeToStream made. The two forms are not
// interchangeable.
QSharedPointer<VariableData> readStreamVariable(const QByteArray& item)
{
    QDataStream sub(item);
    auto variable = QSharedPointer<VariableData>::create(NodePortType::Boolean);
    return variable->readFromStream(sub) ? variable : QSharedPointer<VariableData>();
}

// Whether a stream's device still holds size bytes; a sequential device
// cannot tell and is trusted. A stated size larger than the data never
// allocates its buffer.
bool streamHolds(QDataStream& in, quint64 size)
{
    QIODevice* device = in.device();
    return !device || device->isSequential() || size <= static_cast<quint64>(device->bytesAvailable());
}

// Reads size raw bytes into out; a short read leaves the stream failed.
bool readOldBytes(QDataStream& in, quint32 size, QByteArray& out)
{
    // The failed status is what tells callers that the data ran out, as opposed to an item that
    // was merely skipped.
    if (!streamHolds(in, size)) {
        in.setStatus(QDataStream::ReadPastEnd);
        return false;
    }
    out.resize(static_cast<qsizetype>(size));
    if (in.readRawData(out.data(), static_cast<int>(size)) != static_cast<int>(size)) {
        in.setStatus(QDataStream::ReadPastEnd);
        return false;
    }
    return true;
}

// One size-framed item of the old form: uint32 size, then the bytes. A size
// outside the item limits consumes only the size field; bytes that run out
// leave the stream failed. True when an item was read.
bool readOldItem(QDataStream& in, QByteArray& item)
{
    quint32 size = 0;
    in >> size;
    // False has two meanings, told apart by the stream status. If it is still Ok, the size was out
    // of range and the caller may go on with the next item; otherwise the loops in readBinaryOld
    // end.
    if (in.status() != QDataStream::Ok || !itemSizeAccepted(size))
        return false;
    return readOldBytes(in, size, item);
}

QByteArray oldVariableRecord(const VariableData& variable)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    variable.writeToStream(out);
    return bytes;
}

// The frame that readItems and readSizedBlock expect: a 5 byte item adds 4 + 5 = 9 bytes.
void appendSized(QByteArray& out, const QByteArray& item)
{
    binary::appendUInt32(out, static_cast<quint32>(item.size()));
    out.append(item);
}

// Serves outputs as well as variables, since both are VariableData records. The array keeps the
// list order.
QJsonArray variablesJson(const QList<QSharedPointer<VariableData>>& list)
{
    QJsonArray array;
    for (const auto& variable : list) {
        QJsonObject object;
        variable->toJson(object);
        array.append(object);
    }
    return array;
}

} // namespace

// Starts from an empty definition, so nothing of the old content is mixed with the new.
// algorithmOut is written only when the JSON holds an algorithm object; otherwise it keeps what
// the caller put there.
bool CustomNodeInfo::fromJson(const QJsonObject& json, QJsonObject& algorithmOut)
{
    clear();
    const QJsonValue info = json.value(QStringLiteral("info"));
    if (info.isObject()) {
        const QJsonObject object = info.toObject();
        if (object.contains(QStringLiteral("caption")))
            caption = object.value(QStringLiteral("caption")).toString();
        if (object.contains(QStringLiteral("name")))
            name = object.value(QStringLiteral("name")).toString();
        if (object.contains(QStringLiteral("description")))
            description = object.value(QStringLiteral("description")).toString();
    }
    // The name is checked before any item is read, and the clear drops a caption or description
    // already taken.
    if (name.isEmpty()) {
        clear();
        return false;
    }
    for (const QJsonValue item : json.value(QStringLiteral("inputs")).toArray()) {
        if (item.isObject())
            addInputFromJson(item.toObject());
    }
    for (const QJsonValue item : json.value(QStringLiteral("outputs")).toArray()) {
        if (item.isObject())
            addOutputFromJson(item.toObject());
    }
    variables.clear();
    const QJsonValue variablesValue = json.value(QStringLiteral("variables"));
    if (variablesValue.isArray()) {
        for (const QJsonValue item : variablesValue.toArray()) {
            if (item.isObject())
                addVariableFromJson(item.toObject());
        }
        // addVariableFromJson sets this only for a variable that loads, so an empty array needs it
        // set here. A missing array instead leaves the variables unparsed with an empty block.
        variablesParsed = true;
    } else {
        variablesBlock.clear();
        variablesParsed = false;
    }
    const QJsonValue algorithmValue = json.value(QStringLiteral("algorithm"));
    if (algorithmValue.isObject())
        algorithmOut = algorithmValue.toObject();
    return true;
}

// Not const, because a kept variables block has to be parsed before it can be written as JSON.
// Without a name, json is left as it was.
bool CustomNodeInfo::toJson(QJsonObject& json, const QJsonObject& algorithmJson)
{
    if (name.isEmpty())
        return false;
    QJsonObject info;
    info.insert(QStringLiteral("caption"), caption);
    info.insert(QStringLiteral("name"), name);
    info.insert(QStringLiteral("description"), description);
    json.insert(QStringLiteral("info"), info);
    QJsonArray inputsArray;
    for (const auto& input : inputs) {
        QJsonObject object;
        input->saveToJson(object, SettingsPart::All);
        inputsArray.append(object);
    }
    json.insert(QStringLiteral("inputs"), inputsArray);
    json.insert(QStringLiteral("outputs"), variablesJson(outputs));
    if (!variablesParsed && !variablesBlock.isEmpty())
        ensureVariablesParsed();
    json.insert(QStringLiteral("variables"), variablesJson(variables));
    json.insert(QStringLiteral("algorithm"), algorithmJson);
    return true;
}

// One variable of 10 bytes gives 2 + 4 + 10 = 16 bytes, and an empty list gives the 2 bytes of the
// count. variablesEqual compares these bytes with a stored block, so a change of this layout
// affects comparison as well as files.
QByteArray CustomNodeInfo::variablesToBlock() const
{
    QByteArray block;
    binary::appendUInt16(block, static_cast<quint16>(variables.size()));
    for (const auto& variable : variables) {
        QByteArray item;
        variable->writeBinary(item);
        appendSized(block, item);
    }
    return block;
}

// The order has to match readBinary: three strings, counted inputs, counted outputs, the sized
// variables block and the sized algorithm. The fields carry no tags, so a reader finds them by
// position alone.
bool CustomNodeInfo::writeBinary(QByteArray& out)
{
    if (name.isEmpty())
        return false;
    binary::appendString(out, name);
    binary::appendString(out, caption);
    binary::appendString(out, description);
    binary::appendUInt16(out, static_cast<quint16>(inputs.size()));
    for (const auto& input : inputs) {
        QByteArray item;
        input->saveToBinData(item, SettingsPart::All);
        appendSized(out, item);
    }
    binary::appendUInt16(out, static_cast<quint16>(outputs.size()));
    for (const auto& output : outputs) {
        QByteArray item;
        output->writeBinary(item);
        appendSized(out, item);
    }
    // An unread block goes out exactly as it came in, which works because variablesToBlock writes
    // the same layout.
    appendSized(out, variablesParsed ? variablesToBlock() : variablesBlock);
    appendSized(out, algorithm);
    return true;
}

// Trouble with the framing is reported by throwing, so the return value is true whenever the
// method returns. Single inputs or outputs that do not load are dropped and the reading goes on.
// The fields are overwritten in turn, so after a throw the definition is partly new and partly
// old.
bool CustomNodeInfo::readBinary(BinaryStreamReader& in, bool parseVariables, int version)
{
    if (!in.readString(name) || !in.readString(caption) || !in.readString(description))
        BinaryStreamReader::throwStringError();

    quint16 count = 0;
    in.readUInt16(count);
    inputs.clear();
    inputTypes.clear();
    if (count >= 1 && count <= kMaxItemCount) {
        readItems(in, count, [this, version](const QByteArray& item) {
            BinaryStreamReader sub(item);
            // Only peeked, because loadFromBinData gets the same reader and reads the item from
            // its start.
            const int type = sub.peekInt32();
            QSharedPointer<BaseNodeParameterSettings> settings(
                TypesRegistry::instance()->createParameterSettings(type));
            int typeRead = 0;
            if (settings && settings->loadFromBinData(sub, SettingsPart::All, typeRead, version))
                addInput(settings);
        });
    }

    in.readUInt16(count);
    outputs.clear();
    outputTypes.clear();
    if (count <= kMaxItemCount) {
        readItems(in, count, [this](const QByteArray& item) {
            if (auto output = readBinaryVariable(item))
                addOutput(output);
        });
    }

    quint32 size = 0;
    in.readUInt32(size);
    variables.clear();
    // A size of 0 goes to the other branch even when parsing is asked for. That leaves no
    // variables and an empty block, and the flag below still says parsed.
    if (parseVariables && size != 0) {
        // The block is read through its stated size, so that a block whose
        // records stop short never moves the reader into the algorithm.
        QByteArray block;
        readSizedBlock(in, size, block);
        BinaryStreamReader sub(block);
        readVariables(sub);
        variablesBlock.clear();
    } else {
        readSizedBlock(in, size, variablesBlock);
    }
    variablesParsed = parseVariables;

    in.readUInt32(size);
    readSizedBlock(in, size, algorithm);
    return true;
}

// Appends records as they are read and sets the flag only at the end. If a read throws on the way,
// the variables read so far stay in the list and variablesParsed keeps its former value, which
// applyModification and ensureVariablesParsed rely on.
bool CustomNodeInfo::readVariables(BinaryStreamReader& in)
{
    variables.clear();
    quint16 count = 0;
    in.readUInt16(count);
    if (count >= 1 && count <= kMaxItemCount) {
        readItems(in, count, [this](const QByteArray& item) {
            if (auto variable = readBinaryVariable(item))
                variables.append(variable);
        });
    }
    variablesParsed = true;
    return true;
}

bool CustomNodeInfo::readVariablesFromStream(QDataStream& in)
{
    variables.clear();
    quint16 count = 0;
    in >> count;
    if (in.status() == QDataStream::Ok && count >= 1 && count <= kMaxItemCount) {
        for (quint16 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
            qint32 size = 0;
            in >> size;
            // The size is signed here, so negative values are rejected before the cast to
            // unsigned. After a failed read the continue leads to the loop condition, which ends
            // the loop.
            if (in.status() != QDataStream::Ok || size <= 0 || quint32(size) >= kMaxItemSize)
                continue;
            QByteArray item;
            if (!readOldBytes(in, static_cast<quint32>(size), item))
                break;
            // The stream has already passed the whole record, so one that does not load is dropped
            // without disturbing the next.
            if (auto variable = readStreamVariable(item))
                variables.append(variable);
        }
    }
    variablesParsed = true;
    return in.status() == QDataStream::Ok;
}

// Writes the count and then each record as a qint32 size with raw bytes, as
// readVariablesFromStream expects. A record of 20 bytes takes 24.
bool CustomNodeInfo::writeVariablesToStream(QDataStream& out) const
{
    out << quint16(variables.size());
    for (const auto& variable : variables) {
        const QByteArray record = oldVariableRecord(*variable);
        out << qint32(record.size());
        out.writeRawData(record.constData(), static_cast<int>(record.size()));
    }
    return out.status() == QDataStream::Ok;
}

// Reads the fields in the order writeBinaryOld writes them. QDataStream does not throw here but
// keeps a failed status, so each step checks ok() and the result is the status at the end. A false
// result can leave a partly filled definition.
bool CustomNodeInfo::readBinaryOld(QDataStream& in, int version)
{
    const auto ok = [&in] { return in.status() == QDataStream::Ok; };
    readShortLatin1String(in, name);
    in >> caption >> description;

    quint16 count = 0;
    in >> count;
    inputs.clear();
    inputTypes.clear();
    if (ok() && count >= 1 && count <= kMaxItemCount) {
        for (quint16 i = 0; i < count && ok(); ++i) {
            QByteArray item;
            // An item of unacceptable size is passed over; if the data ran out, the loop condition
            // stops the loop.
            if (!readOldItem(in, item))
                continue;
            QDataStream sub(item);
            qint32 type = 0;
            // The transaction works as a peek: the type is read to choose the settings class, then
            // the rollback returns to the start, since loadFromStream reads the item from there.
            sub.startTransaction();
            sub >> type;
            sub.rollbackTransaction();
            // A rollback leaves the status at ReadPastEnd; the stream is whole.
            sub.resetStatus();
            QSharedPointer<BaseNodeParameterSettings> settings(
                TypesRegistry::instance()->createParameterSettings(type));
            if (!settings)
                continue;
            int typeRead = 0;
            if (settings->loadFromStream(sub, SettingsPart::All, typeRead, version))
                addInput(settings);
        }
    }

    in >> count;
    outputs.clear();
    outputTypes.clear();
    if (ok() && count <= kMaxItemCount) {
        for (quint16 i = 0; i < count && ok(); ++i) {
            QByteArray item;
            if (!readOldItem(in, item))
                continue;
            if (auto output = readStreamVariable(item))
                addOutput(output);
        }
    }

    qint32 blockSize = 0;
    in >> blockSize;
    variables.clear();
    // The size only decides whether variables are read. Their end follows from the count and the
    // record sizes. An empty list still makes a block of 2 bytes, the count, so it passes this
    // test.
    if (ok() && static_cast<quint32>(blockSize) > 1)
        readVariablesFromStream(in);
    // This form has no way to keep the variables unread, so the definition counts as parsed even
    // if the list is empty.
    variablesBlock.clear();
    variablesParsed = true;

    algorithm.clear();
    quint32 length = 0;
    in >> length;
    // QDataStream writes a null QByteArray as length 0xFFFFFFFF. That is above the block limit, so
    // it reads back as an empty algorithm and not as missing data.
    if (ok() && length != 0 && length <= kMaxBlockSize) {
        QByteArray block;
        if (readOldBytes(in, length, block))
            algorithm = block;
    }
    return ok();
}

bool CustomNodeInfo::writeBinaryOld(QDataStream& out)
{
    if (name.isEmpty())
        return false;
    writeShortLatin1String(out, name);
    out << caption << description;
    out << quint16(inputs.size());
    for (const auto& input : inputs) {
        QByteArray item;
        {
            QDataStream itemStream(&item, QIODevice::WriteOnly);
            input->saveToStream(itemStream, SettingsPart::All);
        }
        // Streaming a QByteArray writes a uint32 length and the bytes, which is the frame
        // readOldItem takes apart.
        out << item;
    }
    out << quint16(outputs.size());
    for (const auto& output : outputs)
        out << oldVariableRecord(*output);
    // A kept block holds records in the current binary form, which the old form cannot carry.
    // Unlike writeBinary, this has to parse them and write them again, so the call changes the
    // state of the definition.
    ensureVariablesParsed();
    // The variables are collected in a buffer first, because their total size has to precede them
    // in the stream.
    QByteArray block;
    {
        QDataStream blockStream(&block, QIODevice::WriteOnly);
        writeVariablesToStream(blockStream);
    }
    out << qint32(block.size());
    out.writeRawData(block.constData(), static_cast<int>(block.size()));
    out << algorithm;
    return out.status() == QDataStream::Ok;
}
