// The builders' kit: a writer that keeps its first error, and PlayWritten,
// which plays what the writer wrote or reports why it did not.
#include "photoshop/core/DescriptorWriter.h"
#include "base/values/Color.h"
#include "photoshop/core/Auto_PIActionList.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "platform/memhost/HostDescriptorText.h"
#include "platform/photoshop/DescriptorCodes.h"
#include "tests/photoshop/core/HostTestSupport.h"

namespace {

// Turns the host's stored descriptor into text, so that two descriptors, or one and an expected
// string, can be compared whole, nested objects included.
std::string textOf(MemHost& host, const Auto_PIActionDescriptor& descriptor)
{
    return descriptorText(*host.descriptorOf(descriptor.get()), &host);
}

// One key of every kind, written once through the writer and once through
// the descriptor owner's own puts with the keys converted first: by codes, or
// by text ids.
struct Keys
{
    // A key can be made from a code or from a text. The last two serve twice or as a pair: type is
    // both the type of the enumerated value and the class of the object, and value is the
    // enumerated value.
    DescriptorKey integer, text, floating, unitFloat, boolean, enumerated, object, type, value;
};

// Returns no error; the caller has to look at the writer's status once at the end.
void writeEveryKind(DescriptorWriter& w, const Keys& k)
{
    w.putInteger(k.integer, -7);
    w.putString(k.text, "Ünder 𝄞");
    w.putFloat(k.floating, 0.5);
    w.putUnitFloat(k.unitFloat, kUnitPercent, 50);
    w.putBoolean(k.boolean, true);
    w.putEnumerated(k.enumerated, k.type, k.value);
    // The callback gets a writer for the nested object, whose first error also ends up in the
    // outer writer.
    w.putObject(k.object, k.type, [](DescriptorWriter& o) { o.putInteger(kKeyRed, 1); });
}

// Builds the comparison by hand. It must put the same values in the same order as writeEveryKind,
// so a change to one needs the same change in the other.
void putEveryKind(Auto_PIActionDescriptor& d, const Keys& k)
{
    // The positions follow the array below: 0 to 6 are the keys of the values, 7 is the type and 8
    // the enumerated value. The enumerated put therefore uses 5, 7 and 8, and the object put 6 and
    // 7.
    DescriptorTypeID id[9] = {};
    const DescriptorKey* keys[] = {&k.integer,    &k.text,   &k.floating, &k.unitFloat, &k.boolean,
                                   &k.enumerated, &k.object, &k.type,     &k.value};
    for (std::size_t i = 0; i < 9; ++i)
        ASSERT_EQ(keys[i]->resolve(id[i]), noErr);
    // The nested object has to be complete before it is handed over, whereas the writer fills it
    // through a callback.
    Auto_PIActionDescriptor object;
    ASSERT_EQ(object.putInteger(kKeyRed, 1), noErr);
    ASSERT_EQ(d.putInteger(id[0], -7), noErr);
    ASSERT_EQ(d.putString(id[1], "Ünder 𝄞"), noErr);
    ASSERT_EQ(d.putFloat(id[2], 0.5), noErr);
    ASSERT_EQ(d.putUnitFloat(id[3], kUnitPercent, 50), noErr);
    ASSERT_EQ(d.putBoolean(id[4], true), noErr);
    ASSERT_EQ(d.putEnumerated(id[5], id[7], id[8]), noErr);
    ASSERT_EQ(d.putObject(id[6], id[7], object), noErr);
}

} // namespace

TEST_F(HostTest, ATextIdKeyAndACodeKeyWriteWhatTheDescriptorOwnerWrites)
{
    // The codes are only distinct labels here and say nothing about the values: kKeyName, for one,
    // holds the integer -7. They are listed in the order of the fields of Keys.
    const Keys codes{kKeyName, kKeyWidth, kKeyHeight,       kKeyTop,    kKeyAxis,
                     kKeyLeft, kKeyColor, kEnumTypeOrdinal, kEnumTarget};
    const Keys texts{"fillOpacity",      "layerLocking",     "protectAll",
                     "parentLayerID",    "hidden",           "selectionModifier",
                     "pixelScaleFactor", "layerSectionType", "layerSectionStart"};
    for (const Keys& keys : {codes, texts}) {
        Auto_PIActionDescriptor written;
        DescriptorWriter w(written);
        writeEveryKind(w, keys);
        EXPECT_EQ(w.status(), noErr);
        Auto_PIActionDescriptor put;
        putEveryKind(put, keys);
        EXPECT_EQ(textOf(*host, written), textOf(*host, put));
    }
    {
        // The text ids stand as text ids, not as codes.
        Auto_PIActionDescriptor written;
        DescriptorWriter w(written);
        writeEveryKind(w, texts);
        // The comparison above would also hold if both sides had lost the text form, so this looks
        // for the texts in the result.
        EXPECT_NE(textOf(*host, written)
                      .find("\"selectionModifier\" enum \"layerSectionType\" \"layerSectionStart\"\n"),
                  std::string::npos);
    }
    expectNoLeaks();
}

TEST_F(HostTest, TheWriterPutsReferencesListsAliasesAndColours)
{
    Auto_PIActionDescriptor descriptor;
    Auto_PIActionList list;
    DescriptorWriter w(descriptor);
    // The three forms of putReference: a layer target alone, a target with another class in place
    // of the layer, and a function that fills the reference itself and returns its error.
    w.putReference(kKeyNull, LayerTarget::byName("A"))
        .putReference(kKeyTo, LayerTarget::current(), kClassDocument)
        .putReference("contentLayer", [](Auto_PIActionReference& r) { return r.putIndex(kClassChannel, 2); })
        .putList(kKeyColors, list)
        .putAlias(kKeyLink, "/work/a.psd")
        .putRgbColor(kKeyColor, Color(255, 0, 128));
    EXPECT_EQ(w.status(), noErr);
    // The text follows the order of the puts. The empty list shows only its type, and the colour
    // becomes an object with its components as floating values: 255, 0 and 128.
    EXPECT_EQ(textOf(*host, descriptor),
              "'null' obj \n  'Lyr ' name \"A\"\n"
              "'T   ' obj \n  'Dcmn' enumerated 'Ordn' 'Trgt'\n"
              "\"contentLayer\" obj \n  'Chnl' index 2\n"
              "'Clrs' VlLs\n"
              "'Lnk ' alis \"/work/a.psd\"\n"
              "'Clr ' Objc 'RGBC'\n  'Rd  ' doub 255\n  'Grn ' doub 0\n  'Bl  ' doub 128\n");
}

// Each case runs the same writes with the failure at a different place. What was written before it
// stays, and nothing is added after it.
TEST_F(HostTest, TheWriterStopsAtItsFirstFailure)
{
    struct Case
    {
        const char* name;
        HostFault fault;
        const char* written; // what stands in the descriptor afterwards
    };
    // The last number of a fault says which call fails. The second boolean put is 'Mrgd', so
    // 'Rltv' remains. The third integer put is the green component, after the name and the red
    // one.
    const Case cases[] = {
        {"a put", HostFault::on(HostCall::DescriptorPutBoolean, OSErr(-31), 2),
         "'Nm  ' long 1\n'Rltv' bool true\n"},
        {"a text id", HostFault::onStringId("fillOpacity", OSErr(-32)),
         "'Nm  ' long 1\n'Rltv' bool true\n'Mrgd' bool true\n"},
        {"a nested put", HostFault::on(HostCall::DescriptorPutInteger, OSErr(-33), 3),
         "'Nm  ' long 1\n'Rltv' bool true\n'Mrgd' bool true\n"},
        {"a reference", HostFault::on(HostCall::ReferencePutName, OSErr(-34)),
         "'Nm  ' long 1\n'Rltv' bool true\n'Mrgd' bool true\n"
         "\"fillOpacity\" Objc 'RGBC'\n  'Rd  ' long 1\n  'Grn ' long 2\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host->clearFaults();
        host->injectFault(c.fault);
        Auto_PIActionDescriptor descriptor;
        DescriptorWriter w(descriptor);
        w.putInteger(kKeyName, 1).putBoolean(kKeyRelative, true).putBoolean(kKeyMerged, true);
        // The object is put into the outer descriptor only when its callback has succeeded. If
        // green fails, the red value already written is lost with the object, and the key
        // "fillOpacity" does not appear at all.
        w.putObject("fillOpacity", kClassRgbColor,
                    [](DescriptorWriter& rgb) { rgb.putInteger(kKeyRed, 1).putInteger(kKeyGreen, 2); });
        w.putReference(kKeyNull, LayerTarget::byName("A"));
        // Counted after the failure. Both ways of putting a string are included, and the
        // conversions too, because the enumerated put below has a text id as its type.
        const int putsBefore = host->callCount(HostCall::DescriptorPutString) +
                               host->callCount(HostCall::DescriptorPutZString) +
                               host->callCount(HostCall::ControlStringIDToTypeID);
        bool stepRan = false;
        // Uses the key that already holds the integer 1. Had this put gone through, the expected
        // text would no longer show 'long 1'.
        w.putString(kKeyName, "after").putEnumerated(kKeyAxis, "fillOpacity", kEnumTarget).step([&] {
            stepRan = true;
            return noErr;
        });
        EXPECT_EQ(w.status(), c.fault.error);
        EXPECT_EQ(textOf(*host, descriptor), c.written);
        EXPECT_FALSE(stepRan);
        EXPECT_EQ(host->callCount(HostCall::DescriptorPutString) +
                      host->callCount(HostCall::DescriptorPutZString) +
                      host->callCount(HostCall::ControlStringIDToTypeID),
                  putsBefore);
    }
    expectNoLeaks();
}

// Makes three stages fail in turn: acquiring a suite, putting a value and converting the event. In
// each, the code returned is also the only one the node hears.
TEST_F(HostTest, PlayWrittenReportsAFailedWriteOnceAndPlaysNothing)
{
    const auto write = [](DescriptorWriter& w) {
        w.putBoolean(kKeyRelative, true);
        // The string is what makes both of the first two faults take effect, since it needs the
        // ZString suite and is put as a ZString.
        w.putString(kKeyName, "x");
        w.putBoolean(kKeyMerged, true);
    };
    // A suite that cannot be acquired while writing (before any use has
    // acquired it) is an exception: 'BWer'.
    host->failAcquire(kZStringSuiteName, kZStringSuiteVersion, OSErr(-43));
    RecordingNode thrown;
    EXPECT_EQ(PlayWritten(kEventCrop, kDialogSilent, &thrown, write), kErrBWer);
    EXPECT_EQ(thrown.reports(), std::vector<OSErr>{kErrBWer});
    // The suite must be available again, or the next write would fail before it reached the faulty
    // put.
    host->clearFaults();

    host->injectFault(HostFault::on(HostCall::DescriptorPutZString, OSErr(-41)));
    RecordingNode failedPut;
    EXPECT_EQ(PlayWritten(kEventCrop, kDialogSilent, &failedPut, write), OSErr(-41));
    EXPECT_EQ(failedPut.reports(), std::vector<OSErr>{OSErr(-41)});

    // The event's text id is converted after the keys are written.
    host->injectFault(HostFault::onStringId("trim", OSErr(-42)));
    RecordingNode failedEvent;
    EXPECT_EQ(PlayWritten("trim", kDialogSilent, &failedEvent, write), OSErr(-42));
    EXPECT_EQ(failedEvent.reports(), std::vector<OSErr>{OSErr(-42)});

    // Checked once for all three attempts: none of them got as far as a play.
    EXPECT_TRUE(host->plays().empty());
    expectNoLeaks();
}

TEST_F(HostTest, PlayWrittenPlaysWhatWasWrittenAndTheNodeHearsThePlayOnce)
{
    openPlainDocument();
    RecordingNode node;
    EXPECT_EQ(
        PlayWritten("trim", kDialogDisplay, &node, [](DescriptorWriter& w) { w.putBoolean(kKeyTop, true); }),
        noErr);
    // A success is reported too, and exactly once, so a node can rely on one report for each
    // PlayWritten that returns.
    EXPECT_EQ(node.reports(), std::vector<OSErr>{noErr});
    const auto plays = host->plays();
    ASSERT_EQ(plays.size(), 1u);
    // The event was given as a text, so the play must carry the id the host has for it.
    EXPECT_EQ(plays[0].event, host->stringId("trim"));
    EXPECT_EQ(descriptorText(plays[0].descriptor, host.get()), "'Top ' bool true\n");

    // The fault is tied to this one event and to the play itself, so the writing before it
    // succeeds.
    host->injectFault(HostFault::onEvent(HostCall::ControlPlay, kEventCrop, OSErr(-44)));
    RecordingNode failed;
    EXPECT_EQ(PlayWritten(kEventCrop, kDialogSilent, &failed, [](DescriptorWriter&) {}), OSErr(-44));
    // One entry only: a play that fails must not be reported a second time as a failed write.
    EXPECT_EQ(failed.reports(), std::vector<OSErr>{OSErr(-44)});
    expectNoLeaks();
}

// A refused read of an input inside either guard (a value a query could not
// get) is no fault of the builder: it goes on to the node's model, nothing is
// reported to the node and nothing is played.
TEST_F(HostTest, AnInputRefusedInsideAGuardGoesOnUnreported)
{
    openPlainDocument();
    // Throws from inside the writing, the part that both guards cover.
    const auto refusedInput = [](DescriptorWriter&) {
        throw ValueRefused("\"Get Layer ID By Name\" (node 3)", -30001);
    };
    // The guard is a template argument, so the loop has to choose between two separate calls.
    for (const bool whole : {false, true}) {
        SCOPED_TRACE(whole ? "the whole builder" : "the writing");
        RecordingNode node;
        try {
            if (whole)
                PlayWritten<BuilderGuard::Whole>(kEventCrop, kDialogSilent, &node, refusedInput);
            else
                PlayWritten<BuilderGuard::Writing>(kEventCrop, kDialogSilent, &node, refusedInput);
            // Reached only if PlayWritten returns normally, which would mean that the guard
            // swallowed the exception.
            ADD_FAILURE() << "the refusal stopped in the guard";
        } catch (const ValueRefused& refused) {
            // The error must arrive unchanged, not turned into the general kErrBWer that other
            // exceptions become.
            EXPECT_EQ(refused.error(), -30001);
        }
        EXPECT_TRUE(node.reports().empty());
    }
    EXPECT_TRUE(host->plays().empty());
    expectNoLeaks();
}

// The editor: the making of the descriptor throws; the guard decides whether
// the exception reaches the caller or the node.
TEST_F(NoHostTest, TheGuardOfPlayWrittenReachesAsFarAsItsFamilySays)
{
    const auto write = [](DescriptorWriter& w) { w.putBoolean(kKeyTop, true); };
    RecordingNode writing;
    // With the narrower guard the exception leaves PlayWritten with its own code, kErrParm, and
    // the node hears nothing. The caller has to catch it.
    EXPECT_EQ(
        thrownCode([&] { PlayWritten<BuilderGuard::Writing>(kEventCrop, kDialogSilent, &writing, write); }),
        kErrParm);
    EXPECT_TRUE(writing.reports().empty());
    RecordingNode builder;
    OSErr result = noErr;
    // With the wider guard the same failure is caught, and its code changes: kErrBWer is both
    // returned and reported, in place of the kErrParm that was thrown.
    EXPECT_NO_THROW(result = PlayWritten<BuilderGuard::Whole>(kEventCrop, kDialogSilent, &builder, write));
    EXPECT_EQ(result, kErrBWer);
    EXPECT_EQ(builder.reports(), std::vector<OSErr>{kErrBWer});
}
