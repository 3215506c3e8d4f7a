#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QtGlobal>

#include <rapidjson/document.h>

// Reads of a RapidJSON tree that answer as Qt's JSON classes answer for the
// tree Qt's parse makes of the same text (where a reader converts a parse to
// Qt's tree, both read alike): the last of several members of one name is
// the one read; whole numbers that fit in 64 bits are integers.
namespace parsedjson {

// The member of an object (null for a non-object or a name it lacks).
const rapidjson::Value* member(const rapidjson::Value& object, QLatin1StringView key);
const rapidjson::Value* member(const rapidjson::Value& object, const QString& key);

// The members of Qt's object for an object (each name counted once, as Qt
// keeps one member of a name); 0 for a non-object.
qsizetype distinctMemberCount(const rapidjson::Value& object);

// QJsonValue's toInteger, toInt, toDouble and toBool, otherwise for an
// absent value.
qint64 toInteger(const rapidjson::Value* value, qint64 otherwise);
int toInt(const rapidjson::Value* value, int otherwise);
double toDouble(const rapidjson::Value* value, double otherwise);
bool toBool(const rapidjson::Value* value, bool otherwise);

} // namespace parsedjson
