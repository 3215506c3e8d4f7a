// The layer getters and lock tests: their descriptions against the folder's
// fixture, every getter read through both programs' node models against one
// document, and the editor without a host.
#include <gtest/gtest.h>

#include "catalogue/getters/GetterNodeTypes.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/nodes/DescribedNodePrototype.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/memhost/HostFixture.h"
#include "tests/catalogue/commandsupport/AsynchronousHost.h"
#include "tests/catalogue/commandsupport/CommandNodeCases.h"
#include "tests/catalogue/support/DescriptionFixture.h"
#include "tests/model/nodes/support/NodeTestSupport.h"

namespace {

// Bottom to top: the background (index 0, ID 1), "Base" (index 1, ID 2),
// the group "Group" (ID 3, index 4, above its children: its end marker ID 4,
// index 2, and " Inner " ID 5, index 3) and "Top" (ID 6, index 5), which is
// selected. Item indexes are the reference indexes plus 1.
const char kDocument[] = R"({"documents": [{"name": "Poster", "layers": [
    {"name": "Background", "background": true, "bounds": {"left": 0, "top": 0, "right": 504, "bottom": 360}},
    {"name": "Base", "opacity": 128, "fillOpacity": 51, "blendMode": "Dslv", "colorLabel": "Vlt ",
     "locks": {"transparency": true, "composite": true, "position": true},
     "bounds": {"left": 10, "top": 20, "right": 110, "bottom": 70}},
    {"group": "Group", "layers": [
        {"name": " Inner ", "visible": false, "blendMode": "Lmns", "locks": {"all": true, "artboardAutonest": true},
         "kind": 3, "bounds": {"left": 1, "top": 2, "right": 3, "bottom": 4},
         "boundingBox": {"left": 5, "top": 6, "right": 45, "bottom": 26}}]},
    {"name": "Top", "blendMode": "hardMix", "colorLabel": "Rd  "}],
  "selected": ["Top"]}]})";

// Gives each test a session of its own with kDocument loaded. "Top" is the selected layer there,
// so an index or ID of -1 in the cases below means "Top" (ID 6, index 5).
class LayerGetters : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string error;
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no getter is read
        // against a host that was not filled.
        ASSERT_TRUE(loadHostFixture(m_session.host(), kDocument, error)) << error;
    }
    AsynchronousHost m_session;
};

// Stands for a refused value. A case lists the node, its inputs and the outputs expected; where a
// reader is refused, a further list gives what the reader gets, while the list before it gives
// what the editor's node holds.
const NodeValue kNoValue = std::monostate();


} // namespace

TEST(LayerGetterDescriptions, MatchTheFolderFixture)
{
    expectDescriptionsMatchFixture(getterNodeTypes(), "getters");
}

// Names must match exactly, spaces included: " Inner " finds ID 5 and "Inner" finds nothing. A
// parent of -1 is a real answer for a layer outside any group, as for "Base", whereas an ID or
// index of -1 for a layer that is not found goes with a refusal. The count is 5 although the
// document has six entries with the background and the group's end marker.
TEST_F(LayerGetters, IdentityAndStructure)
{
    expectQueryNodeCases(
        getterNodeTypes(),
        {
            {"GetLayerIDByIndex", {{"index", I(1)}}, {{"id", I(2)}}},
            {"GetLayerIDByIndex", {{"index", I(-1)}}, {{"id", I(6)}}},
            {"GetLayerIDByIndex", {{"index", I(0)}}, {{"id", I(1)}}},
            {"GetLayerIDByName", {{"name", S(" Inner ")}}, {{"id", I(5)}}},
            {"GetLayerIDByName", {{"name", S("Inner")}}, {{"id", I(-1)}}, {{"id", kNoValue}}},
            {"GetLayerIndexByID", {{"id", I(5)}}, {{"index", I(3)}}},
            {"GetLayerIndexByID", {{"id", I(-1)}}, {{"index", I(5)}}},
            {"GetLayerIndexByName", {{"name", S("Base")}}, {{"index", I(1)}}},
            {"GetLayerIndexByID", {{"id", I(99)}}, {{"index", I(-1)}}, {{"index", kNoValue}}},
            {"GetLayerNameByIndex", {{"index", I(3)}}, {{"name", S(" Inner ")}}},
            {"GetLayerNameByID", {{"id", I(3)}}, {{"name", S("Group")}}},
            {"GetLayerNameByID", {{"id", I(77)}}, {{"name", S("")}}, {{"name", kNoValue}}},
            {"GetLayerParentIDByIndex", {{"index", I(3)}}, {{"parent_id", I(3)}}},
            {"GetLayerParentIDByID", {{"id", I(2)}}, {{"parent_id", I(-1)}}},
            {"GetLayerParentIDByName", {{"name", S(" Inner ")}}, {{"parent_id", I(3)}}},
            {"GetLayersCount", {}, {{"count", I(5)}}},
            {"HasBackgroundLayer", {}, {{"has_back", B(true)}}},
        });
}

// Opacities are stored from 0 to 255 and read as percentages without rounding: 51 / 2.55 is 20,
// and 128 / 2.55 is about 50.2. Blend mode 0 (the group) and colour mark 0 (a layer without a
// label) are answers, so a missing layer holds -1 instead. A visibility has no such spare value:
// "Nobody" holds false just as the hidden " Inner " does, and only the refusal tells them apart.
TEST_F(LayerGetters, Appearance)
{
    expectQueryNodeCases(
        getterNodeTypes(),
        {
            {"GetLayerBlendModeByIndex", {{"index", I(1)}}, {{"blend_mode", I(2)}}},
            {"GetLayerBlendModeByID", {{"id", I(5)}}, {{"blend_mode", I(27)}}},
            {"GetLayerBlendModeByID", {{"id", I(3)}}, {{"blend_mode", I(0)}}},
            {"GetLayerBlendModeByName", {{"name", S("Top")}}, {{"blend_mode", I(19)}}},
            {"GetLayerBlendModeByIndex", {{"index", I(0)}}, {{"blend_mode", I(1)}}},
            {"GetLayerColorMarkByIndex", {{"index", I(1)}}, {{"color_mark", I(6)}}},
            {"GetLayerColorMarkByID", {{"id", I(-1)}}, {{"color_mark", I(1)}}},
            {"GetLayerColorMarkByName", {{"name", S(" Inner ")}}, {{"color_mark", I(0)}}},
            {"GetLayerColorMarkByName", {{"name", S("Nobody")}}, {{"color_mark", I(-1)}}, {{"color_mark", kNoValue}}},
            {"GetLayerOpacityByIndex", {{"index", I(1)}}, {{"opacity", D(128 / 2.55)}}},
            {"GetLayerOpacityByID", {{"id", I(6)}}, {{"opacity", D(100.0)}}},
            {"GetLayerOpacityByName", {{"name", S("Nobody")}}, {{"opacity", D(-1.0)}}, {{"opacity", kNoValue}}},
            {"GetLayerFillOpacityByName", {{"name", S("Base")}}, {{"fill_opacity", D(51 / 2.55)}}},
            {"GetLayerVisibleByIndex", {{"index", I(3)}}, {{"visible", B(false)}}},
            {"GetLayerVisibleByID", {{"id", I(2)}}, {{"visible", B(true)}}},
            {"GetLayerVisibleByName", {{"name", S("Nobody")}}, {{"visible", B(false)}}, {{"visible", kNoValue}}},
        });
}

// Each of the three nodes returns the same facts except the one it was asked by, so one list of
// fourteen values serves them all with a single key taken out, which leaves thirteen.
TEST_F(LayerGetters, InfoLeavesOutWhatItNamesTheLayerBy)
{
    // What the fixture says of "Base". It has three locks set, yet lock_all is false because the
    // fixture does not set that flag.
    const std::vector<std::pair<std::string, NodeValue>> base = {
        {"index", I(1)},          {"id", I(2)},
        {"parent_id", I(-1)},     {"visible", B(true)},
        {"name", S("Base")},      {"opacity", D(128 / 2.55)},
        {"fill_opacity", D(51 / 2.55)}, {"blend_mode", I(2)},
        {"color_mark", I(6)},     {"lock_transp", B(true)},
        {"lock_image", B(true)},  {"lock_pos", B(true)},
        {"lock_auto_nest", B(false)}, {"lock_all", B(false)},
    };
    // Copies base without one key and keeps the order of the rest.
    const auto without = [&base](const std::string& key) {
        std::vector<std::pair<std::string, NodeValue>> outputs;
        for (const auto& output : base)
            if (output.first != key)
                outputs.push_back(output);
        return outputs;
    };
    // The fallbacks of a missing layer: -1 for numbers and false for flags. There is no name
    // entry, because the list is only used with the node that takes the name as its input.
    const std::vector<std::pair<std::string, NodeValue>> nobody = {
        {"index", I(-1)},       {"id", I(-1)},           {"parent_id", I(-1)},      {"visible", B(false)},
        {"opacity", D(-1.0)},   {"fill_opacity", D(-1.0)}, {"blend_mode", I(-1)},   {"color_mark", I(-1)},
        {"lock_transp", B(false)}, {"lock_image", B(false)}, {"lock_pos", B(false)}, {"lock_auto_nest", B(false)},
        {"lock_all", B(false)},
    };
    // A layer that is not there: every output refused, the editor's node
    // holding the fallbacks.
    expectQueryNodeCases(getterNodeTypes(), {
                                                {"GetLayerInfoByIndex", {{"index", I(1)}}, without("index")},
                                                {"GetLayerInfoByID", {{"id", I(2)}}, without("id")},
                                                {"GetLayerInfoByName", {{"name", S("Base")}}, without("name")},
                                                {"GetLayerInfoByName", {{"name", S("Nobody")}}, nobody,
                                                 refusedOutputs(nobody)},
                                            });
    // Port 3 is Name by index and by ID, Visible by name; port 4 is Opacity in all three.
    for (const NodeDescription& d : getterNodeTypes()) {
        // rfind with position 0 can match only at the start, so this keeps the identifiers that
        // begin with "GetLayerInfo".
        if (d.identifier.rfind("GetLayerInfo", 0) != 0)
            continue;
        EXPECT_EQ(d.outputs.size(), 13u) << d.identifier;
        // Connections refer to an output by its port number, so the order matters as well as the
        // keys. In the order index, id, parent_id, visible, name, opacity, taking out index or id
        // moves name to port 3; taking out name leaves visible there. Opacity is at port 4 each
        // time, since one key before it is gone in each case.
        EXPECT_EQ(d.outputs[3].key, d.identifier == "GetLayerInfoByName" ? "visible" : "name") << d.identifier;
        EXPECT_EQ(d.outputs[4].key, "opacity") << d.identifier;
    }
}

// " Inner " has kind 3 and two different rectangles in the fixture, so the answer shows which was
// read: the bounds 1, 2, 3, 4 would give a width of 2, while the bounding box 5, 6, 45, 26 gives
// the expected width of 40 and height of 20.
TEST_F(LayerGetters, BoundsOfATextLayerComeFromItsBoundingBox)
{
    // Builds the six outputs from four edges, so the expected width and height always agree with
    // them. With four zeros it gives what the node holds when there is no rectangle.
    const auto rect = [](double left, double top, double right, double bottom) {
        return std::vector<std::pair<std::string, NodeValue>>{{"left", D(left)},   {"top", D(top)},
                                                              {"right", D(right)}, {"bottom", D(bottom)},
                                                              {"width", D(right - left)}, {"height", D(bottom - top)}};
    };
    // The last case asks for ID -1, the selected "Top", which exists but has no bounds in the
    // fixture. It is refused just like the missing "Nobody", so a reader does not take the zeros
    // for a real, empty rectangle.
    expectQueryNodeCases(getterNodeTypes(), {
                                                {"GetLayerBoundsByIndex", {{"index", I(1)}}, rect(10, 20, 110, 70)},
                                                {"GetLayerBoundsByIndex", {{"index", I(0)}}, rect(0, 0, 504, 360)},
                                                {"GetLayerBoundsByID", {{"id", I(5)}}, rect(5, 6, 45, 26)},
                                                {"GetLayerBoundsByName", {{"name", S("Nobody")}}, rect(0, 0, 0, 0),
                                                 refusedOutputs(rect(0, 0, 0, 0))},
                                                // No rectangle: every output refused.
                                                {"GetLayerBoundsByID", {{"id", I(-1)}}, rect(0, 0, 0, 0),
                                                 refusedOutputs(rect(0, 0, 0, 0))},
                                            });
}

// The flags are independent in both directions: " Inner " has the "all" lock, yet its transparency
// test answers false. A layer without locks, such as the selected "Top", answers false as a value;
// only the missing "Nobody" is refused.
TEST_F(LayerGetters, EachLockTestReportsItsOwnFlag)
{
    expectQueryNodeCases(getterNodeTypes(),
                         {
                             {"IsLayerLockedTranspPixByIndex", {{"index", I(1)}}, {{"lock_transp", B(true)}}},
                             {"IsLayerLockedImagePixByID", {{"id", I(2)}}, {{"lock_image", B(true)}}},
                             {"IsLayerLockedPosByName", {{"name", S("Base")}}, {{"lock_pos", B(true)}}},
                             // Three locks set and "protectAll" false: All is not derived from them.
                             {"IsLayerLockedAllByName", {{"name", S("Base")}}, {{"lock_all", B(false)}}},
                             {"IsLayerLockedAllByID", {{"id", I(5)}}, {{"lock_all", B(true)}}},
                             {"IsLayerLockedAutonestByIndex", {{"index", I(3)}}, {{"lock_auto_nest", B(true)}}},
                             {"IsLayerLockedTranspPixByIndex", {{"index", I(3)}}, {{"lock_transp", B(false)}}},
                             {"IsLayerLockedPosByID", {{"id", I(-1)}}, {{"lock_pos", B(false)}}},
                             {"IsLayerLockedAllByName", {{"name", S("Nobody")}}, {{"lock_all", B(false)}},
                              {{"lock_all", kNoValue}}},
                         });
}

// A "layerLocking" object that lacks one flag fails every test of that layer,
// also those of the flags it has: none of them is answered.
TEST_F(LayerGetters, ALockingObjectMissingAFlagRefusesEveryLockTest)
{
    HostFault lookup = HostFault::onStringId("protectArtboardAutonest", kErrParm);
    // Several reads follow, so the fault has to last beyond the first lookup it fails.
    lookup.repeat = true;
    // Injected after SetUp has loaded the document, so it affects the reads below and not the
    // loading of the fixture.
    m_session.host().injectFault(lookup);
    // Index 1 is "Base", whose transparency lock is set, so the false held here is the fallback
    // and not the flag. ID 4 is the group's end marker, which shows that the refusal does not
    // depend on the locks the fixture gives a layer.
    expectQueryNodeCases(getterNodeTypes(),
                         {
                             {"IsLayerLockedTranspPixByIndex", {{"index", I(1)}}, {{"lock_transp", B(false)}},
                              {{"lock_transp", kNoValue}}},
                             {"IsLayerLockedAllByID", {{"id", I(4)}}, {{"lock_all", B(false)}}, {{"lock_all", kNoValue}}},
                         });
}

// A yes/no query whose host answered gives its answer, a "no" included, as a
// value; one whose host could not answer (no document, no such layer) is
// refused to a reader, the lock tests and the count too.
TEST(LayerYesNoQueries, AnAnsweredNoIsAValueAndNoAnswerIsRefused)
{
    // Used where there is no document. With a document the same node gives false as a value.
    const std::vector<std::pair<std::string, NodeValue>> refused = {{"has_back", kNoValue}};
    {
        SCOPED_TRACE("a document without a background");
        AsynchronousHost session;
        std::string error;
        ASSERT_TRUE(loadHostFixture(session.host(), R"({"documents": [{"name": "Flat", "layers": [
            {"name": "Only", "kind": 1, "visible": false}], "selected": ["Only"]}]})",
                                    error))
            << error;
        // The cases come in pairs with the same held value: "Only" is hidden, unlocked and no
        // background, and its false reaches the reader; "Missing" holds the same false, but its
        // reader is refused. Comparing the held values alone would not find a mix-up of the two.
        // Without a background, the only layer has index 1 and not 0.
        expectQueryNodeCases(
            getterNodeTypes(),
            {
                {"HasBackgroundLayer", {}, {{"has_back", B(false)}}},
                {"GetLayerVisibleByName", {{"name", S("Only")}}, {{"visible", B(false)}}},
                {"GetLayerVisibleByIndex", {{"index", I(1)}}, {{"visible", B(false)}}},
                {"GetLayerVisibleByName", {{"name", S("Missing")}}, {{"visible", B(false)}}, {{"visible", kNoValue}}},
                {"IsLayerBackgroundByName", {{"name", S("Only")}}, {{"result", B(false)}}},
                {"IsLayerBackgroundByName", {{"name", S("Missing")}}, {{"result", B(false)}}, {{"result", kNoValue}}},
                {"IsLayerLockedAllByName", {{"name", S("Only")}}, {{"lock_all", B(false)}}},
                {"IsLayerLockedAllByName", {{"name", S("Missing")}}, {{"lock_all", B(false)}}, {{"lock_all", kNoValue}}},
                // A count the host gave is an answer.
                {"GetLayersCount", {}, {{"count", I(1)}}},
            });
    }
    {
        SCOPED_TRACE("no document");
        // A new session with no fixture loaded, so there is no active document. The session of the
        // block above has already ended with its scope.
        AsynchronousHost session;
        // Inputs are left at their defaults. The count holds 0, which could pass for the count of
        // an empty document, so its refusal matters as much as that of the yes/no tests.
        expectQueryNodeCases(getterNodeTypes(),
                             {
                                 {"HasBackgroundLayer", {}, {{"has_back", B(false)}}, refused},
                                 {"GetLayerVisibleByIndex", {}, {{"visible", B(false)}}, {{"visible", kNoValue}}},
                                 {"IsLayerBackgroundByID", {}, {{"result", B(false)}}, {{"result", kNoValue}}},
                                 {"IsLayerLockedAllByIndex", {}, {{"lock_all", B(false)}}, {{"lock_all", kNoValue}}},
                                 {"GetLayersCount", {}, {{"count", I(0)}}, {{"count", kNoValue}}},
                             });
    }
}

// Without a host (the editor's own state) every getter refuses its value to a
// reader, its node holding the fallback, and nothing else escapes into the
// caller.
TEST(LayerGettersInTheEditor, WithoutAHostEveryGetterRefusesItsValue)
{
    // The suites are released first, while basicSuite is still set, because suites are given back
    // through the basic suite.
    ReleaseCachedSuites();
    // A null basicSuite is what having no host means here; a pointer left by an earlier test in
    // the same process would defeat the check.
    basicSuite = nullptr;
    // The application object and the parameter types have to exist before the loop makes its first
    // node.
    ensureApplication();
    ensureParameterTypes();
    // Goes through the whole list of descriptions, so a getter added to it is covered without a
    // change here.
    for (const NodeDescription& d : getterNodeTypes()) {
        // Each description gets a fresh node, so no value is left over from another getter.
        const auto node = prototypeFromDescription(d)->clone(false);
        for (int output = 0; output < static_cast<int>(d.outputs.size()); ++output) {
            const std::string& key = d.outputs[static_cast<std::size_t>(output)].key;
            std::string source;
            // Pulls the output as a reader would. Besides refusing, the node has to name itself as
            // the source, by its caption in double quotes, so that the user can see which getter
            // had no value.
            EXPECT_TRUE(editorPullRefused(*node, output, &source)) << d.identifier << " " << key;
            EXPECT_EQ(source, "\"" + d.caption + "\"") << d.identifier;
            // What the node holds meanwhile is its output type's empty value.
            EXPECT_EQ(describeValue(node->declaredOutputValue(output)),
                      describeValue(emptyValueOf(d.outputs[static_cast<std::size_t>(output)].type)))
                << d.identifier << " " << key;
        }
    }
}
