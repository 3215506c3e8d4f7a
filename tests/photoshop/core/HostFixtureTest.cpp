/*
 * Loads JSON descriptions of documents into the in-memory host and checks that the layer readers
 * and the list collectors answer as described. Tests on the fixture class share one description
 * with nested groups, loaded before each of them. The plain tests give the loader text it has to
 * refuse and compare the exact error message, so a reworded message in the loader needs a change
 * here too.
 */
#include "platform/memhost/HostFixture.h"
#include "photoshop/core/DescriptorReaders.h"
#include "photoshop/core/LayerInfoReaders.h"
#include "photoshop/core/LayerLists.h"
#include "platform/photoshop/TextUnits.h"
#include "tests/photoshop/core/HostTestSupport.h"

namespace {

// Loads the shared description into a fresh host. A failed ASSERT in SetUp keeps the test body
// from running, so the tests can rely on the documents being there.
class HostFixtureTest : public HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        std::string error;
        ASSERT_TRUE(loadHostFixtureFile(
            *host, std::string(BW_TEST_DATA_DIR) + "/photoshop/grouped-documents.json", error))
            << error;
    }
    // Layer names in the order of a list of identifiers.
    std::vector<std::string> names(const std::vector<std::int32_t>& ids)
    {
        // Turns identifiers into names so that the expected lists can be written without knowing
        // which numbers the host gave out.
        std::vector<std::string> out;
        for (std::int32_t id : ids) {
            std::string name;
            EXPECT_EQ(GetStringPropertyOfElement(LayerTarget::byIdentifier(id), fourCharCode("Lyr "),
                                                 fourCharCode("Nm  "), name),
                      noErr);
            // Pushed even when the read failed, so the later names keep their places in the
            // comparison.
            out.push_back(name);
        }
        return out;
    }
    // Gives 0 when no layer has that name; the failed check is reported but the test goes on.
    std::int32_t idOf(const std::string& name)
    {
        std::int32_t id = 0;
        EXPECT_EQ(PsGetLayerID(LayerTarget::byName(name), id), noErr) << name;
        return id;
    }
};

using Names = std::vector<std::string>;

} // namespace

TEST_F(HostFixtureTest, DescribedDocumentsAnswerAsTheyWereWritten)
{
    ASSERT_EQ(host->documents().documents().size(), 2u);
    const HostDocument& doc = *host->documents().active();
    EXPECT_EQ(doc.name, u"Grouped");
    EXPECT_EQ(doc.depth, 16);
    EXPECT_EQ(doc.resolution, 300.0);
    EXPECT_EQ(doc.filePath.value_or(u""), u"/work/art/grouped.psd");
    bool selection = false;
    EXPECT_EQ(PsHasSelectionInTargetDocument(selection), noErr);
    EXPECT_TRUE(selection);

    std::int32_t mode = 0, label = 0;
    EXPECT_EQ(PsGetLayerBlendMode(LayerTarget::byName("L1"), mode), noErr);
    EXPECT_EQ(mode, 4); // Multiply, index 3, in the pass-through numbering
    EXPECT_EQ(PsGetLayerBlendMode(LayerTarget::byName("L4"), mode), noErr);
    EXPECT_EQ(mode, 16);
    EXPECT_EQ(PsGetLayerBlendMode(LayerTarget::byName("G1"), mode), noErr);
    // 0 is pass-through, which this group uses. That is why ordinary modes are one above their
    // index, as with 3 and 4 above.
    EXPECT_EQ(mode, 0);
    EXPECT_EQ(PsGetLayerColorLabel(LayerTarget::byName("L1"), label), noErr);
    EXPECT_EQ(label, 1);
    LayerLocks locks{true, true, false, true, false};
    const bool &t = locks.transparency, &p = locks.position, &all = locks.all;
    EXPECT_EQ(PsGetLayerLocking(LayerTarget::byName("L3"), locks), noErr);
    EXPECT_TRUE(p);
    EXPECT_TRUE(all);
    EXPECT_FALSE(t);
    double opacity = 0;
    EXPECT_EQ(PsGetLayerOpacity(LayerTarget::byName("L2"), opacity), noErr);
    EXPECT_NEAR(opacity, 50.2, 0.01);
    // The group's children have the group as parent.
    std::int32_t parent = 0;
    EXPECT_EQ(PsGetLayerParentID(LayerTarget::byName("L3"), parent), noErr);
    EXPECT_EQ(parent, idOf("G2"));
}

TEST_F(HostFixtureTest, LoopListsOverTheDescribedDocument)
{
    std::vector<std::int32_t> all, top, group, selected;
    // The second argument decides whether groups are entered. The last one sets the direction:
    // false lists the document from the top down, with a group before its children, and true in
    // the next call starts at Background.
    EXPECT_EQ(PsCollectDocumentLayerIDs(all, true, kLayersAndGroups, false), noErr);
    EXPECT_EQ(names(all), (Names{"L5", "G1", "L4", "G2", "L3", "L2", "L1", "Background"}));
    EXPECT_EQ(PsCollectDocumentLayerIDs(top, false, kLayersAndGroups, true), noErr);
    EXPECT_EQ(names(top), (Names{"Background", "L1", "G1", "L5"}));
    // With kLayersOnly the nested group G2 is left out, but L3 inside it is still found. L4 comes
    // first although the last argument is true, so the direction differs from the document list
    // above.
    EXPECT_EQ(PsCollectGroupLayerIDs(group, idOf("G1"), true, kLayersOnly, true), noErr);
    EXPECT_EQ(names(group), (Names{"L4", "L3", "L2"}));
    EXPECT_EQ(PsCollectTargetLayerIDs(selected, true, kLayersAndGroups, false), noErr);
    EXPECT_EQ(names(selected), (Names{"L5", "L2"}));
}

TEST(HostFixture, RefusesDescriptionsItCannotRead)
{
    struct Case
    {
        const char* json;
        const char* error;
    };
    // The cases move inwards from the root to single fields. A value can fail by range, like -1,
    // by having a fraction, like 12.5, or by type, like "full"; all three give the same message.
    const Case cases[] = {
        {"[1, 2]", "not a JSON object"},
        {"{\"documents\": 3}", "no \"documents\" array"},
        {"{\"documents\": [{\"layers\": 5}]}", "\"layers\" is not an array"},
        {"{\"documents\": [{\"layers\": [{\"name\": \"A\", \"colorLabel\": \"Red\"}]}]}",
         "colour label \"Red\" is no four-character code"},
        {"{\"documents\": [{\"layers\": [{\"name\": \"A\"}], \"selected\": [\"B\"]}]}",
         "no layer \"B\" to select"},
        {"{\"documents\": [], \"active\": \"X\"}", "no document \"X\" to activate"},
        // Numbers that have no int32, or none in the field's range, are
        // refused before any conversion.
        {"{\"documents\": [{\"layers\": [{\"opacity\": 1e300}]}]}",
         "\"opacity\" is no whole number from 0 to 255"},
        {"{\"documents\": [{\"layers\": [{\"fillOpacity\": -1}]}]}",
         "\"fillOpacity\" is no whole number from 0 to 255"},
        {"{\"documents\": [{\"layers\": [{\"opacity\": 12.5}]}]}",
         "\"opacity\" is no whole number from 0 to 255"},
        {"{\"documents\": [{\"layers\": [{\"opacity\": \"full\"}]}]}",
         "\"opacity\" is no whole number from 0 to 255"},
        {"{\"documents\": [{\"depth\": -3e12}]}", "\"depth\" is no whole number from 1 to 32"},
    };
    for (const Case& c : cases) {
        // A new host for each case keeps a refused description from affecting the next one.
        MemHost host;
        std::string error;
        EXPECT_FALSE(loadHostFixture(host, c.json, error)) << c.json;
        EXPECT_EQ(error, c.error) << c.json;
    }
    MemHost host;
    std::string error;
    EXPECT_FALSE(loadHostFixtureFile(host, "/nonexistent/fixture.json", error));
}

TEST(HostFixture, RefusesGroupsNestedBeyondTheLimit)
{
    // Nests the given number of groups around one layer: each level opens an array with one group
    // and is closed by its own "}]". groups(1) puts layer L into a single group G.
    const auto groups = [](int levels) {
        std::string text = "{\"documents\": [{\"layers\": ";
        for (int i = 0; i < levels; ++i)
            text += "[{\"group\": \"G\", \"layers\": ";
        text += "[{\"name\": \"L\"}]";
        for (int i = 0; i < levels; ++i)
            text += "}]";
        return text + "}]}";
    };
    std::string error;
    {
        MemHost shallow;
        // 64 levels are still accepted and 65 are not, so the limit itself is allowed.
        EXPECT_TRUE(loadHostFixture(shallow, groups(64), error)) << error;
    }

    MemHost host;
    EXPECT_FALSE(loadHostFixture(host, groups(65), error));
    EXPECT_EQ(error, "layer groups nest deeper than 64");
    // Far deeper text never gets that far: the parse itself refuses it.
    EXPECT_FALSE(loadHostFixture(host, groups(20000), error));
    // The same message as for a root that is no object. It also replaces the nesting message that
    // error held from the call before.
    EXPECT_EQ(error, "not a JSON object");
}
