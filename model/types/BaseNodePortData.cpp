/*
 * Handles what the port data of different value types have in common: the type id in the
 * serialized forms, and the failures for requests a type cannot serve. The writers here put out
 * the id without a value, and the readers answer whether the id found is the object's own.
 */
#include "model/types/BaseNodePortData.h"

#include "files/stream/BinaryStreamReader.h"
#include "files/stream/BinaryWriting.h"
#include "files/stream/JsonTextWriter.h"

#include <QJsonValue>

#include <string>

BaseNodePortData::~BaseNodePortData() = default;

void BaseNodePortData::writeBinary(QByteArray& out) const
{
    binary::appendInt32(out, typeId());
}

void BaseNodePortData::write(QDataStream& out) const
{
    out << static_cast<qint32>(typeId());
}

bool BaseNodePortData::readBinary(BinaryStreamReader& in)
{
    return readTypeId(in);
}

bool BaseNodePortData::read(QDataStream& in)
{
    return readTypeId(in);
}

bool BaseNodePortData::fromParsedJson(const rapidjson::Value&)
{
    // A class whose readsParsedJson answers true has to override this.
    throw std::logic_error("value type " + std::to_string(typeId()) + " reads no parsed JSON");
}

void BaseNodePortData::toJson(QJsonObject& json) const
{
    json.insert(QStringLiteral("type"), typeId());
}

void BaseNodePortData::writeJsonMembers(JsonTextWriter& writer) const
{
    writer.key(QLatin1StringView("type"));
    writer.integer(typeId());
}

bool BaseNodePortData::readTypeId(BinaryStreamReader& in) const
{
    qint32 type = 0;
    in.readInt32(type);
    // The id is consumed even on a mismatch, so the next read starts behind it.
    return type == typeId();
}

bool BaseNodePortData::readTypeId(QDataStream& in) const
{
    qint32 type = 0;
    in >> type;
    return type == typeId();
}

void BaseNodePortData::throwWrongValueClass(const char* valueClass) const
{
    // Reached from typed() when the cast fails; asking type 3 for an int32_t gives "A port data of
    // value type 3 read as Integer".
    throw std::logic_error(std::string("A port data of value type ") + std::to_string(typeId()) +
                           " read as " + valueClass);
}
