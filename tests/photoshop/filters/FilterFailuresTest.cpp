// How the filter builders fail: the first failing put, text id conversion,
// list step or alias stops the builder, is reported once and returned, and
// nothing is played; an exception (no host, a descriptor that cannot be made)
// ends in kErrBWer the same way; every owner is freed on every path.
#include <functional>
#include <vector>

#include "photoshop/filters/BlurDistortFilters.h"
#include "photoshop/filters/FilterPlay.h"
#include "photoshop/filters/NoisePixelateRenderFilters.h"
#include "tests/photoshop/core/HostTestSupport.h"
#include "tests/photoshop/core/OptionValuesOf.h"

namespace filterFailuresTest {

// One way for a builder to fail: the fault to arm, the builder call that should run into it, and
// the one error that is expected both as the return value and as the node's report.
struct FailureCase
{
    const char* name;
    // A default HostFault{} arms nothing; such a row fails through its own arguments.
    HostFault fault;
    // Takes the node as a parameter because the runner makes a new one for each case, so the
    // reports of two cases cannot mix.
    std::function<OSErr(NodeInterface*)> build;
    OSErr expected;
};

// Runs the cases on one host and makes them independent of each other by resetting it before each.
// The builder must return the expected error, report it exactly once and leave the list of plays
// empty.
void expectFailures(MemHost& host, const std::vector<FailureCase>& cases)
{
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The old fault has to go before the new one is armed; otherwise a leftover could stop the
        // next builder at the wrong step.
        host.clearFaults();
        host.clearPlays();
        host.injectFault(c.fault);
        RecordingNode node;
        EXPECT_EQ(c.build(&node), c.expected);
        // Comparing the whole vector catches a second report of the same error as well as a
        // missing one.
        EXPECT_EQ(node.reports(), std::vector<OSErr>{c.expected});
        EXPECT_TRUE(host.plays().empty());
    }
    // The last case's fault would otherwise still be armed when the caller goes on with the same
    // host.
    host.clearFaults();
}

// The injected codes differ, kHostErrInjected, kHostErrUnknownId and -5, so a builder that
// replaced the host's error by one of its own would be noticed.
TEST_F(HostTest, TheFirstFailingStepIsReportedAndNothingPlays)
{
    // The optional last number of a fault is the call it strikes. Lens blur with source 1 puts
    // 'BkDi', 'BkDc' and then 'BkIs', so the third enumeration is the iris shape; with source 0
    // 'BkDc' drops out and the third would be 'BkNt'. Changing a row's arguments can thus move its
    // fault to another key.
    expectFailures(
        *host,
        {
            {"the radius put", HostFault::on(HostCall::DescriptorPutUnitFloat, kHostErrInjected),
             [](NodeInterface* n) { return PsApplyGaussianBlur(0, valuesOf<GaussianBlurFilter>({10.0}), n); }, kHostErrInjected},
            {"the event's text id", HostFault::onStringId("boxblur", kHostErrUnknownId),
             [](NodeInterface* n) { return PsApplyBoxBlur(1, valuesOf<BoxBlurFilter>({10.0}), n); }, kHostErrUnknownId},
            {"the custom shape's class", HostFault::onStringId("customShape", kHostErrUnknownId),
             [](NodeInterface* n) { return PsApplyShapeBlur(0, valuesOf<ShapeBlurFilter>({10.0, std::string("Heart")}), n); }, kHostErrUnknownId},
            {"the shape's name", HostFault::on(HostCall::DescriptorPutZString, kHostErrInjected),
             [](NodeInterface* n) { return PsApplyShapeBlur(0, valuesOf<ShapeBlurFilter>({10.0, std::string("Heart")}), n); }, kHostErrInjected},
            {"the shape name's string", HostFault::on(HostCall::ZStringMakeFromUnicode, kHostErrInjected),
             [](NodeInterface* n) { return PsApplyShapeBlur(0, valuesOf<ShapeBlurFilter>({10.0, std::string("Heart")}), n); }, kHostErrInjected},
            {"the centre object", HostFault::on(HostCall::DescriptorPutObject, kHostErrInjected),
             [](NodeInterface* n) { return PsApplyRadialBlur(0, valuesOf<RadialBlurFilter>({10, 0, 1, 0.5, 0.5}), n); }, kHostErrInjected},
            {"the lens blur's iris shape, its third enumeration", HostFault::on(HostCall::DescriptorPutEnumerated, -5, 3),
             [](NodeInterface* n) { return PsApplyLensBlur(0, valuesOf<LensBlurFilter>({1, 0, false, 3, 1.0, 0, 0, 0.0, 0, 0, 0, false}), n); }, -5},
            {"the third channel object", HostFault::on(HostCall::ListPutObject, kHostErrInjected, 3),
             [](NodeInterface* n) { return PsApplyReduceNoise(0, valuesOf<ReduceNoiseFilter>({1, 1, 1.0, 1.0, false, 1, 1, 1, 1, 1, 1}), n); },
             kHostErrInjected},
            {"the channel objects' class", HostFault::onStringId("channelDenoiseParams", kHostErrUnknownId),
             [](NodeInterface* n) { return PsApplyReduceNoise(0, valuesOf<ReduceNoiseFilter>({1, 1, 1.0, 1.0, false, 1, 1, 1, 1, 1, 1}), n); },
             kHostErrUnknownId},
            {"a channel reference", HostFault::on(HostCall::ReferencePutEnumerated, kHostErrInjected, 4),
             [](NodeInterface* n) { return PsApplyReduceNoise(0, valuesOf<ReduceNoiseFilter>({1, 1, 1.0, 1.0, false, 1, 1, 1, 1, 1, 1}), n); },
             kHostErrInjected},
            {"the flare centre", HostFault::on(HostCall::DescriptorPutFloat, kHostErrInjected, 2),
             [](NodeInterface* n) { return PsApplyLensFlare(0, valuesOf<LensFlareFilter>({100, 0, 0.1, 0.1}), n); }, kHostErrInjected},
            // A descriptor the image editor cannot make ends the builder as an
            // exception does: reported and returned as kErrBWer.
            {"the settings descriptor", HostFault::on(HostCall::DescriptorMake, kHostErrInjected),
             [](NodeInterface* n) { return PsApplyMosaic(0, valuesOf<MosaicFilter>({8.0}), n); }, kErrBWer},
            {"the centre's descriptor", HostFault::on(HostCall::DescriptorMake, kHostErrInjected, 2),
             [](NodeInterface* n) { return PsApplyLensFlare(0, valuesOf<LensFlareFilter>({100, 0, 0.1, 0.1}), n); }, kErrBWer},
        });
    expectNoLeaks();
}

// A map file that gives no alias is the node's error and nothing plays with a
// null alias; an empty file name names no map at all.
TEST_F(HostTest, DisplaceWithoutAMapAliasIsReportedAndPlaysNothing)
{
    // The path decides which utility call is made, so the fault must match it: "/no/such/map.psd"
    // goes through AliasFromWidePath, "/cloud-content/m" through AliasFromCloudPath. The empty
    // name needs no fault.
    expectFailures(*host,
                   {
                       {"an empty file name", HostFault{},
                        [](NodeInterface* n) { return PsApplyDisplace(0, valuesOf<DisplaceFilter>({10, 10, 0, 1, std::string("")}), n); }, kErrBWer},
                       {"a path the alias utility refuses",
                        HostFault::on(HostCall::AliasFromWidePath, kHostErrBadParameter),
                        [](NodeInterface* n) { return PsApplyDisplace(1, valuesOf<DisplaceFilter>({10, 10, 0, 1, std::string("/no/such/map.psd")}), n); },
                        kHostErrBadParameter},
                       {"a cloud path the alias utility refuses",
                        HostFault::on(HostCall::AliasFromCloudPath, kHostErrInjected),
                        [](NodeInterface* n) { return PsApplyDisplace(0, valuesOf<DisplaceFilter>({10, 10, 0, 1, std::string("/cloud-content/m")}), n); },
                        kHostErrInjected},
                       {"the alias put", HostFault::on(HostCall::DescriptorPutAlias, kHostErrInjected),
                        [](NodeInterface* n) { return PsApplyDisplace(0, valuesOf<DisplaceFilter>({10, 10, 0, 1, std::string("/maps/m.psd")}), n); },
                        kHostErrInjected},
                   });
    expectNoLeaks();
}

// Here the settings are built without trouble and the event itself fails, so the error reaches the
// node by way of the play and not through the builder's return value.
TEST_F(HostTest, AFailedPlayIsReportedOnceWithItsError)
{
    playAsynchronously = true;
    host->setAsyncMode(AsyncMode::Immediate);
    // Bound to the 'Twrl' event, so the fault strikes when the event is executed and leaves the
    // puts before it alone.
    host->injectFault(HostFault::onEvent(HostCall::EventExecution, "Twrl"_code, kHostErrInjected));
    RecordingNode node;
    // noErr means that the play was handed over, not that it succeeded; the next check finds the
    // real error.
    EXPECT_EQ(PsApplyTwirl(0, valuesOf<TwirlFilter>({50}), &node), noErr);
    EXPECT_EQ(node.reports(), std::vector<OSErr>{kHostErrInjected});
    // Put back for whatever runs next. The EXPECT_ checks above do not leave the function when
    // they fail, so this line is still reached.
    playAsynchronously = false;
}

// The editor has no host: every builder reports kErrBWer once and throws
// nothing.
TEST_F(NoHostTest, WithoutAHostEveryBuilderReportsBWer)
{
    // The builders cover different first steps and contents: events named by text id, an alias, a
    // list of channel objects and a nested centre.
    const std::vector<std::function<OSErr(NodeInterface*)>> builders = {
        [](NodeInterface* n) { return PsApplyBoxBlur(0, valuesOf<BoxBlurFilter>({1.0}), n); },
        [](NodeInterface* n) { return PsApplyShapeBlur(1, valuesOf<ShapeBlurFilter>({1.0, std::string("x")}), n); },
        [](NodeInterface* n) { return PsApplyDisplace(0, valuesOf<DisplaceFilter>({1, 1, 0, 0, std::string("/m.psd")}), n); },
        [](NodeInterface* n) { return PsApplyReduceNoise(0, valuesOf<ReduceNoiseFilter>({1, 1, 1.0, 1.0, false, 1, 1, 1, 1, 1, 1}), n); },
        [](NodeInterface* n) { return PsApplyLensFlare(1, valuesOf<LensFlareFilter>({100, 0, 0.1, 0.1}), n); },
    };
    for (const auto& build : builders) {
        RecordingNode node;
        // Declared outside the macro because the assignment happens inside it; if the builder
        // threw, noErr would remain and the next check would fail too.
        OSErr result = noErr;
        EXPECT_NO_THROW(result = build(&node));
        EXPECT_EQ(result, kErrBWer);
        EXPECT_EQ(node.reports(), std::vector<OSErr>{kErrBWer});
    }
}

} // namespace filterFailuresTest
