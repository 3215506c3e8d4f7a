/*
 * Connects a lambda to the loading signals of a nodes file, keeps what they carry and appends a
 * word to order, so a test can compare content and sequence. A later load replaces the graph's own
 * data, while parameters, variables and custom nodes add up. The lambdas hold this without a
 * context object, so the receiver must outlive the loads it listens to.
 */
#include "tests/files/actions/GraphReceiver.h"

namespace filetest {

GraphReceiver::GraphReceiver(BaseNodesFile& file)
{
    QObject::connect(
        &file, &BaseNodesFile::nodesLoaded,
        [this](NodesMap& n, PositionsMap& p, SizesMap& s, SpecialNodesMap special, QtNodes::NodeId id) {
            nodes = n;
            positions = p;
            sizes = s;
            specialNodes = special;
            maxNodeId = id;
            order << "nodes";
        });
    QObject::connect(&file, &BaseNodesFile::connectionsLoaded, [this](ConnectionsMap out, ConnectionsMap in) {
        outConnections = out;
        inConnections = in;
        order << "connections";
    });
    QObject::connect(&file, &BaseNodesFile::waypointsLoaded, [this](WaypointsList list) {
        waypoints = list;
        order << "waypoints";
    });
    QObject::connect(&file, &BaseNodesFile::commentsLoaded, [this](CommentsList list) {
        comments = list;
        order << "comments";
    });
    // These three signals belong to BaseActionFile. For a file of another class the cast gives
    // null and the three lists stay empty.
    if (auto* action = qobject_cast<BaseActionFile*>(&file)) {
        QObject::connect(action, &BaseActionFile::parameterLoaded, [this](QSharedPointer<ParameterData> p) {
            parameters.append(p);
            order << "parameter";
        });
        QObject::connect(action, &BaseActionFile::variableLoaded, [this](QSharedPointer<VariableData> v) {
            variables.append(v);
            order << "variable";
        });
        QObject::connect(action, &BaseActionFile::customNodeLoaded, [this](QSharedPointer<CustomNodeInfo> c) {
            customNodes.append(c);
            order << "custom";
        });
    }
}

} // namespace filetest
