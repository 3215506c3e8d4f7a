#pragma once
// The plug-in's one interface over its two action file formats: a file object
// turns the bytes of a whole action file (or of a graph alone) into calls of
// the caller's callbacks, and writes them back. It keeps only the action's
// name and the waypoints and comments of the last graph read.
//
// The tables are ordered (by node id, by port point), so what is written from
// them comes out in the same order every time.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "plugin/files/actions/CustomNodeInfo.h"
#include "plugin/files/actions/PortSet.h"
#include "plugin/files/actions/SortedTable.h"
#include "plugin/files/actions/VariableData.h"
#include "plugin/files/bytes/ByteArray.h"
#include "plugin/model/BaseNodeDataModel.h"

namespace plugin {

struct ConnectionWaypoints
{
    ConnectionWaypoints(std::uint32_t outNode, std::uint32_t outPort, std::uint32_t inNode,
                        std::uint32_t inPort, std::vector<std::pair<double, double>> waypoints)
        : points(std::move(waypoints))
        , inPortIndex(inPort)
        , inNodeId(inNode)
        , outPortIndex(outPort)
        , outNodeId(outNode)
    {}

    std::vector<std::pair<double, double>> points;
    std::uint32_t inPortIndex;
    std::uint32_t inNodeId;
    std::uint32_t outPortIndex;
    std::uint32_t outNodeId;
};

struct CommentRecord
{
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    // Alpha in the top byte, then red, green, blue.
    std::uint32_t color = 0xFF000000u;
    std::string title;
    std::string html;
};

// The tables of a graph: nodes by id, and the ports each port is joined to.
using NodeTable = SortedTable<std::uint32_t, NodeModelPtr>;
using ConnectionTable = SortedTable<PortPoint, PortSet>;
using SpecialNodeTable = std::map<std::string, std::pair<std::uint32_t, NodeModelPtr>>;
using CustomNodeTable = std::map<std::string, CustomNodeInfoPtr>;

using ParameterCallback = std::function<void(const PortSettingsPtr&)>;
using VariableCallback = std::function<void(const VariableDataPtr&)>;
using CustomNodeCallback = std::function<void(const CustomNodeInfoPtr&)>;
// The callee may add nodes to the table (the graph's connections then join
// them too) or take the table whole (the connections join the nodes as read).
using NodesCallback =
    std::function<void(NodeTable& nodes, const SpecialNodeTable& special, std::uint32_t highestId)>;
// The readers hand over tables they no longer need: the callee may take them.
using ConnectionsCallback = std::function<void(ConnectionTable& outToIn, ConnectionTable& inToOut)>;

// The format version the plug-in writes and the newest it reads.
constexpr std::uint32_t kCurrentFormatVersion = 252;
// The graph version an action gets when its file names none.
constexpr std::uint32_t kOldestGraphVersion = 100;

class BaseNodesFile
{
public:
    virtual ~BaseNodesFile() = default;

    virtual bool loadAll(const std::shared_ptr<ByteArray>& bytes, bool withAlgorithm,
                         const std::set<std::string>& specialNodeIds, const ParameterCallback& onParameter,
                         const VariableCallback& onVariable, const CustomNodeCallback& onCustomNode,
                         const NodesCallback& onNodes, const ConnectionsCallback& onConnections) = 0;
    virtual bool loadAlgorithm(const std::shared_ptr<ByteArray>& bytes, CustomNodeTable& customNodes,
                               const std::set<std::string>& specialNodeIds, const NodesCallback& onNodes,
                               const ConnectionsCallback& onConnections) = 0;
    virtual bool saveAll(std::shared_ptr<ByteArray>& out, const std::vector<VariableDataPtr>& parameters,
                         const std::vector<VariableDataPtr>& variables, const CustomNodeTable& customNodes,
                         const NodeTable& nodes, const ConnectionTable& outToIn) = 0;
    virtual bool saveAlgorithm(std::shared_ptr<ByteArray>& out, const NodeTable& nodes,
                               const ConnectionTable& outToIn) = 0;

    std::u16string name;
    std::vector<ConnectionWaypoints> waypoints;
    std::vector<CommentRecord> comments;
    // The node records of the last graph read that no node could be made
    // of (a type this program does not know, a library or custom node
    // without its definition, a record that does not read): their ids and
    // what they name. The graph was read without them.
    std::vector<std::pair<std::uint32_t, std::string>> unmadeNodes;
    // What the last graph read left out to keep it sound (a node record
    // under an id it may not take, a connection that closes a cycle), one
    // line each.
    std::vector<std::string> loadWarnings;
};

// The nodes of a table by id in one sorted array, for the loads and saves
// that look nodes up once per connection end: a search of contiguous memory
// instead of a walk down a tree of scattered nodes. Connections are walked in
// id order and mostly join near nodes, so a lookup tries the few entries
// after the last one found before it searches. Used by one thread at a time.
class NodeIndex
{
public:
    NodeIndex() = default;
    explicit NodeIndex(const NodeTable& nodes) { index(nodes); }
    void index(const NodeTable& nodes);
    // Nodes by id in any order, each id once.
    void index(const std::vector<std::pair<std::uint32_t, NodeModelPtr>>& nodes);
    // The node under id; null when none.
    BaseNodeDataModel* find(std::uint32_t id) const;

private:
    // The entries of nodes (pairs of id and node) in their order.
    template<class Nodes> void fill(const Nodes& nodes);

    std::vector<std::pair<std::uint32_t, BaseNodeDataModel*>> m_entries;
    mutable std::size_t m_last = 0;
};

// The tables of one graph read. Nodes are gathered in the order read and
// filed into the table in one sorted run when they are handed over (the
// writers write them by ascending id, so that run needs no sort); then they
// are indexed by id in one sorted array, and connections are gathered and
// filed in order at the end, so that a large graph's load costs no walk of a
// tree per record.
class GraphTables
{
public:
    // Filed when the nodes are handed over.
    NodeTable nodes;

    // Room for count more nodes read.
    void reserve(std::size_t count)
    {
        m_read.reserve(m_read.size() + count);
        m_filed.reserve(m_filed.size() + count);
    }
    // Whether a node is filed under id.
    bool hasNode(std::uint32_t id) const;
    // Whether a record of the type typeName may take id: not the id that
    // means no node, nor one a node filed earlier holds. A record that may
    // not is left out, with the editor's load warning in warnings.
    bool mayTake(std::uint32_t id, const std::string& typeName, std::vector<std::string>& warnings) const;
    // Files a node under an id that has none yet.
    void addNode(std::uint32_t id, const NodeModelPtr& node);
    // Hands the node table to onNodes (when there is one) and indexes the
    // nodes the connections join: the table as the callee left it, with what
    // it added, or the nodes as read when the callee took the table. Those
    // are kept alive here until the tables are dropped, whatever the callee
    // does with them.
    void handOverNodes(const NodesCallback& onNodes, const SpecialNodeTable& special,
                       std::uint32_t highestId);
    // The node under id once indexed; null when none.
    BaseNodeDataModel* node(std::uint32_t id) const { return m_index.find(id); }

    void connect(const PortPoint& from, const PortPoint& to) { m_connections.emplace_back(from, to); }
    // Files the gathered connections, each once, into both tables, but for
    // those the editor's connecting refuses: a connection from a node to
    // itself, or one that closes a cycle with those gathered before it.
    // Each of those gets a line in warnings; they are answered.
    std::vector<std::pair<PortPoint, PortPoint>> fileConnections(ConnectionTable& outToIn, ConnectionTable& inToOut,
                                                                 std::vector<std::string>& warnings);

private:
    NodeIndex m_index;
    // The nodes in the order read.
    std::vector<std::pair<std::uint32_t, NodeModelPtr>> m_read;
    // The entries of the table to be, gathered with the nodes read while
    // each node is still in the caches.
    std::vector<std::pair<std::uint32_t, NodeModelPtr>> m_filed;
    // The ids read, kept once a node came out of id order (until then, the
    // nodes read are their own sorted index).
    std::unordered_set<std::uint32_t> m_unorderedIds;
    bool m_inOrder = true;
    std::vector<std::pair<PortPoint, PortPoint>> m_connections;
};

class BrindlewickRegistry;

// The node types of one graph read: files hold long runs of nodes of one
// type, so the prototype of the last type asked for, and whether that type
// is one of the special ids, are kept instead of looked up by name for every
// node.
class NodeTypeMemo
{
public:
    // Both are read while the memo lives.
    NodeTypeMemo(const BrindlewickRegistry& registry, const std::set<std::string>& specialNodeIds)
        : m_registry(registry)
        , m_specialNodeIds(specialNodeIds)
    {}

    // A clone of the registry's prototype of typeId; null when it has none.
    NodeModelPtr clone(const std::string& typeId);
    bool isSpecial(const std::string& typeId);

private:
    void remember(const std::string& typeId);

    const BrindlewickRegistry& m_registry;
    const std::set<std::string>& m_specialNodeIds;
    bool m_remembers = false;
    std::string m_typeId;
    NodeModelPtr m_prototype;
    bool m_special = false;
};

// The waypoint records of a graph by connection, made once per save, so that
// a writer finds each connection's record without a walk of the list.
class WaypointsIndex
{
public:
    explicit WaypointsIndex(const std::vector<ConnectionWaypoints>& waypoints);
    // The first record for that connection; null when none.
    const ConnectionWaypoints* find(const PortPoint& out, const PortPoint& in) const;

private:
    // By connection, in the list's order within one connection.
    std::vector<std::pair<std::pair<PortPoint, PortPoint>, const ConnectionWaypoints*>> m_records;
};

} // namespace plugin
