/*
 * Interface for objects that save themselves to a JSON object and load from one.
 */
#pragma once

#include <QtCore/QJsonObject>

namespace QtNodes {

class Serializable
{
public:
    virtual ~Serializable() = default;

    virtual QJsonObject save() const = 0;

    virtual bool load(const QJsonObject& object) = 0;
};

} // namespace QtNodes
