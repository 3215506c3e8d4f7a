// Whole action files written by the editor's writers (".bwb" and ".bwf") and
// read by both programs: the plug-in's readers find the same nodes (ids and
// types), the same connections and the same values as the editor's own
// readers. The graph holds every node type the plug-in's registry knows that
// the editor's registry makes too, chained through their sequence ports.
#include <gtest/gtest.h>

#include <QPointF>
#include <QSize>

#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "files/actions/BinaryNodesFileNew.h"
#include "files/actions/JsonNodesFile.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/parameters/BaseNodeParameter.h"
#include "model/registry/BrindlewickRegistry.h"
#include "plugin/files/actions/BinaryNodesFile.h"
#include "plugin/files/actions/JsonNodesFile.h"
#include "plugin/model/registry/BrindlewickRegistry.h"
#include "tests/files/actions/GraphReceiver.h"

namespace {

using Connection = std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t>;

struct ReadGraph
{
    std::map<std::uint32_t, std::string> types;
    std::set<Connection> connections;
};

// The graph as the editor writes it: ids from 0 (the Start node), every
// common node type once, sequence output 0 of each to sequence input 0 of
// the next one that has one, and a For loop counting from 3.
struct EditorGraph
{
    NodesMap nodes;
    PositionsMap positions;
    SizesMap sizes;
    ConnectionsMap connections;
    std::set<Connection> written;
    std::map<std::uint32_t, std::string> types;
    std::uint32_t forLoopId = 0;

    EditorGraph()
    {
        const auto editor = BrindlewickRegistry::instance();
        const auto plugin = plugin::BrindlewickRegistry::instance();
        const auto sequence = static_cast<std::int32_t>(plugin::NodePortType::Sequence);
        std::vector<std::string> ids = {"StartNode"};
        for (const std::string& id : plugin->nodeTypeIds())
            if (id != "StartNode" && id != "InputsNode" && id != "OutputsNode")
                ids.push_back(id);
        std::uint32_t previous = 0;
        bool havePrevious = false;
        for (const std::string& id : ids) {
            std::shared_ptr<BaseNodeDataModel> node =
                editor->createNode(false, QString::fromStdString(id), false);
            if (!node)
                continue;
            const auto nodeId = static_cast<std::uint32_t>(nodes.size());
            nodes.insert(nodeId, node);
            positions.insert(nodeId, QPointF(10.0 * nodeId, 20.0));
            sizes.insert(nodeId, QSize(100, 50));
            types[nodeId] = id;
            const plugin::NodeModelPtr prototype = plugin->prototype(id);
            if (id == "ForLoop") {
                forLoopId = nodeId;
                node->parameter(0)->setValue<std::int32_t>(3);
            }
            if (havePrevious && prototype->portValueType(plugin::PortType::In, 0) == sequence) {
                connections[{previous, 0}].insert({nodeId, 0});
                written.insert({previous, 0, nodeId, 0});
            }
            if (prototype->portValueType(plugin::PortType::Out, 0) == sequence) {
                previous = nodeId;
                havePrevious = true;
            }
        }
    }
};

ReadGraph editorReads(BaseNodesFile& file, const QByteArray& bytes)
{
    filetest::GraphReceiver got(file);
    EXPECT_TRUE(file.load(bytes, true, false, true, true, {kStartNodeName}))
        << file.errorString().toStdString();
    ReadGraph graph;
    for (auto it = got.nodes.begin(); it != got.nodes.end(); ++it)
        graph.types[it.key()] = it.value()->name().toStdString();
    for (auto it = got.outConnections.begin(); it != got.outConnections.end(); ++it)
        for (const PortRef& to : it.value())
            graph.connections.insert({it.key().first, it.key().second, to.first, to.second});
    return graph;
}

ReadGraph pluginReads(plugin::BaseNodesFile& file, const QByteArray& bytes, plugin::NodeTable& nodes)
{
    auto data = std::make_shared<plugin::ByteArray>(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                                    static_cast<std::uint64_t>(bytes.size()));
    ReadGraph graph;
    const bool read = file.loadAll(
        data, true, {"StartNode"}, {}, {}, {},
        [&](plugin::NodeTable& table, const plugin::SpecialNodeTable& special, std::uint32_t) {
            nodes = table;
            EXPECT_EQ(special.count("StartNode"), 1u);
        },
        [&](const plugin::ConnectionTable& outToIn, const plugin::ConnectionTable&) {
            for (const auto& [from, targets] : outToIn)
                for (const plugin::PortPoint& to : targets)
                    graph.connections.insert({from.nodeId, from.portIndex, to.nodeId, to.portIndex});
        });
    EXPECT_TRUE(read);
    for (const auto& [id, node] : nodes)
        graph.types[id] = node->name();
    return graph;
}

template<typename EditorFile, typename PluginFile> void expectSameGraph(const char* form)
{
    SCOPED_TRACE(form);
    EditorGraph graph;
    ASSERT_GT(graph.nodes.size(), 10) << "the flow nodes at least exist on both sides";
    EditorFile writer;
    writer.name = QStringLiteral("Cross");
    QByteArray bytes;
    ASSERT_TRUE(writer.save(bytes, {}, {}, {}, graph.nodes, graph.positions, graph.sizes, graph.connections))
        << writer.errorString().toStdString();

    EditorFile editorFile;
    const ReadGraph editor = editorReads(editorFile, bytes);
    PluginFile pluginFile;
    plugin::NodeTable pluginNodes;
    const ReadGraph plugin = pluginReads(pluginFile, bytes, pluginNodes);

    EXPECT_EQ(editor.types, graph.types);
    EXPECT_EQ(plugin.types, editor.types);
    EXPECT_EQ(editor.connections, graph.written);
    EXPECT_EQ(plugin.connections, editor.connections);
    EXPECT_EQ(pluginFile.name, u"Cross");

    const plugin::NodeModelPtr forLoop = pluginNodes.at(graph.forLoopId);
    const std::int32_t first = forLoop->portIndex(plugin::PortType::In, "first_index");
    ASSERT_GE(first, 0);
    EXPECT_EQ(
        std::any_cast<std::int32_t>(forLoop->inputPortData(static_cast<plugin::PortIndex>(first))->value()),
        3);
}

} // namespace

TEST(ActionFileCrossSide, BinaryFileOfTheEditorReadsTheSameInThePlugin)
{
    expectSameGraph<BinaryNodesFileNew, plugin::BinaryNodesFile>("bwb");
}

TEST(ActionFileCrossSide, JsonFileOfTheEditorReadsTheSameInThePlugin)
{
    expectSameGraph<JsonNodesFile, plugin::JsonNodesFile>("bwf");
}
