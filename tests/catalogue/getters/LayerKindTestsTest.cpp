// The layer kind and adjustment-layer kind tests: a table of fixture layers
// against every test (exactly the tests of the layer's kinds answer true, in
// both programs), the three forms on the same layers, and the reads that fail.
#include <gtest/gtest.h>

#include <set>

#include "catalogue/getters/GetterNodeTypes.h"
#include "platform/memhost/HostFixture.h"
#include "tests/catalogue/commandsupport/AsynchronousHost.h"
#include "tests/catalogue/commandsupport/CommandNodeCases.h"

namespace layerKindTestsTest {

const NodeValue kNoValue = std::monostate();

struct KindLayer
{
    std::string name;
    // The layer's members of the fixture after its name.
    std::string members;
    // The stems ("IsLayerText") that answer true for it.
    std::set<std::string> kinds;
};

struct AdjustmentKind
{
    const char* stem;
    const char* adjustmentClass;
};

const AdjustmentKind kAdjustments[] = {
    {"BlackAndWhite", "BanW"}, {"BrightnessContrast", "BrgC"}, {"ChannelMixer", "ChnM"},
    {"ColorBalance", "ClrB"},  {"ColorLookup", "colorLookup"}, {"Curves", "Crvs"},
    {"Exposure", "Exps"},      {"GradientMap", "GdMp"},        {"HueSaturation", "HStr"},
    {"Invert", "Invr"},        {"Levels", "Lvls"},             {"PhotoFilter", "photoFilter"},
    {"Posterize", "Pstr"},     {"SelectiveColor", "SlcC"},     {"Threshold", "Thrs"},
    {"Vibrance", "vibrance"},
};

// Bottom to top. The group "Group" holds "Inside"; its end marker is named
// "</Layer group>".
std::vector<KindLayer> kindLayers()
{
    std::vector<KindLayer> layers = {
        {"Background", R"("background": true, "kind": 1)", {"IsLayerBackground", "IsLayerNormal"}},
        {"Pixels", R"("kind": 1)", {"IsLayerNormal"}},
        {"Clipped", R"("kind": 1, "clipped": true)", {"IsLayerNormal", "IsLayerClippingMask"}},
        {"Words", R"("kind": 3)", {"IsLayerText"}},
        {"Shape", R"("kind": 4)", {"IsLayerVector"}},
        {"Embedded", R"("kind": 5, "smartObject": {"linked": false})", {"IsLayerSmartObject"}},
        {"Linked", R"("kind": 5, "smartObject": {"linked": true, "linkMissing": true})",
         {"IsLayerSmartObject", "IsLayerLinkedSmartObject"}},
        {"Movie", R"("kind": 6)", {"IsLayerVideo"}},
        {"Model", R"("kind": 8)", {"IsLayer3D"}},
        {"Gradient", R"("kind": 9)", {"IsLayerGradientFill"}},
        {"Pattern", R"("kind": 10)", {"IsLayerPatternFill"}},
        {"Solid", R"("kind": 11)", {"IsLayerSolidColorFill"}},
        // A kind number no test knows, with the artboard flag.
        {"Board", R"("kind": 12, "artboard": true)", {"IsLayerArtboard"}},
    };
    for (const AdjustmentKind& adjustment : kAdjustments) {
        // Only element 0 decides: Curves carries a Levels element after it.
        const std::string more = std::string(adjustment.stem) == "Curves" ? R"(, "Lvls")" : "";
        layers.push_back({std::string("Adjusted ") + adjustment.stem,
                          std::string(R"("kind": 2, "adjustments": [")") + adjustment.adjustmentClass + "\"" + more +
                              "]",
                          {"IsLayerAdjustment", std::string("IsLayer") + adjustment.stem}});
    }
    return layers;
}

std::string fixtureOf(const std::vector<KindLayer>& layers, const std::string& selected)
{
    std::string json = R"({"documents": [{"name": "Kinds", "layers": [)";
    for (const KindLayer& layer : layers)
        json += R"({"name": ")" + layer.name + "\", " + layer.members + "},";
    json += R"({"group": "Group", "layers": [{"name": "Inside", "kind": 1}]},)";
    // No kind number and neither flag; adjustments that fail to read.
    json += R"({"name": "Bare", "clipped": null, "artboard": null},)";
    json += R"({"name": "Odd", "kind": 2, "adjustments": [0, "Crvs"]},)";
    json += R"({"name": "Emptied", "kind": 2, "adjustments": []}],)";
    json += R"("selected": [")" + selected + "\"]}]}";
    return json;
}

// The stems of every kind test ("IsLayerText"), from the By Name forms.
std::vector<std::string> kindStems()
{
    std::vector<std::string> stems;
    for (const NodeDescription& d : getterNodeTypes()) {
        const std::string& id = d.identifier;
        const std::string suffix = "ByName";
        if (id.rfind("IsLayer", 0) == 0 && id.rfind("IsLayerLocked", 0) != 0 && id.size() > suffix.size() &&
            id.compare(id.size() - suffix.size(), suffix.size(), suffix) == 0)
            stems.push_back(id.substr(0, id.size() - suffix.size()));
    }
    return stems;
}

class LayerKindTests : public ::testing::Test
{
protected:
    void load(const std::string& selected = "Linked")
    {
        std::string error;
        ASSERT_TRUE(loadHostFixture(m_session.host(), fixtureOf(kindLayers(), selected), error)) << error;
    }
    // The layer's ID and reference index in the host.
    std::pair<std::int32_t, std::int32_t> idAndIndex(const std::u16string& name)
    {
        HostDocument& doc = *m_session.host().documents().active();
        for (std::size_t position = 0; position < doc.layers.size(); ++position)
            if (doc.layers[position].name == name)
                return {doc.layers[position].id, doc.referenceIndexOf(position)};
        ADD_FAILURE() << "no layer";
        return {0, 0};
    }
    AsynchronousHost m_session;
};

// Every layer of the table against every kind test by name: true exactly for
// the layer's own kinds, and every "no" an answer in both programs, also the
// linked test of a layer without smart object and an adjustment test of a
// layer without adjustments: the layer answered.
TEST_F(LayerKindTests, EveryLayerIsExactlyItsOwnKinds)
{
    load();
    std::vector<QueryNodeCase> cases;
    std::vector<KindLayer> layers = kindLayers();
    layers.push_back({"Group", "", {"IsLayerGroupStart"}});
    layers.push_back({"</Layer group>", "", {"IsLayerGroupEnd"}});
    for (const KindLayer& layer : layers) {
        for (const std::string& stem : kindStems())
            cases.push_back(
                {stem + "ByName", {{"name", S(layer.name)}}, {{"result", B(layer.kinds.count(stem) > 0)}}});
    }
    expectQueryNodeCases(getterNodeTypes(), cases);
}

TEST_F(LayerKindTests, TheThreeFormsNameTheSameLayer)
{
    load("Linked");
    const auto [endId, endIndex] = idAndIndex(u"</Layer group>");
    const auto [textId, textIndex] = idAndIndex(u"Words");
    const auto [curvesId, curvesIndex] = idAndIndex(u"Adjusted Curves");
    expectQueryNodeCases(getterNodeTypes(),
                         {
                             {"IsLayerGroupEndByID", {{"id", I(endId)}}, {{"result", B(true)}}},
                             {"IsLayerGroupEndByIndex", {{"index", I(endIndex)}}, {{"result", B(true)}}},
                             {"IsLayerGroupStartByIndex", {{"index", I(endIndex)}}, {{"result", B(false)}}},
                             {"IsLayerTextByID", {{"id", I(textId)}}, {{"result", B(true)}}},
                             {"IsLayerTextByIndex", {{"index", I(textIndex)}}, {{"result", B(true)}}},
                             {"IsLayerCurvesByID", {{"id", I(curvesId)}}, {{"result", B(true)}}},
                             {"IsLayerLevelsByIndex", {{"index", I(curvesIndex)}}, {{"result", B(false)}}},
                             // Index 0 is the background; -1 (the default) the selected layer.
                             {"IsLayerBackgroundByIndex", {{"index", I(0)}}, {{"result", B(true)}}},
                             {"IsLayerLinkedSmartObjectByIndex", {}, {{"result", B(true)}}},
                             {"IsLayerLinkedSmartObjectByID", {{"id", I(-1)}}, {{"result", B(true)}}},
                             {"IsLayerSmartObjectByID", {}, {{"result", B(true)}}},
                             {"IsLayerNormalByIndex", {}, {{"result", B(false)}}},
                         });
}

// A layer the fixture gives no kind number is a pixel layer, as the image
// editor answers it: normal in every form; the clipping flag it lacks fails
// in every form. Adjustments whose first element is no object, or an empty
// list, are a "no" like a layer without adjustments. An empty name and a
// missing layer fail. A failed read is false in the editor's node, and both
// programs refuse it to a reader.
TEST_F(LayerKindTests, LayersThatLackWhatATestReadsAnswerFalse)
{
    load();
    const auto [bareId, bareIndex] = idAndIndex(u"Bare");
    const auto [oddId, oddIndex] = idAndIndex(u"Odd");
    const std::vector<std::pair<std::string, NodeValue>> no = {{"result", B(false)}};
    const std::vector<std::pair<std::string, NodeValue>> none = {{"result", kNoValue}};
    expectQueryNodeCases(getterNodeTypes(),
                         {
                             {"IsLayerNormalByID", {{"id", I(bareId)}}, {{"result", B(true)}}},
                             {"IsLayerNormalByIndex", {{"index", I(bareIndex)}}, {{"result", B(true)}}},
                             {"IsLayerArtboardByID", {{"id", I(bareId)}}, no},
                             {"IsLayerNormalByName", {{"name", S("Bare")}}, {{"result", B(true)}}},
                             {"IsLayerArtboardByName", {{"name", S("Bare")}}, no, none},
                             {"IsLayerClippingMaskByID", {{"id", I(bareId)}}, no, none},
                             {"IsLayerBackgroundByName", {{"name", S("Bare")}}, no},
                             {"IsLayerCurvesByID", {{"id", I(oddId)}}, no},
                             {"IsLayerCurvesByIndex", {{"index", I(oddIndex)}}, no},
                             {"IsLayerCurvesByName", {{"name", S("Emptied")}}, no},
                             {"IsLayerLinkedSmartObjectByName", {{"name", S("Bare")}}, no},
                             {"IsLayerLinkedSmartObjectByID", {{"id", I(bareId)}}, no},
                             {"IsLayerLinkedSmartObjectByName", {{"name", S("Nobody")}}, no, none},
                             {"IsLayerCurvesByID", {{"id", I(999)}}, no, none},
                             {"IsLayerAdjustmentByName", {{"name", S("Odd")}}, {{"result", B(true)}}},
                             {"IsLayerTextByName", {{"name", S("")}}, no, none},
                             {"IsLayerTextByName", {{"name", S("Nobody")}}, no, none},
                             {"IsLayerCurvesByName", {{"name", S("Nobody")}}, no, none},
                             {"IsLayerTextByID", {{"id", I(999)}}, no, none},
                         });
}

// The text-id kinds convert their class on every read, after the adjustment
// was read: a conversion that fails is false, whatever the layer holds.
TEST_F(LayerKindTests, ATextIdThatDoesNotConvertIsFalse)
{
    load();
    HostFault conversion = HostFault::onStringId("vibrance", kHostErrInjected);
    conversion.repeat = true;
    m_session.host().injectFault(conversion);
    expectQueryNodeCases(getterNodeTypes(),
                         {
                             {"IsLayerVibranceByName", {{"name", S("Adjusted Vibrance")}}, {{"result", B(false)}},
                              {{"result", kNoValue}}},
                             {"IsLayerPhotoFilterByName", {{"name", S("Adjusted PhotoFilter")}},
                              {{"result", B(true)}}},
                         });
}

// No document: every test has no answer, refused to a reader.
TEST(LayerKindTestsWithoutDocument, EveryTestIsFalse)
{
    AsynchronousHost session;
    std::vector<QueryNodeCase> cases;
    for (const std::string& stem : kindStems())
        cases.push_back({stem + "ByIndex", {}, {{"result", B(false)}}, {{"result", kNoValue}}});
    expectQueryNodeCases(getterNodeTypes(), cases);
}

} // namespace layerKindTestsTest
