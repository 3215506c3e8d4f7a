#pragma once

#include "files/stream/BinaryStreamReader.h"
#include "files/stream/BinaryWriting.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QString>

// The forms of the case values of switch conditions and of the keys of select
// options, which are written alike: an integer key is a JSON number, a
// little-endian int32 and a stream qint32; a text key is a JSON string, a
// uint32 byte length with the UTF-8 bytes, and a stream QString.
struct IntegerKeyForm
{
    using Type = qint32;

    static QJsonValue toJson(qint32 value) { return QJsonValue(value); }
    // A missing or non-integral element (2.5, "7") reads as 0.
    static qint32 fromJson(const QJsonArray& array, int i) { return array.at(i).toInt(0); }
    static void appendBinary(QByteArray& out, qint32 value) { binary::appendInt32(out, value); }
    // Throws "Not enough data to read arithmetic type" on a short read and
    // leaves value as it was.
    static void readBinary(BinaryStreamReader& in, qint32& value) { in.readInt32(value); }
};

struct StringKeyForm
{
    using Type = QString;

    static QJsonValue toJson(const QString& value) { return QJsonValue(value); }
    // A non-string element reads as the empty text.
    static QString fromJson(const QJsonArray& array, int i) { return array.at(i).toString(); }
    static void appendBinary(QByteArray& out, const QString& value) { binary::appendString(out, value); }
    // A short length throws "Not enough data to read arithmetic type"; short
    // text bytes "Error reading string". value stays as it was.
    static void readBinary(BinaryStreamReader& in, QString& value)
    {
        QString text;
        if (!in.readString(text))
            BinaryStreamReader::throwStringError();
        value = text;
    }
};
