// The layer property builders: the one event each single setter, lock and
// selected-layers command plays, and the chain SetLayerInfo makes of the
// ticked properties (its order, what each step holds, the locks) with the
// layer the host ends with.
#include <iterator>

#include "photoshop/layers/LayerProperties.h"
#include "photoshop/layers/LayerVisibilityLinks.h"
#include "platform/memhost/HostFixture.h"
#include "photoshop/core/LayerSelection.h"
#include "platform/photoshop/FourCharCode.h"
#include "platform/photoshop/TextUnits.h"
#include "tests/photoshop/core/BuilderCases.h"
#include "tests/photoshop/core/OptionValuesOf.h"
#include "tests/photoshop/layers/LayerFixtures.h"

namespace layerPropertiesTest {

namespace {

using Locks = LockLayersOptions;

// Bottom to top: the background (ID 1), "A" (2), "B" (3, index 2, position
// locked, linked with "C"), "C" (4); "B" is selected.
const char kLayers[] = R"({"documents": [{"name": "Poster", "layers": [
    {"name": "Background", "background": true}, {"name": "A"},
    {"name": "B", "linked": 1, "locks": {"position": true}}, {"name": "C", "linked": 1}], "selected": ["B"]}]})";

// The literals of the tables, joined where they are used.
#define INDEX2 "'null' obj \n  'Lyr ' index 2\n"
// A macro and not an array, because the compiler joins neighbouring string literals but not
// arrays: TARGET LOCKING("...") becomes one constant that a table row can hold as its expected
// text.
#define TARGET "'null' obj \n  'Lyr ' enumerated 'Ordn' 'Trgt'\n"
// The argument must itself be a string literal and brings its own indent and line end, so one call
// can carry one key or several.
#define LOCKING(keys) "\"layerLocking\" Objc \"layerLocking\"\n" keys

// The same text as the macro, for the tests that put their expected events together at run time
// with std::string.
const char kIndex2[] = INDEX2;
// Show and hide address a list of references, so the same address stands under a [0] element and
// one indent deeper than in the plain form.
const char kListOfIndex2[] = "'null' VlLs\n  [0] obj \n    'Lyr ' index 2\n";
const char kTargetLayer[] = "'null' obj \n  'Lyr ' enumerated 'Ordn' 'Trgt'\n";
const char kListOfTarget[] = "'null' VlLs\n  [0] obj \n    'Lyr ' enumerated 'Ordn' 'Trgt'\n";

// The run-time twin of LOCKING, for text added to a std::string. The two must stay alike: the
// tables compare with the macro, the chain tests with this.
std::string locking(const std::string& keys)
{
    return "\"layerLocking\" Objc \"layerLocking\"\n" + keys;
}

// Index 2 is "B", counted from the background at 0, but its ID is 3. A builder that mixed the two
// up would hit another layer: identifier 2 is "A" and index 3 is "C". Being at namespace scope, it
// needs no capture in the tables' lambdas.
const LayerTarget kSecond = LayerTarget::byIndex(2);

} // namespace

// A row holds a label, the builder call, the event, the dialog option and the descriptor as text.
// Comparing text also fixes the order of the keys and their types, so a percentage sent as a plain
// number would fail.
TEST_F(HostTest, SingleLayerSettersPlayOneEventOnTheirLayer)
{
    // ID 4 is "C". This is a local, so the lambda of its row copies it with [=]; a bare function
    // pointer could not hold it.
    const LayerTarget byId = LayerTarget::byIdentifier(4);
    // Values out of range are left to the host: 150 per cent goes as 150, not cut to 100. The
    // blend mode numbers here begin with pass through at 0 and Normal at 1, unlike those of
    // SetLayerInfo, where 0 is Normal. A negative index such as -5 turns the address into the
    // target layer.
    const BuilderCase cases[] = {
        {"visible true shows a list of the layer",
         [](NodeInterface* n) { return PsSetLayerVisibility(kSecond, true, n); }, kEventShow, kDialogSilent,
         kListOfIndex2},
        {"visible false hides it", [](NodeInterface* n) { return PsSetLayerVisibility(kSecond, false, n); },
         kEventHide, kDialogSilent, kListOfIndex2},
        {"an empty name still goes", [](NodeInterface* n) { return PsSetLayerName(kSecond, "", n); }, kEventSet,
         kDialogSilent, "'null' obj \n  'Lyr ' index 2\n'T   ' Objc 'Lyr '\n  'Nm  ' TEXT \"\"\n"},
        {"an opacity over 100 goes unchanged",
         [](NodeInterface* n) { return PsSetLayerOpacity(kSecond, 150.0, n); }, kEventSet, kDialogSilent,
         "'null' obj \n  'Lyr ' index 2\n'T   ' Objc 'Lyr '\n  'Opct' UntF '#Prc' 150\n"},
        {"fill opacity by ID", [=](NodeInterface* n) { return PsSetLayerFillOpacity(byId, 40.0, n); }, kEventSet,
         kDialogSilent, "'null' obj \n  'Lyr ' identifier 4\n'T   ' Objc 'Lyr '\n  \"fillOpacity\" UntF '#Prc' 40\n"},
        {"blend mode 0 is pass through", [](NodeInterface* n) { return PsSetLayerBlendMode(kSecond, 0, n); },
         kEventSet, kDialogSilent,
         "'null' obj \n  'Lyr ' index 2\n'T   ' Objc 'Lyr '\n  'Md  ' enum 'BlnM' \"passThrough\"\n"},
        {"blend mode 1 is Normal", [](NodeInterface* n) { return PsSetLayerBlendMode(kSecond, 1, n); }, kEventSet,
         kDialogSilent, "'null' obj \n  'Lyr ' index 2\n'T   ' Objc 'Lyr '\n  'Md  ' enum 'BlnM' 'Nrml'\n"},
        {"blend mode 11 is Linear Dodge", [](NodeInterface* n) { return PsSetLayerBlendMode(kSecond, 11, n); },
         kEventSet, kDialogSilent,
         "'null' obj \n  'Lyr ' index 2\n'T   ' Objc 'Lyr '\n  'Md  ' enum 'BlnM' \"linearDodge\"\n"},
        {"blend mode 27 is Luminosity", [](NodeInterface* n) { return PsSetLayerBlendMode(kSecond, 27, n); },
         kEventSet, kDialogSilent, "'null' obj \n  'Lyr ' index 2\n'T   ' Objc 'Lyr '\n  'Md  ' enum 'BlnM' 'Lmns'\n"},
        {"colour label 7 is Gray", [](NodeInterface* n) { return PsSetLayerColorLabel(kSecond, 7, n); }, kEventSet,
         kDialogSilent, "'null' obj \n  'Lyr ' index 2\n'T   ' Objc 'Lyr '\n  'Clr ' enum 'Clr ' 'Gry '\n"},
        {"colour label 0 is None", [](NodeInterface* n) { return PsSetLayerColorLabel(kSecond, 0, n); }, kEventSet,
         kDialogSilent, "'null' obj \n  'Lyr ' index 2\n'T   ' Objc 'Lyr '\n  'Clr ' enum 'Clr ' 'None'\n"},
        {"the current layer by a negative index",
         [](NodeInterface* n) { return PsSetLayerOpacity(LayerTarget::byIndex(-5), 100.0, n); }, kEventSet,
         kDialogSilent, "'null' obj \n  'Lyr ' enumerated 'Ordn' 'Trgt'\n'T   ' Objc 'Lyr '\n  'Opct' UntF '#Prc' 100\n"},
    };
    // The rows change the layer they address (one hides it, another renames it), so the table is
    // given a way to load the fixture again instead of one load before it.
    expectPlays(*host, std::begin(cases), std::end(cases), startFrom(*host, kLayers));
    expectNoLeaks();
}

TEST_F(HostTest, EachLockBuilderSendsItsOwnKeyAlone)
{
    // A single lock builder names its own lock and says nothing of the others, which therefore
    // keep their state. False is sent as a value: "image pixels off" must arrive as
    // protectComposite false, not as a missing key or as protectNone.
    const BuilderCase cases[] = {
        {"transparent pixels", [](NodeInterface* n) { return PsLockLayerTransparentPixels(kSecond, true, n); },
         kIdApplyLocking, kDialogSilent, INDEX2 LOCKING("  \"protectTransparency\" bool true\n")},
        {"image pixels off", [](NodeInterface* n) { return PsLockLayerImagePixels(kSecond, false, n); },
         kIdApplyLocking, kDialogSilent, INDEX2 LOCKING("  \"protectComposite\" bool false\n")},
        {"position", [](NodeInterface* n) { return PsLockLayerPosition(kSecond, false, n); }, kIdApplyLocking,
         kDialogSilent, INDEX2 LOCKING("  \"protectPosition\" bool false\n")},
        {"auto-nesting", [](NodeInterface* n) { return PsLockLayerAutoNesting(kSecond, true, n); },
         kIdApplyLocking, kDialogSilent, INDEX2 LOCKING("  \"protectArtboardAutonest\" bool true\n")},
        {"all", [](NodeInterface* n) { return PsLockLayerAll(kSecond, true, n); }, kIdApplyLocking, kDialogSilent,
         INDEX2 LOCKING("  \"protectAll\" bool true\n")},
    };
    expectPlays(*host, std::begin(cases), std::end(cases), startFrom(*host, kLayers));
    expectNoLeaks();
}

TEST_F(HostTest, SelectedLayerCommandsActOnTheTargetLayers)
{
    // In the lock values the first is transparency and the fifth is "all". With none set, the one
    // key is protectNone; with the fifth set, it is protectAll, though the first is set too;
    // otherwise the four single locks go together, the unset ones as false. The leading bool asks
    // for the dialog and changes the play option, not the descriptor.
    const BuilderCase cases[] = {
        {"lock nothing: protect none",
         [](NodeInterface* n) { return PsLockLayers(false, valuesOf<Locks>({false, false, false, false, false}), n); },
         kIdApplyLocking, kDialogSilent, TARGET LOCKING("  \"protectNone\" bool true\n")},
        {"lock all outweighs the others, with the dialog",
         [](NodeInterface* n) { return PsLockLayers(true, valuesOf<Locks>({true, false, false, false, true}), n); },
         kIdApplyLocking, kDialogDisplay, TARGET LOCKING("  \"protectAll\" bool true\n")},
        {"one lock sends all four",
         [](NodeInterface* n) { return PsLockLayers(false, valuesOf<Locks>({true, false, false, false, false}), n); },
         kIdApplyLocking, kDialogSilent,
         TARGET LOCKING("  \"protectTransparency\" bool true\n  \"protectComposite\" bool false\n"
                                "  \"protectPosition\" bool false\n  \"protectArtboardAutonest\" bool false\n")},
        {"hide", [](NodeInterface* n) { return PsHideLayers(n); }, kEventHide, kDialogSilent, kListOfTarget},
        {"show", [](NodeInterface* n) { return PsShowLayers(n); }, kEventShow, kDialogSilent, kListOfTarget},
        {"link", [](NodeInterface* n) { return PsLinkLayers(n); }, kIdLinkSelectedLayers, kDialogSilent,
         kTargetLayer},
        {"unlink", [](NodeInterface* n) { return PsUnlinkLayers(n); }, kIdUnlinkSelectedLayers, kDialogSilent,
         kTargetLayer},
        {"select linked", [](NodeInterface* n) { return PsSelectLinkedLayers(n); }, kIdSelectLinkedLayers,
         kDialogSilent, kTargetLayer},
    };
    expectPlays(*host, std::begin(cases), std::end(cases), startFrom(*host, kLayers));
    expectNoLeaks();
}

namespace {

// Runs SetLayerInfo as a queued chain. How its steps went is known once the host has delivered its
// queue, and it arrives as the node's report, not as the return value.
class SetLayerInfoTest : public HostTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because the lines below already use the host.
        HostTest::SetUp();
        // startFrom returns a function; the second pair of parentheses runs it at once, so the
        // documents are loaded before the host switches to queued delivery.
        startFrom(*host, kLayers)();
        playAsynchronously = true;
        host->setAsyncMode(AsyncMode::Queued);
    }

    // Runs the chain to its end: the events played, in order, each as
    // "event: descriptor".
    std::vector<std::string> run(const LayerInfoOptions& options, std::vector<OSErr> reports = {noErr})
    {
        // The node has to outlive the delivery below, since the chain reports to it after
        // SetLayerInfo has returned.
        RecordingNode node;
        // noErr is expected even of a chain that fails later: with the target "Missing" the call
        // still returns noErr and the error is found in the reports.
        EXPECT_EQ(SetLayerInfo(options, &node), noErr);
        host->deliverPending();
        // One report stands for the whole chain, however many events it took. Comparing whole
        // vectors also catches a second report.
        EXPECT_EQ(node.reports(), reports);
        std::vector<std::string> events;
        // The host keeps its records until clearPlays(), failed plays included. A test that runs
        // two chains must clear between them, or the first chain's events come back with the
        // second's.
        for (const PlayRecord& play : host->plays()) {
            EXPECT_EQ(play.options, kDialogSilent);
            events.push_back(idTextOf(play.event) + ": " + descriptorText(play.descriptor, host.get()));
        }
        return events;
    }

    // A code as 'Shw ', a text id as "applyLocking".
    std::string idTextOf(DescriptorEventID event)
    {
        // An empty text marks an event known by its code: kEventShow gives 'Shw ' in single
        // quotes, kIdApplyLocking gives "applyLocking" in double quotes, the way the descriptor
        // texts write them.
        const std::string text = host->textOfId(event);
        return text.empty() ? fourCharCodeText(event) : "\"" + text + "\"";
    }

    // Writable access to "B" by its place in the stack. Call it again after a chain instead of
    // keeping the reference, since a command gives the layer it changes a copy of its own.
    HostLayer& layerB()
    {
        return host->documents().byName(u"Poster")->layers.edit(2);
    }

    // The address is set and no property is ticked. The defaults matter to the tests: visible
    // starts as true and lockAll as false, so hasVisible alone means show and hasLockAll alone
    // means clear.
    LayerInfoOptions onSecond()
    {
        LayerInfoOptions o;
        o.target = kSecond;
        return o;
    }
};

} // namespace

TEST_F(SetLayerInfoTest, NothingTickedPlaysNothingAndReportsSuccess)
{
    // The has-flags decide, not the values: hiding, 10 per cent and lock all are filled in below
    // but not ticked, so they must be ignored.
    LayerInfoOptions o = onSecond();
    o.visible = false;
    o.opacity = 10.0;
    o.lockAll = true;
    EXPECT_TRUE(run(o).empty());
    EXPECT_TRUE(layerB().visible);
    expectNoLeaks();
}

TEST_F(SetLayerInfoTest, ShowingComesFirstAndHidingLast)
{
    LayerInfoOptions o = onSecond();
    o.hasVisible = true;
    o.hasOpacity = true;
    o.opacity = 50.0;
    // Hidden directly, not by a command, so the show has something to change and no extra play is
    // recorded.
    layerB().visible = false;
    const auto shown = run(o);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], "'Shw ': " + std::string(kListOfIndex2));
    EXPECT_EQ(shown[1], "'setd': " + std::string(kIndex2) + "'T   ' Objc 'Lyr '\n  'Opct' UntF '#Prc' 50\n");
    EXPECT_TRUE(layerB().visible);
    // 50 per cent of 255 is 127.5, kept as 128.
    EXPECT_EQ(layerB().opacity, 128);

    host->clearPlays();
    // Fresh options, so the opacity ticked in the first half adds no key to the second 'setd'.
    o = onSecond();
    o.hasVisible = true;
    o.visible = false;
    o.hasNewName = true;
    o.newName = "Renamed";
    const auto hidden = run(o);
    ASSERT_EQ(hidden.size(), 2u);
    // The same flag, hasVisible, takes either end of the chain by its value: the show stood before
    // the opacity, the hide stands after the name.
    EXPECT_EQ(hidden[0], "'setd': " + std::string(kIndex2) + "'T   ' Objc 'Lyr '\n  'Nm  ' TEXT \"Renamed\"\n");
    EXPECT_EQ(hidden[1], "'Hd  ': " + std::string(kListOfIndex2));
    EXPECT_FALSE(layerB().visible);
    EXPECT_EQ(layerB().name, u"Renamed");
    expectNoLeaks();
}

TEST_F(SetLayerInfoTest, EveryPropertyGoesInItsStepInTheCommandsOrder)
{
    // Ten ticked properties make four events: the show, one 'setd' with opacity, fill opacity and
    // blend mode, a second with name and colour label, then the locks.
    LayerInfoOptions o = onSecond();
    o.hasVisible = o.hasNewName = o.hasOpacity = o.hasFillOpacity = o.hasBlendMode = o.hasColorLabel = true;
    // The image and position locks are ticked but keep their default false. They are sent as
    // false, and that is what clears the position lock of "B".
    o.hasLockTransparency = o.hasLockImage = o.hasLockPosition = o.hasLockAutoNesting = true;
    o.newName = "N";
    o.opacity = 25.0;
    o.fillOpacity = 75.0;
    o.blendMode = 0; // Normal: this numbering has no pass-through
    o.colorLabel = 0;
    o.lockTransparency = true;
    o.lockAutoNesting = true;
    const auto events = run(o);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0], "'Shw ': " + std::string(kListOfIndex2));
    EXPECT_EQ(events[1], "'setd': " + std::string(kIndex2) +
                             "'T   ' Objc 'Lyr '\n  'Opct' UntF '#Prc' 25\n  \"fillOpacity\" UntF '#Prc' 75\n"
                             "  'Md  ' enum 'BlnM' 'Nrml'\n");
    EXPECT_EQ(events[2], "'setd': " + std::string(kIndex2) +
                             "'T   ' Objc 'Lyr '\n  'Nm  ' TEXT \"N\"\n  'Clr ' enum 'Clr ' 'None'\n");
    EXPECT_EQ(events[3], "\"applyLocking\": " + std::string(kIndex2) +
                             locking("  \"protectTransparency\" bool true\n  \"protectComposite\" bool false\n"
                                     "  \"protectPosition\" bool false\n  \"protectArtboardAutonest\" bool true\n"));
    EXPECT_TRUE(layerB().locks.transparency);
    EXPECT_FALSE(layerB().locks.position); // the fixture's position lock is cleared
    EXPECT_TRUE(layerB().locks.artboardAutonest);
    // 75 per cent of 255 is 191.25, kept as 191.
    EXPECT_EQ(layerB().fillOpacity, 191);
    expectNoLeaks();
}

TEST_F(SetLayerInfoTest, LockAllTrueLocksEverythingAlone)
{
    LayerInfoOptions o = onSecond();
    // One assignment sets both the tick and the value. The position lock ticked next must leave no
    // key and no event of its own.
    o.hasLockAll = o.lockAll = true;
    o.hasLockPosition = true;
    const auto events = run(o);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], "\"applyLocking\": " + std::string(kIndex2) + locking("  \"protectAll\" bool true\n"));
    EXPECT_TRUE(layerB().locks.all);
    expectNoLeaks();
}

TEST_F(SetLayerInfoTest, LockAllFalseClearsFirstAndTheTickedLocksFollow)
{
    LayerInfoOptions o = onSecond();
    // Ticked with its default false, this means "unlock everything" and goes as protectNone, not
    // as protectAll false.
    o.hasLockAll = true;
    const auto cleared = run(o);
    ASSERT_EQ(cleared.size(), 1u);
    EXPECT_EQ(cleared[0], "\"applyLocking\": " + std::string(kIndex2) + locking("  \"protectNone\" bool true\n"));
    // The fixture locks the position of "B", so this shows that the clearing reached the layer.
    EXPECT_FALSE(layerB().locks.position);

    // The ticked single locks are not lost behind the clearing: they follow
    // it with their values.
    host->clearPlays();
    // The options still hold the lock-all tick, so this run begins with the same clearing.
    o.hasLockImage = o.lockImage = true;
    o.hasLockPosition = true;
    const auto relocked = run(o);
    ASSERT_EQ(relocked.size(), 2u);
    EXPECT_EQ(relocked[0], cleared[0]);
    // Just the two ticked locks appear. PsLockLayers would also send transparency and auto-nesting
    // as false.
    EXPECT_EQ(relocked[1], "\"applyLocking\": " + std::string(kIndex2) +
                               locking("  \"protectComposite\" bool true\n  \"protectPosition\" bool false\n"));
    EXPECT_TRUE(layerB().locks.composite);
    expectNoLeaks();
}

TEST_F(SetLayerInfoTest, AFailingStepEndsTheChainAndIsReported)
{
    LayerInfoOptions o;
    // The builder does not check the name itself: the show is played, and the host answers that
    // there is no such layer.
    o.target = LayerTarget::byName("Missing");
    o.hasVisible = true;
    o.hasOpacity = true;
    const auto events = run(o, {kHostErrNoSuchElement});
    EXPECT_EQ(events.size(), 1u); // the show failed; the 'setd' never played
    expectNoLeaks();
}

// The suite that plays the chain cannot be acquired: the builder reports
// 'BWer' once, plays nothing and frees the queue with its descriptors.
TEST_F(SetLayerInfoTest, AChainWhosePlaySuiteIsMissingIsReportedAndFreed)
{
    // The error given to the refused suite does not reach the node; the builder answers with
    // kErrBWer in its place.
    host->failAcquire(kActionControlSuiteName, kActionControlSuiteVersion, OSErr(-108));
    LayerInfoOptions o = onSecond();
    o.hasVisible = true;
    o.hasOpacity = true;
    RecordingNode node;
    // run() does not fit here, as it expects SetLayerInfo to return noErr.
    EXPECT_EQ(SetLayerInfo(o, &node), kErrBWer);
    // Delivering after the failure shows that no step is left in the queue to report a second
    // time.
    host->deliverPending();
    EXPECT_EQ(node.reports(), std::vector<OSErr>{kErrBWer});
    EXPECT_TRUE(host->plays().empty());
    expectNoLeaks();
}

TEST_F(NoHostTest, EveryPropertyBuilderReportsBWerWithoutAHost)
{
    LayerInfoOptions ticked;
    // With nothing ticked the chain has no event to play and, as tested above, reports success.
    // One tick makes it need the host.
    ticked.hasOpacity = true;
    const std::function<OSErr(NodeInterface*)> builds[] = {
        [=](NodeInterface* n) { return SetLayerInfo(ticked, n); },
        [](NodeInterface* n) { return PsSetLayerVisibility(kSecond, true, n); },
        [](NodeInterface* n) { return PsSetLayerName(kSecond, "x", n); },
        [](NodeInterface* n) { return PsSetLayerOpacity(kSecond, 1.0, n); },
        [](NodeInterface* n) { return PsSetLayerFillOpacity(kSecond, 1.0, n); },
        [](NodeInterface* n) { return PsSetLayerBlendMode(kSecond, 1, n); },
        [](NodeInterface* n) { return PsSetLayerColorLabel(kSecond, 1, n); },
        [](NodeInterface* n) { return PsLockLayerTransparentPixels(kSecond, true, n); },
        [](NodeInterface* n) { return PsLockLayerAll(kSecond, true, n); },
        [](NodeInterface* n) { return PsLockLayers(false, valuesOf<Locks>({false, false, false, false, false}), n); },
        [](NodeInterface* n) { return PsHideLayers(n); },
        [](NodeInterface* n) { return PsLinkLayers(n); },
        [](NodeInterface* n) { return PsSelectLinkedLayers(n); },
    };
    for (const auto& build : builds) {
        RecordingNode node;
        // If a builder throws, the assignment below does not happen and the result stays noErr, so
        // the comparison with kErrBWer fails too.
        OSErr result = noErr;
        EXPECT_NO_THROW(result = build(&node));
        EXPECT_EQ(result, kErrBWer);
        EXPECT_EQ(node.reports(), std::vector<OSErr>{kErrBWer});
    }
}

namespace {

// The names of the selected layers of the document, bottom to top.
std::string selectedNames(MemHost& host)
{
    auto guard = host.lock();
    HostDocument* doc = host.documents().byName(u"Poster");
    // The loop walks the stack and not the selection list, so the names come in stack order
    // however the layers were selected, with a space after each: "B C ".
    std::string names;
    for (const HostLayer& l : doc->layers)
        if (std::find(doc->targetLayerIds.begin(), doc->targetLayerIds.end(), l.id) != doc->targetLayerIds.end())
            names += utf16ToUtf8(l.name) + " ";
    return names;
}

// Sets the selection in the host directly, without playing a command. A name that no layer has
// leaves the selection as it was.
void selectOnly(MemHost& host, const char16_t* name)
{
    auto guard = host.lock();
    HostDocument* doc = host.documents().byName(u"Poster");
    for (const HostLayer& l : doc->layers)
        if (l.name == name)
            doc->selectOnly(l.id);
}

// For builders that take nothing but the node. It checks for one report equal to the returned
// error, then hands the error back for the test to judge.
OSErr playNow(OSErr (*build)(NodeInterface*))
{
    RecordingNode node;
    const OSErr e = build(&node);
    EXPECT_EQ(node.reports(), std::vector<OSErr>{e});
    return e;
}

} // namespace

TEST_F(HostTest, LinkedLayersAreSelectedTogetherUntilUnlinked)
{
    startFrom(*host, kLayers)();
    EXPECT_EQ(playNow(PsSelectLinkedLayers), noErr);
    EXPECT_EQ(selectedNames(*host), "B C ");

    // A joins B's link, and with it C.
    selectOnly(*host, u"A");
    // 3 is the ID of "B", not its index.
    host->documents().byName(u"Poster")->addToSelection(3);
    EXPECT_EQ(playNow(PsLinkLayers), noErr);
    selectOnly(*host, u"C");
    EXPECT_EQ(playNow(PsSelectLinkedLayers), noErr);
    EXPECT_EQ(selectedNames(*host), "A B C ");

    // C leaves; A and B stay linked.
    selectOnly(*host, u"C");
    EXPECT_EQ(playNow(PsUnlinkLayers), noErr);
    // Asking for the links of an unlinked layer is no error; "C" simply stays selected alone.
    EXPECT_EQ(playNow(PsSelectLinkedLayers), noErr);
    EXPECT_EQ(selectedNames(*host), "C ");
    selectOnly(*host, u"A");
    EXPECT_EQ(playNow(PsSelectLinkedLayers), noErr);
    EXPECT_EQ(selectedNames(*host), "A B ");
    expectNoLeaks();
}

TEST_F(HostTest, ShowExclusivelyWithANegativeIdKeepsTheCurrentLayer)
{
    startFrom(*host, kLayers)();
    host->setAsyncMode(AsyncMode::Queued);
    RecordingNode node;
    // With -1 the layer to keep is the selected one, "B".
    EXPECT_EQ(Layer_ShowExclusively(-1, &node), noErr);
    // The count is checked as well, so a change in how much the command queues shows here even if
    // the layers end up the same.
    EXPECT_EQ(host->deliverPending(), 5);
    EXPECT_EQ(node.reports(), std::vector<OSErr>{noErr});
    // Checks both directions: "B" must be visible and the others hidden, the background included.
    for (const HostLayer& l : host->documents().byName(u"Poster")->layers)
        EXPECT_EQ(l.visible, l.name == u"B") << utf16ToUtf8(l.name);
    expectNoLeaks();
}

} // namespace layerPropertiesTest
