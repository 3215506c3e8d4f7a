/*
 * Feeds hand-built graph blocks and whole files to the binary reader and compares the node table,
 * connection tables, waypoints, comments and warnings it yields. Other tests save a loaded graph
 * and read it back with a fresh reader, or run the same graph through the JSON reader to show that
 * both agree. A load hands over its nodes first and its connections after, while waypoints,
 * comments and warnings stay in the file object, from which a later save writes the waypoints and
 * comments. The blocks depend on exact field order, so a changed field shifts whatever follows it.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "plugin/files/actions/BinaryNodesFile.h"
#include "plugin/files/actions/JsonNodesFile.h"
#include "plugin/files/bytes/ByteWriter.h"
#include "plugin/model/StartModel.h"
#include "plugin/model/registry/BrindlewickRegistry.h"
#include "tests/plugin/files/ActionFilesTestSupport.h"

namespace binaryNodesFileTest {

using namespace plugin;
using namespace plugin::test;

namespace {

class BinaryNodesFileTest : public ::testing::Test
{
protected:
    // Runs before each test; repeated calls do nothing, as the types are registered once per
    // process.
    void SetUp() override { registerTestNodeTypes(); }
};

// Catches std::runtime_error and what derives from it; another kind of exception escapes and fails
// the test. The fallback text makes a call that did not throw show up in the comparison.
template<class Call> std::string thrownText(Call call)
{
    try {
        call();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "(nothing thrown)";
}

std::int32_t countOf(const NodeModelPtr& node)
{
    // Port 0 of the test command is "sequence", so "count" is port 1. The cast throws if the port
    // holds anything but an int32.
    return std::any_cast<std::int32_t>(node->inputPortData(1)->value());
}

// A whole ".bwb" file around a graph block, with the given parameter records.
ByteVector wholeFile(std::uint32_t version, const std::vector<ByteVector>& parameters, const ByteVector& graph)
{
    ByteVector bytes = {'B', 'W', 'B'};
    writeBinaryUInt32(bytes, version);
    // Six header texts, each a uint32 length and its bytes: "My Action" takes 4 + 9 bytes and the
    // five empty ones 4 each. The cut positions in the header test are worked out from these
    // sizes.
    for (const char* text : {"My Action", "", "", "", "", ""})
        writeBinaryString(bytes, text);
    writeBinaryUInt16(bytes, static_cast<std::uint16_t>(parameters.size()));
    for (const ByteVector& parameter : parameters) {
        // The size in front of each parameter record lets a reader pass over a type it does not
        // know and find the next record.
        writeBinaryUInt32(bytes, static_cast<std::uint32_t>(parameter.size()));
        bytes.insert(bytes.end(), parameter.begin(), parameter.end());
    }
    writeBinaryUInt16(bytes, 0);
    writeBinaryUInt32(bytes, 0);
    writeBinaryInt64(bytes, static_cast<std::int64_t>(graph.size()));
    bytes.insert(bytes.end(), graph.begin(), graph.end());
    return bytes;
}

std::shared_ptr<ByteArray> blockOf(const ByteVector& bytes)
{
    return std::make_shared<ByteArray>(bytes.data(), bytes.size());
}

} // namespace

TEST_F(BinaryNodesFileTest, Version250SkipsPlacementsUnknownTypesAndMismatchedConnections)
{
    const ByteVector placement(24, 0x11); // position (16 bytes) and size (8 bytes)
    GraphBlock graph;
    graph.magic(250, true, true).u32(0); // no library nodes
    graph.u32(4);
    graph.node(3, "TestCommand", commandData(7)).raw(placement);
    // To reach node 4 the reader must pass over 5 data bytes and 24 placement bytes of a type it
    // cannot create.
    graph.node(9, "NoSuchType", ByteVector(5, 0xEE)).raw(placement);
    graph.node(4, "TestText", {0, 0}).raw(placement);
    graph.node(5, "TestCommand", commandData(8)).raw(placement);
    // Connections: 3.sequence -> 5.sequence; 4.text (String) -> 5.count
    // (Integer) dropped; 9 is not in the table; 5 "checkStatus" dropped.
    graph.u32(3);
    // A connection record is the source id, its port name, the number of targets, then an id and a
    // port name for each target.
    graph.u32(3).text("sequence").u32(2).u32(5).text("sequence").u32(5).text("checkStatus");
    graph.u32(4).text("text").u32(1).u32(5).text("count");
    graph.u32(9).text("value").u32(1).u32(3).text("count");

    BinaryNodesFile file;
    const LoadedGraph loaded = loadGraph(file, graph.block());
    ASSERT_TRUE(loaded.result);
    // Node 9 was dropped for its unknown type, yet its id still counts here, so the highest id may
    // belong to no node in the table.
    EXPECT_EQ(loaded.highestId, 9u);
    ASSERT_EQ(loaded.nodes.size(), 3u);
    EXPECT_EQ(countOf(loaded.nodes.at(3)), 7);
    EXPECT_EQ(countOf(loaded.nodes.at(5)), 8);
    // Port names have become indexes: "sequence" is port 0 on both ends. The second table holds
    // the same connection seen from its target.
    const ConnectionTable expected = {{{3, 0}, {{5, 0}}}};
    EXPECT_EQ(loaded.outToIn, expected);
    EXPECT_EQ(loaded.inToOut, (ConnectionTable{{{5, 0}, {{3, 0}}}}));
}

TEST_F(BinaryNodesFileTest, OldestFormatHasNoHeaderAndOneFlag)
{
    GraphBlock graph;
    // Without the magic and version the block starts at its one flag, followed by the library node
    // count, the node count, one node and the connection count.
    graph.flag(false).u32(0).u32(1).node(2, "TestCommand", commandData(3)).u32(0);
    BinaryNodesFile file;
    const LoadedGraph loaded = loadGraph(file, graph.block());
    ASSERT_TRUE(loaded.result);
    ASSERT_EQ(loaded.nodes.size(), 1u);
    EXPECT_EQ(countOf(loaded.nodes.at(2)), 3);

    // Three bytes are too few even for the four-byte magic, and the reader throws here rather than
    // returning false.
    const ByteVector shortBlock = {1, 2, 3};
    EXPECT_EQ(thrownText([&] { loadGraph(file, blockOf(shortBlock)); }), "Seek beyond boundaries!");
}

TEST_F(BinaryNodesFileTest, FirstNodeOfAnIdWinsAndSpecialNodesAreFiled)
{
    GraphBlock graph;
    graph.magic(252, false, false).u32(0).u32(3);
    graph.node(1, "StartNode", {});
    // Both records use id 2 and differ in their count alone, so the value read back below tells
    // which of them was kept.
    graph.node(2, "TestCommand", commandData(1));
    graph.node(2, "TestCommand", commandData(2));
    graph.u32(1).u32(1).text("start").u32(1).u32(2).text("sequence");
    // Version 252 has a waypoint count and a comment count after the connections; both are written
    // even when zero.
    graph.u32(0).u32(0);
    BinaryNodesFile file;
    const LoadedGraph loaded = loadGraph(file, graph.block());
    ASSERT_TRUE(loaded.result);
    EXPECT_EQ(countOf(loaded.nodes.at(2)), 1);
    ASSERT_EQ(loaded.special.count("StartNode"), 1u);
    EXPECT_EQ(loaded.special.at("StartNode").first, 1u);
    // The load returned tables only; the nodes are joined here so that nextNode() can follow the
    // link from start to command.
    linkAll(loaded.nodes, loaded.outToIn);
    EXPECT_EQ(loaded.nodes.at(1)->nextNode(), loaded.nodes.at(2));
}

// The readers' memo of the last node type: every clone is of the type asked
// for (none for a type the registry lacks), a new node each time, and the
// special ids are answered for the type asked whatever came before it.
TEST_F(BinaryNodesFileTest, NodeTypeMemoClonesTheTypeAskedForEveryTime)
{
    const auto registry = BrindlewickRegistry::instance();
    const std::string start = "StartNode";
    const std::string command = "TestCommand";
    const std::string unknown = "NoSuchNodeType";
    ASSERT_TRUE(registry->hasNodeType(start));
    ASSERT_TRUE(registry->hasNodeType(command));
    ASSERT_FALSE(registry->hasNodeType(unknown));
    // The unknown type is listed as special on purpose: isSpecial() answers for the name asked,
    // even where clone() has no node to give.
    const std::set<std::string> specialIds = {start, unknown};
    NodeTypeMemo types(*registry, specialIds);
    NodeModelPtr previous;
    for (const std::string& typeId :
         {command, command, start, unknown, command, unknown, start, start, command}) {
        SCOPED_TRACE(typeId);
        const NodeModelPtr node = types.clone(typeId);
        EXPECT_EQ(types.isSpecial(typeId), specialIds.count(typeId) == 1);
        if (typeId == unknown) {
            EXPECT_EQ(node, nullptr);
            continue;
        }
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->name(), typeId);
        EXPECT_NE(node, registry->prototype(typeId));
        // previous still owns the last node, so its address cannot be reused and a differing
        // pointer does prove a new node.
        EXPECT_NE(node, previous);
        previous = node;
    }
}

TEST_F(BinaryNodesFileTest, WaypointsAndCommentsFollowTheirVersions)
{
    GraphBlock graph;
    graph.magic(252, false, false).u32(0).u32(2);
    graph.node(1, "TestCommand", commandData(1)).node(2, "TestCommand", commandData(2));
    graph.u32(1).u32(1).text("sequence").u32(1).u32(2).text("sequence");
    graph.u32(2);
    // A waypoint record names both ends by id and port, then gives the number of points and an x
    // and y for each: two points here, (1, 2) and (3, 4).
    graph.u32(1).text("sequence").u32(2).text("sequence").u32(2).f64(1).f64(2).f64(3).f64(4);
    // TestCommand has no port called "nothing", so this record is read but not kept, and one
    // waypoint remains.
    graph.u32(1).text("nothing").u32(2).text("sequence").u32(0);
    graph.u32(2);
    graph.f64(1).f64(2).f64(30).f64(40).u32(0x80FF0000u).text("Title").text("<b>x</b>");
    // The third of its four numbers is 0 where the comment before has 30; this one is dropped and
    // the load still succeeds.
    graph.f64(1).f64(2).f64(0).f64(40).u32(0).text("flat").text("");
    BinaryNodesFile file;
    ASSERT_TRUE(loadGraph(file, graph.block()).result);
    ASSERT_EQ(file.waypoints.size(), 1u);
    EXPECT_EQ(file.waypoints[0].points, (std::vector<std::pair<double, double>>{{1, 2}, {3, 4}}));
    ASSERT_EQ(file.comments.size(), 1u);
    EXPECT_EQ(file.comments[0].color, 0x80FF0000u);
    EXPECT_EQ(file.comments[0].html, "<b>x</b>");

    // Cut inside the comments: the nodes and connections came, the result is false.
    ByteVector cut = graph.bytes;
    // The last 10 bytes are the empty text's length (4), "flat" (4) and half of that title's own
    // length, so the data ends inside the second comment.
    cut.resize(cut.size() - 10);
    const LoadedGraph partial = loadGraph(file, blockOf(cut));
    EXPECT_FALSE(partial.result);
    // Nodes and connections are handed over before the comments are read, so a caller may already
    // hold a graph when the load returns false.
    EXPECT_EQ(partial.nodeCalls, 1);
    EXPECT_EQ(partial.connectionCalls, 1);
}

TEST_F(BinaryNodesFileTest, CountsAboveTheLimitsAreRefused)
{
    struct Case
    {
        std::string name;
        GraphBlock graph;
    };
    std::vector<Case> cases(3);
    cases[0] = {"library nodes", GraphBlock()};
    // 1048576 is 1024 * 1024, and that very count is already refused. No records follow it, so the
    // block stays tiny.
    cases[0].graph.magic(252, false, false).u32(1048576);
    cases[1] = {"nodes", GraphBlock()};
    cases[1].graph.magic(252, false, false).u32(0).u32(1048576);
    cases[2] = {"node record size", GraphBlock()};
    // One byte above 100 * 1024 * 1024. The record stops at its size, and the load must return
    // false; an exception would fail the test.
    cases[2].graph.magic(252, false, false).u32(0).u32(1).u32(1).text("TestCommand").flag(false).u32(104857601);
    for (const Case& c : cases) {
        BinaryNodesFile file;
        EXPECT_FALSE(loadGraph(file, c.graph.block()).result) << c.name;
    }
}

TEST_F(BinaryNodesFileTest, EmptyGraphIsWrittenInItsShortestForm)
{
    BinaryNodesFile file;
    std::shared_ptr<ByteArray> out;
    ASSERT_TRUE(file.saveAlgorithm(out, {}, {}));
    // 0xFC is 252, stored with its lowest byte first in four bytes. The last two zeros are the
    // flags for positions and sizes.
    ByteVector expected = {'A', 'L', 'G', '0', 0xFC, 0, 0, 0, 0, 0};
    // Five uint32 counts of zero: library nodes, nodes, connections, waypoints and comments. The
    // block is 10 + 20 = 30 bytes long.
    expected.insert(expected.end(), 5 * 4, 0);
    ASSERT_EQ(out->size(), expected.size());
    EXPECT_EQ(ByteVector(out->bytes(), out->bytes() + out->size()), expected);
}

// Start (1) linked to a command (2), an Integer node (7) feeding the
// command's count: the graph up to its waypoints.
GraphBlock startCommandAndInteger()
{
    // Stops after the connections, so a caller must still append the waypoint and comment sections
    // before the block is complete.
    GraphBlock graph;
    graph.magic(252, false, false).u32(0).u32(3);
    graph.node(1, "StartNode", {}).node(2, "TestCommand", commandData(5)).node(7, "TestInteger", {0, 0});
    graph.u32(2);
    graph.u32(1).text("start").u32(1).u32(2).text("sequence");
    graph.u32(7).text("value").u32(1).u32(2).text("count");
    return graph;
}

TEST_F(BinaryNodesFileTest, SavedGraphLoadsBackToTheSameTables)
{
    GraphBlock graph = startCommandAndInteger();
    graph.u32(1).u32(1).text("start").u32(2).text("sequence").u32(1).f64(5).f64(6);
    graph.u32(1).f64(0).f64(0).f64(10).f64(10).u32(0xFF00FF00u).text("t").text("h");
    BinaryNodesFile file;
    const LoadedGraph first = loadGraph(file, graph.block());
    ASSERT_TRUE(first.result);
    std::shared_ptr<ByteArray> saved;
    // Waypoints and comments are not arguments: the save takes them from the file object, where
    // the load above left them.
    ASSERT_TRUE(file.saveAlgorithm(saved, first.nodes, first.outToIn));
    // A fresh reader, so that what it holds can only have come from the saved bytes.
    BinaryNodesFile again;
    const LoadedGraph second = loadGraph(again, saved);
    ASSERT_TRUE(second.result);
    EXPECT_EQ(second.outToIn, first.outToIn);
    EXPECT_EQ(second.highestId, 7u);
    ASSERT_EQ(second.nodes.size(), first.nodes.size());
    for (const auto& [id, node] : first.nodes)
        EXPECT_EQ(second.nodes.at(id)->name(), node->name());
    EXPECT_EQ(countOf(second.nodes.at(2)), 5);
    ASSERT_EQ(again.waypoints.size(), 1u);
    EXPECT_EQ(again.waypoints[0].points, file.waypoints[0].points);
    ASSERT_EQ(again.comments.size(), 1u);
    EXPECT_EQ(again.comments[0].color, 0xFF00FF00u);

    // A whole file ends with the same graph behind its int64 size.
    std::shared_ptr<ByteArray> whole;
    ASSERT_TRUE(file.saveAll(whole, {}, {}, {}, first.nodes, first.outToIn));
    ByteVector expected;
    writeBinaryInt64(expected, static_cast<std::int64_t>(saved->size()));
    expected.insert(expected.end(), saved->bytes(), saved->bytes() + saved->size());
    // Guards the subtraction below, which would wrap around for a file shorter than the expected
    // tail.
    ASSERT_GT(whole->size(), expected.size());
    const ByteVector tail(whole->bytes() + whole->size() - expected.size(), whole->bytes() + whole->size());
    EXPECT_EQ(tail, expected);
}

// The writer finds each connection's nodes by id: waypoint records are
// written as listed but for those of a node the table lacks, and a
// connection from such a node throws the table's out-of-range error.
TEST_F(BinaryNodesFileTest, SavesFindNodesAndWaypointsById)
{
    GraphBlock graph = startCommandAndInteger();
    graph.u32(0).u32(0);
    BinaryNodesFile file;
    const LoadedGraph loaded = loadGraph(file, graph.block());
    ASSERT_TRUE(loaded.result);
    ASSERT_EQ(loaded.outToIn.size(), 2u);
    // The table is ordered by source node, so its first entry is the connection from node 1 and
    // its last the one from node 7. These names refer into loaded, which must stay alive.
    const auto& [startOut, startTargets] = *loaded.outToIn.begin();
    const auto& [valueOut, valueTargets] = *loaded.outToIn.rbegin();
    const PortPoint startIn = *startTargets.begin();
    const PortPoint valueIn = *valueTargets.begin();
    // Listed out of id order, with two records for one connection and one from node 9, which the
    // table lacks. Three should come back in this same order.
    file.waypoints = {
        {valueOut.nodeId, valueOut.portIndex, valueIn.nodeId, valueIn.portIndex, {{7, 8}}},
        {startOut.nodeId, startOut.portIndex, startIn.nodeId, startIn.portIndex, {{1, 2}}},
        {startOut.nodeId, startOut.portIndex, startIn.nodeId, startIn.portIndex, {{3, 4}}},
        {9, 0, startIn.nodeId, startIn.portIndex, {{5, 6}}},
    };
    std::shared_ptr<ByteArray> saved;
    ASSERT_TRUE(file.saveAlgorithm(saved, loaded.nodes, loaded.outToIn));
    BinaryNodesFile again;
    const LoadedGraph back = loadGraph(again, saved);
    ASSERT_TRUE(back.result);
    EXPECT_EQ(back.outToIn, loaded.outToIn);
    ASSERT_EQ(again.waypoints.size(), 3u);
    EXPECT_EQ(again.waypoints[0].points, (std::vector<std::pair<double, double>>{{7, 8}}));
    EXPECT_EQ(again.waypoints[1].points, (std::vector<std::pair<double, double>>{{1, 2}}));
    EXPECT_EQ(again.waypoints[2].points, (std::vector<std::pair<double, double>>{{3, 4}}));

    ConnectionTable dangling = loaded.outToIn;
    // Node 9 is in the connections but not in the node table. A waypoint in that position is
    // skipped, while a connection makes the save throw.
    dangling[{9, 0}].insert(startIn);
    EXPECT_THROW(file.saveAlgorithm(saved, loaded.nodes, dangling), std::out_of_range);
}

TEST_F(BinaryNodesFileTest, WholeFileHeaderAndParameters)
{
    GraphBlock graph;
    graph.magic(252, false, false).u32(0).u32(0).u32(0).u32(0).u32(0);
    // A parameter of an unregistered file type, then an Integer one.
    ByteVector unknown;
    // The record is 4 + 10 = 14 bytes long. It stands before the Integer one, so "count" can be
    // read only if the reader skips exactly that many.
    writeBinaryInt32(unknown, 12);
    unknown.insert(unknown.end(), 10, 0);
    ByteVector integer;
    writeBinaryInt32(integer, 2);
    writeBinaryInt32(integer, 0);
    writeBinaryString(integer, "count");
    writeBinaryString(integer, "Count:");
    writeBinaryString(integer, "");
    writeBinaryBool(integer, false);
    writeBinaryInt32(integer, 42);
    integer.insert(integer.end(), 6, 0); // ranges the plug-in passes over

    BinaryNodesFile file;
    std::vector<PortSettingsPtr> parameters;
    const auto bytes = blockOf(wholeFile(252, {unknown, integer}, graph.bytes));
    LoadedGraph loaded;
    // With the algorithm turned off, the graph is not parsed and neither callback runs; its bytes
    // are kept and returned by algorithm().
    ASSERT_TRUE(file.loadAll(
        bytes, false, {}, [&](const PortSettingsPtr& settings) { parameters.push_back(settings); }, nullptr, nullptr,
        [&](NodeTable&, const SpecialNodeTable&, std::uint32_t) { ++loaded.nodeCalls; },
        [&](const ConnectionTable&, const ConnectionTable&) { ++loaded.connectionCalls; }));
    EXPECT_EQ(file.name, u"My Action");
    ASSERT_EQ(parameters.size(), 1u);
    EXPECT_EQ(parameters[0]->id(), "count");
    EXPECT_EQ(std::any_cast<std::int32_t>(parameters[0]->defaultValue()), 42);
    EXPECT_EQ(loaded.nodeCalls, 0);
    EXPECT_EQ(loaded.connectionCalls, 0);
    ASSERT_NE(file.algorithm(), nullptr);
    EXPECT_EQ(file.algorithm()->size(), graph.bytes.size());

    BinaryNodesFile newer;
    // Version 253 is one above what the reader accepts. The load fails, but the version read stays
    // available to the caller.
    EXPECT_FALSE(loadWholeFile(newer, blockOf(wholeFile(253, {}, graph.bytes))).result);
    EXPECT_EQ(newer.version(), 253u);

    // Cut inside the fourth header text: false. Cut inside the parameter
    // count: the reader's error.
    const ByteVector full = wholeFile(252, {}, graph.bytes);
    // 30 bytes: magic, version, the first text, the two empty ones after it, then 2 of the 4
    // length bytes of the fourth.
    const std::size_t fourthText = 3 + 4 + (4 + 9) + 4 + 4 + 2;
    BinaryNodesFile cutFile;
    EXPECT_FALSE(loadWholeFile(cutFile, blockOf(ByteVector(full.begin(), full.begin() + fourthText))).result);
    // The parameter count starts at byte 40. Keeping 41 bytes leaves one of its two, which raises
    // an error where the shorter cut gave false.
    const std::size_t countAt = 3 + 4 + (4 + 9) + 5 * 4;
    EXPECT_EQ(thrownText([&] { loadWholeFile(cutFile, blockOf(ByteVector(full.begin(), full.begin() + countAt + 1))); }),
              "Not enough data to read arithmetic type");
}

// The nodes callback may keep a copy of the node table, take the table, or
// take it and drop it at once: both readers join the same connections and
// waypoints on the nodes they read all the same.
TEST_F(BinaryNodesFileTest, ConnectionsJoinTheNodesReadWhateverTheNodesCallbackDoesWithTheTable)
{
    GraphBlock graph = startCommandAndInteger();
    graph.u32(1).u32(7).text("value").u32(2).text("count").u32(1).f64(5).f64(6);
    graph.u32(0);
    BinaryNodesFile binary;
    const LoadedGraph reference = loadGraph(binary, graph.block());
    ASSERT_TRUE(reference.result);
    ASSERT_EQ(reference.outToIn.size(), 2u);
    ASSERT_EQ(binary.waypoints.size(), 1u);
    JsonNodesFile json;
    json.waypoints = binary.waypoints;
    std::shared_ptr<ByteArray> jsonBlock;
    // The JSON block is written from the binary reader's result, so both readers can be held to
    // one reference.
    ASSERT_TRUE(json.saveAlgorithm(jsonBlock, reference.nodes, reference.outToIn));

    enum class Callee
    {
        Copies,
        TakesAndKeeps,
        TakesAndDrops,
    };
    struct Case
    {
        const char* what;
        Callee callee;
        bool binaryFile;
    };
    for (const Case& c :
         {Case{"binary, copied", Callee::Copies, true}, Case{"binary, taken", Callee::TakesAndKeeps, true},
          Case{"binary, taken and dropped", Callee::TakesAndDrops, true},
          Case{"JSON, copied", Callee::Copies, false}, Case{"JSON, taken", Callee::TakesAndKeeps, false},
          Case{"JSON, taken and dropped", Callee::TakesAndDrops, false}}) {
        SCOPED_TRACE(c.what);
        BinaryNodesFile binaryReader;
        JsonNodesFile jsonReader;
        // The cast gives both branches the base type, so the reference binds to the chosen reader
        // itself.
        BaseNodesFile& reader = c.binaryFile ? static_cast<BaseNodesFile&>(binaryReader) : jsonReader;
        NodeTable kept;
        std::size_t handed = 0;
        ConnectionTable outToIn;
        ConnectionTable inToOut;
        CustomNodeTable customNodes;
        const bool read = reader.loadAlgorithm(
            c.binaryFile ? graph.block() : jsonBlock, customNodes, {"StartNode"},
            [&](NodeTable& nodes, const SpecialNodeTable&, std::uint32_t) {
                // Taken before the table may be moved away, since its size afterwards says nothing
                // about what was handed over.
                handed = nodes.size();
                // The last branch moves the table into a temporary and clears it, so the nodes
                // lose that owner before the connections are read. The reader therefore cannot
                // rely on the table it handed out.
                if (c.callee == Callee::Copies)
                    kept = nodes;
                else if (c.callee == Callee::TakesAndKeeps)
                    kept = std::move(nodes);
                else
                    NodeTable(std::move(nodes)).clear();
            },
            [&](ConnectionTable& out, ConnectionTable& in) {
                outToIn = std::move(out);
                inToOut = std::move(in);
            });
        ASSERT_TRUE(read);
        EXPECT_EQ(handed, 3u);
        // The copied and taken tables outlive the load with their 3 nodes; the dropped one leaves
        // kept empty.
        EXPECT_EQ(kept.size(), c.callee == Callee::TakesAndDrops ? 0u : 3u);
        EXPECT_EQ(outToIn, reference.outToIn);
        EXPECT_EQ(inToOut, reference.inToOut);
        ASSERT_EQ(reader.waypoints.size(), 1u);
        EXPECT_EQ(reader.waypoints[0].outNodeId, 7u);
        EXPECT_EQ(reader.waypoints[0].inNodeId, 2u);
        EXPECT_EQ(reader.waypoints[0].points, (std::vector<std::pair<double, double>>{{5, 6}}));
    }
}

// A node the callback adds to the table it leaves is joined too: a
// connection from an id the file lacks finds it.
TEST_F(BinaryNodesFileTest, ConnectionsJoinNodesTheNodesCallbackAdds)
{
    GraphBlock graph;
    graph.magic(252, false, false).u32(0).u32(2);
    graph.node(1, "StartNode", {}).node(2, "TestCommand", commandData(5));
    graph.u32(2);
    graph.u32(1).text("start").u32(1).u32(2).text("sequence");
    // No node record has id 9. Without the callback's addition this connection would be dropped,
    // like the one from node 9 in the version 250 test.
    graph.u32(9).text("value").u32(1).u32(2).text("count");
    graph.u32(0).u32(0);
    BinaryNodesFile file;
    ConnectionTable outToIn;
    CustomNodeTable customNodes;
    ASSERT_TRUE(file.loadAlgorithm(
        graph.block(), customNodes, {},
        [&](NodeTable& nodes, const SpecialNodeTable&, std::uint32_t) {
            // This must happen inside the nodes callback: connections are resolved after it
            // returns, against the table as it was left.
            nodes[9] = BrindlewickRegistry::instance()->createNode("TestInteger", false);
        },
        [&](ConnectionTable& out, ConnectionTable&) { outToIn = std::move(out); }));
    ASSERT_EQ(outToIn.size(), 2u);
    // Sources are ordered by id, so the last entry is the one from the added node 9.
    EXPECT_EQ(outToIn.rbegin()->first.nodeId, 9u);
    EXPECT_EQ(outToIn.rbegin()->second.begin()->nodeId, 2u);
}

// Nodes written out of id order, one id twice: both readers file them by id,
// keep the first node of an id and join the connections on them.
TEST_F(BinaryNodesFileTest, NodesOutOfIdOrderAreFiledByIdTheFirstOfAnIdKept)
{
    GraphBlock graph;
    graph.magic(252, false, false).u32(0).u32(5);
    // Each count marks its record: of the two nodes with id 3, the first carries 7 and the second
    // 99.
    graph.node(7, "TestCommand", commandData(1)).node(3, "TestCommand", commandData(7));
    graph.node(5, "TestCommand", commandData(8)).node(3, "TestCommand", commandData(99));
    graph.node(2, "TestCommand", commandData(2));
    graph.u32(2);
    graph.u32(3).text("sequence").u32(1).u32(5).text("sequence");
    graph.u32(7).text("sequence").u32(1).u32(3).text("sequence");
    graph.u32(0).u32(0);
    // The same five nodes and two connections as the block above, in the same order. The version
    // is written as 2.52 where the binary header has 252.
    const std::string json = R"({"version": 2.52, "nodes": [
        {"id": 7, "name": "TestCommand", "parameters": {"count": {"type": 1, "value": 1}}},
        {"id": 3, "name": "TestCommand", "parameters": {"count": {"type": 1, "value": 7}}},
        {"id": 5, "name": "TestCommand", "parameters": {"count": {"type": 1, "value": 8}}},
        {"id": 3, "name": "TestCommand", "parameters": {"count": {"type": 1, "value": 99}}},
        {"id": 2, "name": "TestCommand", "parameters": {"count": {"type": 1, "value": 2}}}],
      "connections": [
        {"begin_point": {"id": 3, "port": "sequence"}, "end_points": [{"id": 5, "port": "sequence"}]},
        {"begin_point": {"id": 7, "port": "sequence"}, "end_points": [{"id": 3, "port": "sequence"}]}]})";

    BinaryNodesFile binary;
    JsonNodesFile text;
    const std::pair<BaseNodesFile*, std::shared_ptr<ByteArray>> files[] = {
        {&binary, graph.block()},
        {&text,
         std::make_shared<ByteArray>(reinterpret_cast<const std::uint8_t*>(json.data()), json.size())}};
    for (const auto& [file, bytes] : files) {
        const LoadedGraph loaded = loadGraph(*file, bytes);
        ASSERT_TRUE(loaded.result);
        std::vector<std::uint32_t> ids;
        for (const auto& [id, node] : loaded.nodes)
            ids.push_back(id);
        // The file order was 7, 3, 5, 3, 2; the table runs in ascending id and holds id 3 once.
        EXPECT_EQ(ids, (std::vector<std::uint32_t>{2, 3, 5, 7}));
        EXPECT_EQ(countOf(loaded.nodes.at(3)), 7);
        EXPECT_EQ(countOf(loaded.nodes.at(7)), 1);
        EXPECT_EQ(loaded.outToIn, (ConnectionTable{{{3, 0}, {{5, 0}}}, {{7, 0}, {{3, 0}}}}));
        EXPECT_EQ(loaded.inToOut, (ConnectionTable{{{3, 0}, {{7, 0}}}, {{5, 0}, {{3, 0}}}}));
    }
}

} // namespace binaryNodesFileTest

namespace binaryNodesFileTest {

// A connection the editor's connecting refuses (a node to itself, one that
// closes a cycle with those before it) is left out with a warning naming
// its ends; the others are kept.
TEST_F(BinaryNodesFileTest, ConnectionsClosingACycleAreLeftOutWithAWarning)
{
    GraphBlock graph;
    graph.magic(252, false, false).u32(0).u32(3);
    graph.node(7, "TestInteger", {0, 0}).node(8, "TestInteger", {0, 0}).node(9, "TestInteger", {0, 0});
    // 7 -> 7 (itself), 7 -> 8, 8 -> 9, then 9 -> 7, which closes 7 8 9.
    graph.u32(3);
    // One record with two targets: the link of node 7 to itself is refused, while the one to node
    // 8 in the same record is kept.
    graph.u32(7).text("value").u32(2).u32(7).text("value").u32(8).text("value");
    graph.u32(8).text("value").u32(1).u32(9).text("value");
    graph.u32(9).text("value").u32(1).u32(7).text("value");
    graph.u32(0).u32(0);
    BinaryNodesFile file;
    const LoadedGraph loaded = loadGraph(file, graph.block());
    ASSERT_TRUE(loaded.result);
    // Connections are judged in file order, so 9 -> 7 is the one refused: 7 -> 8 and 8 -> 9 were
    // already in place when it was read.
    EXPECT_EQ(loaded.outToIn, (ConnectionTable{{{7, 0}, {{8, 0}}}, {{8, 0}, {{9, 0}}}}));
    EXPECT_EQ(loaded.inToOut, (ConnectionTable{{{8, 0}, {{7, 0}}}, {{9, 0}, {{8, 0}}}}));
    // One warning for each refused connection, in the order they were read: 7 -> 7 first, then 9
    // -> 7.
    ASSERT_EQ(file.loadWarnings.size(), 2u);
    EXPECT_EQ(file.loadWarnings[0], "Left out the connection from \"value\" of TestInteger (node 7) to \"value\" of "
                                    "TestInteger (node 7): it would close a cycle");
    EXPECT_NE(file.loadWarnings[1].find("(node 9) to \"value\" of TestInteger (node 7)"), std::string::npos);

    // A sound graph loads without a warning, also after one that had them.
    GraphBlock sound;
    sound.magic(252, false, false).u32(0).u32(2);
    sound.node(7, "TestInteger", {0, 0}).node(8, "TestInteger", {0, 0});
    sound.u32(1).u32(7).text("value").u32(1).u32(8).text("value").u32(0).u32(0);
    // The same file object is used again, so this also shows that a load starts with an empty
    // warning list and does not add to the last one.
    EXPECT_EQ(loadGraph(file, sound.block()).outToIn, (ConnectionTable{{{7, 0}, {{8, 0}}}}));
    EXPECT_TRUE(file.loadWarnings.empty());
}

} // namespace binaryNodesFileTest
