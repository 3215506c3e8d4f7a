#pragma once
// One reading interface over the two trees an action's JSON arrives in: Qt's
// (a graph object handed over in memory, a document only Qt's parse accepts)
// and RapidJSON's (the parse of a file). The graph reader is written once
// against it. Both views answer as QJsonValue does: a member of a non-object
// is undefined, the last of several members of one name is the one read,
// numbers that are whole and fit in 64 bits are integers.
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1StringView>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <rapidjson/document.h>

#include "files/stream/JsonFileText.h"
#include "files/stream/SharedTexts.h"
#include "files/stream/Utf8Text.h"
#include "model/types/ParsedJson.h"

namespace jsonview {

// A value of Qt's tree.
class QtView
{
public:
    QtView() = default;
    explicit QtView(QJsonValue value)
        : m_value(std::move(value))
    {}

    bool isUndefined() const { return m_value.isUndefined(); }
    bool isObject() const { return m_value.isObject(); }
    bool isArray() const { return m_value.isArray(); }
    bool isString() const { return m_value.isString(); }
    bool isBool() const { return m_value.isBool(); }
    bool isDouble() const { return m_value.isDouble(); }

    QtView member(QLatin1StringView key) const
    {
        return m_value.isObject() ? QtView(m_value.toObject().value(key)) : QtView();
    }
    bool contains(QLatin1StringView key) const
    {
        return m_value.isObject() && m_value.toObject().contains(key);
    }

    QString toString() const { return m_value.toString(); }
    bool toBool() const { return m_value.toBool(); }
    double toDouble(double otherwise = 0) const { return m_value.toDouble(otherwise); }
    qint64 toInteger(qint64 otherwise = 0) const { return m_value.toInteger(otherwise); }
    int toInt(int otherwise = 0) const { return m_value.toInt(otherwise); }
    QJsonObject toObject() const { return m_value.toObject(); }
    // What the graph reader takes.
    QJsonObject tree() const { return m_value.toObject(); }
    // The object without the members named in skipped.
    QJsonObject toObjectWithout(std::initializer_list<QLatin1StringView> skipped) const
    {
        QJsonObject object = m_value.toObject();
        for (QLatin1StringView key : skipped)
            object.remove(key);
        return object;
    }

    // The elements of an array (none for anything else), in order.
    template<class Visit> void forEach(Visit visit) const
    {
        for (const QJsonValue element : m_value.toArray())
            visit(QtView(element));
    }
    qsizetype size() const { return m_value.toArray().size(); }
    QtView at(qsizetype i) const { return QtView(m_value.toArray().at(i)); }

private:
    QJsonValue m_value;
};

// toQJsonValue and insertMember: files/stream/JsonFileText.h.

// The conversions of one tree's objects and arrays, so that equal ones (the
// parameters of nodes left at their defaults, say) become one shared Qt value
// instead of a new one each. Equal means the same to the letter: the same
// members in the same order, numbers of the same kind and bits.
class SharedValues
{
public:
    // The Qt value of an object or array.
    QJsonValue convert(const rapidjson::Value& value);
    // The Qt object of an object without the members named in skipped
    // (every call of one tree names the same ones).
    QJsonObject convertWithout(const rapidjson::Value& object,
                               std::initializer_list<QLatin1StringView> skipped);
    // The text of a string: short ones (type and port names, which recur
    // in every record) are converted once and shared.
    QString text(const rapidjson::Value& string);

private:
    // Distinct values kept at the most; the ones after are converted afresh.
    static constexpr std::size_t kKept = 4096;
    // By the bytes in the tree, which outlive this.
    SharedTexts m_texts;

    std::unordered_map<std::size_t, std::vector<std::pair<const rapidjson::Value*, QJsonValue>>> m_kept;
    std::unordered_map<std::size_t, std::vector<std::pair<const rapidjson::Value*, QJsonObject>>>
        m_keptObjects;
    std::size_t m_count = 0;
};

// A value of RapidJSON's tree (undefined when null), read through
// parsedjson, as the node models read their records.
class RapidView
{
public:
    RapidView() = default;
    explicit RapidView(const rapidjson::Value* value, SharedValues* shared = nullptr)
        : m_value(value)
        , m_shared(shared)
    {}

    bool isUndefined() const { return !m_value; }
    bool isObject() const { return m_value && m_value->IsObject(); }
    bool isArray() const { return m_value && m_value->IsArray(); }
    bool isString() const { return m_value && m_value->IsString(); }
    bool isBool() const { return m_value && m_value->IsBool(); }
    bool isDouble() const { return m_value && m_value->IsNumber(); }

    RapidView member(QLatin1StringView key) const
    {
        return m_value ? RapidView(parsedjson::member(*m_value, key), m_shared) : RapidView();
    }
    bool contains(QLatin1StringView key) const { return !member(key).isUndefined(); }

    QString toString() const
    {
        if (!isString())
            return QString();
        if (m_shared)
            return m_shared->text(*m_value);
        return utf8ToQString(m_value->GetString(), qsizetype(m_value->GetStringLength()));
    }
    bool toBool() const { return parsedjson::toBool(m_value, false); }
    double toDouble(double otherwise = 0) const { return parsedjson::toDouble(m_value, otherwise); }
    qint64 toInteger(qint64 otherwise = 0) const { return parsedjson::toInteger(m_value, otherwise); }
    int toInt(int otherwise = 0) const { return parsedjson::toInt(m_value, otherwise); }
    QJsonObject toObject() const { return isObject() ? toQJsonValue(*m_value).toObject() : QJsonObject(); }
    QJsonObject toObjectWithout(std::initializer_list<QLatin1StringView> skipped) const
    {
        QJsonObject object;
        if (!isObject())
            return object;
        if (m_shared)
            return m_shared->convertWithout(*m_value, skipped);
        for (const auto& entry : m_value->GetObject()) {
            const QLatin1StringView name(entry.name.GetString(), qsizetype(entry.name.GetStringLength()));
            if (std::find(skipped.begin(), skipped.end(), name) != skipped.end())
                continue;
            insertMember(object, entry.name, toQJsonValue(entry.value));
        }
        return object;
    }
    // What the graph reader takes (an object: the caller checked).
    const rapidjson::Value& tree() const { return *m_value; }

    template<class Visit> void forEach(Visit visit) const
    {
        if (!isArray())
            return;
        for (const rapidjson::Value& element : m_value->GetArray())
            visit(RapidView(&element, m_shared));
    }
    qsizetype size() const { return isArray() ? qsizetype(m_value->Size()) : 0; }
    RapidView at(qsizetype i) const
    {
        return i >= 0 && i < size() ? RapidView(&(*m_value)[rapidjson::SizeType(i)], m_shared) : RapidView();
    }

private:
    const rapidjson::Value* m_value = nullptr;
    SharedValues* m_shared = nullptr;
};

} // namespace jsonview
