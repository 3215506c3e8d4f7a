// Whole action files written by the editor's writers (".bwb" and ".bwf") and
// read by both programs: the plug-in's readers find the same nodes (ids and
// types), the same connections and the same values as the editor's own
// readers. The graph holds every node type the plug-in's registry knows that
// the editor's registry makes too, chained through their sequence ports. And
// one node of every type the editor makes, each value moved off its default,
// comes back record for record from the editor's reader, and from the
// editor's reader of what the plug-in writes after reading it, in both forms.
#include <gtest/gtest.h>

#include <QColor>
#include <QJsonDocument>
#include <QPointF>
#include <QSize>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "catalogue/registration/CatalogueTable.h"
#include "files/actions/BinaryNodesFileNew.h"
#include "files/actions/JsonNodesFile.h"
#include "model/context/ParameterData.h"
#include "model/context/VariableData.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/nodes/VariableParamsCountNodeModel.h"
#include "model/parameters/BaseNodeParameter.h"
#include "model/parameters/ColorNodeParameterSettings.h"
#include "model/registry/BrindlewickRegistry.h"
#include "model/types/TypesRegistry.h"
#include "plugin/files/actions/BinaryNodesFile.h"
#include "plugin/files/actions/JsonNodesFile.h"
#include "plugin/model/TypesRegistry.h"
#include "plugin/model/VariableParamsCountNodeModel.h"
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
    // The plug-in's own table of what it read, for it to write back.
    plugin::ConnectionTable outToIn;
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

    // The nodes of the ids (those the editor makes) in this order.
    explicit EditorGraph(const std::vector<std::string>& ids)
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

// Start first, then every other node type of the list but the custom-node
// ports.
std::vector<std::string> graphIds(const std::vector<std::string>& typeIds)
{
    std::vector<std::string> ids = {"StartNode"};
    for (const std::string& id : typeIds)
        if (id != "StartNode" && id != "InputsNode" && id != "OutputsNode")
            ids.push_back(id);
    return ids;
}

std::set<Connection> connectionsOf(const filetest::GraphReceiver& got)
{
    std::set<Connection> connections;
    for (auto it = got.outConnections.begin(); it != got.outConnections.end(); ++it)
        for (const PortRef& to : it.value())
            connections.insert({it.key().first,
                                got.nodes.value(it.key().first)->outPortName(it.key().second).toStdString(),
                                to.first, got.nodes.value(to.first)->inPortName(to.second).toStdString()});
    return connections;
}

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
    graph.connections = connectionsOf(got);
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
    graph.outToIn = std::move(connections);
    return graph;
}

template<typename EditorFile, typename PluginFile> void expectSameGraph(const char* form)
{
    SCOPED_TRACE(form);
    EditorGraph graph(graphIds(plugin::BrindlewickRegistry::instance()->nodeTypeIds()));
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

namespace {

// Every input of the node away from its default where its settings let it
// move: a flag flipped, a number one step up (or down at the top of its
// range), a text lengthened, a colour changed, a check box toggled. A reader
// that drops a value then reads the default, not what was written.
void moveEveryValue(BaseNodeDataModel& node)
{
    for (int i = 0; i <= node.parameterCount(); ++i) {
        const QSharedPointer<BaseNodeParameter> parameter = node.parameter(i);
        if (!parameter)
            continue;
        if (parameter->settings()->checkable)
            parameter->useValue = !parameter->useValue;
        QVariant value;
        parameter->valueToVariant(&value, false);
        const auto tryValues = [&](const QVariant& first, const QVariant& second) {
            parameter->setValueFromVariant(first);
            QVariant now;
            parameter->valueToVariant(&now, false);
            if (now == value)
                parameter->setValueFromVariant(second);
        };
        switch (value.typeId()) {
        case QMetaType::Bool:
            parameter->setValueFromVariant(!value.toBool());
            break;
        case QMetaType::Int:
            tryValues(value.toInt() + 1, value.toInt() - 1);
            break;
        case QMetaType::Double:
            tryValues(value.toDouble() + 0.5, value.toDouble() - 0.5);
            break;
        case QMetaType::QString:
            parameter->setValueFromVariant(value.toString() + QStringLiteral("~"));
            break;
        case QMetaType::QColor:
            parameter->setValueFromVariant(QColor(12, 34, 56, 78));
            break;
        default:
            break;
        }
    }
}

// Each node's record as the editor writes it: its type, check value and
// every input's value and check box, by node id.
std::map<std::uint32_t, QJsonObject> recordsOf(const NodesMap& nodes)
{
    std::map<std::uint32_t, QJsonObject> records;
    for (auto it = nodes.begin(); it != nodes.end(); ++it)
        records[it.key()] = it.value()->save();
    return records;
}

// The nodes and connections an editor's reader gives of the bytes.
struct EditorRead
{
    std::map<std::uint32_t, QJsonObject> records;
    std::set<Connection> connections;
    QStringList unknown;
};

EditorRead editorReadsBack(BaseNodesFile& file, const QByteArray& bytes)
{
    filetest::GraphReceiver got(file);
    EXPECT_TRUE(file.load(bytes, true, false, true, true, {kStartNodeName}))
        << file.errorString().toStdString();
    return {recordsOf(got.nodes), connectionsOf(got), file.unknownNodes()};
}

// A record per line where two differ, for a failure that names the node.
void expectSameRecords(const std::map<std::uint32_t, QJsonObject>& actual,
                       const std::map<std::uint32_t, QJsonObject>& expected)
{
    EXPECT_EQ(actual.size(), expected.size());
    for (const auto& [id, record] : expected) {
        const auto found = actual.find(id);
        if (found == actual.end()) {
            ADD_FAILURE() << "node " << id << " (" << record.value("name").toString().toStdString()
                          << ") missing";
            continue;
        }
        EXPECT_EQ(found->second, record)
            << "node " << id
            << "\nread:    " << QJsonDocument(found->second).toJson(QJsonDocument::Compact).toStdString()
            << "\nwritten: " << QJsonDocument(record).toJson(QJsonDocument::Compact).toStdString();
    }
}

struct FileForm
{
    const char* name;
    std::function<std::unique_ptr<BaseActionFile>()> editorFile;
    std::function<std::unique_ptr<plugin::BaseNodesFile>()> pluginFile;
};

// The two forms, each with both programs' file classes.
const std::vector<FileForm>& fileForms()
{
    static const std::vector<FileForm> forms = {
        {"bwb", [] { return std::make_unique<BinaryNodesFileNew>(); },
         [] { return std::make_unique<plugin::BinaryNodesFile>(); }},
        {"bwf", [] { return std::make_unique<JsonNodesFile>(); },
         [] { return std::make_unique<plugin::JsonNodesFile>(); }},
    };
    return forms;
}

} // namespace

// One node of every type the editor makes, every input moved off its
// default, written by the editor in each form: the editor reads back every
// record the same; the plug-in makes every node but the editor-only ones,
// and what it writes of them in the same form the editor reads back the
// same again.
TEST(ActionFileCrossSide, EveryNodeTypeKeepsEveryValueThroughBothProgramsInBothForms)
{
    std::vector<std::string> typeIds;
    for (const CatalogueEntry& entry : catalogueEntries())
        typeIds.emplace_back(entry.id);
    EditorGraph graph(graphIds(typeIds));
    for (auto it = graph.nodes.begin(); it != graph.nodes.end(); ++it)
        moveEveryValue(*it.value());
    const std::map<std::uint32_t, QJsonObject> written = recordsOf(graph.nodes);
    ASSERT_EQ(graph.nodes.size(), static_cast<qsizetype>(graph.types.size()));

    // What the plug-in makes of them: the node types it has.
    const auto pluginRegistry = plugin::BrindlewickRegistry::instance();
    std::map<std::uint32_t, QJsonObject> pluginWritten;
    std::set<std::string> editorOnly;
    for (const auto& [id, type] : graph.types) {
        if (pluginRegistry->hasNodeType(type))
            pluginWritten[id] = written.at(id);
        else
            editorOnly.insert(type);
    }
    std::set<Connection> pluginConnections;
    for (const Connection& connection : graph.written)
        if (pluginWritten.count(std::get<0>(connection)) && pluginWritten.count(std::get<2>(connection)))
            pluginConnections.insert(connection);

    for (const FileForm& form : fileForms()) {
        SCOPED_TRACE(form.name);
        const std::unique_ptr<BaseActionFile> writer = form.editorFile();
        writer->name = QStringLiteral("Every type");
        QByteArray bytes;
        ASSERT_TRUE(writer->save(bytes, graph.parameters, graph.variables, {}, graph.nodes, graph.positions,
                                 graph.sizes, graph.connections))
            << writer->errorString().toStdString();

        const std::unique_ptr<BaseNodesFile> reader = form.editorFile();
        const EditorRead editor = editorReadsBack(*reader, bytes);
        EXPECT_EQ(editor.unknown, QStringList());
        expectSameRecords(editor.records, written);
        EXPECT_EQ(editor.connections, graph.written);

        const std::unique_ptr<plugin::BaseNodesFile> pluginFile = form.pluginFile();
        plugin::NodeTable pluginNodes;
        const ReadGraph plugin = pluginReads(*pluginFile, bytes, pluginNodes);
        std::set<std::string> unmade;
        for (const auto& [id, type] : pluginFile->unmadeNodes)
            unmade.insert(type);
        EXPECT_EQ(unmade, editorOnly);
        std::map<std::uint32_t, std::string> pluginTypes;
        for (const auto& [id, record] : pluginWritten)
            pluginTypes[id] = graph.types.at(id);
        EXPECT_EQ(plugin.types, pluginTypes);
        EXPECT_EQ(plugin.connections, pluginConnections);

        // The plug-in writes what it read; the editor reads that back.
        std::shared_ptr<plugin::ByteArray> out;
        const std::unique_ptr<plugin::BaseNodesFile> pluginWriter = form.pluginFile();
        pluginWriter->name = u"Every type";
        ASSERT_TRUE(pluginWriter->saveAll(out, {}, {}, {}, pluginNodes, plugin.outToIn));
        const QByteArray again(reinterpret_cast<const char*>(out->data().get()),
                               static_cast<qsizetype>(out->size()));
        const std::unique_ptr<BaseNodesFile> backReader = form.editorFile();
        const EditorRead back = editorReadsBack(*backReader, again);
        EXPECT_EQ(back.unknown, QStringList());
        expectSameRecords(back.records, pluginWritten);
        EXPECT_EQ(back.connections, pluginConnections);
    }
}

// Add Integers and Concatenate nodes of 1, 3 and 3,000 operands, each of its
// own value, written by the editor in each form: both programs read every
// operand (as many as were written), and the editor reads what the plug-in
// writes of them the same again.
TEST(ActionFileCrossSide, NodesOfManyOperandsKeepEveryOperandThroughBothPrograms)
{
    EditorGraph graph({"StartNode", "AddIntegers", "AddIntegers", "AddIntegers", "StringsConcat"});
    const int counts[] = {0, 1, 3, 3000, 3000};
    ASSERT_EQ(graph.nodes.size(), 5);
    for (auto it = std::next(graph.nodes.begin()); it != graph.nodes.end(); ++it) {
        auto* node = dynamic_cast<VariableParamsCountNodeModel*>(it.value().get());
        ASSERT_NE(node, nullptr) << graph.types.at(it.key());
        node->setOperandCount(counts[it.key()]);
        for (int k = 0; k < node->operandCount(); ++k) {
            if (node->operand(k)->dataType().id == QStringLiteral("StringNodeData"))
                node->operand(k)->setValueFromVariant(QStringLiteral("s%1").arg(k));
            else
                node->operand(k)->setValueFromVariant(k * 7 - 9);
        }
    }
    const std::map<std::uint32_t, QJsonObject> written = recordsOf(graph.nodes);
    for (const FileForm& form : fileForms()) {
        SCOPED_TRACE(form.name);
        const std::unique_ptr<BaseActionFile> writer = form.editorFile();
        QByteArray bytes;
        ASSERT_TRUE(writer->save(bytes, {}, {}, {}, graph.nodes, graph.positions, graph.sizes, graph.connections));
        const std::unique_ptr<BaseNodesFile> reader = form.editorFile();
        expectSameRecords(editorReadsBack(*reader, bytes).records, written);

        const std::unique_ptr<plugin::BaseNodesFile> pluginFile = form.pluginFile();
        plugin::NodeTable pluginNodes;
        const ReadGraph plugin = pluginReads(*pluginFile, bytes, pluginNodes);
        for (std::uint32_t id = 1; id < 5; ++id) {
            const auto node = std::dynamic_pointer_cast<plugin::VariableParamsCountNodeModel>(pluginNodes.at(id));
            ASSERT_NE(node, nullptr);
            ASSERT_EQ(node->operandCount(), std::size_t(counts[id]));
            const std::size_t last = node->operandCount() - 1;
            if (id == 4)
                EXPECT_EQ(std::any_cast<std::u16string>(node->operandData(last)->value()),
                          u"s" + QString::number(last).toStdU16String());
            else
                EXPECT_EQ(std::any_cast<std::int32_t>(node->operandData(last)->value()), std::int32_t(last) * 7 - 9);
        }

        std::shared_ptr<plugin::ByteArray> out;
        const std::unique_ptr<plugin::BaseNodesFile> pluginWriter = form.pluginFile();
        ASSERT_TRUE(pluginWriter->saveAll(out, {}, {}, {}, pluginNodes, plugin.outToIn));
        const QByteArray again(reinterpret_cast<const char*>(out->data().get()), static_cast<qsizetype>(out->size()));
        const std::unique_ptr<BaseNodesFile> backReader = form.editorFile();
        expectSameRecords(editorReadsBack(*backReader, again).records, written);
    }
}

// An action input keeps its default across the programs: the plug-in reads
// the colour the editor's settings record gives, in either form.
TEST(ActionFileCrossSide, ColorInputDefaultReadsTheSameInThePlugin)
{
    auto input = QSharedPointer<ParameterData>::create(NodeParameterType::Color);
    input->setId(QStringLiteral("tint"));
    settingsAs<ColorNodeParameterSettings>(input->settings())->defaultColor = QColor(10, 20, 30);
    EditorGraph graph({"StartNode"});
    for (const FileForm& form : fileForms()) {
        SCOPED_TRACE(form.name);
        const std::unique_ptr<BaseActionFile> writer = form.editorFile();
        QByteArray bytes;
        ASSERT_TRUE(writer->save(bytes, {input}, {}, {}, graph.nodes, graph.positions, graph.sizes, {}));
        auto data =
            std::make_shared<plugin::ByteArray>(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                                static_cast<std::uint64_t>(bytes.size()));
        std::vector<plugin::PortSettingsPtr> read;
        ASSERT_TRUE(form.pluginFile()->loadAll(
            data, true, {"StartNode"},
            [&](const plugin::PortSettingsPtr& settings) { read.push_back(settings); }, nullptr, nullptr,
            nullptr, nullptr));
        ASSERT_EQ(read.size(), 1u);
        EXPECT_EQ(read[0]->id(), "tint");
        const Color color = std::any_cast<Color>(read[0]->defaultValue());
        EXPECT_EQ(color.red(), 10);
        EXPECT_EQ(color.green(), 20);
        EXPECT_EQ(color.blue(), 30);
        EXPECT_EQ(color.alpha(), 255);
    }
}
