/*
 * Runs the GetValue and SetVariable nodes in small flow graphs and checks what they load, give
 * out, store and save. JSON enters through parsed() and loadFromJson; the binary form passes
 * through a ByteVector and a ByteArrayReader, whose remaining() must end at 0 to show that the
 * whole block was read. GetValue is asked directly with computeOutput, after it has its scene
 * context, while SetVariable acts when the graph runs and so is linked to the start first.
 */
#include <gtest/gtest.h>

#include <string>

#include "plugin/model/flow/GetValueNodeModel.h"
#include "plugin/model/TypesRegistry.h"
#include "plugin/model/flow/SetVariableNodeModel.h"
#include "tests/plugin/flow/FlowGraph.h"

namespace variableNodesTest {

using namespace plugin;
using namespace plugin::test;

namespace {

rapidjson::Document parsed(const std::string& text)
{
    rapidjson::Document document;
    document.Parse(text.c_str());
    // A parse error is reported with the text but does not stop the helper: the caller still gets
    // a document and goes on to its own checks.
    EXPECT_FALSE(document.HasParseError()) << text;
    return document;
}

} // namespace

TEST(GetValueTest, KindsAndTheirLifetimes)
{
    FlowGraph graph;
    // The sources hold different numbers, 4 in the variable, 8 in the input and 6 in the
    // constants, so reading the wrong one shows in the result.
    graph.context().defineVariable(1, "n", std::int32_t(4));
    auto input = TypesRegistry::instance()->createPortData(TypesRegistry::instance()->createPortSettings(1, "p"));
    input->setValue(std::int32_t(8));
    graph.context().addInput(input);
    struct Case
    {
        std::string json;
        std::int32_t value;
        NodeOutputCacheLifetime lifetime;
    };
    // A var_kind of -3 is read like 0, the constant, and 7 like a variable; 1 takes the input. The
    // constant may be kept until a reset, the other two are computed anew.
    const Case cases[] = {
        {R"({"parameters": {"var_type": 2, "var_kind": 0, "const_val": {"type": 1, "value": 6}}})", 6,
         KeepUntilReset},
        {R"({"parameters": {"var_type": 2, "var_kind": -3, "const_val": {"type": 1, "value": 6}}})", 6,
         KeepUntilReset},
        {R"({"parameters": {"var_type": 4, "var_kind": 1, "var_name": "p"}})", 8, RecomputeAlways},
        {R"({"parameters": {"var_type": 2, "var_kind": 7, "var_name": "n"}})", 4, RecomputeAlways},
    };
    for (const Case& c : cases) {
        const NodeModelPtr node = graph.add(1, "GetValue");
        ASSERT_TRUE(node->loadFromJson(parsed(c.json), 252)) << c.json;
        node->setSceneContext(&graph.context());
        ValueHolder value;
        // Starts as KeepUntilReset, so the RecomputeAlways rows pass only if computeOutput sets
        // it.
        NodeOutputCacheLifetime lifetime = KeepUntilReset;
        ASSERT_TRUE(node->computeOutput(0, value, lifetime)) << c.json;
        EXPECT_EQ(std::any_cast<std::int32_t>(value), c.value) << c.json;
        EXPECT_EQ(lifetime, c.lifetime) << c.json;
    }
    const NodeModelPtr refused = graph.add(2, "GetValue");
    EXPECT_FALSE(refused->loadFromJson(parsed(R"({"parameters": {"var_type": 12, "var_kind": 0}})"), 252));
    EXPECT_FALSE(refused->loadFromJson(parsed(R"({"parameters": {"var_type": 2, "var_kind": 2}})"), 252));
}

TEST(GetValueTest, BinaryFormRoundTripsAndSettingTheSourceResetsTheConstant)
{
    FlowGraph graph;
    const auto node = std::dynamic_pointer_cast<GetValueNodeModel>(graph.add(1, "GetValue"));
    ASSERT_TRUE(node->loadFromJson(
        parsed(R"({"parameters": {"var_type": 1, "var_kind": 0, "const_val": {"type": 3, "value": "hi"}}})"), 252));
    ByteVector bytes;
    ASSERT_TRUE(node->saveToBinData(bytes));
    const auto read = std::dynamic_pointer_cast<GetValueNodeModel>(node->clone());
    ByteArrayReader reader(bytes.data(), bytes.size());
    ASSERT_TRUE(read->loadFromBinData(reader, 252));
    EXPECT_EQ(reader.remaining(), 0u);
    EXPECT_EQ(std::any_cast<std::u16string>(read->constant()->value()), u"hi");
    EXPECT_EQ(read->portValueType(PortType::Out, 0), 3);
    // The value type stays 3, yet the old "hi" must not survive: the constant starts again as an
    // empty text.
    read->setSource(3, GetValueNodeModel::Constant, "");
    EXPECT_EQ(std::any_cast<std::u16string>(read->constant()->value()), u"");
}

TEST(SetVariableTest, StoresIntoTheVariableOfItsTypeAndName)
{
    struct Case
    {
        std::string name;
        // The JSON's var_type 2 leads to a variable of type 1, so one defined under type 2 is not
        // the target although its name fits.
        std::int32_t definedType;
        bool stored;
    };
    const Case cases[] = {{"same type", 1, true}, {"other type", 2, false}};
    for (const Case& c : cases) {
        FlowGraph graph;
        graph.context().defineVariable(c.definedType, "v", ValueHolder());
        const NodeModelPtr node = graph.add(1, "SetVariable");
        ASSERT_TRUE(node->loadFromJson(parsed(R"({"parameters": {"var_name": "v", "var_type": 2,
                                                  "var_value": {"type": 1, "value": 42}}})"),
                                       252));
        ASSERT_TRUE(graph.link(0, "start", 1, "sequence"));
        graph.run();
        ValueHolder value;
        graph.context().variableValue(1, "v", value);
        // has_value() comes first because any_cast throws on an empty holder.
        EXPECT_EQ(value.has_value() && std::any_cast<std::int32_t>(value) == 42, c.stored) << c.name;
    }
}

TEST(SetVariableTest, BinaryBlockOfAnotherPortIsSkippedBySize)
{
    FlowGraph graph;
    const NodeModelPtr node = graph.add(1, "SetVariable");
    ByteVector bytes;
    writeBinaryInt32(bytes, 2);
    writeBinaryString(bytes, "other");
    // The size covers the bool and the two int32 after it, 1 + 4 + 4 = 9 bytes, so skipping it
    // lands at the start of "v".
    writeBinaryUInt32(bytes, 9);
    writeBinaryBool(bytes, false);
    writeBinaryInt32(bytes, 1);
    writeBinaryInt32(bytes, 77);
    writeBinaryString(bytes, "v");
    ByteArrayReader reader(bytes.data(), bytes.size());
    ASSERT_TRUE(node->loadFromBinData(reader, 252));
    EXPECT_EQ(reader.remaining(), 0u);
    // The 77 from the skipped block must not arrive; the port keeps 0.
    EXPECT_EQ(std::any_cast<std::int32_t>(node->inputPortData(1)->value()), 0);
    EXPECT_EQ(node->portValueType(PortType::In, 1), 1);

    ByteVector written;
    ASSERT_TRUE(node->saveToBinData(written));
    const NodeModelPtr read = node->clone();
    ByteArrayReader again(written.data(), written.size());
    ASSERT_TRUE(read->loadFromBinData(again, 252));
    EXPECT_EQ(again.remaining(), 0u);
}

} // namespace variableNodesTest
