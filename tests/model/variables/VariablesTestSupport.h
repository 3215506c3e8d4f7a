#pragma once
// Set-up shared by the tests of the value nodes.
#include <QByteArray>
#include <QDataStream>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <memory>

#include "model/nodes/BaseNodeDataModel.h"
#include "model/types/NodeDataClasses.h"

// The application, and the classes of every parameter type built so far in
// the shared types registry.
void ensureValueNodeTypes();

// A fixture under tests/data/variables: hexadecimal bytes ('#' comments) or
// a JSON object.
QByteArray variablesHexFixture(const QString& name);
QJsonObject variablesJsonFixture(const QString& name);

// The QDataStream block of a node undo snapshot and of one property's undo
// state, in Qt's default stream settings.
QByteArray undoSnapshot(BaseNodeDataModel& node);
QByteArray parameterUndoState(BaseNodeDataModel& node, int index, bool before);
void restoreParameterFrom(BaseNodeDataModel& node, const QByteArray& state, int index);

// The value a node hands out on output port, as the node data of its class.
template<class Data> std::shared_ptr<Data> pulled(BaseNodeDataModel& node, int port = 0)
{
    return std::dynamic_pointer_cast<Data>(node.outData(static_cast<QtNodes::PortIndex>(port)));
}

// The undo reports of a node as the editor's commands take them: a "change
// node" report keeps the property's states before and after at the moment
// of the signal; a "modify node" report keeps its arguments.
class UndoRecords
{
public:
    struct PropertyChange
    {
        int index;
        QByteArray before;
        QByteArray after;
    };
    struct PortChange
    {
        QByteArray before;
        QByteArray after;
        PortChangeType kind;
        QList<QtNodes::PortIndex> inPorts;
        QList<QtNodes::PortIndex> outPorts;
    };

    explicit UndoRecords(BaseNodeDataModel& node);

    QList<int> propertyIndexes() const;
    QList<PropertyChange> properties;
    QList<PortChange> portChanges;

private:
    QObject m_guard;
};

// Collects the warnings the code under test logs while it lives.
class WarningCapture
{
public:
    WarningCapture();
    ~WarningCapture();
    const QStringList& messages() const;
};
