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
#include "model/context/ParameterData.h"
#include "model/context/VariableData.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/parameters/BaseNodeParameter.h"
#include "model/registry/BrindlewickRegistry.h"
#include "model/types/TypesRegistry.h"
#include "plugin/files/actions/BinaryNodesFile.h"
#include "plugin/files/actions/JsonNodesFile.h"
#include "plugin/model/TypesRegistry.h"
#include "plugin/model/registry/BrindlewickRegistry.h"
#include "tests/files/actions/GraphReceiver.h"

namespace {

using Connection = std::tuple<std::uint32_t, std::string, std::uint32_t, std::string>;

// The editor's index of the first port of a kind that carries the sequence.
int sequencePort(const BaseNodeDataModel& node, QtNodes::PortType kind)
{
    for (unsigned i = 0; i < node.nPorts(kind); ++i)
        if (node.dataType(kind, i).id == QStringLiteral("SequenceNodeData"))
            return static_cast<int>(i);
    return -1;
}

struct ReadGraph
{
    std::map<std::uint32_t, std::string> types;
    std::set<Connection> connections;
    // Action inputs and variables by id: the port type each side reads them as.
    std::map<std::string, std::int32_t> inputs;
    std::map<std::string, std::int32_t> variables;
};

// The graph as the editor writes it: ids from 0 (the Start node), every
// common node type once, sequence output 0 of each to sequence input 0 of
// the next one that has one, and a For loop counting from 3. Ports are
// compared by name: the two programs number the inputs of a node with a
// check status apart (the editor puts the check value first).
struct EditorGraph
{
    NodesMap nodes;
    PositionsMap positions;
    SizesMap sizes;
    ConnectionsMap connections;
    std::set<Connection> written;
    std::map<std::uint32_t, std::string> types;
    std::uint32_t forLoopId = 0;
    // An input of every parameter type and a variable of every value type.
    QList<QSharedPointer<ParameterData>> parameters;
    QList<QSharedPointer<VariableData>> variables;

    EditorGraph()
    {
        for (int type = 0; type <= toInt(NodeParameterType::Search); ++type) {
            if (!ParameterData::isKnownType(type))
                continue;
            auto parameter = QSharedPointer<ParameterData>::create(static_cast<NodeParameterType>(type));
            parameter->setId(QStringLiteral("p%1").arg(type));
            parameters.append(parameter);
        }
        for (int type : TypesRegistry::instance()->allPortTypes()) {
            auto variable = QSharedPointer<VariableData>::create(static_cast<NodePortType>(type));
            variable->setId(QStringLiteral("v%1").arg(type));
            variables.append(variable);
        }
        const auto editor = BrindlewickRegistry::instance();
        const auto plugin = plugin::BrindlewickRegistry::instance();
        std::vector<std::string> ids = {"StartNode"};
        for (const std::string& id : plugin->nodeTypeIds())
            if (id != "StartNode" && id != "InputsNode" && id != "OutputsNode")
                ids.push_back(id);
        std::uint32_t previous = 0;
        int previousPort = -1;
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
            if (id == "ForLoop") {
                forLoopId = nodeId;
                node->parameter(0)->setValue<std::int32_t>(3);
            }
            const int in = sequencePort(*node, QtNodes::PortType::In);
            if (previousPort >= 0 && in >= 0) {
                connections[{previous, previousPort}].insert({nodeId, in});
                written.insert({previous, nodes.value(previous)->outPortName(previousPort).toStdString(),
                                nodeId, node->inPortName(in).toStdString()});
            }
            const int out = sequencePort(*node, QtNodes::PortType::Out);
            if (out >= 0) {
                previous = nodeId;
                previousPort = out;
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
    // The editor's inputs carry parameter types; the plug-in files them by
    // the value type each parameter type is stored as.
    const auto pluginTypes = plugin::TypesRegistry::instance();
    for (const QSharedPointer<ParameterData>& parameter : got.parameters)
        graph.inputs[parameter->id().toStdString()] =
            pluginTypes->typeIdForFileType(toInt(parameter->type()));
    for (const QSharedPointer<VariableData>& variable : got.variables)
        graph.variables[variable->id().toStdString()] = toInt(variable->type());
    for (auto it = got.outConnections.begin(); it != got.outConnections.end(); ++it)
        for (const PortRef& to : it.value())
            graph.connections.insert(
                {it.key().first, got.nodes.value(it.key().first)->outPortName(it.key().second).toStdString(),
                 to.first, got.nodes.value(to.first)->inPortName(to.second).toStdString()});
    return graph;
}

ReadGraph pluginReads(plugin::BaseNodesFile& file, const QByteArray& bytes, plugin::NodeTable& nodes)
{
    auto data = std::make_shared<plugin::ByteArray>(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                                    static_cast<std::uint64_t>(bytes.size()));
    ReadGraph graph;
    plugin::ConnectionTable connections;
    const bool read = file.loadAll(
        data, true, {"StartNode"},
        [&](const plugin::PortSettingsPtr& settings) { graph.inputs[settings->id()] = settings->typeId(); },
        [&](const plugin::VariableDataPtr& variable) { graph.variables[variable->id] = variable->type; }, {},
        [&](plugin::NodeTable& table, const plugin::SpecialNodeTable& special, std::uint32_t) {
            nodes = table;
            EXPECT_EQ(special.count("StartNode"), 1u);
        },
        [&](const plugin::ConnectionTable& outToIn, const plugin::ConnectionTable&) {
            connections = outToIn;
        });
    EXPECT_TRUE(read);
    for (const auto& [from, targets] : connections)
        for (const plugin::PortPoint& to : targets)
            graph.connections.insert(
                {from.nodeId, nodes.at(from.nodeId)->portName(plugin::PortType::Out, from.portIndex),
                 to.nodeId, nodes.at(to.nodeId)->portName(plugin::PortType::In, to.portIndex)});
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
    ASSERT_TRUE(writer.save(bytes, graph.parameters, graph.variables, {}, graph.nodes, graph.positions,
                            graph.sizes, graph.connections))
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
    EXPECT_EQ(editor.inputs.size(), static_cast<std::size_t>(graph.parameters.size()));
    EXPECT_EQ(plugin.inputs, editor.inputs);
    EXPECT_EQ(editor.variables.size(), static_cast<std::size_t>(graph.variables.size()));
    EXPECT_EQ(plugin.variables, editor.variables);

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
