// What the host's commands change, as the queries read it back: each command
// played by its catalogue node on a document (the node's own descriptor, or
// its menu item), then the query that reads its effect, against the same
// query on the same document without the command. And every command the
// catalogue plays as a menu item that the host models runs the host's
// command of that text id.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "base/values/Color.h"
#include "catalogue/registration/DescribedCatalogue.h"
#include "photoshop/animation/AnimationBuilders.h"
#include "photoshop/core/LayerArrangement.h"
#include "photoshop/core/LayerInfoReaders.h"
#include "photoshop/core/LayerKindReaders.h"
#include "photoshop/core/LayerQueries.h"
#include "photoshop/core/LayerSelection.h"
#include "photoshop/core/PlayEvents.h"
#include "photoshop/documents/DocumentBuilders.h"
#include "photoshop/layers/Artboards.h"
#include "photoshop/layers/LayerMerges.h"
#include "photoshop/layers/PaintAndTransform.h"
#include "photoshop/selection/SelectionBuilders.h"
#include "photoshop/shapes/ShapeBuilders.h"
#include "photoshop/timeline/TimelineQueries.h"
#include "platform/memhost/HostFixture.h"
#include "tests/catalogue/support/NeutralNodeDouble.h"
#include "tests/catalogue/support/ValueNodeCases.h"
#include "tests/photoshop/core/HostTestSupport.h"
#include "tests/photoshop/selection/MarqueeValues.h"

namespace {

// 400 x 300 pixels at 72 ppi. A and B are pixel layers with bounds, S a
// linked smart object, G a shown group holding C, Box a rectangle shape;
// S is selected. The document has a timeline with its playhead at 2 s and a
// frame animation.
const char kEffectsDocument[] = R"json({"documents": [{"name": "Doc", "width": 400, "height": 300,
    "layers": [{"name": "Background", "background": true},
               {"name": "A", "bounds": {"left": 10, "top": 20, "right": 110, "bottom": 70}},
               {"name": "B", "bounds": {"left": 200, "top": 100, "right": 260, "bottom": 160}},
               {"group": "G", "layers": [{"name": "C"}]},
               {"name": "Box", "shape": {"type": "rectangle", "bounds": {"left": 10, "top": 20, "right": 110, "bottom": 70}},
                "bounds": {"left": 10, "top": 20, "right": 110, "bottom": 70}},
               {"name": "S", "smartObject": {"width": 64, "height": 64, "resolution": 72, "link": "/work/s.psb"}}],
    "selected": ["S"],
    "timeline": {"frameRate": 25, "duration": {"seconds": 10}, "time": {"seconds": 2}},
    "animation": {"frames": [{}, {}]}}]})json";

using Step = std::function<OSErr(NodeInterface*)>;
using Query = std::function<std::string()>;

std::string documentSize()
{
    double width = 0, height = 0, resolution = 0;
    for (auto [info, out] : {std::pair{kDocumentInfoWidth, &width}, {kDocumentInfoHeight, &height},
                             {kDocumentInfoResolution, &resolution}})
        if (OSErr e = PsGetDocumentInfo(LayerTarget::byIndex(1), info, nullptr, info == kDocumentInfoWidth ? out : nullptr,
                                        info == kDocumentInfoHeight ? out : nullptr,
                                        info == kDocumentInfoResolution ? out : nullptr, nullptr, nullptr, nullptr))
            return "error " + std::to_string(e);
    std::ostringstream text;
    text << width << " x " << height << " at " << resolution;
    return text.str();
}

std::string layerCount()
{
    std::int32_t count = 0;
    const OSErr e = PsGetLayersCount(count);
    return e ? "error " + std::to_string(e) : std::to_string(count);
}

std::string boundsOf(const std::string& name)
{
    std::ostringstream text;
    for (auto key : {LayerBoundsKey::Left, LayerBoundsKey::Top, LayerBoundsKey::Right, LayerBoundsKey::Bottom}) {
        double v = 0;
        if (OSErr e = PsGetLayerBounds(LayerTarget::byName(name), key, v))
            return "error " + std::to_string(e);
        text << (key == LayerBoundsKey::Left ? "" : " ") << v;
    }
    return text.str();
}

std::string indexOf(const std::string& name)
{
    std::int32_t index = 0;
    const OSErr e = PsGetLayerIndex(LayerTarget::byName(name), index);
    return e ? "error " + std::to_string(e) : std::to_string(index);
}

std::string kindOf(const LayerTarget& target)
{
    std::int32_t kind = 0;
    const OSErr e = PsGetLayerKind(target, kind);
    return e ? "error " + std::to_string(e) : std::to_string(kind);
}

std::string flag(OSErr e, bool value)
{
    return e ? "error " + std::to_string(e) : value ? "true" : "false";
}

std::string linked(const std::string& name)
{
    bool value = false;
    const OSErr e = PsIsLayerLinkedSmartObject(LayerTarget::byName(name), value);
    return flag(e, value);
}

std::string workArea()
{
    std::int32_t f = 0, s = 0, m = 0, h = 0, f2 = 0, s2 = 0, m2 = 0, h2 = 0;
    if (OSErr e = PsGetTimelineWorkInTime(f, s, m, h))
        return "error " + std::to_string(e);
    if (OSErr e = PsGetTimelineWorkOutTime(f2, s2, m2, h2))
        return "error " + std::to_string(e);
    return std::to_string(s) + ":" + std::to_string(f) + " to " + std::to_string(s2) + ":" + std::to_string(f2);
}

// A command as its catalogue node plays it: the node type, the constants of
// some of its inputs by key, and the checkable inputs whose box it ticks.
struct NodePlay
{
    const char* identifier;
    std::vector<std::pair<std::string, NodeValue>> inputs = {};
    std::vector<std::string> ticked = {};
};

const DescribedCatalogue& pluginCatalogue()
{
    static const DescribedCatalogue described(CatalogueProgram::Plugin);
    return described;
}

int inputIndex(const NodeDescription& description, const std::string& key)
{
    for (std::size_t i = 0; i < description.parameters.size(); ++i)
        if (description.parameters[i].key == key)
            return static_cast<int>(i);
    return -1;
}

// Executes a node of the type once, its run's skip flag clear, and gives
// what it reported once the host ran everything the play requested; nothing
// (with a failure) for an unknown type or key. Some builders play a chain of
// asynchronous requests whatever the play mode (Show Layer Exclusively): the
// host's thread runs its steps after execute returned and reports to the node
// at the end, so the node must outlive the chain.
std::vector<OSErr> playNode(const NodePlay& play)
{
    const NodeDescription* description = pluginCatalogue().find(play.identifier);
    if (!description || !description->isCommand()) {
        ADD_FAILURE() << "no command node type " << play.identifier;
        return {};
    }
    NeutralNodeDouble node(*description);
    for (const auto& [key, value] : play.inputs) {
        const int at = inputIndex(*description, key);
        if (at < 0 || !node.setConstant(at, value)) {
            ADD_FAILURE() << play.identifier << " takes no such input: " << key;
            return {};
        }
    }
    for (const std::string& key : play.ticked) {
        const int at = inputIndex(*description, key);
        if (at < 0) {
            ADD_FAILURE() << play.identifier << " has no input " << key;
            return {};
        }
        node.setChecked(at, true);
    }
    node.execute(false);
    if (!MemHost::current()->waitUntilIdle(60000))
        ADD_FAILURE() << play.identifier << " left the host busy";
    return node.reports();
}

// The text id of the menu item a play selects ('slct' of 'Mn  ' 'MnIt');
// empty for any other play.
std::string menuItemOf(const MemHost& host, const PlayRecord& play)
{
    const HostValue* target = play.hasDescriptor ? play.descriptor.find(kKeyNull) : nullptr;
    if (play.event != kEventSelect || !target || !target->reference || target->reference->elements.size() != 1)
        return {};
    const ReferenceElement& item = target->reference->elements.front();
    if (item.desiredClass != kClassMenuItem || item.form != kFormEnumerated || item.enumType != kEnumTypeMenuItem)
        return {};
    return host.textOfId(item.enumValue);
}

class CommandEffects : public HostTest
{
protected:
    void start()
    {
        TearDown();
        SetUp();
        std::string error;
        ASSERT_TRUE(loadHostFixture(*host, kEffectsDocument, error)) << error;
    }
    RecordingNode node;
};

} // namespace

TEST_F(CommandEffects, EachCommandChangesWhatItsQueryReads)
{
    const auto select = [](const char* name) {
        return [name](NodeInterface* n) { return PsSelectLayerByName(name, 0, n); };
    };
    const struct
    {
        const char* name;
        std::vector<Step> before; // played in both runs
        NodePlay command;
        Query query;
        std::string without;
        std::string with;
    } cases[] = {
        {"Image Size in pixels", {}, {"ImageSize", {{"width", D(800)}}}, documentSize, "400 x 300 at 72",
         "800 x 600 at 72"},
        // Resampled: the size in points stays, the pixels follow.
        {"Image Size by resolution", {}, {"ImageSize", {{"resolution", D(144)}}}, documentSize, "400 x 300 at 72",
         "800 x 600 at 144"},
        {"Canvas Size", {}, {"CanvasSize", {{"width", D(500)}, {"height", D(100)}}}, documentSize,
         "400 x 300 at 72", "500 x 100 at 72"},
        {"Canvas Size relative", {}, {"CanvasSize", {{"width", D(20)}, {"height", D(-100)}, {"relatice", B(true)}}},
         documentSize, "400 x 300 at 72", "420 x 200 at 72"},
        {"Crop to the selection",
         {[](NodeInterface* n) { return PsSelectRectangle(rectangleMarquee(0, MarqueeRect{10, 20, 100, 50}), n); }},
         {"ImageCrop"}, documentSize, "400 x 300 at 72", "100 x 50 at 72"},
        {"Layer via Copy", {}, {"NewLayerViaCopy"}, layerCount, "7", "8"},
        {"Layer via Cut", {select("A")}, {"NewLayerViaCut"}, [] { return indexOf("A") + " " + layerCount(); },
         "1 7", "1 8"},
        {"Align Layers left", {select("A"), [](NodeInterface* n) { return PsSelectLayerByName("B", kAddToSelection, n); }},
         {"AlignSelectedLayers", {{"align", I(3)}}}, [] { return boundsOf("B"); }, "200 100 260 160",
         "10 100 70 160"},
        {"Align Layers bottom to the canvas", {select("A")}, {"AlignSelectedLayers", {{"align", I(2)}}},
         [] { return boundsOf("A"); }, "10 20 110 70", "10 250 110 300"},
        {"Free Transform", {select("A")},
         {"TransformCrrLayer", {{"x", D(5)}, {"width", D(200)}, {"height", D(50)}, {"center_pos", I(0)}}},
         [] { return boundsOf("A"); }, "10 20 110 70", "15 20 215 45"},
        {"Bring to Front", {select("A")}, {"ArrangeSelectedLayers", {{"arrange", I(0)}}},
         [] { return indexOf("A"); }, "1", "7"},
        {"Send to Back", {select("S")}, {"ArrangeSelectedLayers", {{"arrange", I(3)}}}, [] { return indexOf("S"); },
         "7", "1"},
        {"Convert to Smart Object", {select("A")}, {"ConvertToSmartObject"},
         [] { return kindOf(LayerTarget::byName("A")); }, "1", "5"},
        {"New Smart Object via Copy", {}, {"NewSmartObjectViaCopy"},
         [] { return kindOf(LayerTarget::byName("S copy")); }, "error -30001", "5"},
        {"Convert to Layers", {}, {"SmartObjectConvertToLayers"}, [] { return kindOf(LayerTarget::byName("S")); },
         "5", "7"},
        {"Embed Linked", {}, {"SmartObjectEmbedLinked"}, [] { return linked("S"); }, "true", "false"},
        {"Embed All", {select("A")}, {"SmartObjectEmbedAllLinked"}, [] { return linked("S"); }, "true", "false"},
        // Played as items of the Timeline panel's menu.
        {"Set Work Area Start at Playhead", {}, {"SetWorkAreaStartAtPlayhead"}, workArea, "0:0 to 10:0",
         "2:0 to 10:0"},
        {"Set Work Area End at Playhead", {}, {"SetWorkAreaEndAtPlayhead"}, workArea, "0:0 to 10:0",
         "0:0 to 2:0"},
        // A document without a timeline gives its queries no answer.
        {"Delete Timeline", {}, {"DeleteTimeline"},
         [] {
             std::int32_t count = 0;
             const OSErr e = PsGetTimelineFrameCount(count);
             return e ? "error " + std::to_string(e) : std::to_string(count);
         },
         "250", "error " + std::to_string(kErrBWer)},
        {"Merge Visible", {}, {"MergeVisible"}, layerCount, "7", "0"},
        {"New Artboard", {},
         {"NewArtboard", {{"name", S("Phone")}, {"width", D(100)}, {"height", D(200)}}},
         [] {
             bool artboard = false;
             const OSErr e = PsGetLayerFlag(LayerTarget::byName("Phone"), LayerFlag::Artboard, artboard);
             bool current = false;
             const OSErr c = PsGetLayerFlag(LayerTarget::current(), LayerFlag::Artboard, current);
             return flag(e, artboard) + " " + flag(c, current);
         },
         "error -30001 false", "true true"},
        {"Set Shape Bounds", {select("Box")},
         {"SetShapeBounds", {{"x", D(30)}, {"y", D(40)}, {"w", D(50)}, {"h", D(60)}}, {"x", "y", "w", "h"}},
         [] { return boundsOf("Box"); }, "10 20 110 70", "30 40 80 100"},
        {"Delete Animation", {}, {"DeleteAnimation"},
         [] {
             bool enabled = true;
             const OSErr e = PsIsAnimationEnabled(enabled);
             return flag(e, enabled);
         },
         "true", "false"},
    };
    for (const auto& c : cases) {
        for (const bool played : {false, true}) {
            start();
            for (const Step& step : c.before) {
                ASSERT_EQ(step(&node), noErr) << c.name;
            }
            if (played) {
                EXPECT_EQ(playNode(c.command), std::vector<OSErr>{noErr}) << c.name;
            }
            EXPECT_EQ(c.query(), played ? c.with : c.without) << c.name << (played ? ", played" : ", not played");
        }
    }
}

// Every command node of the catalogue is played on the document, once with
// its defaults and once with each other option of each of its lists; of the
// plays that select a menu item, each whose text id the host has a command
// for runs that command (and only once), and reports success.
TEST_F(CommandEffects, EveryMenuItemTheHostModelsRunsItsCommand)
{
    std::map<std::string, NodePlay> menuItems; // text id -> a play of a node that selects it
    for (const std::string& id : pluginCatalogue().ids()) {
        const NodeDescription* description = pluginCatalogue().find(id);
        if (!description->isCommand())
            continue;
        std::vector<NodePlay> plays = {{description->identifier.c_str()}};
        for (const ParameterDeclaration& p : description->parameters) {
            if (p.type != NeutralParameterType::List)
                continue;
            for (std::size_t i = 0; i < p.listCaptions.size(); ++i) {
                const std::int32_t value = i < p.listValues.size() ? p.listValues[i] : static_cast<std::int32_t>(i);
                if (static_cast<std::int32_t>(i) != p.listDefaultOption)
                    plays.push_back({description->identifier.c_str(), {{p.key, I(value)}}});
            }
        }
        for (const NodePlay& play : plays) {
            start();
            playNode(play);
            for (const PlayRecord& record : host->plays())
                if (const std::string item = menuItemOf(*host, record); !item.empty())
                    menuItems.emplace(item, play);
        }
    }
    // The walk reaches the menu items of the timeline and the frame animation.
    for (const char* item :
         {kIdTimelineSetStartOfWorkArea, kIdTimelineDeleteTimeline, "animationNewLayerPerFrame", "rasterizePlaced"})
        EXPECT_TRUE(menuItems.count(item)) << item;

    std::string runs, records;
    for (const auto& [item, play] : menuItems) {
        start();
        const DescriptorEventID command = host->stringId(item);
        const HostEventHandler handler = host->eventHandler(command);
        if (!handler) {
            records += (records.empty() ? "" : ", ") + item;
            continue;
        }
        runs += (runs.empty() ? "" : ", ") + item;
        int ran = 0;
        host->registerEventHandler(command, [&](MemHost& h, const HostDescriptor* d, HostDescriptor& result) {
            ++ran;
            return handler(h, d, result);
        });
        EXPECT_EQ(playNode(play), std::vector<OSErr>{noErr}) << play.identifier;
        EXPECT_EQ(ran, 1) << play.identifier << " plays the menu item " << item;
    }
    RecordProperty("runs", runs);
    RecordProperty("records", records);
    EXPECT_FALSE(runs.empty());
}

namespace {

// Poster.psd with A above B, A selected, saved as it is.
const char kSavedDocument[] = R"json({"documents": [{"name": "Poster", "file": "/work/Poster.psd",
    "layers": [{"name": "Background", "background": true}, {"name": "A"}, {"name": "B"}], "selected": ["A"]}]})json";

// What Get Document Info of the current document reads under "Is Dirty".
std::string dirtyRead()
{
    const NodeDescription* description = pluginCatalogue().find("GetDocumentInfoByIndex");
    if (!description)
        return "no Get Document Info";
    NeutralNodeDouble query(*description);
    for (std::size_t i = 0; i < description->outputs.size(); ++i) {
        if (description->outputs[i].key != "dirty")
            continue;
        const NodeValue value = query.output(static_cast<int>(i));
        if (const bool* dirty = std::get_if<bool>(&value))
            return *dirty ? "dirty" : "clean";
        return "refused " + std::to_string(query.refusal());
    }
    return "no output \"dirty\"";
}

} // namespace

// Whether the document has unsaved changes after each command, as Get
// Document Info reads it: only the state last saved (or opened) is without
// them, whichever way the history comes back to it.
TEST_F(CommandEffects, UnsavedChangesAreThoseOfTheCurrentStateAgainstTheSavedOne)
{
    const NodePlay bringToFront = {"ArrangeSelectedLayers", {{"arrange", I(0)}}};
    const NodePlay save = {"Save"};
    const NodePlay undo = {"Undo"};
    const NodePlay redo = {"Redo"};
    const NodePlay undoTwice = {"Undo", {{"count", I(2)}}};
    const NodePlay redoTwice = {"Redo", {{"count", I(2)}}};
    const NodePlay snapshot = {"NewSnapshot", {{"name", S("Kept")}}};
    const NodePlay toSnapshot = {"SelectHistoryStateByName", {{"name", S("Kept")}}};
    const struct
    {
        const char* name;
        const char* fixture;
        std::vector<std::pair<NodePlay, const char*>> steps; // each node and the read after it
    } cases[] = {
        {"undo back to the opened state", kSavedDocument,
         {{bringToFront, "dirty"}, {undo, "clean"}, {redo, "dirty"}}},
        {"undo past a save", kSavedDocument,
         {{bringToFront, "dirty"}, {save, "clean"}, {undo, "dirty"}, {redo, "clean"}}},
        {"two states past a save and back", kSavedDocument,
         {{bringToFront, "dirty"}, {save, "clean"}, {bringToFront, "dirty"}, {undoTwice, "dirty"},
          {redo, "clean"}, {redo, "dirty"}, {undo, "clean"}}},
        // Saved after the first command: the opened state now differs from the file.
        {"the opened state after a later save", kSavedDocument,
         {{bringToFront, "dirty"}, {bringToFront, "dirty"}, {undo, "dirty"}, {save, "clean"}, {undo, "dirty"},
          {redoTwice, "dirty"}, {undo, "clean"}}},
        // A new command drops the saved state after the current one.
        {"a command after undoing past a save", kSavedDocument,
         {{bringToFront, "dirty"}, {save, "clean"}, {undo, "dirty"}, {bringToFront, "dirty"}, {undo, "dirty"}}},
        {"a snapshot of the saved state", kSavedDocument,
         {{snapshot, "clean"}, {bringToFront, "dirty"}, {toSnapshot, "clean"}}},
        {"a snapshot taken before a later save", kSavedDocument,
         {{snapshot, "clean"}, {bringToFront, "dirty"}, {save, "clean"}, {toSnapshot, "dirty"}}},
        {"opened with unsaved changes", R"json({"documents": [{"name": "Poster", "file": "/work/Poster.psd",
             "dirty": true, "layers": [{"name": "Background", "background": true}, {"name": "A"}, {"name": "B"}],
             "selected": ["A"]}]})json",
         {{bringToFront, "dirty"}, {undo, "dirty"}, {redo, "dirty"}, {save, "clean"}, {undo, "dirty"}}},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        std::string error;
        ASSERT_TRUE(loadHostFixture(*host, c.fixture, error)) << error;
        host->application().saving.outcome = HostSaveOutcome::WriteNothing;
        EXPECT_EQ(dirtyRead(), c.fixture == kSavedDocument ? "clean" : "dirty") << c.name;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const auto& [play, read] = c.steps[i];
            EXPECT_EQ(playNode(play), std::vector<OSErr>{noErr}) << c.name << ", step " << i + 1;
            EXPECT_EQ(dirtyRead(), read) << c.name << ", after step " << i + 1 << " (" << play.identifier << ")";
        }
    }
}
