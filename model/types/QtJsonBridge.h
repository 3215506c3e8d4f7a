#pragma once

#include "base/values/NeutralJson.h"

#include <QJsonValue>

// Converts between Qt's JSON values and the shared value core's JSON tree, so
// that the JSON rules of the shared values (keys, clamps, fallbacks) serve the
// editor's QJsonObject forms unchanged. A number counts as integral when Qt
// parsed or stored it as an integer.
NeutralJson toNeutralJson(const QJsonValue& value);
QJsonValue toQJsonValue(const NeutralJson& value);

class QJsonObject;
// Inserts the members of a neutral object into a Qt object, replacing members
// of the same names.
void insertMembers(const NeutralJson& object, QJsonObject& json);
