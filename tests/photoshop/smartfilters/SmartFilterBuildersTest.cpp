// The smart-filter commands and readers: the one event each command plays,
// the readers' answers and results by every kind of target, the round trips
// through the host's smart-filter state, the events the host refuses, and
// the editor without a host.
#include <iterator>

#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/smartfilters/SmartFilterBuilders.h"
#include "photoshop/smartfilters/SmartFilterReaders.h"
#include "platform/memhost/HostErrors.h"
#include "platform/memhost/HostFixture.h"
#include "tests/photoshop/core/BuilderCases.h"

namespace {

// Bottom to top (reference index = layer ID): "A" a pixel layer, "S" a smart
// object with its filters and mask on (selected), "M" one with both off, "N"
// a smart object without smart filters, "W" smart filters without a mask.
const char kLayers[] = R"({"documents": [{"name": "Poster", "layers": [{"name": "A", "kind": 1},
    {"name": "S", "smartObject": {"width": 640, "height": 480, "resolution": 300}, "smartFilters": {}},
    {"name": "M", "smartObject": {"width": 10, "height": 20, "resolution": 72},
     "smartFilters": {"enabled": false, "filterMaskEnabled": false}},
    {"name": "N", "smartObject": {"width": 10, "height": 20, "resolution": 72}},
    {"name": "W", "smartFilters": {"filterMask": false}}], "selected": ["S"]}]})";

void load(MemHost& host, const char* fixture)
{
    auto guard = host.lock();
    host.documents().documents().clear();
    std::string error;
    ASSERT_TRUE(loadHostFixture(host, fixture, error)) << error;
}

struct Answer
{
    OSErr result;
    bool answer;
    bool operator==(const Answer& other) const { return result == other.result && answer == other.answer; }
};

std::ostream& operator<<(std::ostream& out, const Answer& a)
{
    return out << "{" << a.result << ", " << (a.answer ? "true" : "false") << "}";
}

using Reader = OSErr (*)(const LayerTarget&, bool&);

Answer ask(Reader read, const LayerTarget& target)
{
    bool answer = true;
    const OSErr result = read(target, answer);
    return {result, answer};
}

// The three answers of one layer: smart filters on, has a mask, mask on.
std::vector<Answer> stateOf(const LayerTarget& target)
{
    return {ask(PsGetSmartFiltersEnabled, target), ask(PsHasFilterMask, target), ask(PsGetFilterMaskEnabled, target)};
}

OSErr play(const std::function<OSErr(NodeInterface*)>& build, std::vector<OSErr>* reports = nullptr)
{
    RecordingNode node;
    const OSErr result = build(&node);
    if (reports)
        *reports = node.reports();
    return result;
}

const Answer kOn = {noErr, true};
const Answer kOff = {noErr, false};

} // namespace

TEST_F(HostTest, SmartFilterCommandsPlayTheirEvent)
{
    const BuilderCase cases[] = {
        {"show by index", [](NodeInterface* n) { return PsSetSmartFiltersEnabled(LayerTarget::byIndex(3), true, n); },
         kEventShow, kDialogSilent, "'null' obj \n  \"filterFX\" class\n  'Lyr ' index 3\n"},
        {"hide the current layer's",
         [](NodeInterface* n) { return PsSetSmartFiltersEnabled(LayerTarget::current(), false, n); }, kEventHide,
         kDialogSilent, "'null' obj \n  \"filterFX\" class\n  'Lyr ' enumerated 'Ordn' 'Trgt'\n"},
        {"clear by name", [](NodeInterface* n) { return PsDeleteSmartFilters(LayerTarget::byName("M"), n); },
         kEventDelete, kDialogSilent, "'null' obj \n  \"filterFX\" class\n  'Lyr ' name \"M\"\n"},
        {"delete the mask by ID",
         [](NodeInterface* n) { return PsDeleteFilterMask(LayerTarget::byIdentifier(2), n); }, kEventDelete,
         kDialogSilent, "'null' obj \n  'Chnl' enumerated 'Chnl' \"filterMask\"\n  'Lyr ' identifier 2\n"},
        {"disable the mask by index",
         [](NodeInterface* n) { return PsSetFilterMaskEnabled(LayerTarget::byIndex(2), false, n); }, kEventSet,
         kDialogSilent, "'null' obj \n  'Lyr ' index 2\n'T   ' Objc 'Lyr '\n  \"filterMaskEnable\" bool false\n"},
        {"enable the mask by name",
         [](NodeInterface* n) { return PsSetFilterMaskEnabled(LayerTarget::byName("M"), true, n); }, kEventSet,
         kDialogSilent, "'null' obj \n  'Lyr ' name \"M\"\n'T   ' Objc 'Lyr '\n  \"filterMaskEnable\" bool true\n"},
    };
    expectPlays(*host, std::begin(cases), std::end(cases), [this] { load(*host, kLayers); });
    expectNoLeaks();
}

// The fill goes as its 'UsrM' value; 0 and every value but 1 to 3 reveal all.
TEST_F(HostTest, MakeFilterMaskSendsItsFillOnTheCurrentLayer)
{
    const struct
    {
        std::int32_t fill;
        const char* value;
    } fills[] = {{0, "'RvlA'"}, {1, "'HdAl'"}, {2, "'RvlS'"}, {3, "'HdSl'"}, {7, "'RvlA'"}, {-1, "'RvlA'"}};
    std::vector<BuilderCase> cases;
    std::vector<std::string> texts;
    for (const auto& f : fills)
        texts.push_back(std::string("'Nw  ' type 'Chnl'\n'At  ' obj \n  'Chnl' enumerated 'Chnl' \"filterMask\"\n"
                                    "'Usng' enum 'UsrM' ") +
                        f.value + "\n");
    for (std::size_t i = 0; i < std::size(fills); ++i) {
        const std::int32_t fill = fills[i].fill;
        cases.push_back({"fill", [fill](NodeInterface* n) { return PsMakeFilterMask(fill, n); }, kEventMake,
                         kDialogSilent, texts[i].c_str()});
    }
    // "W" (current) has smart filters and no mask yet.
    const char* withoutMask = R"({"documents": [{"name": "Poster", "layers": [{"name": "W",
        "smartFilters": {"filterMask": false}}]}]})";
    expectPlays(*host, cases.data(), cases.data() + cases.size(), [&] { load(*host, withoutMask); });
    expectNoLeaks();
}

TEST_F(HostTest, SmartFilterReadersAnswerByEveryKindOfTarget)
{
    load(*host, kLayers);
    const struct
    {
        const char* name;
        LayerTarget target;
        std::vector<Answer> state;
    } cases[] = {
        {"the current layer by index", LayerTarget::byIndex(-1), {kOn, kOn, kOn}},
        {"the current layer by ID", LayerTarget::byIdentifier(-5), {kOn, kOn, kOn}},
        {"filters and mask off", LayerTarget::byIndex(3), {kOff, kOn, kOff}},
        {"filters and mask off, by name", LayerTarget::byName("M"), {kOff, kOn, kOff}},
        {"filters without a mask", LayerTarget::byIdentifier(5), {kOn, kOff, kOff}},
        {"filters without a mask, by name", LayerTarget::byName("W"), {kOn, kOff, kOff}},
        // A smart object without filters, and a pixel layer: the host answered
        // without the key, 0 and false, however the layer is named.
        {"a smart object without filters", LayerTarget::byIndex(4), {kOff, kOff, kOff}},
        {"a pixel layer", LayerTarget::byIdentifier(1), {kOff, kOff, kOff}},
        {"a pixel layer by name", LayerTarget::byName("A"), {kOff, kOff, kOff}},
        {"a smart object without filters by name", LayerTarget::byName("N"), {kOff, kOff, kOff}},
        {"no such layer", LayerTarget::byName("Z"),
         {{kHostErrNoSuchElement, false}, {kHostErrNoSuchElement, false}, {kHostErrNoSuchElement, false}}},
        {"no such index", LayerTarget::byIndex(9),
         {{kHostErrNoSuchElement, false}, {kHostErrNoSuchElement, false}, {kHostErrNoSuchElement, false}}},
        {"kind 3", LayerTarget{3, 2, 2, "S"}, {{kErrParm, false}, {kErrParm, false}, {kErrParm, false}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stateOf(c.target), c.state) << c.name;
    EXPECT_TRUE(host->plays().empty());
}

// Each command changes what the readers read back; a second delete finds
// nothing to delete.
TEST_F(HostTest, SmartFilterCommandsChangeWhatTheReadersRead)
{
    load(*host, kLayers);
    const LayerTarget s = LayerTarget::byName("S");
    ASSERT_EQ(play([&](NodeInterface* n) { return PsSetSmartFiltersEnabled(s, false, n); }), noErr);
    EXPECT_EQ(stateOf(s), (std::vector<Answer>{kOff, kOn, kOn}));
    ASSERT_EQ(play([&](NodeInterface* n) { return PsSetFilterMaskEnabled(s, false, n); }), noErr);
    EXPECT_EQ(stateOf(s), (std::vector<Answer>{kOff, kOn, kOff}));
    ASSERT_EQ(play([&](NodeInterface* n) { return PsSetSmartFiltersEnabled(s, true, n); }), noErr);
    ASSERT_EQ(play([&](NodeInterface* n) { return PsDeleteFilterMask(s, n); }), noErr);
    EXPECT_EQ(stateOf(s), (std::vector<Answer>{kOn, kOff, kOff}));
    std::vector<OSErr> reports;
    EXPECT_EQ(play([&](NodeInterface* n) { return PsDeleteFilterMask(s, n); }, &reports), kHostErrNoSuchElement);
    EXPECT_EQ(reports, std::vector<OSErr>{kHostErrNoSuchElement});
    // A new mask on the current layer ("S") starts on.
    ASSERT_EQ(play([](NodeInterface* n) { return PsMakeFilterMask(kFilterMaskHideAll, n); }), noErr);
    EXPECT_EQ(stateOf(s), (std::vector<Answer>{kOn, kOn, kOn}));
    // Clearing the filters takes the mask with them.
    ASSERT_EQ(play([&](NodeInterface* n) { return PsDeleteSmartFilters(s, n); }), noErr);
    EXPECT_EQ(stateOf(s), (std::vector<Answer>{kOff, kOff, kOff}));
    EXPECT_EQ(stateOf(LayerTarget::byName("M")), (std::vector<Answer>{kOff, kOn, kOff}));
}

// What the host refuses reaches the node once as the builder's result.
TEST_F(HostTest, TheHostRefusesSmartFilterCommandsWithoutTheirFilters)
{
    const struct
    {
        const char* name;
        std::function<OSErr(NodeInterface*)> build;
        OSErr result;
    } cases[] = {
        {"hide the filters of a pixel layer",
         [](NodeInterface* n) { return PsSetSmartFiltersEnabled(LayerTarget::byIndex(1), false, n); },
         kHostErrNoSuchElement},
        {"clear a smart object without filters",
         [](NodeInterface* n) { return PsDeleteSmartFilters(LayerTarget::byName("N"), n); }, kHostErrNoSuchElement},
        {"delete a mask that is not there",
         [](NodeInterface* n) { return PsDeleteFilterMask(LayerTarget::byName("W"), n); }, kHostErrNoSuchElement},
        {"enable a mask that is not there",
         [](NodeInterface* n) { return PsSetFilterMaskEnabled(LayerTarget::byIdentifier(5), true, n); },
         kHostErrNoSuchElement},
        {"show the filters of no layer",
         [](NodeInterface* n) { return PsSetSmartFiltersEnabled(LayerTarget::byName("Z"), true, n); },
         kHostErrNoSuchElement},
        // The current layer "S" has its mask already.
        {"a second mask", [](NodeInterface* n) { return PsMakeFilterMask(0, n); }, kHostErrBadParameter},
    };
    for (const auto& c : cases) {
        load(*host, kLayers);
        std::vector<OSErr> reports;
        EXPECT_EQ(play(c.build, &reports), c.result) << c.name;
        EXPECT_EQ(reports, std::vector<OSErr>{c.result}) << c.name;
        EXPECT_EQ(stateOf(LayerTarget::byName("S")), (std::vector<Answer>{kOn, kOn, kOn})) << c.name;
    }
}

// The other forms of the events keep their meaning beside the smart
// filters': a layer's visibility, a layer's other properties with the mask's
// flag, a rasterized layer that loses its mask with its smart object.
TEST_F(HostTest, OtherFormsOfTheEventsGoOnToTheirHandlers)
{
    load(*host, kLayers);
    ASSERT_EQ(play([](NodeInterface* n) { return PsSetSmartFiltersEnabled(LayerTarget::byIndex(2), false, n); }),
              noErr);
    EXPECT_TRUE(host->documents().active()->layerById(2)->visible);
    {
        Auto_PIActionDescriptor set;
        Auto_PIActionReference layer;
        ASSERT_EQ(layer.putName(kClassLayer, "M"), noErr);
        ASSERT_EQ(set.putReference(kKeyNull, layer.get()), noErr);
        Auto_PIActionDescriptor to;
        ASSERT_EQ(to.putString(kKeyName, "Renamed"), noErr);
        ASSERT_EQ(to.putBooleanByStringID(kIdFilterMaskEnable, true), noErr);
        ASSERT_EQ(set.putObject(kKeyTo, kClassLayer, to), noErr);
        RecordingNode node;
        ASSERT_EQ(PlayDescriptorEvent(kEventSet, set, kDialogSilent, &node), noErr);
    }
    auto guard = host->lock();
    HostDescriptor result;
    EXPECT_EQ(host->documents().active()->layerById(3)->name, u"Renamed");
    EXPECT_EQ(stateOf(LayerTarget::byIdentifier(3)), (std::vector<Answer>{kOff, kOn, kOn}));
    HostDescriptor rasterize;
    HostReference layer;
    ReferenceElement byName;
    byName.desiredClass = kClassLayer;
    byName.form = kFormName;
    byName.name = u"Renamed";
    layer.elements.push_back(byName);
    rasterize.put(kKeyNull, HostValue::referenceValue(layer));
    ASSERT_EQ(host->eventHandler(host->stringId(kIdRasterizeLayer))(*host, &rasterize, result), noErr);
    EXPECT_EQ(stateOf(LayerTarget::byIdentifier(3)), (std::vector<Answer>{kOff, kOff, kOff}));
    EXPECT_EQ(stateOf(LayerTarget::byIdentifier(2)), (std::vector<Answer>{kOff, kOn, kOn}));
}

TEST(SmartFilterFixture, SmartFiltersNeedASmartObjectLayer)
{
    MemHost host;
    std::string error;
    EXPECT_FALSE(loadHostFixture(
        host, R"({"documents": [{"layers": [{"name": "T", "kind": 3, "smartFilters": {}}]}]})", error));
    EXPECT_EQ(error, "\"smartFilters\" need a smart object layer");
    EXPECT_FALSE(loadHostFixture(host, R"({"documents": [{"layers": [{"name": "T", "smartFilters": true}]}]})",
                                 error));
    EXPECT_EQ(error, "\"smartFilters\" is no object");
}

// Without a host every command reports 'BWer' once, and every reader gives
// 'BWer' and false: nothing escapes.
TEST(SmartFilterBuildersInTheEditor, WithoutAHostNothingEscapes)
{
    ReleaseCachedSuites();
    basicSuite = nullptr;
    const LayerTarget s = LayerTarget::byName("S");
    expectEveryBuilderReportsBWer({
        [&](NodeInterface* n) { return PsSetSmartFiltersEnabled(s, true, n); },
        [&](NodeInterface* n) { return PsDeleteSmartFilters(s, n); },
        [&](NodeInterface* n) { return PsDeleteFilterMask(s, n); },
        [&](NodeInterface* n) { return PsSetFilterMaskEnabled(s, false, n); },
        [](NodeInterface* n) { return PsMakeFilterMask(2, n); },
    });
    for (Reader read : {PsGetSmartFiltersEnabled, PsHasFilterMask, PsGetFilterMaskEnabled}) {
        Answer answer{noErr, true};
        EXPECT_NO_THROW(answer = ask(read, LayerTarget::current()));
        EXPECT_EQ(answer, (Answer{kErrBWer, false}));
    }
}
