/*
 * Checks how a custom node definition and its variables are written and read in binary and JSON
 * form. A hand-built definition goes through writeBinary into a byte vector and back through
 * readBinary, and the fields on both sides are compared. Further tests feed the reader shortened
 * and altered records, which must end in an exception, and JSON definitions that lack a name or
 * variables. Binary reads leave the variables as a raw block until ensureVariablesParsed is
 * called, so tests that look at them have to make that call first.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "plugin/files/actions/CustomNodeInfo.h"
#include "plugin/model/TypesRegistry.h"
#include "tests/plugin/files/ActionFilesTestSupport.h"

using namespace plugin;
using namespace plugin::test;

namespace {

// Parse errors are not looked at here; the caller's check on fromJson decides. The document is
// returned by move, since a rapidjson document cannot be copied.
rapidjson::Document parsed(const std::string& text)
{
    rapidjson::Document document;
    document.Parse(text.c_str());
    return document;
}

// Covers each section of the binary record with something to read: one input, two outputs, one
// variable holding text and a graph with no nodes. The non-ASCII caption differs from the name, so
// mixing up the two strings would show.
CustomNodeInfoPtr sampleDefinition()
{
    auto definition = std::make_shared<CustomNodeInfo>();
    definition->name = "Sample";
    definition->caption = u"S\u00E4mple";
    definition->inputs.push_back(TypesRegistry::instance()->createPortSettings(1, "count"));
    for (const char* id : {"width", "height"}) {
        auto output = std::make_shared<VariableData>();
        output->setType(1);
        output->id = id;
        definition->outputs.push_back(output);
    }
    auto variable = std::make_shared<VariableData>();
    variable->setType(3);
    variable->id = "note";
    variable->value->setValue(std::u16string(u"hi"));
    definition->variables.push_back(variable);
    // The list was filled by hand, so it is marked as parsed. A definition fresh from readBinary
    // has this flag false and an unread variables block instead.
    definition->variablesParsed = true;
    GraphBlock graph;
    // After the header word the second zero is the node count, and the last three are the
    // connection groups, waypoints and comments, so this is a complete but empty graph.
    graph.magic(252, false, false).u32(0).u32(0).u32(0).u32(0).u32(0);
    definition->algorithmData = graph.block();
    return definition;
}

} // namespace

TEST(VariableDataTest, JsonFormsAndRefusals)
{
    rapidjson::Document document;
    rapidjson::Value written(rapidjson::kObjectType);
    // A default VariableData has the id "value", an empty caption, type 0 and the boolean false,
    // and writes all four members. The document is here just for its allocator.
    VariableData().toJson(written, document.GetAllocator());
    EXPECT_EQ(written["id"].GetString(), std::string("value"));
    EXPECT_EQ(written["caption"].GetString(), std::string(""));
    EXPECT_EQ(written["type"].GetInt(), 0);
    EXPECT_FALSE(written["value"].GetBool());

    // In order: a type written as the decimal 1.0, a missing id, type 8, and text as the value of
    // type 1 are refused. The last case differs from the fourth in its value alone, 4 instead of
    // "x", and is accepted.
    const std::pair<std::string, bool> cases[] = {
        {R"({"id": "a", "type": 1.0, "value": 1})", false},
        {R"({"type": 1, "value": 1})", false},
        {R"({"id": "a", "type": 8, "value": 1})", false},
        {R"({"id": "a", "type": 1, "value": "x"})", false},
        {R"({"id": "a", "type": 1, "value": 4})", true},
    };
    for (const auto& [text, accepted] : cases) {
        VariableData variable;
        EXPECT_EQ(variable.fromJson(parsed(text)), accepted) << text;
    }
}

TEST(CustomNodeInfoTest, BinaryRecordRoundTripsAndDropsTheDescription)
{
    const CustomNodeInfoPtr source = sampleDefinition();
    ByteVector bytes;
    ASSERT_TRUE(source->writeBinary(bytes));
    CustomNodeInfo read;
    ByteArrayReader reader(bytes.data(), bytes.size());
    ASSERT_TRUE(read.readBinary(reader, 252));
    // The reader must end exactly at the end of the record; bytes left over would mean that writer
    // and reader disagree about the layout.
    EXPECT_EQ(reader.remaining(), 0u);
    EXPECT_EQ(read.name, "Sample");
    EXPECT_EQ(read.caption, u"S\u00E4mple");
    ASSERT_EQ(read.inputs.size(), 1u);
    EXPECT_EQ(read.inputs[0]->id(), "count");
    const std::vector<PortInfo> outputs = read.outputPortsInfo();
    ASSERT_EQ(outputs.size(), 2u);
    EXPECT_EQ(outputs[0].name, "width");
    EXPECT_EQ(outputs[1].type, 1);
    EXPECT_FALSE(read.variablesParsed);
    // Up to here the variables exist as raw bytes. This call turns them into the list, so the size
    // check below would fail without it.
    read.ensureVariablesParsed();
    ASSERT_EQ(read.variables.size(), 1u);
    EXPECT_EQ(std::any_cast<std::u16string>(read.variables[0]->value->value()), u"hi");
    ASSERT_NE(read.algorithmData, nullptr);
    EXPECT_EQ(read.algorithmData->size(), source->algorithmData->size());

    // Written again without parsing, the variables block is copied as it is.
    CustomNodeInfo unparsed;
    ByteArrayReader again(bytes.data(), bytes.size());
    ASSERT_TRUE(unparsed.readBinary(again, 252));
    ByteVector rewritten;
    ASSERT_TRUE(unparsed.writeBinary(rewritten));
    EXPECT_EQ(rewritten, bytes);
}

TEST(CustomNodeInfoTest, CutOrCorruptRecordsThrowInsteadOfMisreading)
{
    ByteVector bytes;
    ASSERT_TRUE(sampleDefinition()->writeBinary(bytes));
    // Tries every length from 0 to one byte short of the record, so each field is cut somewhere,
    // including between two fields. The full length is left out because it reads well, as the test
    // above shows.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        CustomNodeInfo read;
        ByteArrayReader reader(bytes.data(), cut);
        EXPECT_THROW(read.readBinary(reader, 252), std::runtime_error) << "cut " << cut;
    }
    // An input count of 1024, or an output entry of size 0, is a corrupt record.
    const auto withCounts = [](std::uint16_t inputs, std::uint32_t outputSize) {
        ByteVector record;
        writeBinaryString(record, "N");
        writeBinaryString(record, "");
        writeBinaryString(record, "");
        writeBinaryUInt16(record, inputs);
        writeBinaryUInt16(record, 1);
        writeBinaryUInt32(record, outputSize);
        // Zero bytes follow so that the record does not stop right at the output size. With an
        // input count of 0 and an output size of 0 the reader still has 16 bytes in front of it
        // and must refuse the size itself.
        record.insert(record.end(), 16, 0);
        return record;
    };
    for (const ByteVector& record : {withCounts(1024, 4), withCounts(0, 0)}) {
        CustomNodeInfo read;
        ByteArrayReader reader(record.data(), record.size());
        EXPECT_THROW(read.readBinary(reader, 252), std::runtime_error);
    }
}

TEST(CustomNodeInfoTest, JsonDefinitionsWithoutNameOrVariables)
{
    // The document's allocator serves both algorithm and written below, so it has to outlive them.
    rapidjson::Document document;
    rapidjson::Value algorithm(rapidjson::kObjectType);
    CustomNodeInfo unnamed;
    EXPECT_FALSE(unnamed.fromJson(parsed(R"({"info": {"name": ""}, "outputs": [{"id": "a", "type": 1}]})"),
                                  document.GetAllocator(), algorithm));
    // The output "a" is well formed, yet it is not kept: a refused definition leaves the outputs
    // empty.
    EXPECT_TRUE(unnamed.outputs.empty());

    CustomNodeInfo plain;
    ASSERT_TRUE(plain.fromJson(parsed(R"({"info": {"name": "P"}, "inputs": [{"type": 12, "id": "x"},
        {"type": 4, "id": "mode", "def_value": 2}], "algorithm": {"nodes": []}})"),
                               document.GetAllocator(), algorithm));
    // Two inputs go in and one is kept. Its type reads as 1 although the entries say 12 and 4.
    ASSERT_EQ(plain.inputs.size(), 1u);
    EXPECT_EQ(plain.inputs[0]->typeId(), 1);
    // The graph is handed out through the algorithm argument as JSON; toJson below takes the same
    // value back in.
    EXPECT_TRUE(algorithm.HasMember("nodes"));
    rapidjson::Value written;
    ASSERT_TRUE(plain.toJson(written, document.GetAllocator(), algorithm));
    // The definition had no variables, and still an empty array is written instead of the member
    // being left out.
    ASSERT_TRUE(written["variables"].IsArray());
    EXPECT_EQ(written["variables"].Size(), 0u);
    ByteVector bytes;
    ASSERT_TRUE(plain.writeBinary(bytes));
    // name, caption, description, input count and one input, output count 0,
    // then the variables block size.
    ByteArrayReader reader(bytes.data(), bytes.size());
    std::string text;
    reader >> text >> text >> text;
    reader.read<std::uint16_t>();
    // The input entry starts with its own size, so it can be passed over without decoding it. The
    // read then stands at the output count.
    reader.skip(reader.read<std::uint32_t>());
    EXPECT_EQ(reader.read<std::uint16_t>(), 0u);
    EXPECT_EQ(reader.read<std::uint32_t>(), 0u);
}
