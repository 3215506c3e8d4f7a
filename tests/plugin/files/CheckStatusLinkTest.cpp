// A connection into a command's check-status input ("checkStatus") is read
// by both action file readers, joins the node's checked value, and decides
// the dialog: the linked Integer wins over the stored check box, as in the
// editor. A save writes the connection back.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "plugin/files/actions/BinaryNodesFile.h"
#include "plugin/files/actions/JsonNodesFile.h"
#include "tests/plugin/files/ActionFilesTestSupport.h"

namespace checkStatusLinkTest {

using namespace plugin;
using namespace plugin::test;

// A pure TestInteger's node data: one "value" block holding value.
ByteVector integerData(std::int32_t value)
{
    ByteVector data;
    writeBinaryUInt16(data, 1);
    writeBinaryString(data, "value");
    writeBinaryUInt32(data, 9);
    writeBinaryBool(data, false);
    writeBinaryInt32(data, 1);
    writeBinaryInt32(data, value);
    return data;
}

// text with each "$name" of the list replaced by its value.
std::string filledIn(std::string text, const std::vector<std::pair<std::string, std::string>>& values)
{
    for (const auto& [name, value] : values)
        for (std::size_t at = text.find(name); at != std::string::npos;
             at = text.find(name, at + value.size()))
            text.replace(at, name.size(), value);
    return text;
}

// Node 2 (a source of `linked` whose output is sourcePort) joined to the
// check-status input of command 5, whose stored check box is `stored`.
std::shared_ptr<ByteArray> jsonGraph(const char* sourceType, const char* sourcePort, std::int32_t linked,
                                     std::int32_t stored)
{
    const std::string text = filledIn(R"({"version": 2.52, "nodes": [
        {"id": 2, "name": "$type", "parameters": {"value": {"type": 1, "value": $linked}}},
        {"id": 5, "name": "TestCommand", "checked_value": $stored,
         "parameters": {"count": {"type": 1, "value": 4}}}],
      "connections": [{"begin_point": {"id": 2, "port": "$port"},
                       "end_points": [{"id": 5, "port": "checkStatus"}]}]})",
                                      {{"$type", sourceType},
                                       {"$port", sourcePort},
                                       {"$linked", std::to_string(linked)},
                                       {"$stored", std::to_string(stored)}});
    return std::make_shared<ByteArray>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

std::shared_ptr<ByteArray> binaryGraph(const char* sourceType, const char* sourcePort, std::int32_t linked,
                                       std::int32_t stored)
{
    ByteVector command = commandData(4);
    command[1] = static_cast<std::uint8_t>(stored);
    GraphBlock graph;
    graph.magic(252, false, false).u32(0).u32(2);
    graph.node(2, sourceType,
               std::string(sourceType) == "TestInteger" ? integerData(linked) : ByteVector{0, 0});
    graph.node(5, "TestCommand", command);
    graph.u32(1).u32(2).text(sourcePort).u32(1).u32(5).text("checkStatus");
    graph.u32(0).u32(0);
    return graph.block();
}

} // namespace checkStatusLinkTest

using namespace checkStatusLinkTest;

TEST(CheckStatusLinkTest, AnIntegerLinkedToCheckStatusDecidesTheDialogInBothFileForms)
{
    registerTestNodeTypes();
    struct Case
    {
        const char* sourceType;
        const char* sourcePort;
        std::int32_t linked;
        std::int32_t stored;
        // The dialog value; whether the connection is kept.
        int dialog;
        bool kept;
    };
    const Case cases[] = {
        {"TestInteger", "value", 1, 0, 1, true},
        {"TestInteger", "value", 0, 1, 0, true},
        {"TestInteger", "value", 3, 0, 3, true},
        // A text is no dialog value: the connection is dropped and the stored
        // check box decides.
        {"TestText", "text", 0, 1, 1, false},
    };
    for (const Case& c : cases) {
        for (const bool binary : {false, true}) {
            SCOPED_TRACE(std::string(c.sourceType) + " " + std::to_string(c.linked) +
                         (binary ? " binary" : " JSON"));
            JsonNodesFile json;
            BinaryNodesFile bin;
            BaseNodesFile& file = binary ? static_cast<BaseNodesFile&>(bin) : json;
            const LoadedGraph loaded =
                loadGraph(file, binary ? binaryGraph(c.sourceType, c.sourcePort, c.linked, c.stored)
                                       : jsonGraph(c.sourceType, c.sourcePort, c.linked, c.stored));
            ASSERT_TRUE(loaded.result);
            ASSERT_EQ(loaded.nodes.size(), 2u);
            const NodeModelPtr& command = loaded.nodes.at(5);
            // After "sequence" and "count".
            const PortIndex checkStatus = 2;
            EXPECT_TRUE(command->isCheckedValuePort(PortType::In, checkStatus));
            const ConnectionTable joined = {{{2, 0}, {{5, checkStatus}}}};
            EXPECT_EQ(loaded.outToIn, c.kept ? joined : ConnectionTable{});
            linkAll(loaded.nodes, loaded.outToIn);
            EXPECT_EQ(command->storedCheckedValue(), c.stored);
            EXPECT_EQ(command->dialogValue(), c.dialog);
            // The neutral inputs stay the declared ones.
            EXPECT_EQ(command->inputCount(), 1);
            EXPECT_EQ(command->inputOr(0, std::int32_t(-1)), 4);

            // Written back and read again, the connection is still there.
            std::shared_ptr<ByteArray> saved;
            ASSERT_TRUE(file.saveAlgorithm(saved, loaded.nodes, loaded.outToIn));
            const LoadedGraph again = loadGraph(file, saved);
            ASSERT_TRUE(again.result);
            EXPECT_EQ(again.outToIn, loaded.outToIn);
            linkAll(again.nodes, again.outToIn);
            EXPECT_EQ(again.nodes.at(5)->dialogValue(), c.dialog);
        }
    }
}
