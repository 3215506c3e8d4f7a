#pragma once
#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>

#include "files/actions/ActionFileTables.h"
#include "model/customnodes/CustomNodeInfo.h"

class BaseActionFile;
struct CustomGraphCollector;
class ParameterData;
class VariableData;

// An action read whole from its file and written again to another, in the
// form of the target's suffix (so ".bwb" and ".bwf" convert into each
// other, and an old ".bwc" becomes the current form). On request its
// library nodes become custom nodes of its own, so that the written file
// runs where the libraries are not installed.
//
// The source is read and loaded completely before anything is written, and
// the target is written through a temporary file: exporting onto the
// source's own path, or a failed write, never loses the action.
class ActionExport
{
public:
    ActionExport();
    ~ActionExport();

    // Reads and loads the action file (the form chosen by its suffix); false
    // with the reason when it cannot be opened, does not load, or holds
    // nodes (at any depth) that the registry cannot make, which the export
    // would lose.
    bool load(const QString& path, QString& error);

    // Whether the action as loaded uses library nodes: some node of its
    // graph is one, or the graph of one of its custom nodes holds one.
    bool usesLibraryNodes() const;

    // Turns every library node, at any depth, into a custom node of the
    // action. Nodes of one library node type share one new definition,
    // named by a fresh UUID. A library node that the registry no longer
    // knows stays a library node; its "name (library)" is returned.
    QStringList integrateLibraryNodes();

    // Writes the action to the path in the form of its suffix; false with
    // the reason when the file cannot be written.
    bool save(const QString& path, QString& error) const;

    const CustomNodesMap& customNodes() const { return m_customNodes; }
    const NodesMap& nodes() const { return m_nodes; }

private:
    std::unique_ptr<BaseActionFile> m_source;
    QList<QSharedPointer<ParameterData>> m_parameters;
    QList<QSharedPointer<VariableData>> m_variables;
    CustomNodesMap m_customNodes;
    NodesMap m_nodes;
    PositionsMap m_positions;
    SizesMap m_sizes;
    ConnectionsMap m_connections;
    WaypointsList m_waypoints;
    CommentsList m_comments;
    // The graphs of the action's own definitions as load read them, by
    // definition name; integration works on these instead of reading them
    // again.
    std::map<QString, std::unique_ptr<CustomGraphCollector>> m_graphs;
    // Some custom node's graph holds a library node.
    bool m_libraryNodesInside = false;
};
