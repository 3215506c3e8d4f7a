#pragma once

#include <QDataStream>
#include <QJsonObject>
#include <QList>
#include <QSharedPointer>
#include <QVarLengthArray>

#include <rapidjson/fwd.h>

class BaseNodeDataModel;
class BaseNodeParameter;
class BaseNodeParameterSettings;
class JsonTextWriter;

// The live parameters of one node, in port order, with the forms every node
// kind writes them in. The node owns them; each parameter's change signals are
// relayed as the node's propertyChanged (node, parameter index).
//
// A parameter is relayed the first time it is handed out (at, items): before
// that nobody else can emit its signals or connect to them, and a node that
// is loaded and saved, or opened and shown, without its parameters being
// edited need not make two connections per parameter. One made with widgets
// is edited through its rows too: it connects itself before it first emits a
// change. The owner's own reads and writes, which emit nothing, go through
// unrelayedAt and unrelayedItems.
class LiveParameters
{
public:
    using Parameter = QSharedPointer<BaseNodeParameter>;

    explicit LiveParameters(BaseNodeDataModel& owner)
        : m_owner(&owner)
    {}
    LiveParameters(const LiveParameters&) = delete;
    LiveParameters& operator=(const LiveParameters&) = delete;
    // The parameters that outlive the owner keep no pending relay to it.
    ~LiveParameters();

    // Makes the live parameter of a definition through the types registry
    // and inserts it at i (clamped to the list). Throws std::logic_error for
    // a parameter type without parameter class.
    Parameter insertNew(int i, const QSharedPointer<BaseNodeParameterSettings>& definition, bool withWidgets);
    Parameter appendNew(const QSharedPointer<BaseNodeParameterSettings>& definition, bool withWidgets)
    {
        return insertNew(size(), definition, withWidgets);
    }

    int size() const { return static_cast<int>(m_items.size()); }
    bool isEmpty() const { return m_items.isEmpty(); }
    bool contains(int i) const { return i >= 0 && i < size(); }
    // Handed out: relayed first.
    Parameter at(int i) const;
    const QList<Parameter>& items() const;
    // For the owner's reads and writes that emit no change signal.
    Parameter unrelayedAt(int i) const { return contains(i) ? m_items.at(i) : Parameter(); }
    const QList<Parameter>& unrelayedItems() const { return m_items; }
    // A parameter taken out stays relayed to the owner (connected now if it
    // was still waiting for its first change).
    void removeAt(int i);
    int indexOf(const BaseNodeParameter* parameter) const;
    void clear();
    void reserve(int count);

    // {key: parameter JSON} for every parameter.
    QJsonObject toJson() const;
    // toJson's object as text.
    void writeJson(JsonTextWriter& writer) const;
    // Every parameter reads its member of parameters.
    void readJson(const QJsonObject& parameters) const;
    // Whether every parameter reads parsed JSON (readsParsedJson).
    bool allReadParsedJson() const;
    // readJson of a parsed object; only where allReadParsedJson().
    void readParsedJson(const rapidjson::Value& parameters) const;

    // Every parameter's QDataStream form in order (the node undo form).
    void writeStates(QDataStream& out) const;
    void readStates(QDataStream& in) const;

private:
    // Connects item i's change signals to the owner unless they are, or
    // are waiting for its first change.
    void relay(int i) const;
    static int relayingSlot();

    BaseNodeDataModel* m_owner;
    QList<Parameter> m_items;
    // Whether item i is relayed to the owner or waits for its first change
    // to connect itself (held in the object for the few parameters most
    // nodes have).
    mutable QVarLengthArray<bool, 8> m_relayed;
};
