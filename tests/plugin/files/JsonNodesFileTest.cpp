/*
 * Tests the JSON form of a node graph and of a whole action file. Text blocks are loaded through
 * callbacks that receive nodes, connections, parameters and custom node definitions, while
 * waypoints, comments and warnings stay in the file object itself. Saving takes nodes and
 * connections as arguments and the rest from that object, so the round-trip tests save with the
 * object that did the loading. Faulty entries inside a graph are mostly left out one by one,
 * whereas bad syntax, excessive nesting or an unknown version fails the load. Where the binary
 * form must agree, the same cases go through its reader as well.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "plugin/files/actions/BinaryNodesFile.h"
#include "plugin/files/actions/JsonNodesFile.h"
#include "plugin/model/custom/InputsModel.h"
#include "tests/plugin/files/ActionFilesTestSupport.h"

namespace jsonNodesFileTest {

using namespace plugin;
using namespace plugin::test;

namespace {

class JsonNodesFileTest : public ::testing::Test
{
protected:
    // The graphs below name test node types, which must be registered before a load can create
    // them.
    void SetUp() override { registerTestNodeTypes(); }
};

// The block holds the characters without a terminating zero, so a reader has to go by its size.
std::shared_ptr<ByteArray> textBlock(const std::string& text)
{
    return std::make_shared<ByteArray>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

// Uses the block's size for the same reason: there may be no zero at the end.
std::string textOf(const std::shared_ptr<ByteArray>& block)
{
    return std::string(reinterpret_cast<const char*>(block->bytes()), static_cast<std::size_t>(block->size()));
}

// rapidjson's own writing of a tree, the bytes a save must give.
std::string writtenByRapidJson(const rapidjson::Value& tree)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    tree.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

// Input 1 of TestCommand is "count"; input 0 is "sequence".
std::int32_t countOf(const NodeModelPtr& node)
{
    return std::any_cast<std::int32_t>(node->inputPortData(1)->value());
}

// Mixes good entries with ones to be dropped: a second node 5, an unknown type, a node without an
// id, links to ports that do not fit or do not exist, waypoints that are not pairs, and a comment
// of width 0. The good entries around them must survive.
const std::string kGraph = R"({"version": 2.52, "nodes": [
    {"id": 1, "name": "StartNode", "parameters": {}},
    {"id": 5, "name": "TestCommand", "checked_value": 1,
     "parameters": {"count": {"type": 1, "value": 11}}},
    {"id": 5, "name": "TestCommand", "parameters": {"count": {"type": 1, "value": 99}}},
    {"id": 6, "name": "TestText", "parameters": {}},
    {"id": 9, "name": "NoSuchType"},
    {"name": "TestCommand"}],
  "connections": [
    {"begin_point": {"id": 1, "port": "start"},
     "end_points": [{"id": 5, "port": "sequence", "waypoints": [[1, 2], [3.5, 4], "x", [1]]},
                    {"id": 5, "port": "checkStatus"}]},
    {"begin_point": {"id": 6, "port": "text"}, "end_points": [{"id": 5, "port": "count"}]},
    {"begin_point": {"id": 6, "port": "nothing"}, "end_points": [{"id": 5, "port": "sequence"}]}],
  "comments": [
    {"rect": [0, 0, 100, 50], "color": "#FF0000", "title": "a", "html": "b"},
    {"rect": [0, 0, 0, 10], "color": "#FF0000"},
    {"rect": [1, 1, 10, 10], "color": "#80FF0000"},
    {"rect": [1, 1, 10, 10], "color": "red"}]})";

} // namespace

TEST_F(JsonNodesFileTest, GraphReadsNodesConnectionsWaypointsAndComments)
{
    JsonNodesFile file;
    const LoadedGraph loaded = loadGraph(file, textBlock(kGraph));
    ASSERT_TRUE(loaded.result);
    // Node 9 has an unknown type and is not made, but its id still counts towards the highest.
    EXPECT_EQ(loaded.highestId, 9u);
    // Nodes 1, 5 and 6. Of the two records with id 5 the first is kept, hence a count of 11 and
    // not 99.
    ASSERT_EQ(loaded.nodes.size(), 3u);
    EXPECT_EQ(countOf(loaded.nodes.at(5)), 11);
    EXPECT_EQ(loaded.nodes.at(5)->checkedValue(), 1);
    // Of four links one is left, from the start node to "sequence" of node 5. The text output does
    // not fit the integer "count", for example.
    EXPECT_EQ(loaded.outToIn, (ConnectionTable{{{1, 0}, {{5, 0}}}}));
    ASSERT_EQ(file.waypoints.size(), 1u);
    // "x" and the one-number entry [1] are skipped without losing the two valid points before
    // them.
    EXPECT_EQ(file.waypoints[0].points, (std::vector<std::pair<double, double>>{{1, 2}, {3.5, 4}}));
    ASSERT_EQ(file.comments.size(), 3u);
    // Six digits get full opacity, eight digits carry the alpha first, and a text that is no
    // hexadecimal colour becomes opaque black.
    EXPECT_EQ(file.comments[0].color, 0xFFFF0000u);
    EXPECT_EQ(file.comments[1].color, 0x80FF0000u);
    EXPECT_EQ(file.comments[2].color, 0xFF000000u);
}

TEST_F(JsonNodesFileTest, OnlyWhiteSpaceMayFollowTheRoot)
{
    // The title speaks of white space after the root; the cases also cover a byte order mark in
    // front of it, a trailing comma, and a root that is an array instead of an object.
    struct Case
    {
        std::string text;
        bool loads;
    };
    const Case cases[] = {
        {"\xEF\xBB\xBF{\"nodes\": []}", true},
        {"{\"nodes\": []}  \n", true},
        {"{\"nodes\": []} x", false},
        {"{\"nodes\": [],}", false},
        {"[1]", false},
    };
    for (const Case& c : cases) {
        JsonNodesFile file;
        EXPECT_EQ(loadGraph(file, textBlock(c.text)).result, c.loads) << c.text;
    }
    // Lower-case digits are read, and lower-case digits are written. Alpha stands in the top byte,
    // so 0x80FF0000 begins with "80".
    EXPECT_EQ(colorFromHexString("#ff00ff00"), 0xFF00FF00u);
    EXPECT_EQ(colorToHexString(0x80FF0000u), "#80ff0000");
}

TEST_F(JsonNodesFileTest, NestingBeyondTheLimitIsALoadError)
{
    // Sixteen thousand arrays overflowed a 1 MB thread stack in the
    // recursive parse.
    for (const int levels : {1000, 16000, 200000}) {
        // The arrays hang under a member "x" next to a valid empty node list, so depth alone
        // decides whether the text loads.
        const std::string text =
            "{\"nodes\": []" + std::string(", \"x\": ") + std::string(levels, '[') + std::string(levels, ']') + "}";
        JsonNodesFile file;
        // The limit lies at 1024: 1000 levels load, while 16000 and 200000 must come back as a
        // false result and not as a crash.
        EXPECT_EQ(loadGraph(file, textBlock(text)).result, levels < 1024) << levels;
    }
}

TEST_F(JsonNodesFileTest, OnlyKnownGraphVersionsLoad)
{
    struct Case
    {
        const char* version;
        bool loads;
    };
    // A decimal stands for a version times 100, so 2.52 is 252. The last refused one, 42949672.96,
    // would be 4294967296, one more than 32 bits can hold. Whole numbers such as 2, -7 or
    // 4294967296 itself are accepted.
    const Case cases[] = {
        {"2.52", true}, {"1.0", true}, {"2.4", true}, {"2", true}, {"-7", true}, {"4294967296", true},
        // Decimals that convert to no version this reader knows.
        {"-1.5", false}, {"0.99", false}, {"2.53", false}, {"2.6", false}, {"1e300", false}, {"42949672.96", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        JsonNodesFile file;
        const std::string graph = std::string("{\"version\": ") + c.version + R"(, "nodes": [{"id": 1, "name": "StartNode"}]})";
        const LoadedGraph loaded = loadGraph(file, textBlock(graph));
        EXPECT_EQ(loaded.result, c.loads);
        // A refused version stops the load before the nodes are handed over, so the caller gets no
        // part of the graph.
        EXPECT_EQ(loaded.nodeCalls, c.loads ? 1 : 0);
        // In a custom node's graph an unknown version fails the whole load.
        const std::string whole = std::string(R"({"custom_nodes": [{"info": {"name": "C"}, "algorithm": )") + graph +
                                  R"(}], "algorithm": {"nodes": []}})";
        // The outer graph is valid and empty, so a failure here can come just from the custom
        // node's graph.
        EXPECT_EQ(loadWholeFile(file, textBlock(whole)).result, c.loads);
    }
}

TEST_F(JsonNodesFileTest, CustomNodeGraphsBecomeBinaryBlocksWithInputsAndOutputs)
{
    // "Empty" has no graph, "Seven" has an Inputs node but no Outputs node, and the second node of
    // the main graph names a definition that is not in the file. The escape in the caption is
    // decoded by the JSON parser.
    const std::string file = R"({"info": {"name": "Act"}, "custom_nodes": [
        {"info": {"name": "Empty"}, "outputs": [{"id": "w", "caption": "", "type": 1, "value": 3}]},
        {"info": {"name": "Seven", "caption": "Sev\u00e9n"},
         "inputs": [{"type": -1, "id": "in"}],
         "algorithm": {"version": 2.52, "nodes": [{"id": 7, "name": "TestText"},
                                                    {"id": 3, "name": "InputsNode"}]}}],
      "algorithm": {"nodes": [{"id": 1, "name": "Seven", "custom": true, "parameters": {}},
                              {"id": 2, "name": "Missing", "custom": true}]}})";
    JsonNodesFile reader;
    std::vector<CustomNodeInfoPtr> definitions;
    LoadedGraph loaded;
    // Callbacks that are not needed may be null. The definitions are collected in file order, on
    // which the indexes below rely.
    ASSERT_TRUE(reader.loadAll(
        textBlock(file), true, {}, nullptr, nullptr,
        [&](const CustomNodeInfoPtr& definition) { definitions.push_back(definition); },
        [&](NodeTable& nodes, const SpecialNodeTable&, std::uint32_t) { loaded.nodes = nodes; }, nullptr));
    EXPECT_EQ(reader.name, u"Act");
    ASSERT_EQ(definitions.size(), 2u);
    // The node that names "Missing" is left out. Node 1 is kept and takes its caption from its
    // definition, as its own record has none.
    ASSERT_EQ(loaded.nodes.size(), 1u);
    EXPECT_TRUE(loaded.nodes.at(1)->isCustomNode());
    EXPECT_EQ(loaded.nodes.at(1)->caption(), u"Sev\u00E9n");

    // "Empty": an Inputs node with id 1 and an Outputs node with id 2.
    BinaryNodesFile binary;
    // The graph was JSON in the file, but a definition keeps it as a binary block, so the binary
    // reader is used to look inside.
    const LoadedGraph empty = loadGraph(binary, definitions[0]->algorithmData, {"InputsNode", "OutputsNode"});
    ASSERT_TRUE(empty.result);
    ASSERT_EQ(empty.nodes.size(), 2u);
    EXPECT_EQ(empty.nodes.at(1)->name(), "InputsNode");
    EXPECT_EQ(empty.nodes.at(2)->name(), "OutputsNode");
    // "Seven": its own Inputs node 3 and a new Outputs node 8.
    const LoadedGraph seven = loadGraph(binary, definitions[1]->algorithmData, {"InputsNode", "OutputsNode"});
    ASSERT_TRUE(seven.result);
    EXPECT_EQ(seven.nodes.at(3)->name(), "InputsNode");
    // The added node takes the next id after the highest in the graph: 7 is in use, so it gets 8.
    EXPECT_EQ(seven.nodes.at(8)->name(), "OutputsNode");
    // The version 2.52 of the JSON graph, as the whole number 252.
    EXPECT_EQ(definitions[1]->algorithmVersion, 252u);
}

TEST_F(JsonNodesFileTest, WithoutTheGraphOnlyTheHeaderPartsAreRead)
{
    JsonNodesFile file;
    // The false says that the graph is not wanted. The file has no "algorithm" member and still
    // loads, with neither the node nor the connection callback called.
    const LoadedGraph without = loadWholeFile(file, textBlock(R"({"info": {"name": "A"}})"), false);
    EXPECT_TRUE(without.result);
    EXPECT_EQ(without.nodeCalls, 0);
    EXPECT_EQ(without.connectionCalls, 0);
    // The same text with the graph asked for is a failure, so a missing graph is not taken for an
    // empty one.
    EXPECT_FALSE(loadWholeFile(file, textBlock(R"({"info": {"name": "A"}})"), true).result);
}

TEST_F(JsonNodesFileTest, WhatTheWriterWritesTheReaderReadsBack)
{
    JsonNodesFile source;
    const LoadedGraph first = loadGraph(source, textBlock(kGraph));
    ASSERT_TRUE(first.result);
    std::shared_ptr<ByteArray> written;
    // Nodes and connections are passed in, while source adds the waypoints and comments it kept
    // from its own load. Saving through a new object would lose them.
    ASSERT_TRUE(source.saveAlgorithm(written, first.nodes, first.outToIn));
    JsonNodesFile again;
    const LoadedGraph second = loadGraph(again, written);
    ASSERT_TRUE(second.result) << textOf(written);
    // Compared with the first load and not with the text, since the dropped entries of kGraph are
    // not written back.
    ASSERT_EQ(second.nodes.size(), first.nodes.size());
    for (const auto& [id, node] : first.nodes)
        EXPECT_EQ(second.nodes.at(id)->name(), node->name());
    EXPECT_EQ(countOf(second.nodes.at(5)), 11);
    EXPECT_EQ(second.nodes.at(5)->checkedValue(), 1);
    EXPECT_EQ(second.outToIn, first.outToIn);
    ASSERT_EQ(again.waypoints.size(), 1u);
    EXPECT_EQ(again.waypoints[0].points, source.waypoints[0].points);
    ASSERT_EQ(again.comments.size(), 3u);
    EXPECT_EQ(again.comments[1].color, 0x80FF0000u);

    // Two records for one connection: the first one is written; a record of a
    // connection the graph lacks is not.
    source.waypoints = {ConnectionWaypoints(1, 0, 5, 0, {{7, 8}}), ConnectionWaypoints(1, 0, 5, 0, {{9, 9}}),
                        ConnectionWaypoints(6, 0, 5, 1, {{1, 1}})};
    // The third record runs from the text output to "count", a link the first load refused, so it
    // is missing from the connections and must not be written.
    ASSERT_TRUE(source.saveAlgorithm(written, first.nodes, first.outToIn));
    JsonNodesFile third;
    ASSERT_TRUE(loadGraph(third, written).result);
    ASSERT_EQ(third.waypoints.size(), 1u) << textOf(written);
    EXPECT_EQ(third.waypoints[0].outNodeId, 1u);
    EXPECT_EQ(third.waypoints[0].inNodeId, 5u);
    // The first of the two records wins: its point is 7, 8, not 9, 9.
    EXPECT_EQ(third.waypoints[0].points, (std::vector<std::pair<double, double>>{{7, 8}}));

    // A whole file: its name, parameters and custom nodes come back too.
    auto parameter = std::make_shared<VariableData>();
    parameter->setType(1);
    parameter->id = "count";
    // Saved as the value of a variable, this comes back below as the default value of a port,
    // because loading hands parameters over as port settings.
    parameter->value->setValue(std::int32_t(4));
    auto definition = std::make_shared<CustomNodeInfo>();
    // A name and nothing else: a definition without a graph must also survive the save and the
    // load.
    definition->name = "Inner";
    source.name = u"Whole";
    std::shared_ptr<ByteArray> whole;
    ASSERT_TRUE(source.saveAll(whole, {parameter}, {}, {{"Inner", definition}}, first.nodes, first.outToIn));
    JsonNodesFile wholeReader;
    std::vector<PortSettingsPtr> parameters;
    std::vector<CustomNodeInfoPtr> definitions;
    // The node and connection callbacks are null here, although the graph is read: what counts is
    // the name, the parameters and the definitions.
    ASSERT_TRUE(wholeReader.loadAll(
        whole, true, {}, [&](const PortSettingsPtr& settings) { parameters.push_back(settings); }, nullptr,
        [&](const CustomNodeInfoPtr& read) { definitions.push_back(read); }, nullptr, nullptr))
        << textOf(whole);
    EXPECT_EQ(wholeReader.name, u"Whole");
    ASSERT_EQ(parameters.size(), 1u);
    EXPECT_EQ(parameters[0]->id(), "count");
    EXPECT_EQ(std::any_cast<std::int32_t>(parameters[0]->defaultValue()), 4);
    ASSERT_EQ(definitions.size(), 1u);
    EXPECT_EQ(definitions[0]->name, "Inner");
}

// A save can build a rapidjson tree or write its text directly, and both must give the same bytes.
// The tree from writeAlgorithmObject is the reference for saveAlgorithm, and the same text must
// then appear inside the result of saveAll.
TEST_F(JsonNodesFileTest, SavesWriteTheBytesOfTheGraphsTree)
{
    JsonNodesFile source;
    const LoadedGraph first = loadGraph(source, textBlock(kGraph));
    ASSERT_TRUE(first.result);
    // A connection to a node the table lacks, a comment with no area, text
    // that needs escapes.
    ConnectionTable outToIn = first.outToIn;
    // Nodes 77 and 78 do not exist, one as a target and one as a source, so both ways of writing
    // have to treat a dangling link alike.
    outToIn[PortPoint{6, 0}].insert(PortPoint{77, 0});
    outToIn[PortPoint{78, 0}].insert(PortPoint{5, 0});
    // A comment of width 0 is one that the reader would drop; here just the agreement of the two
    // outputs is tested.
    source.comments.push_back(CommentRecord());
    source.comments.back().width = 0;
    source.comments.back().height = 5;
    // Quotes, a tab and a two-byte UTF-8 character, followed by enough plain text to go on after
    // the last escape.
    source.comments.front().title = "a \"quoted\"\ttitle \xC3\xA9 with a long tail of text";

    // The pass with comments has to come first, because the other one clears them for good.
    // Without comments the member must be absent, not an empty array.
    for (const bool withComments : {true, false}) {
        if (!withComments)
            source.comments.clear();
        rapidjson::Document tree;
        ASSERT_TRUE(source.writeAlgorithmObject(tree, tree.GetAllocator(), first.nodes, outToIn));
        const std::string expected = writtenByRapidJson(tree);
        // Keeps the comparison from passing on two empty results.
        ASSERT_NE(expected.find("\"nodes\""), std::string::npos);
        EXPECT_EQ(expected.find("\"comments\"") != std::string::npos, withComments);

        std::shared_ptr<ByteArray> written;
        ASSERT_TRUE(source.saveAlgorithm(written, first.nodes, outToIn));
        EXPECT_EQ(textOf(written), expected);

        // A whole file ends with the same graph as its last member, and its
        // other members are as rapidjson writes them.
        auto definition = std::make_shared<CustomNodeInfo>();
        definition->name = "Inner";
        source.name = u"Whole";
        std::shared_ptr<ByteArray> whole;
        ASSERT_TRUE(source.saveAll(whole, {}, {}, {{"Inner", definition}}, first.nodes, outToIn));
        const std::string text = textOf(whole);
        // The graph is the last member, so the file must end with its text and one closing brace.
        const std::string tail = ",\"algorithm\":" + expected + "}";
        // An assertion, because the subtraction below is unsigned and would wrap if the file were
        // shorter than the tail.
        ASSERT_GT(text.size(), tail.size());
        EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
        rapidjson::Document reread;
        reread.Parse(text.c_str(), text.size());
        ASSERT_FALSE(reread.HasParseError());
        // Parsing and writing again changes nothing, so the other members are in rapidjson's
        // compact form too, with the same escapes.
        EXPECT_EQ(writtenByRapidJson(reread), text);
    }
}

} // namespace jsonNodesFileTest

namespace jsonNodesFileTest {

// As in the binary form: connections that close a cycle are left out, with
// their waypoints, and each gets a warning.
TEST_F(JsonNodesFileTest, ConnectionsClosingACycleAreLeftOutWithTheirWaypoints)
{
    // Four links among nodes 7, 8 and 9. In file order, 7 to 7 closes a cycle on its own, 7 to 8
    // and 8 to 9 are fine, and 9 to 7 would close the ring.
    const std::string graph = R"({"version": 2.52, "nodes": [
        {"id": 7, "name": "TestInteger", "parameters": {}},
        {"id": 8, "name": "TestInteger", "parameters": {}},
        {"id": 9, "name": "TestInteger", "parameters": {}}],
      "connections": [
        {"begin_point": {"id": 7, "port": "value"},
         "end_points": [{"id": 7, "port": "value", "waypoints": [[1, 2]]}, {"id": 8, "port": "value"}]},
        {"begin_point": {"id": 8, "port": "value"},
         "end_points": [{"id": 9, "port": "value", "waypoints": [[5, 6]]}]},
        {"begin_point": {"id": 9, "port": "value"},
         "end_points": [{"id": 7, "port": "value", "waypoints": [[3, 4]]}]}]})";
    JsonNodesFile file;
    const LoadedGraph loaded = loadGraph(file, textBlock(graph));
    ASSERT_TRUE(loaded.result);
    // The links before the closing one stay, so the chain 7, 8, 9 is left.
    EXPECT_EQ(loaded.outToIn, (ConnectionTable{{{7, 0}, {{8, 0}}}, {{8, 0}, {{9, 0}}}}));
    ASSERT_EQ(file.loadWarnings.size(), 2u);
    // The warnings come in file order and name both ends of the link: first the node tied to
    // itself, then the link from 9 back to 7.
    EXPECT_NE(file.loadWarnings[0].find("(node 7) to \"value\" of TestInteger (node 7)"), std::string::npos);
    EXPECT_NE(file.loadWarnings[1].find("(node 9) to \"value\" of TestInteger (node 7)"), std::string::npos);
    // Three links had waypoints, and two of them were dropped along with theirs. The points 5, 6
    // of the kept link are left.
    ASSERT_EQ(file.waypoints.size(), 1u);
    EXPECT_EQ(file.waypoints[0].points, (std::vector<std::pair<double, double>>{{5, 6}}));
}

} // namespace jsonNodesFileTest

namespace jsonNodesFileTest {

// Both forms leave out a node record under the id that means no node or
// under an id a node read before holds, with the editor's warning; the
// highest id the graph reports is that of the nodes kept, so the next id a
// custom node's graph hands out never wraps round onto node 0.
TEST_F(JsonNodesFileTest, RecordsUnderAnIdNoNodeMayTakeAreLeftOutInBothForms)
{
    struct Record
    {
        std::uint32_t id;
        const char* type;
    };
    struct Case
    {
        const char* what;
        std::vector<Record> records;
        // Node names by id, in a map, so the comparison does not depend on the order in which the
        // nodes were read.
        std::map<std::uint32_t, std::string> kept;
        // A record left out for its id does not count: beside node 5, the id 4294967295 leaves
        // this at 5. With no node kept it is 0.
        std::uint32_t highestId;
        std::vector<std::string> warnings;
    };
    // The fourth case has both an unknown type and a repeated id. Its warning is about the id, so
    // the id is judged first. The last case marks the edges of the range: 0 and 4294967294 are
    // ordinary ids.
    const Case cases[] = {
        {"the id that means no node", {{4294967295u, "BranchNode"}}, {}, 0,
         {"Left out a node BranchNode: its id 4294967295 means no node"}},
        {"the same beside a node", {{5, "StartNode"}, {4294967295u, "TestCommand"}}, {{5, "StartNode"}}, 5,
         {"Left out a node TestCommand: its id 4294967295 means no node"}},
        {"a repeated id", {{1, "StartNode"}, {1, "TestCommand"}}, {{1, "StartNode"}}, 1,
         {"Left out a node TestCommand: its id 1 is taken by an earlier node"}},
        {"a type no one knows under a repeated id", {{2, "TestCommand"}, {2, "NoSuchType"}}, {{2, "TestCommand"}}, 2,
         {"Left out a node NoSuchType: its id 2 is taken by an earlier node"}},
        {"ids that may be taken", {{0, "StartNode"}, {4294967294u, "TestCommand"}},
         {{0, "StartNode"}, {4294967294u, "TestCommand"}}, 4294967294u, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string json = R"({"version": 2.52, "connections": [], "nodes": [)";
        GraphBlock binary;
        // The record count includes those that will be refused, since the reader must still step
        // over each of them to find the next.
        binary.magic(252, false, false).u32(0).u32(static_cast<std::uint32_t>(c.records.size()));
        for (std::size_t i = 0; i < c.records.size(); ++i) {
            const Record& r = c.records[i];
            json += (i ? ", " : "") + std::string(R"({"id": )") + std::to_string(r.id) + R"(, "name": ")" + r.type + "\"}";
            // Just TestCommand gets parameter data; the other types are written with an empty
            // block.
            binary.node(r.id, r.type, std::string(r.type) == "TestCommand" ? commandData(1) : ByteVector{});
        }
        json += "]}";
        // No connection groups, waypoints or comments.
        binary.u32(0).u32(0).u32(0);
        JsonNodesFile jsonFile;
        BinaryNodesFile binaryFile;
        // The loads run while this array is built, and the pointers refer to the two file objects
        // above, whose warnings are read in the loop.
        const std::pair<BaseNodesFile*, LoadedGraph> reads[] = {{&jsonFile, loadGraph(jsonFile, textBlock(json))},
                                                                {&binaryFile, loadGraph(binaryFile, binary.block())}};
        // Both forms are held to the same expected values, down to the wording of the warnings.
        for (const auto& [file, loaded] : reads) {
            SCOPED_TRACE(file == &jsonFile ? "JSON" : "binary");
            ASSERT_TRUE(loaded.result);
            std::map<std::uint32_t, std::string> kept;
            for (const auto& [id, node] : loaded.nodes)
                kept[id] = node->name();
            EXPECT_EQ(kept, c.kept);
            EXPECT_EQ(loaded.highestId, c.highestId);
            EXPECT_EQ(file->loadWarnings, c.warnings);
            // Left out for its id, a record is no node this program lacks.
            EXPECT_TRUE(file->unmadeNodes.empty());
        }
    }
}

} // namespace jsonNodesFileTest
