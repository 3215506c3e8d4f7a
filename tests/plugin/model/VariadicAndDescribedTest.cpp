#include <gtest/gtest.h>

#include <string>

#include "base/catalogue/NodeDescription.h"
#include "plugin/files/bytes/ByteWriter.h"
#include "plugin/model/DescribedNodeModel.h"
#include "plugin/model/SequenceMultiOutputNodeDataModel.h"
#include "plugin/model/VariableParamsCountNodeModel.h"
#include "tests/plugin/model/NodeTestSupport.h"

namespace variadicAndDescribedTest {

using namespace plugin;
using namespace plugin::test;

namespace {

// A prototype of "Concat" with operands "str1", "str2", ... and the alias
// "string1" -> "str1".
std::shared_ptr<VariableParamsCountNodeModel> concatPrototype()
{
    auto node = std::make_shared<VariableParamsCountNodeModel>(
        u"Concat", "Concat", nullptr,
        [](const VariableParamsCountNodeModel&, std::int32_t position) { return "str" + std::to_string(position + 1); });
    node->setOperandTemplate(settingsOf(NodePortType::String, "operand"));
    node->setInitialOperandCount(2);
    node->addAlias("string1", "str1");
    node->addOutput(static_cast<std::int32_t>(NodePortType::String), "result");
    return node;
}

std::shared_ptr<VariableParamsCountNodeModel> concatNode()
{
    return std::static_pointer_cast<VariableParamsCountNodeModel>(concatPrototype()->clone());
}

std::vector<std::string> operandNames(const BaseNodeDataModel& node)
{
    std::vector<std::string> names;
    for (PortIndex i = 0; i < node.portCount(PortType::In); ++i)
        names.push_back(node.portName(PortType::In, i));
    return names;
}

} // namespace

TEST(VariadicNodeTest, ClonesStartWithTheInitialOperands)
{
    const auto prototype = concatPrototype();
    EXPECT_EQ(prototype->portCount(PortType::In), 0u);
    const auto node = concatNode();
    EXPECT_EQ(operandNames(*node), (std::vector<std::string>{"str1", "str2"}));
    EXPECT_EQ(node->portIndex(PortType::In, "str2"), 1);
    EXPECT_EQ(node->portValueType(PortType::In, 1), 3);
    EXPECT_EQ(node->portValueType(PortType::In, 2), kNoPortTypeId);

    node->addOperand(0);
    EXPECT_EQ(operandNames(*node), (std::vector<std::string>{"str1", "str2", "str3"}));
    EXPECT_EQ(node->portIndex(PortType::In, "str3"), 2);
}

// Nodes of one type start from their type's port tables; what one node
// changes in them (operands added or dropped, ports removed, an operand's
// settings) stays its own.
TEST(VariadicNodeTest, NodesOfOneTypeKeepTheirOwnPorts)
{
    const auto prototype = concatPrototype();
    const auto grown = std::static_pointer_cast<VariableParamsCountNodeModel>(prototype->clone());
    const auto shrunk = std::static_pointer_cast<VariableParamsCountNodeModel>(prototype->clone());
    grown->resizeOperands(4);
    shrunk->resizeOperands(1);
    shrunk->removePorts(PortType::Out, 0, 1);
    grown->portSettings(PortType::In, 0)->setChecked(true);
    const auto fresh = std::static_pointer_cast<VariableParamsCountNodeModel>(prototype->clone());

    EXPECT_EQ(grown->portIndex(PortType::In, "str4"), 3);
    EXPECT_EQ(grown->portIndex(PortType::Out, "result"), 0);
    EXPECT_EQ(shrunk->portIndex(PortType::In, "str1"), 0);
    EXPECT_EQ(shrunk->portIndex(PortType::In, "str2"), -1);
    EXPECT_EQ(shrunk->portIndex(PortType::Out, "result"), -1);
    EXPECT_EQ(operandNames(*fresh), (std::vector<std::string>{"str1", "str2"}));
    EXPECT_EQ(fresh->portIndex(PortType::In, "str2"), 1);
    EXPECT_EQ(fresh->portIndex(PortType::In, "str3"), -1);
    EXPECT_EQ(fresh->portIndex(PortType::Out, "result"), 0);
    EXPECT_FALSE(fresh->portSettings(PortType::In, 0)->isChecked());
    EXPECT_FALSE(shrunk->portSettings(PortType::In, 0)->isChecked());
    EXPECT_NE(fresh->portSettings(PortType::In, 0), grown->portSettings(PortType::In, 0));
    EXPECT_EQ(prototype->portIndex(PortType::In, "str1"), -1);
    EXPECT_EQ(prototype->portIndex(PortType::Out, "result"), 0);
    EXPECT_EQ(fresh->caption(), u"Concat");
    EXPECT_EQ(fresh->name(), "Concat");
}

// Operand names that differ from one clone to the next (a callback that
// counts) are each clone's own.
TEST(VariadicNodeTest, ClonesNameTheirOperandsAsTheCallbackSays)
{
    int calls = 0;
    const auto prototype = std::make_shared<VariableParamsCountNodeModel>(
        u"Counted", "Counted", nullptr, [&calls](const VariableParamsCountNodeModel&, std::int32_t) {
            return "n" + std::to_string(calls++);
        });
    prototype->setOperandTemplate(settingsOf(NodePortType::Integer, "operand"));
    prototype->setInitialOperandCount(2);
    const NodeModelPtr first = prototype->clone();
    const NodeModelPtr second = prototype->clone();
    EXPECT_EQ(operandNames(*first), (std::vector<std::string>{"n0", "n1"}));
    EXPECT_EQ(operandNames(*second), (std::vector<std::string>{"n2", "n3"}));
    EXPECT_EQ(first->portIndex(PortType::In, "n1"), 1);
    EXPECT_EQ(first->portIndex(PortType::In, "n2"), -1);
    EXPECT_EQ(second->portIndex(PortType::In, "n2"), 0);
    EXPECT_EQ(second->portIndex(PortType::In, "n3"), 1);
    EXPECT_EQ(second->portIndex(PortType::In, "n0"), -1);
}

// Ids by position are asked once for the operands a type's nodes start
// with; operands added later, and clones of a prototype whose template or
// initial count changed, ask again. Every clone's ids, names and settings are
// its own.
TEST(VariadicNodeTest, IdsByPositionAreKeptForTheOperandsNodesStartWith)
{
    std::vector<std::int32_t> asked;
    const auto prototype = std::make_shared<VariableParamsCountNodeModel>(
        u"Sum", "Sum", nullptr, OperandIdsByPosition{[&asked](std::int32_t position) {
            asked.push_back(position);
            return "op" + std::to_string(position + 1);
        }});
    prototype->addInput(settingsOf(NodePortType::Integer, "base"));
    prototype->setOperandTemplate(settingsOf(NodePortType::Integer, "operand"));
    prototype->setInitialOperandCount(2);

    const auto first = std::static_pointer_cast<VariableParamsCountNodeModel>(prototype->clone());
    const auto second = std::static_pointer_cast<VariableParamsCountNodeModel>(prototype->clone());
    EXPECT_EQ(asked, (std::vector<std::int32_t>{0, 1}));
    for (const auto& node : {first, second}) {
        EXPECT_EQ(operandNames(*node), (std::vector<std::string>{"base", "op1", "op2"}));
        EXPECT_EQ(node->portIndex(PortType::In, "op2"), 2);
        EXPECT_EQ(node->portValueType(PortType::In, 2), static_cast<std::int32_t>(NodePortType::Integer));
    }
    EXPECT_NE(first->portSettings(PortType::In, 1), second->portSettings(PortType::In, 1));
    first->portSettings(PortType::In, 1)->setChecked(true);
    EXPECT_FALSE(second->portSettings(PortType::In, 1)->isChecked());

    asked.clear();
    second->resizeOperands(3);
    EXPECT_EQ(asked, (std::vector<std::int32_t>{2}));
    EXPECT_EQ(second->portIndex(PortType::In, "op3"), 3);
    EXPECT_EQ(first->portIndex(PortType::In, "op3"), -1);

    asked.clear();
    prototype->setInitialOperandCount(3);
    const NodeModelPtr third = prototype->clone();
    EXPECT_EQ(operandNames(*third), (std::vector<std::string>{"base", "op1", "op2", "op3"}));
    prototype->setOperandTemplate(settingsOf(NodePortType::String, "operand"));
    const NodeModelPtr fourth = prototype->clone();
    const NodeModelPtr fifth = prototype->clone();
    EXPECT_EQ(fifth->portValueType(PortType::In, 3), static_cast<std::int32_t>(NodePortType::String));
    EXPECT_EQ(fifth->portIndex(PortType::In, "op3"), 3);
    EXPECT_EQ(asked, (std::vector<std::int32_t>{0, 1, 2, 0, 1, 2}));
}

TEST(VariadicNodeTest, ReadersResizeTheOperands)
{
    struct Case
    {
        std::string json;
        std::size_t operands;
    };
    const Case cases[] = {
        {R"({"dyn_parameters": {}, "dyn_count": 0})", 1},
        {R"({"dyn_parameters": {}, "dyn_count": -4})", 1},
        {R"({"dyn_count": 5})", 2},
        // A count makes no more operands than the record lists.
        {R"({"dyn_parameters": {"str3": {"type": 3, "value": "c"}}, "dyn_count": 3})", 1},
        {R"({"dyn_parameters": {}, "dyn_count": 65535})", 1},
        {R"({"dyn_parameters": {}, "dyn_count": 2147483647})", 1},
        {R"({"dyn_parameters": {"str1": {"type": 3, "value": "a"}, "str2": {"type": 3, "value": "b"}},
             "dyn_count": 65535})",
         2},
        {R"({"dyn_parameters": {"str1": {"type": 3, "value": "a"}, "str2": {"type": 3, "value": "b"},
             "str3": {"type": 3, "value": "c"}}, "dyn_count": 2})",
         2},
    };
    for (const Case& c : cases) {
        const auto node = concatNode();
        rapidjson::Document document;
        document.Parse(c.json.c_str());
        ASSERT_TRUE(node->loadFromJson(document, 252));
        EXPECT_EQ(node->operandCount(), c.operands) << c.json;
    }

    const auto held = concatNode();
    rapidjson::Document few;
    few.Parse(cases[std::size(cases) - 2].json.c_str());
    ASSERT_TRUE(held->loadFromJson(few, 252));
    EXPECT_EQ(std::any_cast<std::u16string>(held->operandData(1)->value()), u"b");
    EXPECT_EQ(held->portIndex(PortType::In, "str3"), -1);

    const auto five = concatNode();
    five->resizeOperands(5);
    five->resizeOperands(3);
    EXPECT_EQ(five->portIndex(PortType::In, "str4"), -1);
    EXPECT_EQ(five->portIndex(PortType::In, "str3"), 2);

    ByteVector none;
    writeBinaryUInt16(none, 0);
    writeBinaryUInt16(none, 0);
    ByteArrayReader reader(none.data(), none.size());
    const auto empty = concatNode();
    ASSERT_TRUE(empty->loadFromBinData(reader, 252));
    EXPECT_EQ(empty->operandCount(), 0u);
}

// Each operand takes its own member however the members are ordered, the
// first of a name as a search finds it; members that are absent, null or
// no object leave their operands as they are; others are passed over.
TEST(VariadicNodeTest, ManyOperandsReadTheirMembersByName)
{
    constexpr int kOperands = 3000;
    std::string json = R"({"dyn_count": 3000, "dyn_parameters": {"note": {"type": 3, "value": "x"})";
    for (int k = kOperands; k >= 1; --k) {
        if (k == 2)
            continue;
        const std::string value = k == 8 ? "null" : k == 9 ? "[]" : R"({"type": 3, "value": "v)" + std::to_string(k) + "\"}";
        json += ", \"str" + std::to_string(k) + "\": " + value;
    }
    json += R"(, "str10": {"type": 3, "value": "again"}}})";
    rapidjson::Document document;
    document.Parse(json.c_str());
    ASSERT_FALSE(document.HasParseError());
    const auto node = concatNode();
    node->operandData(1)->setValue(std::u16string(u"kept"));
    ASSERT_TRUE(node->loadFromJson(document, 252));
    ASSERT_EQ(node->operandCount(), std::size_t(kOperands));
    const auto text = [&](std::size_t k) { return std::any_cast<std::u16string>(node->operandData(k)->value()); };
    EXPECT_EQ(text(0), u"v1");
    EXPECT_EQ(text(1), u"kept");
    EXPECT_EQ(text(6), u"v7");
    EXPECT_EQ(text(7), u"");
    EXPECT_EQ(text(8), u"");
    EXPECT_EQ(text(9), u"v10");
    EXPECT_EQ(text(kOperands - 1), u"v3000");
    EXPECT_EQ(node->portIndex(PortType::In, "str3000"), kOperands - 1);
}

TEST(VariadicNodeTest, BinaryAliasBlocksAreSkippedAndOperandsRoundTrip)
{
    const auto source = concatNode();
    source->operandData(0)->setValue(std::u16string(u"one"));
    source->operandData(1)->setValue(std::u16string(u"two"));
    ByteVector bytes;
    ASSERT_TRUE(source->saveToBinData(bytes));
    const auto read = concatNode();
    read->resizeOperands(4);
    ByteArrayReader reader(bytes.data(), bytes.size());
    ASSERT_TRUE(read->loadFromBinData(reader, 252));
    EXPECT_EQ(read->operandCount(), 2u);
    EXPECT_EQ(std::any_cast<std::u16string>(read->operandData(1)->value()), u"two");

    // An old fixed block "string1" does not overwrite operand str1.
    const auto stringBlock = [](const std::string& text) {
        ByteVector block;
        writeBinaryBool(block, false);
        writeBinaryInt32(block, 3);
        writeBinaryString(block, text);
        return block;
    };
    const ByteVector old = stringBlock("old");
    const ByteVector own = stringBlock("own");
    ByteVector withAlias;
    writeBinaryUInt16(withAlias, 1);
    writeBinaryString(withAlias, "string1");
    writeBinaryUInt32(withAlias, static_cast<std::uint32_t>(old.size()));
    withAlias.insert(withAlias.end(), old.begin(), old.end());
    writeBinaryUInt16(withAlias, 1);
    writeBinaryUInt32(withAlias, static_cast<std::uint32_t>(own.size()));
    withAlias.insert(withAlias.end(), own.begin(), own.end());
    const auto aliased = concatNode();
    ByteArrayReader aliasReader(withAlias.data(), withAlias.size());
    ASSERT_TRUE(aliased->loadFromBinData(aliasReader, 252));
    EXPECT_EQ(aliasReader.remaining(), 0u);
    ASSERT_EQ(aliased->operandCount(), 1u);
    EXPECT_EQ(std::any_cast<std::u16string>(aliased->operandData(0)->value()), u"own");
}

TEST(VariadicNodeTest, OperandsPullThroughTheirOwnLinks)
{
    CountingSource source(KeepForStep);
    const auto node = concatNode();
    ASSERT_TRUE(node->connectInput(source.node, 0, 1));
    EXPECT_FALSE(node->connectInput(source.node, 0, 2));
    ValueHolder value;
    NodeOutputCacheLifetime lifetime = KeepUntilReset;
    ASSERT_TRUE(node->getOperandValue(1, value, lifetime));
    EXPECT_EQ(std::any_cast<std::int32_t>(value), 101);
    EXPECT_EQ(lifetime, KeepForStep);
    node->invalidateInputCaches();
    node->setStep(9);
    ASSERT_TRUE(node->getOperandValue(1, value, lifetime));
    EXPECT_EQ(*source.computations, 2);
}

namespace {

NodeDescription addDescription()
{
    NodeDescription d = describePureNode(
        [](CatalogueNode& node, int) {
            const std::int32_t a = node.inputOr<std::int32_t>(0, 0);
            const std::int32_t b = node.inputOr<std::int32_t>(1, 0);
            node.setOutput(0, NodeValue(a + b));
        },
        "Add", "AddIntegers");
    d.addParameter(integerInput(0, "A:", "a").byDefault(2).range(-100, 100));
    d.addParameter(integerInput(1, "B:", "b").byDefault(3).range(-100, 100));
    d.addOutput(NeutralValueType::Integer, "result", "Result");
    return d;
}

} // namespace

TEST(DescribedNodeTest, NeutralCallbacksRunOnThePluginModel)
{
    const NodeModelPtr prototype = modelFromDescription(addDescription());
    EXPECT_EQ(prototype->name(), "AddIntegers");
    EXPECT_EQ(prototype->caption(), u"Add");
    EXPECT_EQ(prototype->side(), NodeSide::Plugin);
    const NodeModelPtr node = prototype->clone();
    EXPECT_EQ(std::any_cast<std::int32_t>(node->inputPortData(0)->settings()->defaultValue()), 2);

    // Port data start at the declared default (a = 2); an upstream value
    // arrives through the link.
    CountingSource source(KeepForStep);
    ASSERT_TRUE(link(source.node, 0, node, 1));
    ValueHolder value;
    NodeOutputCacheLifetime lifetime = KeepUntilReset;
    ASSERT_TRUE(node->computeOutput(0, value, lifetime));
    EXPECT_EQ(std::any_cast<std::int32_t>(value), 103);
    EXPECT_EQ(lifetime, KeepForStep);
    EXPECT_FALSE(node->computeOutput(1, value, lifetime));
}

TEST(DescribedNodeTest, CommandsWithResultsReportWhatTheExecutionSet)
{
    NodeDescription d = describeCommandWithResultsNode(
        [](CatalogueNode& node, bool) {
            node.setOutput(0, "done");
            node.reportExecuted(noErr);
        },
        nullptr, "Do", "DoThing", true);
    d.addOutput(NeutralValueType::String, "text", "Text");
    const NodeModelPtr node = modelFromDescription(d)->clone();
    EXPECT_TRUE(node->hasCheckedValue());
    ValueHolder value;
    NodeOutputCacheLifetime lifetime = KeepUntilReset;
    ASSERT_TRUE(node->computeOutput(1, value, lifetime));
    EXPECT_EQ(std::any_cast<std::u16string>(value), u"");
    std::vector<OSErr> reports;
    node->setExecutedHandler([&reports](BaseNodeDataModel&, OSErr result) { reports.push_back(result); });
    node->execute(0, false);
    ASSERT_TRUE(node->computeOutput(1, value, lifetime));
    EXPECT_EQ(std::any_cast<std::u16string>(value), u"done");
    EXPECT_EQ(reports, std::vector<OSErr>{noErr});
}

} // namespace variadicAndDescribedTest
