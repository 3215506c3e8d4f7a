// The readers' kit: a descriptor reader and a reference writer that keep
// their first error, as the descriptor writer does.
#include "photoshop/core/DescriptorReader.h"

#include "model/values/Color.h"
#include "photoshop/core/Auto_PIActionList.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/DescriptorWriter.h"
#include "photoshop/core/ListWriter.h"
#include "photoshop/core/ReferenceWriter.h"
#include "platform/photoshop/DescriptorCodes.h"
#include "tests/photoshop/core/HostTestSupport.h"

namespace {

// One key of every kind the reader gets, some of them under text ids.
void writeKeysToRead(Auto_PIActionDescriptor& d)
{
    // The puts need no checks of their own. The writer keeps its first error, so the single look
    // at its status below covers them all.
    DescriptorWriter w(d);
    w.putInteger(kKeyName, -7)
        .putFloat("fillOpacity", 0.5)
        .putUnitFloat(kKeyOpacity, kUnitPercent, 50)
        .putBoolean(kKeyMerged, true)
        .putEnumerated(kKeyMode, kEnumTypeBlendMode, kEnumTarget)
        .putString(kKeyText, "Ünder 𝄞")
        .putRgbColor(kKeyColor, Color(10, 20, 30));
    putWrittenList(w, kKeyColors, [](ListWriter& l) { l.putInteger(1).putInteger(2); });
    // A failed ASSERT leaves only this helper, not the test that called it. The reads there would
    // then fail as well.
    ASSERT_EQ(w.status(), noErr);
}

} // namespace

// Reads everything back in one chain with a single status check, then gives each kind of refusal a
// reader of its own.
TEST_F(HostTest, TheReaderReadsEveryKindByCodeOrTextId)
{
    {
        Auto_PIActionDescriptor d;
        writeKeysToRead(d);
        std::int32_t integer = 0;
        double floating = 0, unitFloat = 0;
        bool boolean = false;
        DescriptorEnumTypeID type = 0;
        DescriptorEnumID value = 0;
        std::string text;
        // The wrappers built with false receive their handles from the reader and free them at the
        // end of the block.
        Auto_PIActionDescriptor rgb(false);
        Color color;
        Auto_PIActionList list(false);
        std::uint32_t count = 0;
        DescriptorReader reader(d);
        // The order of the chain matters. getList must fill the list before getCount asks for its
        // size, and getObjectOf must fetch the colour before in(rgb) turns the reader to it. The
        // components come last because, from there on, the reader reads from the nested object and
        // not from d.
        reader.getInteger(kKeyName, integer)
            .getFloat("fillOpacity", floating)
            .getUnitFloat(kKeyOpacity, unitFloat, kUnitPercent)
            .getBoolean(kKeyMerged, boolean)
            .getEnumerated(kKeyMode, type, value)
            .getString(kKeyText, text)
            .require(kKeyColor)
            .getList(kKeyColors, list)
            .getCount(list, count)
            .getObjectOf(kKeyColor, kClassRgbColor, rgb)
            .in(rgb)
            .getRgbComponents(color);
        EXPECT_EQ(reader.status(), noErr);
        EXPECT_EQ(integer, -7);
        EXPECT_EQ(floating, 0.5);
        EXPECT_EQ(unitFloat, 50);
        EXPECT_TRUE(boolean);
        EXPECT_EQ(type, kEnumTypeBlendMode);
        EXPECT_EQ(value, kEnumTarget);
        EXPECT_EQ(text, "Ünder 𝄞");
        EXPECT_EQ(count, 2u);
        EXPECT_EQ(color, Color(10, 20, 30));

        // What is not there, or not as asked for, is an error of its own.
        struct Case
        {
            const char* name;
            std::function<void(DescriptorReader&)> read;
            OSErr expected;
        };
        // Declared outside the cases because the value that the unit case leaves here is checked
        // after the loop.
        double read = 0;
        Auto_PIActionDescriptor object(false);
        const Case cases[] = {
            {"a unit float in another unit",
             [&](DescriptorReader& r) { r.getUnitFloat(kKeyOpacity, read, kUnitPixels); }, kErrBWer},
            {"an object of another class",
             [&](DescriptorReader& r) { r.getObjectOf(kKeyColor, kClassPoint, object); }, kErrBWer},
            {"a missing key required", [&](DescriptorReader& r) { r.require(kKeyAngle); }, kErrBWer},
            {"a missing key required with its error",
             [&](DescriptorReader& r) { r.require(kKeyAngle, kErrParm); }, kErrParm},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // A new reader for each case: an error kept from one case would make the next one do
            // nothing.
            DescriptorReader r(d);
            c.read(r);
            EXPECT_EQ(r.status(), c.expected);
        }
        // A unit float of another unit is read all the same.
        EXPECT_EQ(read, 50);
    }
    expectNoLeaks();
}

TEST_F(HostTest, TheReaderStopsAtItsFirstFailure)
{
    {
        Auto_PIActionDescriptor d;
        writeKeysToRead(d);
        struct Case
        {
            const char* name;
            HostFault fault;
            // Stays at its starting 0 when the first get itself fails, and is -7 when the failure
            // comes later, since values already read are kept.
            std::int32_t integer; // what the first get leaves
        };
        // The faults hit the first, second and third call of the chain in turn. The second fails
        // while its text id is converted, before any value is asked for.
        const Case cases[] = {
            {"the first get", HostFault::on(HostCall::DescriptorGetInteger, OSErr(-31)), 0},
            {"a text id", HostFault::onStringId("fillOpacity", OSErr(-32)), -7},
            {"a later get", HostFault::on(HostCall::DescriptorGetUnitFloat, OSErr(-33)), -7},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            host->clearFaults();
            host->injectFault(c.fault);
            std::int32_t integer = 0;
            double floating = 0, unitFloat = 0;
            bool stepRan = false;
            std::string text = "unread";
            DescriptorReader reader(d);
            reader.getInteger(kKeyName, integer)
                .getFloat("fillOpacity", floating)
                .getUnitFloat(kKeyOpacity, unitFloat);
            // Taken after the chain has failed. Conversions are counted too, because the getString
            // below uses a text id and would convert it before reading.
            const int getsBefore = host->callCount(HostCall::DescriptorGetBoolean) +
                                   host->callCount(HostCall::DescriptorGetZString) +
                                   host->callCount(HostCall::ControlStringIDToTypeID);
            bool boolean = false;
            // These calls follow the failure, so they must neither reach the host nor touch their
            // outputs, and the step must not run its function.
            reader.getBoolean(kKeyMerged, boolean).getString("fillOpacity", text).step([&] {
                stepRan = true;
                return noErr;
            });
            EXPECT_EQ(reader.status(), c.fault.error);
            EXPECT_EQ(integer, c.integer);
            EXPECT_FALSE(boolean);
            EXPECT_EQ(text, "unread");
            EXPECT_FALSE(stepRan);
            // An unchanged sum shows that the calls were skipped altogether, not merely that their
            // results were dropped.
            EXPECT_EQ(host->callCount(HostCall::DescriptorGetBoolean) +
                          host->callCount(HostCall::DescriptorGetZString) +
                          host->callCount(HostCall::ControlStringIDToTypeID),
                      getsBefore);
        }
    }
    expectNoLeaks();
}

// The reader builds the reference through the callback and asks the host for the answer only if
// the writing succeeded.
TEST_F(HostTest, AReferenceThatFailsToBeWrittenIsNeverGot)
{
    host->injectFault(HostFault::on(HostCall::ReferencePutProperty, OSErr(-35)));
    const int getsBefore = host->callCount(HostCall::ControlGet);
    {
        Auto_PIActionReference reference;
        Auto_PIActionDescriptor answer(false);
        bool targetPut = false;
        // Made without a descriptor, since get takes its question from the reference and puts the
        // answer into the wrapper passed to it.
        DescriptorReader reader;
        reader.get(reference, answer, [&](ReferenceWriter& r) {
            r.putProperty(kClassProperty, kKeyLayerCount).putTarget(kClassDocument);
            // The target would be put as an enumerated element. A count of 0 right after the chain
            // shows that the writer skipped it once the property had failed.
            targetPut = host->callCount(HostCall::ReferencePutEnumerated) > 0;
        });
        EXPECT_EQ(reader.status(), OSErr(-35));
        EXPECT_FALSE(targetPut);
        EXPECT_EQ(host->callCount(HostCall::ControlGet), getsBefore);
        // No handle was received, so the wrapper has nothing to free.
        EXPECT_EQ(answer.handle, nullptr);
    }
    expectNoLeaks();
}
