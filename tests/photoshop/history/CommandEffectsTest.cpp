// What the host's commands change, as the queries read it back: each command
// played on a document, then the query that reads its effect, against the
// same query on the same document without the command.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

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
#include "model/values/Color.h"
#include "platform/memhost/HostFixture.h"
#include "tests/photoshop/core/HostTestSupport.h"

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
    FreeTransform doubled;
    doubled.width = 200.0;
    doubled.height = 50.0;
    doubled.referencePoint = 0;
    doubled.offsetX = 5.0;
    const struct
    {
        const char* name;
        std::vector<Step> before; // played in both runs
        Step command;
        Query query;
        std::string without;
        std::string with;
    } cases[] = {
        {"Image Size in pixels", {}, [](NodeInterface* n) { return PsResizeImage(false, 800, 0, 0, 0, 0, n); },
         documentSize, "400 x 300 at 72", "800 x 600 at 72"},
        // Resampled: the size in points stays, the pixels follow.
        {"Image Size by resolution", {}, [](NodeInterface* n) { return PsResizeImage(false, 0, 0, 144, 0, 0, n); },
         documentSize, "400 x 300 at 72", "800 x 600 at 144"},
        {"Canvas Size", {}, [](NodeInterface* n) { return PsResizeCanvas(false, 500, 100, false, 4, 0, Color(), n); },
         documentSize, "400 x 300 at 72", "500 x 100 at 72"},
        {"Canvas Size relative", {},
         [](NodeInterface* n) { return PsResizeCanvas(false, 20, -100, true, 4, 0, Color(), n); }, documentSize,
         "400 x 300 at 72", "420 x 200 at 72"},
        {"Crop to the selection",
         {[](NodeInterface* n) { return PsSelectRectangle(0, SelectionRect{10, 20, 100, 50}, 0.0, n); }},
         [](NodeInterface* n) { return PsCrop(n); }, documentSize, "400 x 300 at 72", "100 x 50 at 72"},
        {"Layer via Copy", {}, [](NodeInterface* n) { return PlayEventWithoutDescriptor(kEventCopyToLayer, 0, n); }, layerCount,
         "7", "8"},
        {"Layer via Cut", {select("A")}, [](NodeInterface* n) { return PlayEventWithoutDescriptor(kEventCutToLayer, 0, n); },
         [] { return indexOf("A") + " " + layerCount(); }, "1 7", "1 8"},
        {"Align Layers left", {select("A"), [](NodeInterface* n) { return PsSelectLayerByName("B", kAddToSelection, n); }},
         [](NodeInterface* n) { return PsAlignSelectedLayers(3, n); }, [] { return boundsOf("B"); },
         "200 100 260 160", "10 100 70 160"},
        {"Align Layers bottom to the canvas", {select("A")},
         [](NodeInterface* n) { return PsAlignSelectedLayers(2, n); }, [] { return boundsOf("A"); },
         "10 20 110 70", "10 250 110 300"},
        {"Free Transform", {select("A")},
         [&doubled](NodeInterface* n) { return PsTransformCurrentLayer(false, doubled, n); },
         [] { return boundsOf("A"); }, "10 20 110 70", "15 20 215 45"},
        {"Bring to Front", {select("A")}, [](NodeInterface* n) { return PsArrangeSelectedLayers(0, n); },
         [] { return indexOf("A"); }, "1", "7"},
        {"Send to Back", {select("S")}, [](NodeInterface* n) { return PsArrangeSelectedLayers(3, n); },
         [] { return indexOf("S"); }, "7", "1"},
        {"Convert to Smart Object", {select("A")},
         [](NodeInterface* n) { return PlayEventByStringID("newPlacedLayer", n); },
         [] { return kindOf(LayerTarget::byName("A")); }, "1", "5"},
        {"New Smart Object via Copy", {}, [](NodeInterface* n) { return PlayEventByStringID("placedLayerMakeCopy", n); },
         [] { return kindOf(LayerTarget::byName("S copy")); }, "error -30001", "5"},
        {"Convert to Layers", {}, [](NodeInterface* n) { return PlayEventByStringID("placedLayerConvertToLayers", n); },
         [] { return kindOf(LayerTarget::byName("S")); }, "5", "7"},
        {"Embed Linked", {}, [](NodeInterface* n) { return PlayEventByStringID("placedLayerConvertToEmbedded", n); },
         [] { return linked("S"); }, "true", "false"},
        {"Embed All", {select("A")}, [](NodeInterface* n) { return PlayEventByStringID("placedLayerEmbedAll", n); },
         [] { return linked("S"); }, "true", "false"},
        {"Set Work Area Start at Playhead", {},
         [](NodeInterface* n) { return PlayEventByStringID("timelineSetStartOfWorkArea", n); }, workArea,
         "0:0 to 10:0", "2:0 to 10:0"},
        {"Set Work Area End at Playhead", {},
         [](NodeInterface* n) { return PlayEventByStringID("timelineSetEndOfWorkArea", n); }, workArea,
         "0:0 to 10:0", "0:0 to 2:0"},
        // A document without a timeline gives its queries no answer.
        {"Delete Timeline", {}, [](NodeInterface* n) { return PlayEventByStringID("timelineDeleteTimeline", n); },
         [] {
             std::int32_t count = 0;
             const OSErr e = PsGetTimelineFrameCount(count);
             return e ? "error " + std::to_string(e) : std::to_string(count);
         },
         "250", "error " + std::to_string(kErrBWer)},
        {"Merge Visible", {}, [](NodeInterface* n) { return PsMergeVisible(n); }, layerCount, "7", "0"},
        {"New Artboard", {},
         [](NodeInterface* n) { return PsMakeArtboard(false, "Phone", 0, 0, 100, 200, false, n); },
         [] {
             bool artboard = false;
             const OSErr e = PsGetLayerFlag(LayerTarget::byName("Phone"), LayerFlag::Artboard, artboard);
             bool current = false;
             const OSErr c = PsGetLayerFlag(LayerTarget::current(), LayerFlag::Artboard, current);
             return flag(e, artboard) + " " + flag(c, current);
         },
         "error -30001 false", "true true"},
        {"Set Shape Bounds", {select("Box")},
         [](NodeInterface* n) {
             return PsSetShapeBounds(ShapeBounds{30, 40, 50, 60}, ShapeBoundsFlags{true, true, true, true}, n);
         },
         [] { return boundsOf("Box"); }, "10 20 110 70", "30 40 80 100"},
        {"Delete Animation", {}, [](NodeInterface* n) { return PsDeleteAnimation(n); },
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
                ASSERT_EQ(c.command(&node), noErr) << c.name;
            }
            EXPECT_EQ(c.query(), played ? c.with : c.without) << c.name << (played ? ", played" : ", not played");
        }
    }
}
