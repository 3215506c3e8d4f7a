#pragma once

#include <QByteArray>
#include <QCborArray>
#include <QCborMap>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1StringView>
#include <QStringView>

#include <cstring>
#include <functional>
#include <initializer_list>
#include <vector>

// Writes JSON text as QJsonDocument::toJson lays it out, byte for byte (four
// spaces a level and "key": value when indented, nothing between tokens
// when compact, a line feed after an indented document), with U+FEFF as
// the escape \ufeff and a lone surrogate unit as \ufffd, as jsonFileText
// writes it. A large document (an
// action's graph) is written straight into one buffer, member by member,
// instead of being built as Qt's tree first and walked afterwards.
//
// The members of an object go out in the order they are given: Qt's
// objects hold theirs sorted by name, so a caller that names its own
// members gives them in that order (value() of a QJsonObject keeps the
// object's own order).
class JsonTextWriter
{
public:
    explicit JsonTextWriter(QJsonDocument::JsonFormat format);

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    // The name of the next member of the object being written.
    void key(QLatin1StringView name);
    void key(QStringView name);

    void integer(qint64 value);
    // A double as Qt writes QJsonValue(value): a whole one within 2^53 as
    // the integer it is.
    void number(double value);
    void boolean(bool value);
    void string(QStringView text);
    void string(QLatin1StringView text);
    void value(const QJsonValue& value);
    void object(const QJsonObject& object);
    void array(const QJsonArray& array);
    // The object with the members named in added (in the order of their
    // names) put in, each in its place by name, in place of a member of the
    // same name, as QJsonObject::insert would: writeAdded(i) writes the
    // value of added[i].
    void objectWith(const QJsonObject& object, std::initializer_list<QLatin1StringView> added,
                    const std::function<void(std::size_t)>& writeAdded);
    // The same for an object whose own members are written by their owner
    // instead of held in Qt's object: own names them (in the order of their
    // names) and writeOwn(i) writes the value of own[i]; an own member of
    // an added member's name gives way to it, as objectWith's does.
    void objectWith(std::initializer_list<QLatin1StringView> own, const std::function<void(std::size_t)>& writeOwn,
                    std::initializer_list<QLatin1StringView> added,
                    const std::function<void(std::size_t)>& writeAdded);

    // Makes room for a text of about this many bytes at once.
    void reserve(std::size_t bytes);

    // The text written; a document's root ends with its line feed when
    // indented.
    QByteArray take();

private:
    // Before a value or a member name: the comma and line of the element
    // before it and this one's indentation.
    void startElement();
    void close(char bracket);
    // A double held as one (Qt's shortest form; null for no number).
    void doubleValue(double value);
    void escaped(QStringView text);
    template<class Cbor> void cborValue(const Cbor& value);
    void cborMap(const QCborMap& map);
    void cborArray(const QCborArray& array);
    template<class EachOwn>
    void mergedObject(const EachOwn& each, std::initializer_list<QLatin1StringView> added,
                      const std::function<void(std::size_t)>& writeAdded);

    // Room for n more bytes at the end of the text, which grows by doubling.
    char* room(std::size_t n)
    {
        if (m_size + n > std::size_t(m_text.size()))
            grow(n);
        char* at = m_text.data() + m_size;
        m_size += n;
        return at;
    }
    void grow(std::size_t n);
    void put(const char* bytes, std::size_t n) { std::memcpy(room(n), bytes, n); }
    template<std::size_t N> void put(const char (&literal)[N]) { put(literal, N - 1); }
    void put(char byte) { *room(1) = byte; }
    // Four spaces a level.
    void indent(std::size_t levels);
    void unitEscape(char16_t unit);

    // Written in place, m_size bytes of it so far: appends of a few bytes
    // each through QByteArray's own append cost several times as much.
    QByteArray m_text;
    std::size_t m_size = 0;
    const bool m_compact;
    // One entry per open container: whether it has an element yet.
    std::vector<bool> m_filled;
    // A member name was written and its value is next.
    bool m_afterKey = false;
};

// The text of a whole document, as jsonFileText writes it.
QByteArray jsonDocumentText(const QJsonDocument& document, QJsonDocument::JsonFormat format);
