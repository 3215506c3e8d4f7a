// An Integer linked into a List input is the position of one of its items in
// both programs: clamped to the list and turned into that item's value, so an
// action plays the same whichever program runs it. A List input's own value
// is the item's value and goes on as the file holds it.
#include <gtest/gtest.h>

#include <QJsonObject>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/presets/PhotoshopLists.h"
#include "catalogue/registration/DescribedCatalogue.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/nodes/DescribedNodePrototype.h"
#include "platform/memhost/HostDescriptorText.h"
#include "platform/memhost/HostFixture.h"
#include "plugin/model/DescribedNodeModel.h"
#include "tests/catalogue/commandsupport/AsynchronousHost.h"
#include "tests/catalogue/commandsupport/CommandNodeCases.h"
#include "tests/catalogue/support/SourceNodes.h"
#include "tests/catalogue/inputs/PluginDescriptions.h"
#include "tests/model/nodes/support/NodeTestSupport.h"
#include "tests/model/nodes/support/RunContextDouble.h"

namespace listInputsTest {

const std::string kDocument = R"({"documents": [{"name": "Poster", "layers": [{"name": "Background",
    "background": true}, {"name": "A"}, {"name": "B"}], "selected": ["A"]}]})";

using catalogueInputsTest::described;

const ParameterDeclaration& declared(const NodeDescription& description, const std::string& key)
{
    for (const ParameterDeclaration& parameter : description.parameters) {
        if (parameter.key == key)
            return parameter;
    }
    throw std::invalid_argument(description.identifier + " has no input " + key);
}

// Every play since the last call: event, dialog option and descriptor.
std::string takePlays(MemHost& host)
{
    std::string text;
    for (const PlayRecord& play : host.plays())
        text += "event " + std::to_string(play.event) + " options " + std::to_string(play.options) + "\n" +
                descriptorText(play.descriptor, &host);
    host.clearPlays();
    return text;
}

// What a run reported and what it played.
struct CommandRun
{
    std::vector<OSErr> reports;
    std::string plays;
};

// The command with its list input linked to a source of position, in the
// editor's node model; ticked, a checkable input's box is ticked as well.
CommandRun runInEditor(AsynchronousHost& session, const std::string& identifier, const std::string& key,
                       std::int32_t position, bool ticked = false)
{
    ensureApplication();
    ensureParameterTypes();
    auto node = prototypeFromDescription(described(identifier))->clone(false);
    auto source = prototypeFromDescription(describeTestSourceNode(position))->clone(false);
    RunContextDouble::connectNodes(source, source->firstDeclaredOutput(), node,
                                   node->inPortIndex(QString::fromStdString(key)));
    if (ticked)
        node->parameter(declared(described(identifier), key).index)->useValue = true;
    const std::vector<OSErr> reports = runEditorNode(*node);
    return {reports, takePlays(session.host())};
}

// The same in the plug-in's node model.
CommandRun runInPlugin(AsynchronousHost& session, const std::string& identifier, const std::string& key,
                       std::int32_t position, bool ticked = false)
{
    const plugin::NodeModelPtr node = plugin::modelFromDescription(described(identifier))->clone();
    const plugin::NodeModelPtr source =
        plugin::modelFromDescription(describeTestSourceNode(position))->clone();
    const std::int32_t port = node->portIndex(plugin::PortType::In, key);
    EXPECT_GE(port, 0);
    EXPECT_TRUE(
        node->connectInput(source, source->firstDeclaredOutput(), static_cast<plugin::PortIndex>(port)));
    if (ticked && port >= 0 && node->inputPortData(static_cast<plugin::PortIndex>(port)))
        node->inputPortData(static_cast<plugin::PortIndex>(port))->setChecked(true);
    std::vector<OSErr> reports;
    node->setExecutedHandler(
        [&reports](plugin::BaseNodeDataModel&, OSErr result) { reports.push_back(result); });
    node->execute(0, false);
    return {reports, takePlays(session.host())};
}

// What the command played, which it must report as a success.
std::string playedInEditor(AsynchronousHost& session, const std::string& identifier, const std::string& key,
                           std::int32_t position)
{
    const CommandRun run = runInEditor(session, identifier, key, position);
    EXPECT_EQ(run.reports, std::vector<OSErr>{noErr});
    return run.plays;
}

std::string playedInPlugin(AsynchronousHost& session, const std::string& identifier, const std::string& key,
                           std::int32_t position)
{
    const CommandRun run = runInPlugin(session, identifier, key, position);
    EXPECT_EQ(run.reports, std::vector<OSErr>{noErr});
    return run.plays;
}

} // namespace listInputsTest

using namespace listInputsTest;

// Lists whose items' values are their positions and one whose values are not
// (Rasterize By ID: 0, 1, 2, 3, 4, 8), each linked before the first position,
// at it, at the last and past it: the plug-in plays what the editor plays,
// positions outside the list play its first or last item.
TEST(ListInputs, ALinkedIntegerIsAnItemPositionInBothPrograms)
{
    struct Case
    {
        const char* identifier;
        const char* key;
    };
    const Case cases[] = {
        {"SetLayerBlendModeByIndex", "mode"}, {"SetLayerColorMarkByIndex", "color"},
        {"FiltersPixelateMezzotint", "type"}, {"CombineShapes", "type"},
        {"RasterizeLayerByID", "mode"},
    };
    AsynchronousHost session;
    std::string error;
    ASSERT_TRUE(loadHostFixture(session.host(), kDocument, error)) << error;
    for (const Case& c : cases) {
        const auto last =
            static_cast<std::int32_t>(declared(described(c.identifier), c.key).listItemValues().size()) - 1;
        ASSERT_GT(last, 0) << c.identifier;
        std::vector<std::string> plugin;
        for (const std::int32_t position : {-3, 0, last, last + 1}) {
            SCOPED_TRACE(std::string(c.identifier) + " " + c.key + " linked " + std::to_string(position));
            const std::string editor = playedInEditor(session, c.identifier, c.key, position);
            plugin.push_back(playedInPlugin(session, c.identifier, c.key, position));
            EXPECT_FALSE(editor.empty());
            EXPECT_EQ(plugin.back(), editor);
        }
        SCOPED_TRACE(c.identifier);
        EXPECT_EQ(plugin[0], plugin[1]);
        EXPECT_EQ(plugin[3], plugin[2]);
        EXPECT_NE(plugin[1], plugin[2]);
    }

    // By ID: position 0 is "Type", the last position (5) is "Layer", whose
    // value 8 rasterizes the whole layer (no 'What').
    const std::string type = playedInPlugin(session, "RasterizeLayerByID", "mode", -3);
    EXPECT_NE(type.find("'What' enum \"rasterizeItem\" 'Type'\n"), std::string::npos) << type;
    for (const std::int32_t position : {5, 6, 7}) {
        const std::string whole = playedInPlugin(session, "RasterizeLayerByID", "mode", position);
        EXPECT_NE(whole.find("'Lyr ' enumerated 'Ordn' 'Trgt'\n"), std::string::npos) << whole;
        EXPECT_EQ(whole.find("'What'"), std::string::npos) << position << "\n" << whole;
    }
}

// A stored List value is the item's value: the plug-in hands the number on as
// the file holds it (By ID reads the position 5 its editor saves as "Layer"),
// and a number that is no item's value is not turned into one.
TEST(ListInputs, AStoredListValueGoesOnAsTheFileHoldsIt)
{
    AsynchronousHost session;
    std::string error;
    ASSERT_TRUE(loadHostFixture(session.host(), kDocument, error)) << error;
    struct Case
    {
        std::int32_t stored;
        const char* what;
    };
    const Case cases[] = {
        {0, "'What' enum \"rasterizeItem\" 'Type'\n"},
        {4, "'What' enum \"rasterizeItem\" \"layerStyle\"\n"},
        {5, nullptr},
        {8, nullptr},
        {6, "rasterizeVideo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        QJsonObject saved{
            {"parameters", QJsonObject{{"id", QJsonObject{{"type", 1}, {"value", -1}}},
                                       {"mode", QJsonObject{{"type", 1}, {"value", c.stored}}}}}};
        EXPECT_EQ(runSavedInPlugin(described("RasterizeLayerByID"), saved), std::vector<OSErr>{noErr});
        const std::string played = takePlays(session.host());
        if (c.what)
            EXPECT_NE(played.find(c.what), std::string::npos) << played;
        else
            EXPECT_EQ(played.find("'What'"), std::string::npos) << played;
    }
}

// The linked values of node types across the catalogue select the item their
// node types' edge cases name, in the plug-in as in the editor (whatever the
// host answers for the layer the command addresses, the same in both).
TEST(ListInputs, LinkedPositionsAcrossTheCatalogueSelectTheNamedItem)
{
    struct Case
    {
        const char* identifier;
        const char* key;
        std::int32_t linked;
        const char* played;
    };
    const Case cases[] = {
        {"AddFilterMask", "fill_type", 9, "'HdSl'"},
        {"GroupLayers", "mode", 40, "'Lmns'"},
        {"CombineShapes", "type", 5, "xor"},
        {"SelectLayerByName", "sel_type", 7, "addToSelectionContinuous"},
        {"SetLayerBlendModeByName", "mode", 40, "'Lmns'"},
        {"SetLayerBlendModeByName", "mode", -3, "\"passThrough\""},
        {"SetLayerColorMarkByName", "color", 9, "'Gry '"},
        {"SmartObjectSetStackMode", "mode", 25, "'vari'"},
        {"TransformCrrLayer", "center_pos", 12, "'Qcsi'"},
        {"TransformCrrLayer", "center_pos", -1, "'Qcs0'"},
        {"TransformCrrLayer", "interpolation", 8, "\"bicubicAutomatic\""},
        {"SetTextLayerParagraphOptionsByIndex", "alignment", 5, "'Rght'"},
        {"EditFill", "contents", 12, "'Wht '"},
        {"EditFill", "contents", -3, "'FrgC'"},
        {"ImageTrim", "based_on", 7, "\"bottomRightPixelColor\""},
        {"ImageAdjustmentsPhotoFilter", "filter", 21, "'Grn ' doub 194"},
    };
    const std::string fixture = R"({"documents": [{"name": "Poster", "layers": [{"name": "Background",
        "background": true}, {"name": "S", "smartObject": {"width": 64, "height": 48, "resolution": 72},
        "smartFilters": {}}, {"name": "T", "text": "Headline"}, {"name": "A"}], "selected": ["S"]}]})";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.identifier) + " " + c.key + " linked " + std::to_string(c.linked));
        AsynchronousHost session;
        std::string error;
        ASSERT_TRUE(loadHostFixture(session.host(), fixture, error)) << error;
        const CommandRun editor = runInEditor(session, c.identifier, c.key, c.linked);
        const CommandRun plugin = runInPlugin(session, c.identifier, c.key, c.linked);
        EXPECT_EQ(plugin.reports, editor.reports);
        ASSERT_EQ(plugin.reports.size(), 1u);
        EXPECT_EQ(plugin.plays, editor.plays);
        EXPECT_NE(plugin.plays.find(c.played), std::string::npos) << plugin.plays;
    }
}

namespace listInputsTest {

// The contour and pattern names the image editor gives when a command runs;
// the node types were made while it gave none, so their lists have no items.
class PlayTimePresets : public PhotoshopListsSource
{
public:
    std::optional<std::vector<std::string>> contours() override { return std::vector<std::string>{"Linear", "Cone", "Cove", "Gaussian", "Ring"}; }
    std::optional<std::vector<std::string>> patterns() override { return std::vector<std::string>{"Bubbles", "Clouds", "Tiles", "Wood", "Stone"}; }
    std::optional<std::vector<FontFamilyEntry>> fonts() override { return {}; }
};

} // namespace listInputsTest

// Every input whose items are the image editor's contours or patterns takes
// a position in the list the image editor gives when the command runs,
// clamped to it and counted from 0 as its stored value is: linked or stored,
// in the editor as in the plug-in, the same play in all four. The selected
// layer is a shape with a pattern fill and stroke, which every command of
// the table can address as the current layer.
TEST(ListInputs, APositionIntoAListTheImageEditorFillsNamesItsItemAtPlayTime)
{
    const auto presets = std::make_shared<PlayTimePresets>();
    installPhotoshopLists(NodeSide::Editor, presets);
    installPhotoshopLists(NodeSide::Plugin, presets);
    const std::vector<std::string> contours = *presets->contours();
    const std::vector<std::string> patterns = *presets->patterns();
    struct Case
    {
        const char* identifier;
        const char* key;
        const std::vector<std::string>& names;
    };
    const Case cases[] = {
        {"SetDropShadowEffectByIndex", "contour", contours},
        {"SetInnerShadowEffectByIndex", "contour", contours},
        {"SetOuterGlowEffectByID", "contour", contours},
        {"SetInnerGlowEffectByIndex", "contour", contours},
        {"SetBevelEffectByIndex", "contour", contours},
        {"SetBevelContourEffectByIndex", "contour", contours},
        {"SetSatinEffectByIndex", "contour", contours},
        {"SetBevelTextureEffectByIndex", "pattern", patterns},
        {"SetPatternOverlayEffectByIndex", "pattern", patterns},
        {"SetStrokeEffectByID", "pattern", patterns},
        {"NewPatternFillLayer", "pattern", patterns},
        {"SetPatternFillLayerByIndex", "pattern", patterns},
        {"SetShapeFillPattern", "pattern", patterns},
        {"SetShapeStrokePattern", "pattern", patterns},
    };
    const std::string fixture = R"({"documents": [{"name": "Poster", "layers": [
        {"name": "Background", "background": true},
        {"name": "Fill", "fill": {"pattern": {"name": "Old"}}},
        {"name": "Shape", "shape": {"type": "rectangle"}, "fill": {"pattern": {"name": "Old"}},
         "stroke": {"content": {"pattern": {"name": "Old"}}, "enabled": true}}],
        "selected": ["Shape"]}]})";
    for (const Case& c : cases) {
        const ParameterDeclaration& input = declared(described(c.identifier), c.key);
        ASSERT_TRUE(input.listCaptions.empty()) << c.identifier;
        const bool ticked = input.checkable;
        for (const std::int32_t position : {-3, 2, 99}) {
            const std::string name =
                c.names[static_cast<std::size_t>(std::clamp(position, 0, static_cast<int>(c.names.size()) - 1))];
            SCOPED_TRACE(std::string(c.identifier) + " " + c.key + " " + std::to_string(position) + " is " + name);
            const auto run = [&](const char* how, const std::function<CommandRun(AsynchronousHost&)>& play) {
                SCOPED_TRACE(how);
                AsynchronousHost session;
                std::string error;
                EXPECT_TRUE(loadHostFixture(session.host(), fixture, error)) << error;
                const CommandRun played = play(session);
                EXPECT_EQ(played.reports, std::vector<OSErr>{noErr}) << played.plays;
                EXPECT_NE(played.plays.find("TEXT \"" + name + "\"\n"), std::string::npos) << played.plays;
                return played.plays;
            };
            const std::vector<std::string> tick = ticked ? std::vector<std::string>{c.key} : std::vector<std::string>{};
            std::vector<std::string> plays;
            for (const bool plugin : {false, true}) {
                plays.push_back(run(plugin ? "linked, plug-in" : "linked, editor", [&](AsynchronousHost& session) {
                    return plugin ? runInPlugin(session, c.identifier, c.key, position, ticked)
                                  : runInEditor(session, c.identifier, c.key, position, ticked);
                }));
                plays.push_back(run(plugin ? "stored, plug-in" : "stored, editor", [&](AsynchronousHost& session) {
                    const std::vector<OSErr> reports =
                        runCommandWithInputs(described(c.identifier), {{c.key, I(position)}}, tick, plugin);
                    return CommandRun{reports, takePlays(session.host())};
                }));
            }
            for (const std::string& played : plays)
                EXPECT_EQ(played, plays.front());
        }
    }
    installPhotoshopLists(NodeSide::Editor, nullptr);
    installPhotoshopLists(NodeSide::Plugin, nullptr);
}
