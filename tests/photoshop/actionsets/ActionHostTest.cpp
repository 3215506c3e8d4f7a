// The host's action sets as the readers see them: sets and actions by index,
// identifier and name, identifiers given by the fixture or numbered by the
// host, an action alone by its identifier, the list's 'Cnt ', and what 'Ply '
// records; fixtures the host refuses.
#include "photoshop/core/DescriptorReaders.h"
#include "platform/memhost/HostFixture.h"
#include "tests/photoshop/core/HostTestSupport.h"

namespace actionHostTest {

namespace {

// Set 1 and action "Frame" have identifiers of their own; the others are
// numbered above the largest given (12).
const char kSets[] = R"({"documents": [], "actionSets": [
    {"name": "Default Actions", "id": 4, "actions": ["Vignette", {"name": "Frame", "id": 12}]},
    {"name": "Mine", "actions": ["Resize", "Vignette"]}]})";

class ActionHost : public HostTest
{
protected:
    void SetUp() override
    {
        // host comes from the base class, so its SetUp has to run before the fixture is loaded
        // into it. A failed assertion here keeps the test body from running.
        HostTest::SetUp();
        std::string error;
        ASSERT_TRUE(loadHostFixture(*host, kSets, error)) << error;
    }
    // Starts from -100, a value no test expects as an answer, so a read that fails or writes
    // nothing also shows up in the caller's comparison.
    std::int32_t integer(const LayerTarget& target, DescriptorClassID type, DescriptorKeyID key)
    {
        std::int32_t value = -100;
        EXPECT_EQ(GetIntegerPropertyOfElement(target, type, key, value), noErr);
        return value;
    }
    // Passes on the action's kind, index and name but no identifier, so action must be made by
    // index or by name. The set may be given in any of the three ways.
    std::int32_t actionId(const LayerTarget& action, const LayerTarget& set)
    {
        std::int32_t value = -100;
        EXPECT_EQ(GetActionIDInActionSet(action.kind, action.index, action.name, set, value), noErr);
        return value;
    }
};

} // namespace

TEST_F(ActionHost, SetsAndActionsAnswerByIndexIdentifierAndName)
{
    const LayerTarget first = LayerTarget::byIndex(1);
    const LayerTarget mine = LayerTarget::byName("Mine");
    EXPECT_EQ(integer(first, kClassActionSet, kKeyIdentifier), 4);
    // The free numbers are handed out in fixture order, a set before its actions: "Vignette" of
    // the first set gets 13, "Mine" 14, and its "Resize" and "Vignette" 15 and 16.
    EXPECT_EQ(integer(mine, kClassActionSet, kKeyIdentifier), 14);
    EXPECT_EQ(integer(LayerTarget::byIdentifier(14), kClassActionSet, kKeyItemIndex), 2);
    EXPECT_EQ(integer(mine, kClassActionSet, kKeyActionCount), 2);
    EXPECT_EQ(actionId(LayerTarget::byIndex(1), first), 13);
    EXPECT_EQ(actionId(LayerTarget::byName("Frame"), LayerTarget::byIdentifier(4)), 12);
    // Both sets hold a "Vignette". The set decides which one is meant: 16 here, where the first
    // set would give 13.
    EXPECT_EQ(actionId(LayerTarget::byName("Vignette"), mine), 16);
    // An action alone, by its identifier, wherever it is.
    EXPECT_EQ(integer(LayerTarget::byIdentifier(15), kClassAction, kKeyItemIndex), 1);
    EXPECT_EQ(integer(LayerTarget::byIdentifier(16), kClassAction, kKeyItemIndex), 2);
    std::string name;
    EXPECT_EQ(GetStringPropertyOfElement(LayerTarget::byIdentifier(12), kClassAction, kKeyName, name), noErr);
    EXPECT_EQ(name, "Frame");

    // What the host does not hold, and names that differ in case.
    std::int32_t value = -100;
    // None of these failing reads may touch value, which is checked once after the last of them.
    EXPECT_NE(GetIntegerPropertyOfElement(LayerTarget::byName("mine"), kClassActionSet, kKeyIdentifier, value),
              noErr);
    EXPECT_NE(GetIntegerPropertyOfElement(LayerTarget::byIdentifier(99), kClassAction, kKeyIdentifier, value),
              noErr);
    // An index means nothing for an action without its set; only an identifier finds an action
    // alone.
    EXPECT_NE(GetIntegerPropertyOfElement(LayerTarget::byIndex(1), kClassAction, kKeyIdentifier, value), noErr);
    // The first set has two actions, so index 3 is past its end.
    EXPECT_NE(GetActionIDInActionSet(0, 3, "", first, value), noErr);
    EXPECT_EQ(value, -100);
}

// The count is asked of index 0 and is one less than the number of sets: the fixture's two sets
// give 1.
TEST_F(ActionHost, TheListCountsTheSetsAfterTheFirst)
{
    std::int32_t count = -100;
    EXPECT_EQ(GetPropertyByIndex(0, kClassActionSet, kKeyCount, &count, nullptr), noErr);
    EXPECT_EQ(count, 1);
    host->application().actionSetsAnswerCount = false;
    // With the count withheld, the optional getter still succeeds and leaves count as it was,
    // while the plain getter below reports an error for the same answer.
    EXPECT_EQ(GetOptionalPropertyByIndex(0, kClassActionSet, kKeyCount, &count, nullptr), noErr);
    EXPECT_EQ(count, 1);
    EXPECT_NE(GetPropertyByIndex(0, kClassActionSet, kKeyCount, &count, nullptr), noErr);
}

// 'Ply ' records the action it played; one the host lacks fails unrecorded.
TEST_F(ActionHost, PlayRecordsTheActionItPlayed)
{
    // Calls the host's own 'Ply ' handler with a hand-built descriptor, so that references can be
    // tried which name no action at all.
    const auto play = [this](const HostReference& reference) {
        HostDescriptor descriptor;
        descriptor.put(kKeyNull, HostValue::referenceValue(reference));
        HostDescriptor result;
        return host->eventHandler(kEventPlay)(*host, &descriptor, result);
    };
    // Only the member that belongs to the form matters: callers pass index 0 with a name and leave
    // the name out with an index.
    const auto element = [](DescriptorClassID type, DescriptorFormID form, std::uint32_t index,
                            const std::u16string& name = {}) {
        ReferenceElement e;
        e.desiredClass = type;
        e.form = form;
        e.index = index;
        e.name = name;
        return e;
    };
    // The action comes first and the set that holds it second. Action 2 of set 1 is "Frame".
    EXPECT_EQ(play({{element(kClassAction, kFormIndex, 2), element(kClassActionSet, kFormIndex, 1)}}), noErr);
    EXPECT_EQ(play({{element(kClassAction, kFormName, 0, u"Resize"), element(kClassActionSet, kFormName, 0, u"Mine")}}),
              noErr);
    // Refused in turn: an action past the two of its set, a set without an action, and no
    // descriptor at all.
    EXPECT_NE(play({{element(kClassAction, kFormIndex, 3), element(kClassActionSet, kFormIndex, 1)}}), noErr);
    EXPECT_NE(play({{element(kClassActionSet, kFormIndex, 1)}}), noErr);
    HostDescriptor result;
    EXPECT_NE(host->eventHandler(kEventPlay)(*host, nullptr, result), noErr);
    const std::vector<HostPlayedAction>& played = host->application().playedActions;
    // Two of the five plays succeeded. The check is fatal because the entries are read by position
    // below.
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].set, u"Default Actions");
    EXPECT_EQ(played[0].action, u"Frame");
    EXPECT_EQ(played[1].set, u"Mine");
    EXPECT_EQ(played[1].action, u"Resize");
}

TEST(ActionHostFixture, RefusesIdentifiersBelowOneAndActionsThatAreNoNames)
{
    // One fault per fixture: a set identifier of 0, an action identifier of -2, and a number where
    // an action's name or object belongs.
    for (const char* json : {R"({"documents": [], "actionSets": [{"name": "A", "id": 0}]})",
                             R"({"documents": [], "actionSets": [{"name": "A", "actions": [{"name": "B", "id": -2}]}]})",
                             R"({"documents": [], "actionSets": [{"name": "A", "actions": [3]}]})"}) {
        SCOPED_TRACE(json);
        // A new host for each text, so nothing from an earlier load can affect the result.
        MemHost other;
        std::string error;
        EXPECT_FALSE(loadHostFixture(other, json, error));
        EXPECT_FALSE(error.empty());
    }
}

} // namespace actionHostTest
