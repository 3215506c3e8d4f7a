/*
 * Puts values through the owning wrappers for descriptors, lists, references and aliases, and
 * reads them back through GetDescriptorValue, the wrappers' own getters or the host suites. The
 * tests run on the fixture's host object, whose stored data, call counts and live objects can be
 * inspected directly. An injected fault makes a chosen host call fail, which shows what the
 * wrappers return and what they leave untouched. Where leaks are checked case by case, the
 * wrappers live in an inner block, because they must be destroyed before the check runs.
 */
#include <cstring>
#include <functional>

#include "photoshop/core/Auto_Handle.h"
#include "photoshop/core/Auto_PIActionDescriptor.h"
#include "photoshop/core/Auto_PIActionList.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/DescriptorReaders.h"
#include "photoshop/core/PathToAlias.h"
#include "tests/photoshop/core/HostTestSupport.h"

namespace {

// The round-trip cases can share one key because each of them starts with a new descriptor.
constexpr DescriptorKeyID kKey = fourCharCode("Ky  ");

// One value type: how to put it, and what GetDescriptorValue must give back.
struct RoundTrip
{
    const char* name;
    // Compared with what the host's GetType reports, so a value stored under a wrong type fails
    // even if it reads back correctly.
    DescriptorTypeID type;
    // Returns the error of the put, so the loop can stop before it reads a value that was not
    // stored.
    std::function<OSErr(Auto_PIActionDescriptor&)> put;
    // Gets the bare handle. The wrapper in the loop keeps ownership, so a check must not free it.
    std::function<void(PIActionDescriptor)> check;
};

} // namespace

// Each case puts one value, compares the stored type and reads the value back. The fourth argument
// of GetDescriptorValue depends on the type: it brings back the unit of a unit float, the class of
// an object or the type of an enumerated value, and for text it carries the capacity in and the
// length out. The other cases pass null.
TEST_F(HostTest, EveryValueTypeRoundTripsWithItsTypeUnitAndClass)
{
    // Some cases put through the suite itself. Their lambdas capture this pointer by reference, so
    // the table must not outlive it.
    const ActionDescriptorSuite* s = GetActionDescriptorSuite();
    const RoundTrip cases[] = {
        {"integer", kTypeInteger, [](auto& d) { return d.putInteger(kKey, -123456); },
         [](PIActionDescriptor d) {
             std::int32_t v = 0;
             EXPECT_EQ(GetDescriptorValue(d, kKey, &v, nullptr), noErr);
             EXPECT_EQ(v, -123456);
         }},
        {"integer64", kTypeInteger64, [&](auto& d) { return s->PutInteger64(d.get(), kKey, 1ll << 40); },
         [](PIActionDescriptor d) {
             std::int64_t v = 0;
             EXPECT_EQ(GetDescriptorValue(d, kKey, &v, nullptr), noErr);
             // The value needs more than 32 bits. Its low 32 bits are all zero, so a read cut down
             // to 32 bits would give 0 and fail here.
             EXPECT_EQ(v, 1ll << 40);
         }},
        {"float", kTypeFloat, [](auto& d) { return d.putFloat(kKey, 2.75); },
         [](PIActionDescriptor d) {
             double v = 0;
             EXPECT_EQ(GetDescriptorValue(d, kKey, &v, nullptr), noErr);
             // 2.75 has an exact binary form, so it can be compared for equality without a
             // tolerance.
             EXPECT_EQ(v, 2.75);
         }},
        {"unit float", kTypeUnitFloat, [](auto& d) { return d.putUnitFloat(kKey, kUnitAngle, -30.5); },
         [](PIActionDescriptor d) {
             double v = 0;
             std::uint32_t unit = 0;
             EXPECT_EQ(GetDescriptorValue(d, kKey, &v, &unit), noErr);
             EXPECT_EQ(v, -30.5);
             EXPECT_EQ(unit, kUnitAngle);
         }},
        {"text", kTypeText, [](auto& d) { return d.putString(kKey, "Layer \xC3\xA9"); },
         [](PIActionDescriptor d) {
             char text[32] = {};
             // Goes in as the size of the buffer in bytes, 32, and comes back as the length of the
             // text.
             std::uint32_t extra = sizeof text;
             EXPECT_EQ(GetDescriptorValue(d, kKey, text, &extra), noErr);
             EXPECT_STREQ(text, "Layer \xC3\xA9");
             // The length counts UTF-8 bytes without the terminating zero: six for "Layer " and
             // two for the accented letter make 8.
             EXPECT_EQ(extra, 8u);
         }},
        {"boolean", kTypeBoolean, [](auto& d) { return d.putBoolean(kKey, true); },
         [](PIActionDescriptor d) {
             bool v = false;
             EXPECT_EQ(GetDescriptorValue(d, kKey, &v, nullptr), noErr);
             EXPECT_TRUE(v);
         }},
        {"list", kTypeValueList,
         [](auto& d) {
             Auto_PIActionList list;
             // The two items differ in type, so the check can tell the second from the first.
             GetActionListSuite()->PutInteger(list.get(), 7);
             GetActionListSuite()->PutUnitFloat(list.get(), kUnitPixels, 4.0);
             return d.putList(kKey, list);
         },
         [](PIActionDescriptor d) {
             // Built with false and then filled through its handle, the wrapper becomes the owner
             // of the list that the read returns. The leak check after the case depends on that.
             Auto_PIActionList list(false);
             EXPECT_EQ(GetDescriptorValue(d, kKey, &list.handle, nullptr), noErr);
             std::uint32_t count = 0;
             GetActionListSuite()->GetCount(list.get(), &count);
             EXPECT_EQ(count, 2u);
             DescriptorTypeID type = 0;
             // List indexes start at 0, so index 1 is the unit float that was put second.
             GetActionListSuite()->GetType(list.get(), 1, &type);
             EXPECT_EQ(type, kTypeUnitFloat);
         }},
        {"object", kTypeObject,
         [](auto& d) {
             // The inner descriptor is destroyed when this lambda returns, before the check runs.
             // The outer one must therefore hold the object without relying on this handle.
             Auto_PIActionDescriptor inner;
             inner.putFloat(fourCharCode("Rd  "), 255.0);
             return d.putObject(kKey, fourCharCode("RGBC"), inner);
         },
         [](PIActionDescriptor d) {
             Auto_PIActionDescriptor inner(false);
             std::uint32_t cls = 0;
             EXPECT_EQ(GetDescriptorValue(d, kKey, &inner.handle, &cls), noErr);
             EXPECT_EQ(cls, fourCharCode("RGBC"));
             double red = 0;
             // A nested object is read with the same function, by passing the handle that the
             // first read returned.
             EXPECT_EQ(GetDescriptorValue(inner.get(), fourCharCode("Rd  "), &red, nullptr), noErr);
             EXPECT_EQ(red, 255.0);
         }},
        {"global object", kTypeGlobalObject,
         [&](auto& d) {
             Auto_PIActionDescriptor inner;
             return s->PutGlobalObject(d.get(), kKey, fourCharCode("Lefx"), inner.get());
         },
         [](PIActionDescriptor d) {
             Auto_PIActionDescriptor inner(false);
             std::uint32_t cls = 0;
             EXPECT_EQ(GetDescriptorValue(d, kKey, &inner.handle, &cls), noErr);
             EXPECT_EQ(cls, fourCharCode("Lefx"));
         }},
        {"enumerated", kTypeEnumerated,
         [](auto& d) { return d.putEnumerated(kKey, fourCharCode("BlnM"), fourCharCode("Mltp")); },
         [](PIActionDescriptor d) {
             std::uint32_t value = 0, type = 0;
             // The value comes back in the third argument and its type in the fourth, the reverse
             // of the order in which putEnumerated takes them.
             EXPECT_EQ(GetDescriptorValue(d, kKey, &value, &type), noErr);
             EXPECT_EQ(type, fourCharCode("BlnM"));
             EXPECT_EQ(value, fourCharCode("Mltp"));
         }},
        {"reference", kTypeObjectReference,
         [](auto& d) {
             Auto_PIActionReference r;
             r.putIdentifier(fourCharCode("Lyr "), 12);
             return d.putReference(kKey, r.get());
         },
         [](PIActionDescriptor d) {
             Auto_PIActionReference r(false);
             EXPECT_EQ(GetDescriptorValue(d, kKey, &r.handle, nullptr), noErr);
             std::uint32_t id = 0;
             // Reading the identifier back shows that the content of the reference survived, not
             // just that some handle was returned.
             EXPECT_EQ(GetActionReferenceSuite()->GetIdentifier(r.get(), &id), noErr);
             EXPECT_EQ(id, 12u);
         }},
        {"class", kTypeClass, [&](auto& d) { return s->PutClass(d.get(), kKey, fourCharCode("Dcmn")); },
         [](PIActionDescriptor d) {
             std::uint32_t cls = 0;
             // Here the class is the value itself, so it comes back through the third argument and
             // no extra is needed. For objects it comes through the fourth.
             EXPECT_EQ(GetDescriptorValue(d, kKey, &cls, nullptr), noErr);
             EXPECT_EQ(cls, fourCharCode("Dcmn"));
         }},
        {"global class", kTypeGlobalClass,
         [&](auto& d) { return s->PutGlobalClass(d.get(), kKey, fourCharCode("Lyr ")); },
         [](PIActionDescriptor d) {
             std::uint32_t cls = 0;
             EXPECT_EQ(GetDescriptorValue(d, kKey, &cls, nullptr), noErr);
             EXPECT_EQ(cls, fourCharCode("Lyr "));
         }},
        {"alias", kTypeAlias,
         [&](auto& d) {
             Auto_Handle alias;
             // An alias that could not be made is returned as the error of the put, so the loop
             // stops instead of storing a null handle.
             if (OSErr e = PathToAlias("/work/a.psd", alias.handle))
                 return e;
             return s->PutAlias(d.get(), kKey, alias.handle);
         },
         [](PIActionDescriptor d) {
             Auto_Handle alias;
             EXPECT_EQ(GetDescriptorValue(d, kKey, &alias.handle, nullptr), noErr);
             UTF16Unit path[64] = {};
             // The capacity is given in UTF-16 units, not bytes. The path takes 11 of the 64
             // units, and the string built from it ends at the first zero.
             EXPECT_EQ(GetAliasUtilitySuite()->GetWidePath(alias.handle, path, 64), noErr);
             EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(path)), u"/work/a.psd");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // This block ends the life of the descriptor before expectNoLeaks counts what is left.
            Auto_PIActionDescriptor d;
            ASSERT_EQ(c.put(d), noErr);
            DescriptorTypeID type = 0;
            // The type is asked of the host directly, so this check does not depend on the reader
            // under test.
            ASSERT_EQ(s->GetType(d.get(), kKey, &type), noErr);
            EXPECT_EQ(type, c.type);
            c.check(d.get());
        }
        expectNoLeaks();
    }
}

TEST_F(HostTest, ReadersRefuseMissingOutExtraKeysAndUnknownTypes)
{
    Auto_PIActionDescriptor d;
    d.putUnitFloat(kKey, kUnitPercent, 50.0);
    double v = 1.0;
    // Without a place for the value the read is refused, although the key exists.
    EXPECT_EQ(GetDescriptorValue(d.get(), kKey, nullptr, nullptr), kErrParm);
    EXPECT_EQ(GetDescriptorValue(d.get(), kKey, &v, nullptr), kErrParm); // the unit is required
    EXPECT_EQ(GetDescriptorValue(d.get(), fourCharCode("None"), &v, nullptr), kErrParm);
    std::uint32_t extra = 99;
    // The same absent key is an error for the required read above but a success for the optional
    // one. A caller of the optional read has to set defaults beforehand, since noErr does not say
    // that a value was found.
    EXPECT_EQ(GetOptionalDescriptorValue(d.get(), fourCharCode("None"), &v, &extra), noErr);
    // Still the starting value: neither the refused reads nor the optional read wrote to it.
    EXPECT_EQ(v, 1.0);
    EXPECT_EQ(extra, 99u);

    // A value of a type the readers do not know.
    HostDescriptor raw;
    raw.put(kKey, HostValue::rawData({1, 2, 3}));
    Auto_PIActionDescriptor other;
    // Gives access to the descriptor the host keeps behind the handle. Overwriting it plants a
    // value that was not put through the wrapper.
    HostDescriptor* stored = host->descriptorOf(other.get());
    ASSERT_NE(stored, nullptr);
    *stored = raw;
    EXPECT_EQ(GetDescriptorValue(other.get(), kKey, &v, &extra), kErrNotImplemented);

    // A failing has-key call is returned.
    host->injectFault(HostFault::on(HostCall::DescriptorHasKey, OSErr(-1), 1));
    // The key is present and both outputs are given, so the injected error is the only reason for
    // this read to fail.
    EXPECT_EQ(GetDescriptorValue(d.get(), kKey, &v, &extra), OSErr(-1));
}

// Four letters need five bytes. A capacity of 4 is refused, 5 is just enough, and 0 is refused as
// well.
TEST_F(HostTest, TextNeedsRoomForItsTerminatingZero)
{
    Auto_PIActionDescriptor d;
    d.putString(kKey, "abcd");
    struct Case
    {
        std::uint32_t capacity;
        OSErr result;
    };
    for (const Case c : {Case{4, kErrParm}, Case{5, noErr}, Case{0, kErrParm}}) {
        // Filled with letters so that a missing terminator shows: if only "abcd" were copied, the
        // comparison below would see "abcdxxx".
        char text[8] = "xxxxxxx";
        std::uint32_t extra = c.capacity;
        EXPECT_EQ(GetDescriptorValue(d.get(), kKey, text, &extra), c.result) << c.capacity;
        // The length is reported in every case, including the refused ones. A caller can therefore
        // learn from a refusal that it needs this length plus one byte.
        EXPECT_EQ(extra, 4u);
        if (c.result == noErr) {
            EXPECT_STREQ(text, "abcd");
        }
    }
}

// The emoji takes four bytes in UTF-8 and two units, a surrogate pair, in UTF-16. The euro sign
// takes three bytes and one unit. The 18 bytes of the text thus become 14 units.
TEST_F(HostTest, StringsOutsideTheBasicPlaneSurviveBothWays)
{
    const std::string text = "smile \xF0\x9F\x98\x80 and \xE2\x82\xAC";
    Auto_PIActionDescriptor d;
    ASSERT_EQ(d.putString(kKey, text), noErr);
    const HostValue* stored = host->descriptorOf(d.get())->find(kKey);
    ASSERT_NE(stored, nullptr);
    // Looks at the stored units themselves. A round trip alone would also pass if both conversions
    // made the same mistake in opposite directions.
    EXPECT_EQ(stored->text, u"smile \xD83D\xDE00 and \u20AC");
    std::string back = "unchanged";
    ASSERT_EQ(d.getString(kKey, back), noErr);
    EXPECT_EQ(back, text);
    // A failing copy leaves the text as it was and releases the ZString.
    host->injectFault(HostFault::on(HostCall::ZStringAsUnicode, OSErr(-2), 1));
    // Reset because the successful read above replaced it. Otherwise the check could not tell an
    // untouched string from a rewritten one.
    back = "unchanged";
    EXPECT_EQ(d.getString(kKey, back), OSErr(-2));
    EXPECT_EQ(back, "unchanged");
    // The descriptor is still alive here, so the ZString must have been released by getString
    // itself on its error path.
    EXPECT_EQ(host->liveZStrings(), 0u);
}

// hasKey returns a plain bool and has no way to pass on an error. A caller can't tell an absent
// key from a failed call.
TEST_F(HostTest, HasKeyIsFalseForAbsentKeysAndFailingCalls)
{
    Auto_PIActionDescriptor d;
    d.putBoolean(kKey, false);
    // The stored value is false, yet the answer is true: what counts is that the key is present,
    // not what it holds.
    EXPECT_TRUE(d.hasKey(kKey));
    EXPECT_FALSE(d.hasKey(fourCharCode("Othr")));
    host->injectFault(HostFault::on(HostCall::DescriptorHasKey, OSErr(-3), 1));
    EXPECT_FALSE(d.hasKey(kKey));
    // The fault was set for the first call only and is now used up, so the same question gets its
    // normal answer again.
    EXPECT_TRUE(d.hasKey(kKey));
    host->injectFault(HostFault::on(HostCall::ControlStringIDToTypeID, OSErr(-4), 1));
    // A text id has to be converted before the key can be looked up. A failure of that conversion
    // also comes out as false.
    EXPECT_FALSE(d.hasKeyByStringID("contentLayer"));
}

// Runs each put twice, once with a working conversion and once with a failing one. The failing run
// must return the conversion's error and leave the new descriptor empty.
TEST_F(HostTest, StringIdPutsConvertFirstAndPutNothingOnAFailedConversion)
{
    struct Case
    {
        const char* name;
        std::function<OSErr(Auto_PIActionDescriptor&)> put;
    };
    const Case cases[] = {
        {"integer", [](auto& d) { return d.putIntegerByStringID("frameCount", 4); }},
        {"float", [](auto& d) { return d.putFloatByStringID("frameCount", 4.0); }},
        {"unit float", [](auto& d) { return d.putUnitFloatByStringID("frameCount", kUnitPixels, 4.0); }},
        {"boolean", [](auto& d) { return d.putBooleanByStringID("frameCount", true); }},
        {"enumerated", [](auto& d) { return d.putEnumeratedByStringID("frameCount", 1, 2); }},
        {"string", [](auto& d) { return d.putStringByStringID("frameCount", "x"); }},
        {"object",
         [](auto& d) {
             // The class is given as a code, so the key is the only text this case has to convert,
             // as in the other cases.
             Auto_PIActionDescriptor o;
             return d.putObjectByStringID("frameCount", fourCharCode("Objc"), o);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            Auto_PIActionDescriptor d;
            ASSERT_EQ(c.put(d), noErr);
            // Asks for the converted id, which shows that the value was stored under the id the
            // host gives for the text.
            EXPECT_TRUE(d.hasKey(host->stringId("frameCount")));
            // Injected after the first put, so only the second run of the same lambda meets it.
            host->injectFault(HostFault::onStringId("frameCount", OSErr(-5)));
            Auto_PIActionDescriptor e;
            EXPECT_EQ(c.put(e), OSErr(-5));
            // Starts at 1, so the 0 expected below must have been written by GetCount.
            std::uint32_t count = 1;
            GetActionDescriptorSuite()->GetCount(e.get(), &count);
            EXPECT_EQ(count, 0u);
        }
        // The first put of the next case converts the same text and must succeed, so no fault may
        // be carried over.
        host->clearFaults();
    }
    expectNoLeaks();
}

TEST_F(HostTest, ObjectWithTwoStringIdsConvertsKeyFirst)
{
    Auto_PIActionDescriptor d;
    Auto_PIActionDescriptor o;
    ASSERT_EQ(d.putObjectByStringIDs("textShape", "box", o), noErr);
    // The order of conversion is read from the size of the ids: the text converted first has the
    // smaller one. Nothing in this test may convert either text before the put, or the comparison
    // would no longer describe what the put did.
    EXPECT_LT(host->stringId("textShape"), host->stringId("box"));
    DescriptorClassID cls = 0;
    Auto_PIActionDescriptor back(false);
    // The class comes back as an id too, so both texts are checked: the key by finding the object,
    // the class by comparing it.
    ASSERT_EQ(GetActionDescriptorSuite()->GetObject(d.get(), host->stringId("textShape"), &cls, &back.handle),
              noErr);
    EXPECT_EQ(cls, host->stringId("box"));
}

TEST_F(HostTest, ReferenceNamesGoAsZStringsAndAreReleased)
{
    Auto_PIActionReference r;
    ASSERT_EQ(r.putName(fourCharCode("Lyr "), "Shape \xF0\x9F\x98\x80"), noErr);
    ASSERT_EQ(r.putContentLayerByName("Fill"), noErr);
    ASSERT_EQ(r.putClassByStringID("artboardSection"), noErr);
    // Checked while the reference is still alive, so the ZStrings must have been released by the
    // puts and not by its destructor.
    EXPECT_EQ(host->liveZStrings(), 0u);
    // Refers to the host's own record of the reference, in the order of the puts. It is usable
    // only while the reference lives.
    const auto& elements = host->referenceOf(r.get())->elements;
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_EQ(elements[0].name, u"Shape \xD83D\xDE00");
    // putContentLayerByName takes just the name and supplies the class itself, from a text id.
    EXPECT_EQ(elements[1].desiredClass, host->stringId("contentLayer"));
    EXPECT_EQ(elements[1].name, u"Fill");
    EXPECT_EQ(elements[2].form, kFormClass);
    EXPECT_EQ(elements[2].desiredClass, host->stringId("artboardSection"));
}

TEST_F(HostTest, CloudPathsNeverGoThroughAZString)
{
    Auto_Handle cloud;
    ASSERT_EQ(PathToAlias("/cloud-content/doc.psdc", cloud.handle), noErr);
    // The counts in this test are totals, not differences. The cloud path must come first, as the
    // local path below does make a ZString and raises this count to 1.
    EXPECT_EQ(host->callCount(HostCall::ZStringMakeFromCString), 0);
    EXPECT_EQ(host->callCount(HostCall::AliasFromCloudPath), 1);
    Auto_Handle local;
    ASSERT_EQ(PathToAlias("/home/u/\xC3\xA9.psd", local.handle), noErr);
    EXPECT_EQ(host->callCount(HostCall::ZStringMakeFromCString), 1);
    EXPECT_EQ(host->callCount(HostCall::AliasFromWidePath), 1);
    // Starts as true, so the false expected below has to come from the call.
    bool isCloud = true;
    GetAliasUtilitySuite()->IsCloudAlias(local.handle, &isCloud);
    EXPECT_FALSE(isCloud);
    // A failed ZString leaves the alias null and returns the error.
    host->injectFault(HostFault::on(HostCall::ZStringMakeFromCString, OSErr(-6), 1));
    // Starts from a marker instead of null, so the null checked below shows that PathToAlias reset
    // the handle on its error path.
    Handle failed = noAliasMarkerHandle();
    EXPECT_EQ(PathToAlias("/x.psd", failed), OSErr(-6));
    EXPECT_EQ(failed, nullptr);
    EXPECT_EQ(host->liveZStrings(), 0u);
}

// getLinkedFilePath takes no key: it finds the alias under the code used here. Both kinds of alias
// must give back the very path they were made from, in UTF-8.
TEST_F(HostTest, LinkedFilePathReadsFileAndCloudAliases)
{
    struct Case
    {
        const char* path;
    };
    for (const char* path : {"/home/u/linked \xC3\xA9.psb", "/cloud-content/shared.psdc"}) {
        SCOPED_TRACE(path);
        {
            Auto_PIActionDescriptor d;
            Auto_Handle alias;
            ASSERT_EQ(PathToAlias(path, alias.handle), noErr);
            ASSERT_EQ(GetActionDescriptorSuite()->PutAlias(d.get(), fourCharCode("Lnk "), alias.handle),
                      noErr);
            std::string read;
            EXPECT_EQ(d.getLinkedFilePath(read), noErr);
            EXPECT_EQ(read, path);
        }
        expectNoLeaks();
    }
    Auto_PIActionDescriptor none;
    std::string untouched = "same";
    // A missing link is reported as the host's own error, unlike a missing timecode, which the
    // next test expects to be a success.
    EXPECT_EQ(none.getLinkedFilePath(untouched), kHostErrNoSuchKey);
    EXPECT_EQ(untouched, "same");
}

// getTimecode looks for an object of the class "timecode" under the given key. Once it finds one,
// it sets all four outputs, using 0 for each field that is absent.
TEST_F(HostTest, TimecodeReadsPresentFieldsAndZeroesTheRest)
{
    Auto_PIActionDescriptor d;
    Auto_PIActionDescriptor timecode;
    timecode.putIntegerByStringID("frame", 12);
    d.putObjectByStringIDs("currentTime", "timecode", timecode);
    // Starting at -1 separates a field set to 0 from one that was not written.
    std::int32_t frame = -1, seconds = -1, minutes = -1, hours = -1;
    EXPECT_EQ(d.getTimecode("currentTime", frame, seconds, minutes, hours), noErr);
    EXPECT_EQ(frame, 12);
    EXPECT_EQ(seconds, 0);
    EXPECT_EQ(minutes, 0);
    EXPECT_EQ(hours, 0);

    // No such key, or an object of another class: outputs stay as they are.
    frame = seconds = minutes = hours = -1;
    // noErr alone does not mean that a timecode was read. A caller who must know has to compare
    // the outputs with their starting values.
    EXPECT_EQ(d.getTimecode("duration", frame, seconds, minutes, hours), noErr);
    Auto_PIActionDescriptor other;
    d.putObjectByStringIDs("duration", "notATimecode", other);
    EXPECT_EQ(d.getTimecode("duration", frame, seconds, minutes, hours), noErr);
    EXPECT_EQ(frame, -1);
    EXPECT_EQ(hours, -1);

    // A failing read is returned, and the object is freed.
    host->injectFault(HostFault::on(HostCall::DescriptorGetInteger, OSErr(-7), 1));
    EXPECT_EQ(d.getTimecode("currentTime", frame, seconds, minutes, hours), OSErr(-7));
    // A fourth live descriptor would be the object that getTimecode fetched and did not free when
    // its read failed.
    EXPECT_EQ(host->liveDescriptors(), 3u); // d, timecode and other only
}
