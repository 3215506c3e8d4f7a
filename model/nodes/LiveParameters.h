#pragma once

#include <QDataStream>
#include <QJsonObject>
#include <QList>
#include <QSharedPointer>

class BaseNodeDataModel;
class BaseNodeParameter;
class BaseNodeParameterSettings;

// The live parameters of one node, in port order, with the forms every node
// kind writes them in. The node owns them; each parameter's change signals are
// relayed as the node's propertyChanged (node, parameter index).
class LiveParameters
{
public:
    using Parameter = QSharedPointer<BaseNodeParameter>;

    // Makes the live parameter of a definition through the types registry and
    // connects its change signals to owner. Throws std::logic_error for a
    // parameter type without parameter class.
    static Parameter create(BaseNodeDataModel& owner,
                            const QSharedPointer<BaseNodeParameterSettings>& definition, bool withWidgets);

    int size() const { return static_cast<int>(m_items.size()); }
    bool isEmpty() const { return m_items.isEmpty(); }
    bool contains(int i) const { return i >= 0 && i < size(); }
    Parameter at(int i) const { return contains(i) ? m_items.at(i) : Parameter(); }
    const QList<Parameter>& items() const { return m_items; }
    void append(const Parameter& parameter) { m_items.append(parameter); }
    void insert(int i, const Parameter& parameter) { m_items.insert(i, parameter); }
    void removeAt(int i) { m_items.removeAt(i); }
    int indexOf(const BaseNodeParameter* parameter) const;
    void clear() { m_items.clear(); }
    void reserve(int count) { m_items.reserve(count); }

    // {key: parameter JSON} for every parameter.
    QJsonObject toJson() const;
    // Every parameter reads its member of parameters.
    void readJson(const QJsonObject& parameters) const;

    // Every parameter's QDataStream form in order (the node undo form).
    void writeStates(QDataStream& out) const;
    void readStates(QDataStream& in) const;

private:
    QList<Parameter> m_items;
};
