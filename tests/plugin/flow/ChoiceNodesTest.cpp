/*
 * Tests the nodes that choose: Branch and the switches pick which output the run follows, and the
 * selects pick which input value they pass on. The run tests link a TestCommand behind the
 * possible ways and compare commandLog(), whose entries read "node id:count", so the id tells
 * which way was taken. The selects are asked directly through computeOutput, without a run.
 * Several tests also save a node, load the bytes into a clone and require that nothing is left
 * unread.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "plugin/model/flow/GetValueNodeModel.h"
#include "plugin/model/flow/SelectNodeModels.h"
#include "plugin/model/flow/SwitchNodeModels.h"
#include "tests/plugin/flow/FlowGraph.h"

namespace choiceNodesTest {

using namespace plugin;
using namespace plugin::test;

namespace {

using Log = std::vector<std::string>;

// Uses EXPECT rather than ASSERT because a fatal assertion needs a function that returns void.
// After a parse error the failure is recorded and the document is still returned.
rapidjson::Document parsed(const std::string& text)
{
    rapidjson::Document document;
    document.Parse(text.c_str());
    EXPECT_FALSE(document.HasParseError()) << text;
    return document;
}

} // namespace

TEST(BranchTest, ConditionChoosesTheSideAndAnUnreadableOneEndsTheChain)
{
    struct Case
    {
        std::string name;
        int condition; // 0 false, 1 true, -1 linked to a failing source
        Log expected;
    };
    const Case cases[] = {
        {"true", 1, {"10:0"}},
        {"false", 0, {"11:0"}},
        {"unreadable", -1, {}},
    };
    // A new graph for each case also empties the shared command log, so entries of the case before
    // cannot leak into the comparison.
    for (const Case& c : cases) {
        FlowGraph graph;
        graph.add(1, "Branch");
        graph.add(10, "TestCommand");
        graph.add(11, "TestCommand");
        ASSERT_TRUE(graph.link(0, "start", 1, "sequence"));
        ASSERT_TRUE(graph.link(1, "true_out", 10, "sequence"));
        ASSERT_TRUE(graph.link(1, "false_out", 11, "sequence"));
        // The source reads a variable that nothing defines, so the condition has no value. That is
        // not treated as false: neither command may run, and the expected log is empty.
        if (c.condition < 0) {
            graph.add(2, "GetValue");
            graph.as<GetValueNodeModel>(2)->setSource(0, GetValueNodeModel::Variable, "undefined");
            ASSERT_TRUE(graph.link(2, "result", 1, "condition"));
        } else {
            graph.setInput(1, "condition", c.condition == 1);
        }
        graph.run();
        EXPECT_EQ(commandLog(), c.expected) << c.name;
    }
}

TEST(SwitchTest, FirstEqualConditionWinsElseTheDefaultWay)
{
    struct Case
    {
        std::int32_t index;
        Log expected;
    };
    // The conditions loaded below are 3, 5 and 3. Index 3 must leave by seq1 although seq3 matches
    // as well, 5 leaves by seq2, and 4 matches nothing and takes seq_out.
    const Case cases[] = {{3, {"10:0"}}, {5, {"11:0"}}, {4, {"20:0"}}};
    for (const Case& c : cases) {
        FlowGraph graph;
        graph.add(1, "IntegerSwitch");
        // The conditions are loaded before linking because the seqN outputs follow their number,
        // and link() returns false for a port name the node does not have.
        ASSERT_TRUE(graph.node(1)->loadFromJson(
            parsed(R"({"parameters": {"index": {"type": 1, "value": 0}}, "indexes": [3, 5, 3]})"), 252));
        graph.setInput(1, "index", c.index);
        graph.add(10, "TestCommand");
        graph.add(11, "TestCommand");
        graph.add(12, "TestCommand");
        graph.add(20, "TestCommand");
        ASSERT_TRUE(graph.link(0, "start", 1, "seq_in"));
        ASSERT_TRUE(graph.link(1, "seq1", 10, "sequence"));
        ASSERT_TRUE(graph.link(1, "seq2", 11, "sequence"));
        // The duplicate condition gets its own command, so a switch that went on to it would show
        // up as "12:0" in the log.
        ASSERT_TRUE(graph.link(1, "seq3", 12, "sequence"));
        ASSERT_TRUE(graph.link(1, "seq_out", 20, "sequence"));
        graph.run();
        EXPECT_EQ(commandLog(), c.expected) << c.index;
    }
}

TEST(SwitchTest, StringSwitchComparesBytesAndItsFormsRoundTrip)
{
    FlowGraph graph;
    graph.add(1, "StringSwitch");
    ASSERT_TRUE(graph.node(1)->loadFromJson(parsed(R"({"parameters": {}, "indexes": ["Red", "red", "gr\u00fcn"]})"),
                                            252));
    // "red" must pass over "Red" and match the second condition, so case counts. The index is
    // UTF-16, while the conditions are handed out as UTF-8.
    graph.setInput(1, "index", std::u16string(u"red"));
    graph.add(10, "TestCommand");
    graph.add(11, "TestCommand");
    ASSERT_TRUE(graph.link(0, "start", 1, "seq_in"));
    ASSERT_TRUE(graph.link(1, "seq1", 10, "sequence"));
    ASSERT_TRUE(graph.link(1, "seq2", 11, "sequence"));
    graph.run();
    EXPECT_EQ(commandLog(), (Log{"11:0"}));

    // The binary form the editor writes: inputs, then the conditions.
    ByteVector bytes;
    ASSERT_TRUE(graph.node(1)->saveToBinData(bytes));
    const auto read = std::dynamic_pointer_cast<StringSwitchNode>(graph.node(1)->clone());
    ByteArrayReader reader(bytes.data(), bytes.size());
    ASSERT_TRUE(read->loadFromBinData(reader, 252));
    // Zero bytes left shows that reading took exactly what saving wrote; a field missing on one
    // side would leave a rest or run short.
    EXPECT_EQ(reader.remaining(), 0u);
    ASSERT_EQ(read->conditionCount(), 3u);
    EXPECT_EQ(read->conditionValue(2), "gr\xC3\xBCn");
    // Two outputs come before the numbered ones, so seq1 is at 2 and seq3 at 4. With a single
    // condition this gives the 3 outputs expected further down.
    EXPECT_EQ(read->portIndex(PortType::Out, "seq3"), 4);

    // Fewer "indexes" remove the surplus conditions and their outputs.
    ASSERT_TRUE(read->loadFromJson(parsed(R"({"parameters": {}, "indexes": ["only"]})"), 252));
    EXPECT_EQ(read->conditionCount(), 1u);
    EXPECT_EQ(read->portIndex(PortType::Out, "seq2"), -1);
    EXPECT_EQ(read->outputCount(), 3u);
}

TEST(SelectTest, KeyedSelectsPassTheMatchingOptionOrTheDefault)
{
    struct Case
    {
        std::string typeId;
        std::string json;
        ValueHolder key;
        std::int32_t expected;
    };
    // The node's own "type" and the "type" of an option use different numbers: a select of type 2
    // holds Integer values, whose value type is 1. Key 5 occurs twice and must give option0 (10),
    // not option2 (12).
    const std::string integerNode = R"({"parameters": {"type": 2, "count": 3,
        "def_option": {"type": 1, "value": -1}, "option0": {"type": 1, "value": 10},
        "option1": {"type": 1, "value": 11}, "option2": {"type": 1, "value": 12}}, "indexes": [5, 7, 5]})";
    const std::string stringNode = R"({"parameters": {"type": 2, "count": 2,
        "def_option": {"type": 1, "value": -1}, "option0": {"type": 1, "value": 10},
        "option1": {"type": 1, "value": 11}}, "indexes": ["Key", "key"]})";
    const Case cases[] = {
        {"SelectByInteger", integerNode, std::int32_t(5), 10},
        {"SelectByInteger", integerNode, std::int32_t(7), 11},
        {"SelectByInteger", integerNode, std::int32_t(9), -1},
        {"SelectByString", stringNode, std::u16string(u"key"), 11},
        {"SelectByString", stringNode, std::u16string(u"KEY"), -1},
    };
    for (const Case& c : cases) {
        FlowGraph graph;
        const NodeModelPtr node = graph.add(1, c.typeId);
        ASSERT_TRUE(node->loadFromJson(parsed(c.json), 252));
        graph.setInput(1, "index", c.key);
        ValueHolder value;
        NodeOutputCacheLifetime lifetime = KeepUntilReset;
        // The output is asked for directly, so no run and no sequence link is needed.
        ASSERT_TRUE(node->computeOutput(0, value, lifetime)) << c.typeId;
        EXPECT_EQ(std::any_cast<std::int32_t>(value), c.expected) << c.typeId;

        // What the node writes, its clone reads back to the same choice.
        ByteVector bytes;
        ASSERT_TRUE(node->saveToBinData(bytes));
        const NodeModelPtr read = node->clone();
        ByteArrayReader reader(bytes.data(), bytes.size());
        ASSERT_TRUE(read->loadFromBinData(reader, 252));
        EXPECT_EQ(reader.remaining(), 0u);
        // The clone is not part of the graph, so setInput cannot reach it by id, and the key is
        // set on its first input instead.
        read->inputPortData(0)->setValue(c.key);
        ASSERT_TRUE(read->computeOutput(0, value, lifetime));
        EXPECT_EQ(std::any_cast<std::int32_t>(value), c.expected) << c.typeId << " read back";
    }
}

TEST(ChoiceFormsTest, CountsTheBytesCannotHoldAreRefusedBeforeAnythingIsBuilt)
{
    FlowGraph graph;
    // A switch of three Integer conditions: its count is the uint16 before
    // their 12 bytes.
    graph.add(1, "IntegerSwitch");
    ASSERT_TRUE(graph.node(1)->loadFromJson(parsed(R"({"parameters": {}, "indexes": [1, 2, 3]})"), 252));
    ByteVector switchBytes;
    ASSERT_TRUE(graph.node(1)->saveToBinData(switchBytes));
    // A select of three Integer options: int32 type, then its uint16 count.
    graph.add(2, "SelectByInteger");
    ASSERT_TRUE(graph.node(2)->loadFromJson(parsed(R"({"parameters": {"type": 2, "count": 3}, "indexes": [5, 7, 9]})"),
                                            252));
    ByteVector selectBytes;
    ASSERT_TRUE(graph.node(2)->saveToBinData(selectBytes));

    struct Case
    {
        NodeModelPtr node;
        ByteVector bytes;
        std::size_t countAt;
        std::function<std::size_t(const NodeModelPtr&)> count;
    };
    // The casts are unchecked, so each counter may be used with its own node type alone; the table
    // below pairs them that way.
    const auto conditions = [](const NodeModelPtr& node) {
        return std::static_pointer_cast<IntegerSwitchNode>(node)->conditionCount();
    };
    const auto options = [](const NodeModelPtr& node) {
        return std::static_pointer_cast<IntegerSelectNodeModel>(node)->optionCount();
    };
    // Three int32 conditions take 12 bytes and their count 2 more, which puts the count 14 bytes
    // before the end. In the select it follows the int32 type, at offset 4.
    const Case cases[] = {
        {graph.node(1), switchBytes, switchBytes.size() - 14, conditions},
        {graph.node(2), selectBytes, 4, options},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node->name());
        ByteVector bytes = c.bytes;
        // Both bytes are set to 0xFF, so the count reads 65535 in either byte order while the data
        // still holds three entries.
        bytes[c.countAt] = 0xFF;
        bytes[c.countAt + 1] = 0xFF;
        const NodeModelPtr read = c.node->clone();
        // Gives the clone exactly one entry before the bad read, so that the count checked
        // afterwards is known and differs from both 3 and 65535.
        ASSERT_TRUE(read->loadFromJson(parsed(c.node->name() == "IntegerSwitch"
                                                  ? R"({"parameters": {}, "indexes": [4]})"
                                                  : R"({"parameters": {"type": 2, "count": 1}, "indexes": [4]})"),
                                       252));
        ByteArrayReader reader(bytes.data(), bytes.size());
        try {
            read->loadFromBinData(reader, 252);
            // Reached when nothing was thrown. Returning false is not enough here: the read has to
            // throw, and with this very message.
            ADD_FAILURE() << "read";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Not enough data to read arithmetic type");
        }
        // Nothing was made for the count: the node keeps its one entry.
        EXPECT_EQ(c.count(read), 1u);
    }

    // A JSON count from outside is held to what the binary form can count.
    ASSERT_TRUE(graph.node(2)->loadFromJson(parsed(R"({"parameters": {"type": 2, "count": 2000000000}})"), 252));
    // 2000000000 is cut down to 65535, the largest uint16, and the load still succeeds.
    EXPECT_EQ(options(graph.node(2)), 65535u);
}

TEST(SelectTest, BooleanSelectBinaryFormAsTheEditorWritesIt)
{
    // "selector" block, int32 type (String = 1), "option_true", "option_false".
    ByteVector bytes;
    // Writes a uint32 byte length and then the data, the framing that the selector and both
    // options share.
    const auto block = [&bytes](const ByteVector& data) {
        writeBinaryUInt32(bytes, static_cast<std::uint32_t>(data.size()));
        bytes.insert(bytes.end(), data.begin(), data.end());
    };
    ByteVector selector;
    writeBinaryBool(selector, false);
    // Value type 0 is Boolean, and the true that follows is the selector's constant. It makes the
    // node pass option_true, which is "yes".
    writeBinaryInt32(selector, 0);
    writeBinaryBool(selector, true);
    block(selector);
    writeBinaryInt32(bytes, 1);
    for (const char* text : {"yes", "no"}) {
        ByteVector option;
        writeBinaryBool(option, false);
        writeBinaryInt32(option, 3);
        writeBinaryString(option, text);
        block(option);
    }
    FlowGraph graph;
    const NodeModelPtr node = graph.add(1, "SelectByBoolean");
    ByteArrayReader reader(bytes.data(), bytes.size());
    ASSERT_TRUE(node->loadFromBinData(reader, 252));
    EXPECT_EQ(reader.remaining(), 0u);
    // The select's type 1 (String) appears on the output port as value type 3, the same number the
    // options carry in their blocks.
    EXPECT_EQ(node->portValueType(PortType::Out, 0), 3);
    ValueHolder value;
    NodeOutputCacheLifetime lifetime = KeepUntilReset;
    ASSERT_TRUE(node->computeOutput(0, value, lifetime));
    EXPECT_EQ(std::any_cast<std::u16string>(value), u"yes");
}

} // namespace choiceNodesTest
