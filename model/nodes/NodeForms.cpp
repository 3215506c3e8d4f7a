#include "model/nodes/NodeForms.h"

#include <QIODevice>

#include "files/stream/BinaryStreamReader.h"
#include "files/stream/BinaryWriting.h"
#include "model/parameters/BaseNodeParameter.h"
#include "model/parameters/BaseNodeParameterSettings.h"

namespace {
// Latin-1 keys are at most this long; the next count marks a QString key.
constexpr quint16 kLongestLatin1Key = 0xFFFE;
constexpr quint16 kUnicodeKeyMarker = 0xFFFF;

bool isLatin1(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() > 0xFF) {
            return false;
        }
    }
    return true;
}

bool streamOk(const QDataStream& in)
{
    return in.status() == QDataStream::Ok;
}
} // namespace

namespace nodeforms {

void writeBinaryEntry(QByteArray& out, const QString& key, const BaseNodeParameter& parameter)
{
    QByteArray block;
    parameter.saveToBinData(block);
    binary::appendString(out, key);
    binary::appendUInt32(out, static_cast<quint32>(block.size()));
    out.append(block);
}

void writeBinaryEntries(QByteArray& out, const QList<QSharedPointer<BaseNodeParameter>>& parameters)
{
    binary::appendUInt16(out, static_cast<quint16>(parameters.size()));
    for (const auto& parameter : parameters) {
        writeBinaryEntry(out, parameter->settings()->id, *parameter);
    }
}

void readBinaryEntry(BinaryStreamReader& in, const ParameterLookup& lookup)
{
    QString key;
    if (!in.readString(key)) {
        BinaryStreamReader::throwStringError();
    }
    quint32 size = 0;
    in.readUInt32(size);
    const qint64 blockStart = in.pos();
    if (const QSharedPointer<BaseNodeParameter> parameter = lookup(key)) {
        parameter->loadFromBinData(in);
    }
    in.seek(blockStart + static_cast<qint64>(size));
}

void readBinaryEntries(BinaryStreamReader& in, const ParameterLookup& lookup)
{
    quint16 count = 0;
    in.readUInt16(count);
    for (quint16 i = 0; i < count; ++i) {
        readBinaryEntry(in, lookup);
    }
}

QByteArray streamBlock(const BaseNodeParameter& parameter)
{
    QByteArray block;
    QDataStream blockStream(&block, QIODevice::WriteOnly);
    parameter.saveToStream(blockStream);
    return block;
}

void writeStreamEntry(QDataStream& out, const QString& key, const BaseNodeParameter& parameter)
{
    const QByteArray block = streamBlock(parameter);
    writeShortName(out, key);
    out << static_cast<qint32>(block.size());
    out.writeRawData(block.constData(), static_cast<int>(block.size()));
}

void writeStreamEntries(QDataStream& out, const QList<QSharedPointer<BaseNodeParameter>>& parameters)
{
    out << static_cast<qint16>(parameters.size());
    for (const auto& parameter : parameters) {
        writeStreamEntry(out, parameter->settings()->id, *parameter);
    }
}

bool seekStream(QDataStream& in, qint64 position)
{
    QIODevice* device = in.device();
    if (!device || position < 0) {
        return false;
    }
    if (!device->isSequential() && position > device->size()) {
        return false;
    }
    return device->seek(position);
}

bool readStreamEntry(QDataStream& in, const ParameterLookup& lookup)
{
    QString key;
    qint32 size = 0;
    if (!readShortName(in, key)) {
        return false;
    }
    in >> size;
    if (!streamOk(in) || size < 0 || !in.device()) {
        return false;
    }
    const qint64 blockStart = in.device()->pos();
    const qint64 blockEnd = blockStart + size;
    if (!in.device()->isSequential() && blockEnd > in.device()->size()) {
        return false;
    }
    if (const QSharedPointer<BaseNodeParameter> parameter = lookup(key)) {
        parameter->loadFromStream(in);
        // A block that ran past its own end leaves the stream failed; the
        // next entry starts at the block's end either way.
        in.resetStatus();
    }
    return seekStream(in, blockEnd);
}

bool readStreamEntries(QDataStream& in, const ParameterLookup& lookup)
{
    qint16 count = 0;
    in >> count;
    if (!streamOk(in)) {
        return false;
    }
    const quint16 entries = static_cast<quint16>(count);
    for (quint16 i = 0; i < entries; ++i) {
        if (!readStreamEntry(in, lookup)) {
            return false;
        }
    }
    return true;
}

bool writeShortName(QDataStream& out, const QString& key)
{
    if (isLatin1(key) && key.size() <= kLongestLatin1Key) {
        return writeShortLatin1String(out, key);
    }
    out << kUnicodeKeyMarker << key;
    return streamOk(out);
}

bool readShortName(QDataStream& in, QString& key)
{
    quint16 count = 0;
    in >> count;
    if (!streamOk(in)) {
        return false;
    }
    if (count == kUnicodeKeyMarker) {
        QString text;
        in >> text;
        if (!streamOk(in)) {
            return false;
        }
        key = text;
        return true;
    }
    QByteArray bytes(count, Qt::Uninitialized);
    if (in.readRawData(bytes.data(), count) != count) {
        in.setStatus(QDataStream::ReadPastEnd);
        return false;
    }
    key = QString::fromLatin1(bytes);
    return true;
}

} // namespace nodeforms

bool writeShortLatin1String(QDataStream& out, const QString& text)
{
    QByteArray bytes = text.toLatin1();
    if (bytes.size() > 0xFFFF) {
        bytes.truncate(0xFFFF);
    }
    out << static_cast<quint16>(bytes.size());
    out.writeRawData(bytes.constData(), static_cast<int>(bytes.size()));
    return streamOk(out);
}

bool readShortLatin1String(QDataStream& in, QString& text)
{
    quint16 count = 0;
    in >> count;
    if (!streamOk(in)) {
        return false;
    }
    QByteArray bytes(count, Qt::Uninitialized);
    if (in.readRawData(bytes.data(), count) != count) {
        in.setStatus(QDataStream::ReadPastEnd);
        return false;
    }
    text = QString::fromLatin1(bytes);
    return true;
}
