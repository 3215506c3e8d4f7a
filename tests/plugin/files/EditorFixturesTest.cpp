// The editor's own golden fixtures (tests/data, written from the layouts the
// editor's node models write) read by the plug-in's node models.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "plugin/model/SequenceNodeDataModel.h"
#include "plugin/model/TypesRegistry.h"
#include "plugin/model/VariableParamsCountNodeModel.h"
#include "plugin/model/flow/GetValueNodeModel.h"
#include "plugin/model/flow/SelectNodeModels.h"
#include "plugin/model/flow/SetVariableNodeModel.h"
#include "plugin/model/flow/SwitchNodeModels.h"
#include "plugin/model/registry/BrindlewickRegistry.h"

using namespace plugin;

namespace {

// A missing file throws, which gtest reports as a failure with the fixture's name, instead of an
// empty text being parsed. Binary mode keeps the bytes as they are on disk.
std::string fixtureText(const std::string& relative)
{
    std::ifstream file(std::string(BW_TEST_DATA_DIR) + "/" + relative, std::ios::binary);
    if (!file)
        throw std::runtime_error("missing fixture " + relative);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Hexadecimal pairs; blanks ignored, "#" to the end of a line a comment.
ByteVector fixtureBytes(const std::string& relative)
{
    // Digits are collected over the whole file before they are paired, so blanks and line ends may
    // fall anywhere, even inside a pair.
    std::string digits;
    std::istringstream lines(fixtureText(relative));
    for (std::string line; std::getline(lines, line);) {
        // Without a "#" find gives npos, and substr then takes the whole line.
        for (char c : line.substr(0, line.find('#')))
            if (std::isxdigit(static_cast<unsigned char>(c)))
                digits += c;
    }
    ByteVector bytes;
    // Two digits make one byte: "0A ff" becomes 10 and 255. The condition i + 1 < size keeps
    // substr on full pairs.
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    return bytes;
}

// A type the registry does not know is recorded as a failure with its name.
NodeModelPtr nodeOf(const std::string& typeId)
{
    NodeModelPtr node = BrindlewickRegistry::instance()->createNode(typeId, false);
    EXPECT_NE(node, nullptr) << typeId;
    return node;
}

// Returns void because ASSERT_TRUE leaves the function it stands in with a plain return. The check
// on the remaining bytes makes a fixture count as read just when the node took in its whole
// record.
void readAll(const NodeModelPtr& node, const ByteVector& bytes)
{
    ByteArrayReader reader(bytes.data(), bytes.size());
    ASSERT_TRUE(node->loadFromBinData(reader, 252));
    EXPECT_EQ(reader.remaining(), 0u);
}

// Looks the input up by name, so the tests do not depend on port order. any_cast throws when the
// stored type is not T, which means the type is tested along with the value.
template<class T> T valueOf(const NodeModelPtr& node, const std::string& port)
{
    const std::int32_t index = node->portIndex(PortType::In, port);
    EXPECT_GE(index, 0) << port;
    return std::any_cast<T>(node->inputPortData(static_cast<PortIndex>(index))->value());
}

} // namespace

TEST(EditorFixturesTest, SwitchAndSelectBinaryForms)
{
    const auto integerSwitch = std::dynamic_pointer_cast<IntegerSwitchNode>(nodeOf("IntegerSwitch"));
    readAll(integerSwitch, fixtureBytes("select/integer_switch_index5_two_conditions.hex"));
    ASSERT_EQ(integerSwitch->conditionCount(), 2u);
    EXPECT_EQ(integerSwitch->conditionValue(0), 4);
    // The condition is stored as a signed number; read as unsigned, -1 would come back as a huge
    // value.
    EXPECT_EQ(integerSwitch->conditionValue(1), -1);
    EXPECT_EQ(valueOf<std::int32_t>(integerSwitch, "index"), 5);

    const auto select = std::dynamic_pointer_cast<IntegerSelectNodeModel>(nodeOf("SelectByInteger"));
    readAll(select, fixtureBytes("select/select_by_integer_fresh.hex"));
    EXPECT_EQ(select->optionCount(), 1u);
    // In the fresh state the output has type 0, the boolean, so the value computed below must be a
    // bool and is false.
    EXPECT_EQ(select->portValueType(PortType::Out, 0), 0);
    ValueHolder value;
    NodeOutputCacheLifetime lifetime = KeepUntilReset;
    ASSERT_TRUE(select->computeOutput(0, value, lifetime));
    EXPECT_FALSE(std::any_cast<bool>(value));
}

TEST(EditorFixturesTest, VariableNodesBinaryAndJsonForms)
{
    const auto setter = std::dynamic_pointer_cast<SetVariableNodeModel>(nodeOf("SetVariable"));
    readAll(setter, fixtureBytes("variables/set_variable_count.hex"));
    EXPECT_EQ(setter->variableName(), "count");
    // The 7 is read as a 32-bit integer, so the value port must have taken on the integer type by
    // now.
    EXPECT_EQ(valueOf<std::int32_t>(setter, "var_value"), 7);

    const auto getter = std::dynamic_pointer_cast<GetValueNodeModel>(nodeOf("GetValue"));
    readAll(getter, fixtureBytes("variables/get_value_variable.hex"));
    EXPECT_EQ(getter->kind(), GetValueNodeModel::Variable);
    EXPECT_EQ(getter->sourceName(), "count");
    // The node reads a variable, yet it still holds a constant of 7 next to the variable's name.
    EXPECT_EQ(std::any_cast<std::int32_t>(getter->constant()->value()), 7);

    // The JSON forms are checked for being accepted, not for their values. The node type follows
    // from the file name: "set_" in it means SetVariable, and the two others are read by GetValue.
    for (const char* json : {"variables/set_variable_count.json", "variables/get_value_variable.json",
                             "variables/get_value_constant.json"}) {
        rapidjson::Document document;
        document.Parse(fixtureText(json).c_str());
        ASSERT_FALSE(document.HasParseError()) << json;
        const NodeModelPtr node = nodeOf(std::string(json).find("set_") != std::string::npos ? "SetVariable"
                                                                                             : "GetValue");
        EXPECT_TRUE(node->loadFromJson(document, 252)) << json;
    }
}

TEST(EditorFixturesTest, NodeRecordsOfCommandAndVariadicNodes)
{
    // Built by hand instead of through the registry, so its ports have to be given in the order of
    // the fixture: "a" as a boolean, then "b" as an integer.
    auto command = std::make_shared<SequenceNodeDataModel>(nullptr, u"C", "C", true, true);
    command->addInput(TypesRegistry::instance()->createPortSettings(0, "a"));
    command->addInput(TypesRegistry::instance()->createPortSettings(1, "b"));
    // Comes after both inputs are added and before the record is read, so that the ports have data
    // to read into.
    command->createPortData();
    readAll(command, fixtureBytes("nodes/command_checkable.binary.hex"));
    EXPECT_EQ(command->checkedValue(), 1);
    EXPECT_TRUE(valueOf<bool>(command, "a"));
    EXPECT_EQ(valueOf<std::int32_t>(command, "b"), 7);

    // The function names an operand from its position counted from zero: position 0 gives "n1" and
    // position 2 gives "n3".
    auto sum = std::make_shared<VariableParamsCountNodeModel>(
        u"Sum", "Sum", nullptr,
        [](const VariableParamsCountNodeModel&, std::int32_t position) { return "n" + std::to_string(position + 1); });
    // Needed before the read, as new operands take their type from the template, here the integer
    // type 1.
    sum->setOperandTemplate(TypesRegistry::instance()->createPortSettings(1, "operand"));
    readAll(sum, fixtureBytes("nodes/sum_operands.binary.hex"));
    // Nothing here adds operands, so the 3 comes from the record. Their values are 1, 2 and 3, one
    // more than the index.
    ASSERT_EQ(sum->operandCount(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(std::any_cast<std::int32_t>(sum->operandData(i)->value()), static_cast<std::int32_t>(i + 1));
}
