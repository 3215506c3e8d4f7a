#pragma once

#include <QByteArray>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

#include "files/actions/ActionFileTables.h"
#include "model/customnodes/CustomNodeInfo.h"

class BrindlewickRegistry;
class ParameterData;
class VariableData;

// A file form of a graph. It builds nothing itself: a load reports what it
// read through the graph signals, and a save takes the caller's tables.
// Waypoints and comments to save are handed over with setWaypoints and
// setComments first.
//
// A failed operation returns false and leaves in errorString what stopped it
// (the reader's message for damaged bytes).
//
// Nodes are made through the process-wide registry unless another one is
// set (a graph model over its own registry sets it).
class BaseNodesFile : public QObject
{
    Q_OBJECT

public:
    explicit BaseNodesFile(QObject* parent = nullptr);
    ~BaseNodesFile() override;

    virtual bool load(const QByteArray& bytes, bool readGraph, bool withWidgets, bool withPositions,
                      bool withSizes, const QSet<QString>& specialNames) = 0;
    virtual bool loadAlgorithm(const QByteArray& bytes, const CustomNodesMap& customNodes, bool withWidgets,
                               bool withPositions, bool withSizes, const QSet<QString>& specialNames) = 0;
    virtual bool save(QByteArray& out, const QList<QSharedPointer<ParameterData>>& parameters,
                      const QList<QSharedPointer<VariableData>>& variables, const CustomNodesMap& customNodes,
                      const NodesMap& nodes, const PositionsMap& positions, const SizesMap& sizes,
                      const ConnectionsMap& outConnections) = 0;
    virtual bool saveAlgorithm(QByteArray& out, bool withPositions, bool withSizes, const NodesMap& nodes,
                               const PositionsMap& positions, const SizesMap& sizes,
                               const ConnectionsMap& outConnections) = 0;

    void setWaypoints(WaypointsList list) { waypoints = std::move(list); }
    void setComments(CommentsList list) { comments = std::move(list); }

    const QString& errorString() const { return m_errorString; }

    // The node records of the last graph read that the registry could not
    // make (a type it does not know, a library that is not installed): the
    // type name, with the library id in brackets for a library node. A read
    // reports the graph without them.
    const QStringList& unknownNodes() const { return m_unknownNodes; }
    void setUnknownNodes(QStringList nodes) { m_unknownNodes = std::move(nodes); }

    // What the last graph read left out or changed to be sound, one line each
    // (a connection closing a cycle, a record under an id that means no node
    // or repeats one). The graph was read without those.
    const QStringList& loadWarnings() const { return m_loadWarnings; }
    void setLoadWarnings(QStringList warnings) { m_loadWarnings = std::move(warnings); }

    void setRegistry(std::shared_ptr<BrindlewickRegistry> registry) { m_registry = std::move(registry); }
    // The set registry, else the process-wide one.
    std::shared_ptr<BrindlewickRegistry> registry() const;

    // Read only by the save operations.
    WaypointsList waypoints;
    CommentsList comments;

signals:
    void nodesLoaded(NodesMap& nodes, PositionsMap& positions, SizesMap& sizes, SpecialNodesMap specialNodes,
                     QtNodes::NodeId maxNodeId);
    void connectionsLoaded(ConnectionsMap outConnections, ConnectionsMap inConnections);
    void waypointsLoaded(WaypointsList waypoints);
    void commentsLoaded(CommentsList comments);

protected:
    bool fail(const QString& message);
    void clearError() { m_errorString.clear(); }

private:
    QString m_errorString;
    QStringList m_unknownNodes;
    QStringList m_loadWarnings;
    std::shared_ptr<BrindlewickRegistry> m_registry;
};
