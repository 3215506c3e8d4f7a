// What the host makes, it answers as the image editor does, read through
// the catalogue's own nodes in both programs: Layer via Copy and Layer via
// Cut of a layer within a selection give the new, current layer the copied
// pixels' bounds (and a cut leaves the layer what lies outside them); a new
// fill layer covers the selection (its mask) or the canvas, and Edit > Fill
// reaches the layer over it; Convert to Smart
// Object gives the smart object its layer's size and the document's
// resolution; a filter played on a smart object is a smart filter.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "model/registry/CatalogueRegistration.h"
#include "platform/memhost/HostFixture.h"
#include "platform/memhost/MemHost.h"
#include "tests/catalogue/commandsupport/AsynchronousHost.h"
#include "tests/catalogue/commandsupport/CommandNodeCases.h"

namespace madeLayersTest {

using Inputs = std::vector<std::pair<std::string, NodeValue>>;

const BrindlewickRegistry::DescribedTypes& described()
{
    static const BrindlewickRegistry::DescribedTypes types = describeEditorCatalogue();
    return types;
}

const NodeDescription& type(const std::string& identifier)
{
    const auto it = described().descriptions.find(QString::fromStdString(identifier));
    if (it == described().descriptions.end())
        throw std::runtime_error("no node type " + identifier);
    return *it->second;
}

// A 200 × 100 document at 150 ppi: its background, and the layer "A"
// (10,20 - 110,70) above it, current; with a selection 1,2 - 30,40 where
// selected.
std::string documentWith(bool selected)
{
    return std::string(R"({"documents": [{"name": "Poster", "width": 96, "height": 48, "resolution": 150,
      "layers": [{"name": "Background", "background": true},
                 {"name": "A", "kind": 1, "bounds": {"left": 10, "top": 20, "right": 110, "bottom": 70}}],
      "selected": ["A"])") +
           (selected ? R"(, "selection": {"left": 1, "top": 2, "right": 30, "bottom": 40})" : "") + "}]}";
}

// The current layer's name.
std::string currentLayer(MemHost& host)
{
    const HostDocument* doc = host.documents().active();
    const HostLayer* layer = doc ? doc->layerById(doc->targetLayerId()) : nullptr;
    return layer ? std::string(layer->name.begin(), layer->name.end()) : std::string();
}

// What a query node of a layer by name answers, output by output: the
// editor's value and the plug-in's, which must agree; a refusal fails.
std::map<std::string, NodeValue> answers(const std::string& query, const std::string& layer)
{
    std::map<std::string, NodeValue> values;
    for (const QueryOutputPull& pull : pullQueryOutputs(type(query), {{"name", layer}})) {
        EXPECT_EQ(pull.editorRefusal, noErr) << query << " " << pull.key << " of " << layer;
        EXPECT_EQ(pull.pluginRefusal, noErr)
            << query << " " << pull.key << " of " << layer << ": " << pull.pluginReason;
        EXPECT_EQ(describeValue(pull.editorValue), describeValue(pull.pluginValue)) << query << " " << pull.key;
        values[pull.key] = pull.editorValue;
    }
    return values;
}

struct Bounds
{
    double left, top, right, bottom;
};

void expectBounds(const std::string& layer, const Bounds& b)
{
    SCOPED_TRACE("the bounds of " + layer);
    const auto values = answers("GetLayerBoundsByName", layer);
    const std::map<std::string, NodeValue> wanted = {{"left", b.left},     {"top", b.top},
                                                     {"right", b.right},   {"bottom", b.bottom},
                                                     {"width", b.right - b.left}, {"height", b.bottom - b.top}};
    for (const auto& [key, value] : wanted) {
        const auto it = values.find(key);
        ASSERT_NE(it, values.end()) << key;
        EXPECT_EQ(describeValue(it->second), describeValue(value)) << key;
    }
}

// Plays a command node in the editor's node model, or in the plug-in's.
void play(const std::string& identifier, const Inputs& inputs, bool plugin)
{
    const std::vector<OSErr> reported = runCommandWithInputs(type(identifier), inputs, {}, plugin);
    EXPECT_EQ(reported, std::vector<OSErr>{noErr}) << identifier << (plugin ? " in the plug-in" : " in the editor");
}

class MadeLayers : public ::testing::TestWithParam<bool>
{
protected:
    void load(const std::string& fixture)
    {
        std::string error;
        ASSERT_TRUE(loadHostFixture(session.host(), fixture, error)) << error;
    }
    bool plugin() const { return GetParam(); }
    AsynchronousHost session;
};

TEST_P(MadeLayers, LayerViaCopyAndCutHoldTheCopiedPixelsBounds)
{
    const struct
    {
        const char* command;
        bool selected;
        Bounds made;
        Bounds left; // of "A" afterwards
    } cases[] = {
        {"NewLayerViaCopy", true, {10, 20, 30, 40}, {10, 20, 110, 70}},
        {"NewLayerViaCut", true, {10, 20, 30, 40}, {10, 20, 110, 70}},
        {"NewLayerViaCopy", false, {10, 20, 110, 70}, {10, 20, 110, 70}},
        // The whole layer cut leaves it empty.
        {"NewLayerViaCut", false, {10, 20, 110, 70}, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.command) + (c.selected ? " within the selection" : " without a selection"));
        load(documentWith(c.selected));
        play(c.command, {}, plugin());
        const std::string made = currentLayer(session.host());
        EXPECT_NE(made, "A") << "the new layer is the current one";
        expectBounds(made, c.made);
        expectBounds("A", c.left);
    }
    // A cut of a band across the whole layer leaves it what lies beside it.
    load(R"({"documents": [{"name": "Band", "layers": [{"name": "B", "kind": 1,
        "bounds": {"left": 10, "top": 20, "right": 110, "bottom": 70}}], "selected": ["B"],
        "selection": {"left": 0, "top": 0, "right": 200, "bottom": 30}}]})");
    play("NewLayerViaCut", {}, plugin());
    expectBounds(currentLayer(session.host()), {10, 20, 110, 30});
    expectBounds("B", {10, 30, 110, 70});
}

// A selection beside the layer holds none of its pixels: refused in words.
TEST_P(MadeLayers, ACopyOfNoPixelsIsRefusedInWords)
{
    load(R"({"documents": [{"name": "Apart", "layers": [{"name": "A", "kind": 1,
        "bounds": {"left": 10, "top": 20, "right": 110, "bottom": 70}}], "selected": ["A"],
        "selection": {"left": 150, "top": 0, "right": 180, "bottom": 10}}]})");
    for (const char* command : {"NewLayerViaCopy", "NewLayerViaCut"}) {
        const std::vector<OSErr> reported = runCommandWithInputs(type(command), {}, {}, plugin());
        ASSERT_EQ(reported.size(), 1u) << command;
        EXPECT_NE(reported.front(), noErr) << command;
        EXPECT_EQ(session.host().documents().active()->layers.size(), 1u) << command;
    }
}

// A new fill layer covers the selection (its mask) or the canvas; Edit >
// Fill reaches the layer over the filled area, unless it keeps the layer's
// transparency.
TEST_P(MadeLayers, AFillCoversTheSelectionOrTheCanvas)
{
    for (const bool selected : {true, false}) {
        SCOPED_TRACE(selected ? "within the selection" : "without a selection");
        load(documentWith(selected));
        play("NewSolidColorFillLayer", {}, plugin());
        // 96 × 48 points at 150 ppi: 200 × 100 pixels.
        expectBounds(currentLayer(session.host()), selected ? Bounds{1, 2, 30, 40} : Bounds{0, 0, 200, 100});
        load(documentWith(selected));
        play("EditFill", {}, plugin());
        expectBounds("A", selected ? Bounds{1, 2, 110, 70} : Bounds{0, 0, 200, 100});
        load(documentWith(selected));
        play("EditFill", {{"transparency", true}}, plugin());
        expectBounds("A", {10, 20, 110, 70});
    }
}

TEST_P(MadeLayers, ASmartObjectHasItsLayersSizeAndTheDocumentsResolution)
{
    load(documentWith(false));
    play("ConvertToSmartObject", {}, plugin());
    const auto sizes = answers("GetSmartObjectSizesByName", "A");
    EXPECT_EQ(describeValue(sizes.at("width")), describeValue(NodeValue(100.0)));
    EXPECT_EQ(describeValue(sizes.at("height")), describeValue(NodeValue(50.0)));
    EXPECT_EQ(describeValue(sizes.at("resol")), describeValue(NodeValue(150.0)));
    // A background becomes a smart object of the canvas.
    load(R"({"documents": [{"name": "Flat", "width": 96, "height": 48, "resolution": 150,
        "layers": [{"name": "Background", "background": true}], "selected": ["Background"]}]})");
    play("ConvertToSmartObject", {}, plugin());
    const auto canvas = answers("GetSmartObjectSizesByName", "Layer 0");
    EXPECT_EQ(describeValue(canvas.at("width")), describeValue(NodeValue(200.0)));
    EXPECT_EQ(describeValue(canvas.at("height")), describeValue(NodeValue(100.0)));
}

// The filter goes on as a smart filter, with a filter mask; on a plain
// layer it makes none.
TEST_P(MadeLayers, AFilterOnASmartObjectIsASmartFilter)
{
    load(documentWith(false));
    play("ConvertToSmartObject", {}, plugin());
    EXPECT_EQ(describeValue(answers("GetSmartFiltersEnabledByName", "A").at("enabled")),
              describeValue(NodeValue(false)));
    play("FiltersBlurGaussianBlur", {{"radius", 4.0}}, plugin());
    EXPECT_EQ(describeValue(answers("GetSmartFiltersEnabledByName", "A").at("enabled")),
              describeValue(NodeValue(true)));
    // The smart-filter nodes find them: hidden, then cleared.
    play("SetSmartFiltersEnabledByName", {{"name", std::string("A")}, {"enabled", false}}, plugin());
    EXPECT_EQ(describeValue(answers("GetSmartFiltersEnabledByName", "A").at("enabled")),
              describeValue(NodeValue(false)));
    play("ClearSmartFiltersByName", {{"name", std::string("A")}}, plugin());

    load(documentWith(false));
    play("FiltersBlurGaussianBlur", {{"radius", 4.0}}, plugin());
    const HostLayer* plain = session.host().documents().active()->layers.back().name == u"A"
                                 ? &session.host().documents().active()->layers.back()
                                 : nullptr;
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->extra.find(session.host().stringId("smartObjectMore")), nullptr);
}

// A 400 x 300 pixel document holding its background alone.
constexpr char kCanvas[] = R"({"documents": [{"name": "Canvas", "width": 400, "height": 300,
    "layers": [{"name": "Background", "background": true}], "selected": ["Background"]}]})";

// Every layer a command makes has bounds: a new layer none yet (0,0,0,0), a
// fill the filled area, a copy its layer's part of the selection, a paste
// the copied pixels' (in place, or centred on the canvas).
TEST_P(MadeLayers, ALayerACommandMakesHasBounds)
{
    using Plays = std::vector<std::pair<std::string, Inputs>>;
    const Inputs marquee = {{"x", 10.0}, {"y", 20.0}, {"w", 100.0}, {"h", 50.0}};
    const Inputs pastItsEdges = {{"x", 50.0}, {"y", 40.0}, {"w", 400.0}, {"h", 400.0}};
    const struct
    {
        const char* what;
        Plays plays;
        const char* layer; // null: the current layer
        Bounds bounds;
    } cases[] = {
        {"a new layer", {{"NewLayer", {{"name", std::string("A")}}}}, "A", {0, 0, 0, 0}},
        {"a new layer filled", {{"NewLayer", {{"name", std::string("A")}}}, {"EditFill", {}}}, "A", {0, 0, 400, 300}},
        {"a new layer filled within a selection",
         {{"NewLayer", {{"name", std::string("B")}}}, {"RectangularMarquee", marquee}, {"EditFill", {}}},
         "B",
         {10, 20, 110, 70}},
        {"a copy within a selection past the layer's edges",
         {{"NewLayer", {{"name", std::string("B")}}},
          {"RectangularMarquee", marquee},
          {"EditFill", {}},
          {"RectangularMarquee", pastItsEdges},
          {"NewLayerViaCopy", {}}},
         nullptr,
         {50, 40, 110, 70}},
        {"a paste in place",
         {{"NewLayer", {{"name", std::string("B")}}},
          {"RectangularMarquee", marquee},
          {"EditFill", {}},
          {"Copy", {}},
          {"PasteInPlace", {}}},
         nullptr,
         {10, 20, 110, 70}},
        {"a paste, centred on the canvas",
         {{"NewLayer", {{"name", std::string("B")}}},
          {"RectangularMarquee", marquee},
          {"EditFill", {}},
          {"Copy", {}},
          {"Deselect", {}},
          {"Paste", {}}},
         nullptr,
         {150, 125, 250, 175}},
        {"a duplicate",
         {{"NewLayer", {{"name", std::string("B")}}},
          {"RectangularMarquee", marquee},
          {"EditFill", {}},
          {"DuplicateLayerByName", {{"layer_name", std::string("B")}}}},
         nullptr,
         {10, 20, 110, 70}},
        {"a group of a filled layer",
         {{"NewLayer", {{"name", std::string("B")}}},
          {"RectangularMarquee", marquee},
          {"EditFill", {}},
          {"NewGroup", {{"from_layers", true}}}},
         nullptr,
         {10, 20, 110, 70}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        load(kCanvas);
        for (const auto& [command, inputs] : c.plays)
            play(command, inputs, plugin());
        expectBounds(c.layer ? c.layer : currentLayer(session.host()), c.bounds);
    }
}

// Layer via Cut of the whole layer leaves it empty; made one smart object
// with the cut pixels, the empty layer adds nothing to their size.
TEST_P(MadeLayers, AnEmptyLayerAddsNothingToASmartObjectsSize)
{
    load(R"({"documents": [{"name": "Cut", "width": 400, "height": 300, "layers": [
        {"name": "Background", "background": true},
        {"name": "A", "kind": 1, "bounds": {"left": 10, "top": 20, "right": 200, "bottom": 120}}],
        "selected": ["A"]}]})");
    play("NewLayerViaCut", {}, plugin());
    expectBounds("A", {0, 0, 0, 0});
    play("SelectLayerByName", {{"name", std::string("A")}, {"sel_type", std::int32_t(1)}}, plugin());
    play("ConvertToSmartObject", {}, plugin());
    const std::string made = currentLayer(session.host());
    const auto sizes = answers("GetSmartObjectSizesByName", made);
    EXPECT_EQ(describeValue(sizes.at("width")), describeValue(NodeValue(190.0)));
    EXPECT_EQ(describeValue(sizes.at("height")), describeValue(NodeValue(100.0)));
    expectBounds(made, {10, 20, 200, 120});
}

// A paragraph text's bounds are its box; a point text's are refused in
// words that name the layer and say why, and Get Text Layer Options says
// it reads paragraph text only.
TEST_P(MadeLayers, ATextLayersBoundsAreItsBoxOrRefusedInWords)
{
    load(R"({"fonts": [{"family": "Tahoma", "style": "Regular", "postScript": "Tahoma"}],
        "documents": [{"name": "Text", "width": 400, "height": 300,
        "layers": [{"name": "Background", "background": true}], "selected": ["Background"]}]})");
    play("NewTextLayer",
         {{"text", std::string("Box")}, {"x", 30.0}, {"y", 40.0}, {"w", 200.0}, {"h", 100.0}}, plugin());
    expectBounds("Box", {30, 40, 230, 140});
    play("NewTextLayer", {{"text", std::string("Point")}, {"x", 30.0}, {"y", 40.0}}, plugin());
    for (const QueryOutputPull& pull : pullQueryOutputs(type("GetLayerBoundsByName"), {{"name", std::string("Point")}})) {
        SCOPED_TRACE(pull.key);
        EXPECT_NE(pull.pluginRefusal, noErr);
        EXPECT_NE(pull.pluginReason.find("\"Point\""), std::string::npos) << pull.pluginReason;
        EXPECT_NE(pull.pluginReason.find("point text"), std::string::npos) << pull.pluginReason;
    }
    const HostDocument* doc = session.host().documents().active();
    const std::int32_t pointId = doc->layers.back().id;
    for (const QueryOutputPull& pull : pullQueryOutputs(type("GetTextLayerOptionsByID"), {{"id", pointId}})) {
        if (pull.key == "x" || pull.key == "y")
            continue; // the click point: point text has one too
        SCOPED_TRACE(pull.key);
        EXPECT_NE(pull.pluginRefusal, noErr);
        EXPECT_NE(pull.pluginReason.find("paragraph text only"), std::string::npos) << pull.pluginReason;
    }
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, MadeLayers, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Plugin" : "Editor";
                         });

} // namespace madeLayersTest
