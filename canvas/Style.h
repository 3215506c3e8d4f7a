#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QString>

namespace QtNodes {

// Base of the five canvas styles. Each reads itself from, and writes itself to,
// a JSON document whose top-level object holds one section named after the
// class.
class Style
{
public:
    virtual ~Style() = default;

    virtual void loadJson(const QJsonDocument& document) = 0;

    virtual QJsonDocument toJson() const = 0;

    // A parse error is not reported: it counts as an empty document.
    virtual void loadFromBytes(const QByteArray& bytes);

    virtual void loadFromText(const QString& text);

    // Logs "Couldn't open file <path>" and changes nothing when the file cannot
    // be opened.
    virtual void loadFromFile(const QString& path);

    // The built-in style every default-constructed style reads.
    static QString defaultStylePath();

    // Registers the built-in resource tree; registering again does no harm.
    static void ensureResources();
};

} // namespace QtNodes
