/*
 * Reads properties of documents, layers, actions and channels through the reader functions and
 * checks the value, the error code and what is left in the output variable. A reader builds a
 * reference to the element, asks the host for it and takes the value out of the answer, and a
 * failure can strike at each of these steps. The fixture supplies a document with known layers,
 * and a fixed resolver answers for classes the host does not model. The closing test refuses one
 * suite after another to show that reference and answer are freed on the way out too.
 */
#include "photoshop/core/Auto_PIActionDescriptor.h"
#include "photoshop/core/DescriptorReaders.h"
#include "platform/photoshop/DescriptorCodes.h"
#include "tests/photoshop/core/HostTestSupport.h"

namespace {

// A resolver for classes the host does not model: it records the elements it
// is asked for and answers fixed properties.
class FixedResolver : public ElementResolver
{
public:
    // The host takes ownership of the resolver, so the elements go into a list owned by the test,
    // which can read it after the query. The list must outlive the resolver's use.
    FixedResolver(std::vector<ReferenceElement>& seen, HostDescriptor properties)
        : m_seen(seen)
        , m_properties(std::move(properties))
    {}
    OSErr resolve(MemHost&, const ReferenceElement& e, const ResolvedElement*, ResolvedElement& out) override
    {
        // Recorded in the order of the calls, and two resolvers may share one list, which is how a
        // test sees that a container is resolved before its content.
        m_seen.push_back(e);
        out.elementClass = e.desiredClass;
        return noErr;
    }
    OSErr properties(MemHost&, const ResolvedElement&, HostDescriptor& out) override
    {
        out = m_properties;
        return noErr;
    }

private:
    std::vector<ReferenceElement>& m_seen;
    HostDescriptor m_properties;
};

class ReadersTest : public HostTest
{
protected:
    void SetUp() override
    {
        // The base class has to set up the host first; the lines below already use it.
        HostTest::SetUp();
        HostDocument& doc = host->documents().addDocument(u"Poster");
        background = doc.addBackground();
        first = doc.addLayer(u"First");
        second = doc.addLayer(u"Second \u00E9");
        // The target layer is neither the background nor the one added last, so a reader that
        // falls back to the target can be told from one that picks an end of the stack.
        doc.selectOnly(first);
    }
    std::int32_t background = 0, first = 0, second = 0;
};

} // namespace

TEST_F(ReadersTest, StrictAndOptionalTargetReadersDifferOnlyOnMissingKeys)
{
    std::int32_t id = -1;
    EXPECT_EQ(GetPropertyOfTarget(kClassLayer, kKeyLayerId, &id, nullptr), noErr);
    EXPECT_EQ(id, first);
    std::int32_t untouched = 1234;
    EXPECT_EQ(GetPropertyOfTarget(kClassLayer, fourCharCode("Xxxx"), &untouched, nullptr), kErrParm);
    // The strict reader turns the missing key into kErrParm and the optional one into noErr.
    // Neither writes the output, so after the optional reader a caller must rely on the value it
    // put there beforehand.
    EXPECT_EQ(GetOptionalPropertyOfTarget(kClassLayer, fourCharCode("Xxxx"), &untouched, nullptr), noErr);
    EXPECT_EQ(untouched, 1234);
    EXPECT_EQ(GetPropertyOfTarget(kClassLayer, kKeyLayerId, nullptr, nullptr), kErrParm);
    expectNoLeaks();
}

TEST_F(ReadersTest, KeyZeroHandsTheWholeAnswerToTheCaller)
{
    // Key 0 asks for no single property: the answer descriptor itself is handed over, and the
    // caller has to free it.
    PIActionDescriptor whole = nullptr;
    ASSERT_EQ(GetPropertyByID(second, kClassLayer, 0, &whole, nullptr), noErr);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(host->liveDescriptors(), 1u);
    std::int32_t itemIndex = 0;
    EXPECT_EQ(GetDescriptorValue(whole, fourCharCode("ItmI"), &itemIndex, nullptr), noErr);
    // The item index counts from 1 with the background first, so the second layer has 3, while a
    // reference addresses the same layer by index 2.
    EXPECT_EQ(itemIndex, 3);
    // This owner takes over the answer and frees it at the end of the test.
    Auto_PIActionDescriptor owner(false);
    owner.handle = whole;
    std::string name;
    EXPECT_EQ(owner.getString(fourCharCode("Nm  "), name), noErr);
    // The host holds the name as UTF-16, where the accented letter is the one unit 00E9; the
    // reader gives UTF-8, where it is the two bytes C3 A9.
    EXPECT_EQ(name, "Second \xC3\xA9");
}

TEST_F(ReadersTest, ElementPropertyChoosesTheElementByKind)
{
    struct Case
    {
        const char* name;
        std::int32_t kind, index, identifier;
        std::string layerName;
        OSErr result;
        std::int32_t id;
    };
    const Case cases[] = {
        {"index", 0, 2, -1, "", noErr, 0},
        {"negative index is the target", 0, -1, -1, "", noErr, 0},
        {"identifier", 1, 0, 0, "", noErr, 0},
        {"identifier 0 is an identifier, not the target", 1, 0, 0, "", kHostErrNoSuchElement, 0},
        {"negative identifier is the target", 1, 0, -5, "", noErr, 0},
        {"name", 2, 0, 0, "Second \xC3\xA9", noErr, 0},
        {"any other kind reads by index", 7, 1, 0, "", noErr, 0},
    };
    // Goes with cases by position, so a row added or moved there needs the same change here. The 0
    // in fourth place is not read, because that row ends in an error.
    const std::int32_t expected[] = {second, first, second, 0, first, second, first};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        // Row 2 asks with the id the host gave the second layer. Row 3 keeps the 0 of the table,
        // which must be looked up as an id and fail rather than fall back to the target.
        const std::int32_t identifier = (i == 2) ? second : c.identifier;
        std::int32_t id = -1;
        EXPECT_EQ(GetElementProperty({c.kind, c.index, identifier, c.layerName}, kClassLayer, kKeyLayerId,
                                     &id, nullptr),
                  c.result);
        if (c.result == noErr) {
            EXPECT_EQ(id, expected[i]);
        }
    }
    expectNoLeaks();
}

TEST_F(ReadersTest, TextAndIntegerReadersOfElements)
{
    std::string name;
    EXPECT_EQ(GetStringPropertyOfElement(LayerTarget::byIdentifier(second), kClassLayer, fourCharCode("Nm  "),
                                         name),
              noErr);
    EXPECT_EQ(name, "Second \xC3\xA9");
    std::int32_t value = 0;
    EXPECT_EQ(GetIntegerPropertyOfElement(LayerTarget::byName("First"), kClassLayer, kKeyLayerId, value),
              noErr);
    EXPECT_EQ(value, first);
    // A key missing from the answer gives the suite's error.
    EXPECT_EQ(GetIntegerPropertyOfElement(LayerTarget::byIndex(-1), kClassLayer, fourCharCode("Xxxx"), value),
              kHostErrNoSuchKey);
    // The failed read has not touched the output; it still holds the id read by name before.
    EXPECT_EQ(value, first);
    expectNoLeaks();
}

TEST_F(ReadersTest, SelectionTestsFollowTheSelectionKey)
{
    // The flag starts as the opposite of the expected answer, so a reader that wrote nothing would
    // be noticed.
    bool has = true;
    EXPECT_EQ(PsHasSelectionInTargetDocument(has), noErr);
    EXPECT_FALSE(has);
    host->documents().active()->hasSelection = true;
    EXPECT_EQ(PsHasSelectionInTargetDocument(has), noErr);
    EXPECT_TRUE(has);
    has = false;
    EXPECT_EQ(PsHasSelectionInDocumentByName("Poster", has), noErr);
    EXPECT_TRUE(has);
    has = true;
    EXPECT_EQ(PsHasSelectionInDocumentByName("Missing", has), kHostErrNoSuchElement);
    // An error leaves the selection flag as it was, so it means nothing unless the call gave
    // noErr. The background reader below behaves differently: it clears its flag on failure.
    EXPECT_TRUE(has);
    expectNoLeaks();
}

TEST_F(ReadersTest, BackgroundTestNeedsAnAnswer)
{
    bool has = false;
    EXPECT_EQ(PsHasBackgroundLayer(has), noErr);
    EXPECT_TRUE(has);
    // The host reports success but hands out no answer. That counts as no background, not as an
    // error.
    host->injectFault(HostFault::getWithoutResult());
    EXPECT_EQ(PsHasBackgroundLayer(has), noErr);
    EXPECT_FALSE(has);
    // An exception after the reference is made (here: the control suite
    // cannot be acquired) clears the flag and gives 'BWer'.
    ReleaseCachedSuites();
    // The cache was just emptied so that a refusal can take effect. Fetching the reference suite
    // again first lets the reference be made, and the query fails only at the control suite.
    GetActionReferenceSuite();
    host->failAcquire(kActionControlSuiteName, kActionControlSuiteVersion, OSErr(-43));
    has = true;
    EXPECT_EQ(PsHasBackgroundLayer(has), kErrBWer);
    EXPECT_FALSE(has);
    host->clearFaults();
    HostDocument& other = host->documents().addDocument(u"No background");
    other.addLayer(u"Layer 1");
    has = true;
    // The new document is now the target and has no background. The host answers with an error
    // here, so a caller has to take the flag, and not noErr, as the sign.
    EXPECT_NE(PsHasBackgroundLayer(has), noErr);
    EXPECT_FALSE(has);
}

TEST_F(ReadersTest, ActionIdsAddressTheActionInsideItsSet)
{
    std::vector<ReferenceElement> seen;
    HostDescriptor actionProperties;
    actionProperties.put(fourCharCode("Idnt"), HostValue::integer32(42));
    host->registerResolver(fourCharCode("ASet"), std::make_unique<FixedResolver>(seen, HostDescriptor()));
    host->registerResolver(fourCharCode("Actn"), std::make_unique<FixedResolver>(seen, actionProperties));
    std::int32_t id = 0;
    // The first three arguments choose the action, here kind 0 with index 3; the target after them
    // chooses the set, here by name.
    EXPECT_EQ(GetActionIDInActionSet(0, 3, "", LayerTarget::byName("Default Actions"), id), noErr);
    EXPECT_EQ(id, 42);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].desiredClass, fourCharCode("ASet")); // the container is resolved first
    EXPECT_EQ(seen[0].form, kFormName);
    EXPECT_EQ(seen[0].name, u"Default Actions");
    EXPECT_EQ(seen[1].desiredClass, fourCharCode("Actn"));
    EXPECT_EQ(seen[1].form, kFormIndex);
    EXPECT_EQ(seen[1].index, 3u);
    expectNoLeaks();
}

TEST_F(ReadersTest, PredefinedChannelsAreEnumeratedChannels)
{
    std::vector<ReferenceElement> seen;
    HostDescriptor channelProperties;
    channelProperties.put(fourCharCode("Vsbl"), HostValue::boolValue(true));
    host->registerResolver(fourCharCode("Chnl"), std::make_unique<FixedResolver>(seen, channelProperties));
    bool visible = false;
    EXPECT_EQ(GetPropertyOfPredefinedChannel(fourCharCode("Rd  "), fourCharCode("Vsbl"), &visible), noErr);
    EXPECT_TRUE(visible);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].form, kFormEnumerated);
    // The same code 'Chnl' serves as the class of the element and as the type of its enumeration;
    // the value names the channel.
    EXPECT_EQ(seen[0].enumType, fourCharCode("Chnl"));
    EXPECT_EQ(seen[0].enumValue, fourCharCode("Rd  "));
    EXPECT_EQ(GetPropertyOfPredefinedChannel(fourCharCode("Rd  "), fourCharCode("Vsbl"), nullptr), kErrParm);
}

TEST_F(ReadersTest, SuiteErrorsPassUnchangedAndFreeTheReference)
{
    host->injectFault(HostFault::on(HostCall::ControlGet, OSErr(-41)));
    std::int32_t id = 0;
    EXPECT_EQ(GetPropertyByIndex(1, kClassLayer, kKeyLayerId, &id, nullptr), OSErr(-41));
    // Strikes one step earlier than the fault before it: the reference cannot be filled, so the
    // host is not asked and -42 comes back. The reference object exists by then and still has to
    // be freed.
    host->injectFault(HostFault::on(HostCall::ReferencePutIndex, OSErr(-42)));
    EXPECT_EQ(GetPropertyByIndex(1, kClassLayer, kKeyLayerId, &id, nullptr), OSErr(-42));
    EXPECT_EQ(id, 0);
    expectNoLeaks();
}

TEST_F(NoHostTest, ReadersLetParmPassToTheirCaller)
{
    std::int32_t id = 0;
    EXPECT_EQ(
        thrownCode([&] { GetPropertyOfTarget(fourCharCode("Lyr "), fourCharCode("LyrI"), &id, nullptr); }),
        kErrParm);
    bool has = false;
    // The same reader returned kErrBWer for an exception after its reference was made. Without a
    // host the reference cannot be made at all, so here the exception leaves the function.
    EXPECT_EQ(thrownCode([&] { PsHasBackgroundLayer(has); }), kErrParm);
}

namespace {

struct RefusedSuite
{
    const char* name;
    std::int32_t version;
};

const RefusedSuite kRefusableSuites[] = {
    {kActionDescriptorSuiteName, kActionDescriptorSuiteVersion},
    {kActionReferenceSuiteName, kActionReferenceSuiteVersion},
    {kActionListSuiteName, kActionListSuiteVersion},
    {kActionControlSuiteName, kActionControlSuiteVersion},
    {kZStringSuiteName, kZStringSuiteVersion},
    {kHandleSuiteName, kHandleSuiteVersion},
};

struct Query
{
    const char* name;
    // A plain function pointer, which the lambdas below convert to because they capture nothing.
    // Results and error codes are dropped, as only the objects left behind matter.
    void (*run)();
};

// Queries that get an answer from the host and read it through other
// suites than the ones they ask with.
const Query kQueries[] = {
    {"integer by index",
     [] {
         std::int32_t id = 0;
         GetPropertyByIndex(1, kClassLayer, kKeyLayerId, &id, nullptr);
     }},
    {"text of an element",
     [] {
         std::string name;
         GetStringPropertyOfElement({0, 2, -1, std::string()}, kClassLayer, kKeyName, name);
     }},
    {"integer of an element",
     [] {
         std::int32_t id = 0;
         GetIntegerPropertyOfElement({0, 2, -1, std::string()}, kClassLayer, kKeyLayerId, id);
     }},
    {"whole answer",
     [] {
         // The owner stands outside the query, so an answer already stored in its handle is freed
         // even when an exception unwinds the function.
         Auto_PIActionDescriptor answer(false);
         GetPropertyOfTarget(kClassLayer, 0, &answer.handle, nullptr);
     }},
    {"selection",
     [] {
         bool has = false;
         PsHasSelectionInTargetDocument(has);
     }},
};

} // namespace

// A host that refuses a suite in the middle of a query gets every object
// back: the suite an answer goes back through is held before the answer is
// asked for, and its refusal ends the query before the host hands anything
// out.
TEST_F(ReadersTest, ARefusedSuiteLeavesNoHostObjectBehind)
{
    // Five queries against six suites give 30 rounds, including those where the query does not
    // need the refused suite and simply succeeds.
    for (const Query& query : kQueries) {
        for (const RefusedSuite& suite : kRefusableSuites) {
            SCOPED_TRACE(std::string(query.name) + " without " + suite.name);
            // A suite still in the cache would be handed out without asking the host, and the
            // refusal set below would have no effect.
            ReleaseCachedSuites();
            host->clearFaults();
            host->failAcquire(suite.name, suite.version, OSErr(-108));
            try {
                query.run();
            } catch (OSErr) {
                // The refusal, passed to the caller as the getters pass it.
            }
            // Checked after a throw and after a normal return alike, and in each round, so the
            // trace names the query and the suite that left something behind.
            expectNoLeaks();
        }
    }
    host->clearFaults();
}
