#pragma once
// The pieces every node kind's file, clipboard and undo forms are made of.
//
// A parameter entry is the parameter's key, the size of its block, then the
// block (the parameter's own form). Binary form: the key as a uint32 byte
// count and UTF-8 bytes, the size as uint32, all little-endian. QDataStream
// form: the key as a short name (below), the size as qint32.
#include <QByteArray>
#include <QDataStream>
#include <QSharedPointer>
#include <QString>

#include <functional>

class BaseNodeParameter;
class BinaryStreamReader;

namespace nodeforms {

// The member of every node kind's JSON form that holds its parameter values:
// {"name": node type, "parameters": {...}, ...}.
inline constexpr QLatin1StringView kParametersKey("parameters");

// Finds the live parameter an entry key belongs to; null to skip the entry.
using ParameterLookup = std::function<QSharedPointer<BaseNodeParameter>(const QString& key)>;

void writeBinaryEntry(QByteArray& out, const QString& key, const BaseNodeParameter& parameter);
// uint16 count, then one entry per parameter.
void writeBinaryEntries(QByteArray& out, const QList<QSharedPointer<BaseNodeParameter>>& parameters);

// Reads one entry: key and size, lets the parameter the key names read its
// block, then moves to the end of the block as the size gives it (throws
// "Seek beyond boundaries!" when that lies outside the data). The size, not
// the parameter, decides where the next entry starts.
void readBinaryEntry(BinaryStreamReader& in, const ParameterLookup& lookup);
// uint16 count, then that many entries.
void readBinaryEntries(BinaryStreamReader& in, const ParameterLookup& lookup);

// The block of one parameter's QDataStream form, as the entries carry it.
QByteArray streamBlock(const BaseNodeParameter& parameter);
void writeStreamEntry(QDataStream& out, const QString& key, const BaseNodeParameter& parameter);
// qint16 count, then one entry per parameter.
void writeStreamEntries(QDataStream& out, const QList<QSharedPointer<BaseNodeParameter>>& parameters);

// The QDataStream counterparts. A stream that runs short, a negative size or
// a block end beyond the data of a device of known size makes them return
// false; the stream is then left where the failure was found.
bool readStreamEntry(QDataStream& in, const ParameterLookup& lookup);
bool readStreamEntries(QDataStream& in, const ParameterLookup& lookup);

// Moves the stream's device to position, failing for a position outside the
// data of a device of known size.
bool seekStream(QDataStream& in, qint64 position);

// The key of a QDataStream entry. A uint16 byte count and the Latin-1 bytes,
// as the old action files store it, for every key that Latin-1 can hold (up
// to 65534 bytes); any other key as the uint16 marker 0xFFFF and the key as a
// QString, so that copies and undo records keep every character. Old files
// never hold the marker: their keys are parameter ids far shorter than 65535
// bytes.
bool writeShortName(QDataStream& out, const QString& key);
bool readShortName(QDataStream& in, QString& key);

} // namespace nodeforms

// The old action files' short strings proper: a uint16 byte count and the
// text's Latin-1 bytes, cut to 65535 bytes (characters outside Latin-1 become
// '?'). readShortLatin1String is false when the stream ran short.
bool writeShortLatin1String(QDataStream& out, const QString& text);
bool readShortLatin1String(QDataStream& in, QString& text);
