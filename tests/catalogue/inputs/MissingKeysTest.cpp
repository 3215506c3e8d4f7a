// A key missing from a node's record takes the input's declared default in
// the plug-in, in both file forms, as the editor's node shows and saves it:
// files the editor writes carry every key, shorter ones (written by hand, by
// a generator, by another version) play as a fresh node would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/registration/DescribedCatalogue.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/nodes/DescribedNodePrototype.h"
#include "plugin/files/bytes/ByteWriter.h"
#include "plugin/model/DescribedNodeModel.h"
#include "tests/catalogue/support/ValueNodeCases.h"
#include "tests/catalogue/inputs/PluginDescriptions.h"
#include "tests/model/nodes/support/NodeTestSupport.h"

#include <rapidjson/document.h>

namespace missingKeysTest {

using catalogueInputsTest::described;

// Each declared input as a node reads it (Search and Sequence inputs hold no
// value and are left out).
template<class Node> std::vector<std::string> inputsRead(Node& node, const NodeDescription& description)
{
    std::vector<std::string> read;
    for (const ParameterDeclaration& parameter : description.parameters) {
        NodeValue value = emptyValueOf(parameter.valueType());
        if (std::holds_alternative<std::monostate>(value))
            continue;
        const bool ok = node.readInput(parameter.index, value);
        read.push_back(parameter.key + " = " + (ok ? describeValue(value) : std::string("(no value)")));
    }
    return read;
}

// The node's record with no input in it: JSON, and the binary form (the
// checked value where the type has one, then no input blocks).
plugin::NodeModelPtr loadedFromJson(const NodeDescription& description)
{
    const plugin::NodeModelPtr node = plugin::modelFromDescription(description)->clone();
    rapidjson::Document record;
    record.Parse(description.hasCheckStatus ? R"({"checked_value": 0, "parameters": {}})"
                                            : R"({"parameters": {}})");
    EXPECT_TRUE(node->loadFromJson(record, 252));
    return node;
}

plugin::NodeModelPtr loadedFromBinary(const NodeDescription& description)
{
    const plugin::NodeModelPtr node = plugin::modelFromDescription(description)->clone();
    plugin::ByteVector bytes;
    if (description.isCommand()) {
        plugin::writeBinaryBool(bytes, description.hasCheckStatus);
        if (description.hasCheckStatus)
            plugin::writeBinaryInt32(bytes, 0);
    }
    plugin::writeBinaryUInt16(bytes, 0);
    plugin::ByteArrayReader reader(bytes.data(), bytes.size());
    EXPECT_TRUE(node->loadFromBinData(reader, 252));
    return node;
}

} // namespace missingKeysTest

using namespace missingKeysTest;

// A few node types with every key left out: what each input reads in the
// plug-in, loaded from either form, is what the editor's fresh node reads;
// and each type has inputs whose default is not its type's zero value.
TEST(MissingKeys, AMissingKeyTakesTheDeclaredDefaultInBothFileForms)
{
    ensureApplication();
    ensureParameterTypes();
    struct Case
    {
        const char* identifier;
        // Inputs whose declared default is not the zero of their type.
        std::vector<std::string> notZero;
    };
    const Case cases[] = {
        {"CreateDocument", {"width = 640", "height = 480", "resolution = 72"}},
        {"NewLayer", {"opacity = 100"}},
        {"EditFill", {"adapt_color = true", "opacity = 100"}},
        {"SaveToJPEG", {"quality = 12"}},
        {"RasterizeLayerByID", {"id = -1", "mode = 8"}},
        {"FiltersBlurGaussianBlur", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.identifier);
        const NodeDescription& description = described(c.identifier);
        auto editor = prototypeFromDescription(description)->clone(false);
        const std::vector<std::string> fresh = inputsRead(*editor, description);
        EXPECT_EQ(inputsRead(*loadedFromJson(description), description), fresh) << "JSON";
        EXPECT_EQ(inputsRead(*loadedFromBinary(description), description), fresh) << "binary";

        std::vector<std::string> zeros;
        for (const ParameterDeclaration& parameter : description.parameters) {
            const NodeValue zero = emptyValueOf(parameter.valueType());
            if (!std::holds_alternative<std::monostate>(zero))
                zeros.push_back(parameter.key + " = " + describeValue(zero));
        }
        EXPECT_NE(fresh, zeros) << "every default is its type's zero";
        for (const std::string& expected : c.notZero) {
            bool seen = false;
            for (const std::string& read : fresh)
                seen = seen || read.rfind(expected, 0) == 0;
            EXPECT_TRUE(seen) << expected;
        }
    }
}
