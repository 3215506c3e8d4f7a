// What every filter node type shares, through both programs' node models:
// the descriptions against the families' fixtures, the fallbacks that a read
// of another value type leaves, the list positions both programs clamp, the
// dialog input, and the editor without a host.
#include <gtest/gtest.h>

#include <vector>

#include "base/catalogue/NodeRows.h"
#include "catalogue/filters/FilterNodeTypes.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/nodes/BaseSequenceNodeDataModel.h"
#include "model/nodes/DescribedNodePrototype.h"
#include "photoshop/core/SuiteAccess.h"
#include "photoshop/filters/FilterPlay.h"
#include "plugin/model/DescribedNodeModel.h"
#include "plugin/model/NodeValueConversion.h"
#include "tests/catalogue/commandsupport/AsynchronousHost.h"
#include "tests/catalogue/commandsupport/CommandNodeCases.h"
#include "tests/catalogue/support/DescriptionFixture.h"
#include "tests/catalogue/support/SourceNodes.h"
#include "tests/model/nodes/support/NodeTestSupport.h"
#include "tests/model/nodes/support/RunContextDouble.h"

namespace filterNodesTest {

// Looks the node up in the full list of filter types and hands back a copy, so the caller can
// build a model from it in either program.
NodeDescription described(const std::string& identifier)
{
    return takeDescribed(filterNodeTypes(), identifier);
}

// The application and the parameter types are set up before the prototype is built, on each call,
// so a test can run alone or in any order. Source nodes rely on this too: the tests here create
// the filter node first and its sources afterwards.
std::shared_ptr<BaseNodeDataModel> editorNode(const std::string& identifier)
{
    ensureApplication();
    ensureParameterTypes();
    return prototypeFromDescription(described(identifier))->clone(false);
}

// Returns every result code the node reported during the run, not just the last. Comparing with a
// vector of one element therefore checks two things at once: the code, and that the node reported
// exactly once.
std::vector<OSErr> runInEditor(BaseNodeDataModel& command)
{
    std::vector<OSErr> reports;
    // The handler writes to the local vector by reference. It must be disconnected before the
    // function returns, or a later run of the same node would write to a vector that no longer
    // exists.
    const QMetaObject::Connection connection =
        QObject::connect(&command, &BaseNodeDataModel::nodeExecuted,
                         [&reports](BaseNodeDataModel*, OSErr result) { reports.push_back(result); });
    // Sequence nodes are started through their sequence port, whose index they supply themselves.
    // A node of any other type is started at port 0.
    const auto* sequence = dynamic_cast<BaseSequenceNodeDataModel*>(&command);
    command.execute(sequence ? sequence->sequenceInPort() : 0, false);
    QObject::disconnect(connection);
    return reports;
}

// The editor's node with the inputs at keys linked to a source of value.
std::vector<OSErr> runLinkedInEditor(const std::string& identifier, const std::vector<std::string>& keys,
                                     const NodeValue& value)
{
    // Each key gets a source node of its own, even though all of them carry the same value. The
    // vector holds the sources until the run is over. The editor finds an input by its key,
    // whereas the plug-in's helper below takes positions.
    auto node = editorNode(identifier);
    std::vector<std::shared_ptr<BaseNodeDataModel>> sources;
    for (const std::string& key : keys) {
        sources.push_back(prototypeFromDescription(describeTestSourceNode(value))->clone(false));
        RunContextDouble::connectNodes(sources.back(), sources.back()->firstDeclaredOutput(), node,
                                       node->inPortIndex(QString::fromStdString(key)));
    }
    return runInEditor(*node);
}

// The plug-in's node as a loaded file gives it (every input at its default),
// with the inputs at the indexes linked to a source of value.
std::vector<OSErr> runLinkedInPlugin(const std::string& identifier, const std::vector<int>& inputs,
                                     const NodeValue& value)
{
    // The variable may share its name with the namespace, because a name in front of :: is looked
    // up only among namespaces, types and templates.
    const plugin::NodeModelPtr plugin = plugin::modelFromDescription(described(identifier))->clone();
    // The indexes passed in count from the first parameter input, not from port 0, so this offset
    // is added both when defaults are filled in and when sources are linked.
    const unsigned first = plugin->firstParameterInput();
    for (int i = 0; i < plugin->inputCount(); ++i) {
        const plugin::PortDataPtr data = plugin->inputPortData(static_cast<plugin::PortIndex>(first + i));
        // Ports without data, or whose settings hold no default, are left as they are.
        if (!data || !data->settings()->hasDefaultValue())
            continue;
        plugin::ValueHolder constant = data->settings()->defaultValue();
        // A default held as std::string is converted to the form in which the plug-in's nodes hold
        // text; for other types any_cast yields null and the value is used unchanged. The pointer
        // refers into constant, so the text is copied into a NodeValue before constant is
        // overwritten.
        if (const std::string* text = std::any_cast<std::string>(&constant))
            constant = plugin::holderFromNeutral(NodeValue(*text));
        data->setValue(constant);
    }
    std::vector<plugin::NodeModelPtr> sources;
    for (const int input : inputs) {
        sources.push_back(plugin::modelFromDescription(describeTestSourceNode(value))->clone());
        // A refused link is recorded as a failure here, since the run would otherwise go on with
        // the default and fail in a less obvious place. It is EXPECT and not ASSERT because ASSERT
        // can only be used in functions that return void.
        EXPECT_TRUE(plugin->connectInput(sources.back(), sources.back()->firstDeclaredOutput(),
                                         static_cast<plugin::PortIndex>(first + static_cast<unsigned>(input))));
    }
    std::vector<OSErr> reports;
    // The handler has to be in place before execute, so that a report made during the run is
    // caught. As in the editor's helper, all reports are kept and their number can be checked.
    plugin->setExecutedHandler([&reports](plugin::BaseNodeDataModel&, OSErr e) { reports.push_back(e); });
    plugin->execute(0, false);
    return reports;
}

// Compared family by family, so a mismatch points to the builder and the fixture concerned. A new
// family is not covered until it has a line of its own here.
TEST(FilterNodes, DescriptionsMatchTheFamiliesFixtures)
{
    expectDescriptionsMatchFixture(eventOnlyFilterNodeTypes(), "filters/eventonly");
    expectDescriptionsMatchFixture(blurFilterNodeTypes(), "filters/blur");
    expectDescriptionsMatchFixture(distortRenderFilterNodeTypes(), "filters/distortrender");
    expectDescriptionsMatchFixture(pixelateFilterNodeTypes(), "filters/pixelate");
    expectDescriptionsMatchFixture(noiseSharpenFilterNodeTypes(), "filters/noisesharpen");
    expectDescriptionsMatchFixture(stylizeVideoFilterNodeTypes(), "filters/stylizevideo");
    expectDescriptionsMatchFixture(otherFilterNodeTypes(), "filters/other");
    expectDescriptionsMatchFixture(galleryBrushStrokesNodeTypes(), "filters/brushstrokes");
    expectDescriptionsMatchFixture(galleryArtisticNodeTypes(), "filters/artistic");
    expectDescriptionsMatchFixture(gallerySketchNodeTypes(), "filters/sketch");
    expectDescriptionsMatchFixture(galleryDistortStylizeTextureNodeTypes(), "filters/distortstylizetexture");
}

// A Decimal input linked to an Integer output reads nothing in the editor and
// keeps the callback's fallback, which need not be the default (Box and
// Gaussian Blur 0, Surface Blur 10, Lens Blur's radius 10 and brightness 20);
// in the plug-in the read of another type throws and nothing is played.
TEST(FilterNodes, ADecimalLinkedToAnIntegerKeepsTheFallbackInTheEditorAndFailsInThePlugIn)
{
    // The keys serve the editor and the inputs serve the plug-in, and both must name the same
    // ports in the same row. For Lens Blur, radius and brightness are positions 4 and 7, counted
    // from source at 0.
    struct Case
    {
        const char* identifier;
        std::vector<std::string> keys;
        std::vector<int> inputs;
        DescriptorKey event;
        std::string descriptor;
    };
    // Only the linked inputs lose their value; the rest stay at their defaults. Surface Blur thus
    // plays radius 10 with its default threshold 15, and Lens Blur keeps threshold 255 although
    // its radius and brightness fall back. Mosaic's fallback equals its default of 8, so that row
    // shows only that the linked 3 is not used.
    const Case cases[] = {
        {"FiltersBlurBoxBlur", {"radius"}, {0}, "boxblur", "'Rds ' UntF '#Pxl' 0\n"},
        {"FiltersBlurGaussianBlur", {"radius"}, {0}, "GsnB"_code, "'Rds ' UntF '#Pxl' 0\n"},
        {"FiltersBlurSurfaceBlur", {"radius"}, {0}, "surfaceBlur", "'Rds ' UntF '#Pxl' 10\n'Thsh' long 15\n"},
        {"FiltersBlurLensBlur",
         {"radius", "brightness"},
         {4, 7},
         "Bokh"_code,
         "'Rds ' UntF '#Pxl' 10\n'BkDi' enum 'BtDi' 'BeIn'\n'BkDp' long 0\n'BkDs' bool false\n"
         "'BkIs' enum 'BtIs' 'BeS6'\n'BkIb' doub 10\n'BkIc' long 0\n'BkIr' long 0\n'BkSb' doub 20\n"
         "'BkSt' long 255\n'BkNa' long 0\n'BkNt' enum 'BtNt' 'BeNu'\n'BkNm' bool false\n"},
        {"FiltersPixelateMosaic", {"cell_size"}, {0}, "Msc "_code, "'ClSz' UntF '#Pxl' 8\n"},
    };
    AsynchronousHost session;
    session.openPlainDocument();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.identifier);
        DescriptorEventID event = 0;
        // The event may be a code or a string such as "boxblur", which gets its number from the
        // host, so it is resolved once the session exists. ASSERT ends the test if that fails, as
        // there would be no event to look for.
        ASSERT_EQ(c.event.resolve(event), noErr);
        EXPECT_EQ(runLinkedInEditor(c.identifier, c.keys, std::int32_t(3)), std::vector<OSErr>{noErr});
        EXPECT_EQ(session.takePlayed(event, kDialogSilent), c.descriptor);

        EXPECT_EQ(runLinkedInPlugin(c.identifier, c.inputs, std::int32_t(3)), std::vector<OSErr>{kErrParm});
        // This holds only because takePlayed has already removed the editor's play; swapping the
        // steps would leave that play in the list and fail the check.
        EXPECT_TRUE(session.host().plays().empty());
    }
}

// Every input of Lens Blur and ZigZag linked to a text: the editor plays the
// callbacks' fallbacks (Lens Blur's shape 0 a triangle where the default is a
// hexagon, threshold 10; ZigZag's style 5, pond ripples as its default item).
TEST(FilterNodes, InputsThatReadNothingPlayTheFallbacks)
{
    AsynchronousHost session;
    session.openPlainDocument();
    // All twelve inputs are linked to the same text, which none of them can read, so the
    // descriptor consists of fallbacks alone.
    EXPECT_EQ(runLinkedInEditor("FiltersBlurLensBlur",
                                {"source", "distance", "invert", "shape", "radius", "curvature", "rotation",
                                 "brightness", "threshold", "amount", "distribution", "mono"},
                                std::string("no value")),
              std::vector<OSErr>{noErr});
    // Compared with Lens Blur at its defaults, four settings differ: radius 10 instead of 15 (in
    // both 'Rds ' and 'BkIb'), shape 'BeS3' instead of 'BeS6', brightness 20 instead of 0 and
    // threshold 10 instead of 255.
    EXPECT_EQ(session.takePlayed("Bokh"_code, kDialogSilent),
              "'Rds ' UntF '#Pxl' 10\n'BkDi' enum 'BtDi' 'BeIn'\n'BkDp' long 0\n'BkDs' bool false\n"
              "'BkIs' enum 'BtIs' 'BeS3'\n'BkIb' doub 10\n'BkIc' long 0\n'BkIr' long 0\n'BkSb' doub 20\n"
              "'BkSt' long 10\n'BkNa' long 0\n'BkNt' enum 'BtNt' 'BeNu'\n'BkNm' bool false\n");
    EXPECT_EQ(runLinkedInEditor("FiltersDistortZigZag", {"amount", "ridges", "style"}, std::string("no value")),
              std::vector<OSErr>{noErr});
    // Here the text is the same as at ZigZag's defaults, so the row guards against a fallback
    // style that leads to another item or to none.
    EXPECT_EQ(session.takePlayed("ZgZg"_code, kDialogSilent),
              "'Amnt' long 10\n'NmbR' long 5\n'ZZTy' enum 'ZZTy' 'PndR'\n");
}

// The list fallbacks that are not the default items: Diffuse's Normal,
// De-Interlace's Duplication, HSB/HSL's RGB row order and Offset's Set to
// Transparent.
TEST(FilterNodes, ListsThatReadNothingPlayTheirFallbacksNotTheirDefaults)
{
    struct Case
    {
        const char* identifier;
        const char* key;
        DescriptorEventID event;
        std::string descriptor;
    };
    // The items these lists play when nothing is linked are 'DrkO', 'CrtI', 'HSBl' and 'Wrp '.
    // Each expected text has another item in that place, so a builder that fell back to the
    // default would be noticed.
    const Case cases[] = {
        {"FiltersStylizeDiffuse", "mode", "Dfs "_code, "'Md  ' enum 'DfsM' 'Nrml'\n'FlRs' long 0\n"},
        {"FiltersVideoDeInterlace", "new_fields", "Dntr"_code,
         "'IntE' enum 'IntE' 'ElmO'\n'IntC' enum 'IntC' 'CrtD'\n"},
        {"FiltersOtherHSBHSL", "order", "HsbP"_code, "'Inpt' enum 'ClrS' 'RGBC'\n'Otpt' enum 'ClrS' 'RGBC'\n"},
        {"FiltersOtherOffset", "undef_area", "Ofst"_code, "'Hrzn' long 0\n'Vrtc' long 0\n'Fl  ' enum 'FlMd' 'Bckg'\n"},
    };
    AsynchronousHost session;
    session.openPlainDocument();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.identifier);
        // The link carries the decimal 1.5. A list does not round it to a position; the read
        // yields nothing and the fallback is played.
        EXPECT_EQ(runLinkedInEditor(c.identifier, {c.key}, 1.5), std::vector<OSErr>{noErr});
        EXPECT_EQ(session.takePlayed(c.event, kDialogSilent), c.descriptor);
    }
}

// A linked List input is the position of an item, clamped to the list, in
// both programs: the plug-in plays what the editor plays.
TEST(FilterNodes, ALinkedListValueIsAnItemPositionInBothPrograms)
{
    // As above, key and input name one port, by name for the editor and by position for the
    // plug-in. The event is a PlayedEvent because Smart Sharpen's is a string.
    struct Case
    {
        const char* identifier;
        const char* key;
        int input;
        std::int32_t linked;
        PlayedEvent event;
        std::string descriptor;
    };
    const std::string radial = "'Amnt' long 10\n";
    const std::string centre = "'Cntr' Objc 'Pnt '\n  'Hrzn' doub 0.5\n  'Vrtc' doub 0.5\n";
    const std::string sharpen =
        "\"presetKind\" enum \"presetKindType\" \"presetKindCustom\"\n\"useLegacy\" bool false\n"
        "'Amnt' UntF '#Prc' 200\n'Rds ' UntF '#Pxl' 1\n\"noiseReduction\" UntF '#Prc' 10\n";
    const std::string tones =
        "'sdwM' Objc \"adaptCorrectTones\"\n  'Amnt' UntF '#Prc' 0\n  'Wdth' UntF '#Prc' 50\n  'Rds ' long 1\n"
        "'hglM' Objc \"adaptCorrectTones\"\n  'Amnt' UntF '#Prc' 0\n  'Wdth' UntF '#Prc' 50\n  'Rds ' long 1\n";
    const std::string daubs = "'GEfk' enum 'GEft' 'PntD'\n'Sz  ' long 8\n'Shrp' long 7\n'BrsT' enum 'BrsT' ";
    const std::string texture = "'TxtT' enum 'TxtT' 'TxCa'\n'Scln' long 100\n";
    // This text, like daubs, underpainting and halftone, stops right after an enumeration type, so
    // that each row can add the one item it expects.
    const std::string pastels = "'GEfk' enum 'GEft' 'RghP'\n'StrL' long 6\n'StDt' long 4\n" + texture +
                                "'Rlf ' long 20\n'LghD' enum 'LghD' ";
    const std::string underpainting = "'GEfk' enum 'GEft' 'Undr'\n'BrsS' long 6\n'TxtC' long 16\n" + texture +
                                      "'Rlf ' long 4\n'LghD' enum 'LghD' ";
    const std::string invert = "'InvT' bool false\n";
    const std::string halftone = "'GEfk' enum 'GEft' 'HlfS'\n'HlSz' long 1\n'Cntr' long 5\n'ScrT' enum 'ScrT' ";
    // Positions past the end play the last item and negative ones the first: Radial Blur's quality
    // 7 gives 'Bst ', as 2 does, and Mezzotint's 12 and -1 give 'LngS' and 'FnDt'. Clamping comes
    // before any choice that depends on the item: Smart Sharpen linked to 5 ends at 'MtnB' and so
    // also writes 'Angl', while -1 ends at 'GsnB' and writes no angle.
    const Case cases[] = {
        {"FiltersBlurRadialBlur", "quality", 2, 7, "RdlB"_code,
         radial + "'BlrM' enum 'BlrM' 'Spn '\n'BlrQ' enum 'BlrQ' 'Bst '\n" + centre},
        {"FiltersBlurRadialBlur", "blur_method", 1, 5, "RdlB"_code,
         radial + "'BlrM' enum 'BlrM' 'Zm  '\n'BlrQ' enum 'BlrQ' 'Gd  '\n" + centre},
        {"FiltersPixelateMezzotint", "type", 0, 12, "Mztn"_code, "'MztT' enum 'MztT' 'LngS'\n"},
        {"FiltersPixelateMezzotint", "type", 0, -1, "Mztn"_code, "'MztT' enum 'MztT' 'FnDt'\n"},
        {"FiltersDistortSpherize", "size", 1, -3, "Sphr"_code,
         "'Amnt' long 100\n'SphM' enum 'SphM' 'Nrml'\n"},
        {"FiltersStylizeTiles", "fill", 2, 7, "Tls "_code,
         "'TlNm' long 10\n'TlOf' long 10\n'FlCl' enum 'FlCl' 'FlSm'\n"},
        {"FiltersSharpenSmartSharpen", "remove", 3, 5, "smartSharpen",
         sharpen + "'blur' enum \"blurType\" 'MtnB'\n'Angl' long 0\n" + tones},
        {"FiltersSharpenSmartSharpen", "remove", 3, -1, "smartSharpen",
         sharpen + "'blur' enum \"blurType\" 'GsnB'\n" + tones},
        {"FiltersGalleryArtisticPaintDaubs", "type", 2, 9, "GEfc"_code, daubs + "'BrSp'\n"},
        {"FiltersGalleryArtisticPaintDaubs", "type", 2, -3, "GEfc"_code, daubs + "'BrSm'\n"},
        {"FiltersGalleryArtisticRoughPastels", "light", 6, 12, "GEfc"_code, pastels + "'LDBR'\n" + invert},
        {"FiltersGalleryArtisticUnderpainting", "light", 6, 12, "GEfc"_code,
         underpainting + "'LDBR'\n" + invert},
        {"FiltersGallerySketchHalftonePattern", "type", 2, 5, "GEfc"_code, halftone + "'ScrL'\n"},
    };
    AsynchronousHost session;
    session.openPlainDocument();
    for (const Case& c : cases) {
        // The linked value is part of the trace because some rows share both identifier and key
        // and differ only in that number.
        SCOPED_TRACE(std::string(c.identifier) + " " + c.key + " " + std::to_string(c.linked));
        EXPECT_EQ(runLinkedInEditor(c.identifier, {c.key}, c.linked), std::vector<OSErr>{noErr});
        // A code of 0 marks an event named by a string, whose number is asked of the session's
        // host.
        const DescriptorEventID event = c.event.code ? c.event.code : session.host().stringId(c.event.stringId);
        EXPECT_EQ(session.takePlayed(event, kDialogSilent), c.descriptor);
        EXPECT_EQ(runLinkedInPlugin(c.identifier, {c.input}, c.linked), std::vector<OSErr>{noErr});
        // The same expected text is used for both programs, which is what proves them equal. The
        // first takePlayed has removed the editor's play, so this one can only find the plug-in's.
        EXPECT_EQ(session.takePlayed(event, kDialogSilent), c.descriptor);
    }
}

// The Filter Gallery's fallbacks that are not the defaults, and an Integer
// linked past its range that goes out as it is.
TEST(FilterNodes, GalleryReadsThatYieldNothingPlayTheirFallbacks)
{
    struct Case
    {
        const char* identifier;
        std::vector<std::string> keys;
        NodeValue linked;
        std::string descriptor;
    };
    // The settings that end three different descriptors. The relief of 20 is the fallback in each
    // of them; Underpainting shows the difference best, since it plays 4 when its relief is not
    // linked.
    const std::string options = "'Scln' long 100\n'Rlf ' long 20\n'LghD' enum 'LghD' 'LDTp'\n'InvT' bool false\n";
    // Halftone Pattern falls back to size 15 and contrast 50, where its defaults are 1 and 5.
    // Graphic Pen appears twice with the same input: a text yields the fallback 15, while the
    // integer 40 is readable and is sent unchanged. Unlike a list position, a plain number is not
    // clamped.
    const Case cases[] = {
        {"FiltersGallerySketchHalftonePattern", {"size", "contrast", "type"}, std::string("no value"),
         "'GEfk' enum 'GEft' 'HlfS'\n'HlSz' long 15\n'Cntr' long 50\n'ScrT' enum 'ScrT' 'ScrC'\n"},
        {"FiltersGallerySketchConteCrayon", {"background", "relief"}, std::string("no value"),
         "'GEfk' enum 'GEft' 'CntC'\n'FrgL' long 11\n'BckL' long 16\n'TxtT' enum 'TxtT' 'TxCa'\n" + options},
        {"FiltersGalleryTextureTexturizer", {"relief"}, std::string("no value"),
         "'GEfk' enum 'GEft' 'Txtz'\n'TxtT' enum 'TxtT' 'TxCa'\n" + options},
        {"FiltersGalleryArtisticUnderpainting", {"relief"}, std::string("no value"),
         "'GEfk' enum 'GEft' 'Undr'\n'BrsS' long 6\n'TxtC' long 16\n'TxtT' enum 'TxtT' 'TxCa'\n" + options},
        {"FiltersGallerySketchGraphicPen", {"len"}, std::string("no value"),
         "'GEfk' enum 'GEft' 'GraP'\n'StrL' long 15\n'LgDr' long 50\n'SDir' enum 'StrD' 'SDRD'\n"},
        {"FiltersGallerySketchGraphicPen", {"len"}, std::int32_t(40),
         "'GEfk' enum 'GEft' 'GraP'\n'StrL' long 40\n'LgDr' long 50\n'SDir' enum 'StrD' 'SDRD'\n"},
    };
    AsynchronousHost session;
    session.openPlainDocument();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.identifier);
        EXPECT_EQ(runLinkedInEditor(c.identifier, c.keys, c.linked), std::vector<OSErr>{noErr});
        // All gallery filters play the one event 'GEfc'; the 'GEfk' entry at the head of the
        // descriptor tells which filter is meant.
        EXPECT_EQ(session.takePlayed("GEfc"_code, kDialogSilent), c.descriptor);
    }
}

// An Integer linked to "checkStatus" decides the dialog instead of the check
// box: non-zero shows it, 0 does not.
TEST(FilterNodes, AnIntegerLinkedToTheDialogInputDecidesTheDialog)
{
    AsynchronousHost session;
    session.openPlainDocument();
    for (const std::int32_t dialog : {3, 0}) {
        auto twirl = editorNode("FiltersDistortTwirl");
        // The check box is set to the opposite of what the link asks for: 0 when 3 is linked and 1
        // when 0 is linked. If the node went by the check box, both passes would fail.
        twirl->setCheckValue(dialog == 0 ? 1 : 0);
        auto source = prototypeFromDescription(describeTestSourceNode(dialog))->clone(false);
        // Port 0 is the dialog input, ahead of the filter's own parameters.
        RunContextDouble::connectNodes(source, source->firstDeclaredOutput(), twirl, 0);
        EXPECT_EQ(runInEditor(*twirl), std::vector<OSErr>{noErr});
        // The descriptor is the same in both passes, so the linked integer changes the dialog mode
        // and nothing else.
        EXPECT_EQ(session.takePlayed("Twrl"_code, dialog != 0 ? kDialogDisplay : kDialogSilent), "'Angl' long 50\n");
    }
}

TEST(FilterNodes, ConvertForSmartFiltersReportsAFailedConversionAndPlaysNothing)
{
    AsynchronousHost session;
    // The fault hits the lookup of the event's name, which comes before the play. The host's own
    // error code must come out of the node unchanged, and only once.
    session.host().injectFault(HostFault::onStringId("newPlacedLayer", kHostErrUnknownId));
    EXPECT_EQ(runInEditor(*editorNode("ConvertForSmartFilters")), std::vector<OSErr>{kHostErrUnknownId});
    EXPECT_TRUE(session.host().plays().empty());
}

// "Texture File" selected without a file: both programs' nodes report the
// error and nothing plays with an empty alias.
TEST(FilterNodes, ATextureFileItemWithoutAFileIsReportedAndPlaysNothing)
{
    AsynchronousHost session;
    // Position 4 is the "Texture File" item in all three lists, but the list itself is input 0 in
    // Texturizer and input 2 in the other two. The file input is not linked and stays at its
    // default.
    for (const auto& [identifier, textureInput] :
         std::vector<std::pair<const char*, int>>{{"FiltersGalleryTextureTexturizer", 0},
                                                  {"FiltersGallerySketchConteCrayon", 2},
                                                  {"FiltersGalleryDistortGlass", 2}}) {
        SCOPED_TRACE(identifier);
        EXPECT_EQ(runLinkedInEditor(identifier, {"texture"}, std::int32_t(4)), std::vector<OSErr>{kErrBWer});
        // Checked after each program's run, so that a play by the editor is not mistaken for one
        // by the plug-in.
        EXPECT_TRUE(session.host().plays().empty());
        EXPECT_EQ(runLinkedInPlugin(identifier, {textureInput}, std::int32_t(4)), std::vector<OSErr>{kErrBWer});
        EXPECT_TRUE(session.host().plays().empty());
    }
}

TEST(FilterNodes, AFailedPlayReachesThePlugInNode)
{
    AsynchronousHost session;
    // One event-only filter and one with a descriptor are made to fail, so the error's way back is
    // tested for both kinds of play.
    session.host().injectFault(HostFault::onEvent(HostCall::ControlAsyncPlay, "Clds"_code, kHostErrInjected));
    session.host().injectFault(HostFault::onEvent(HostCall::ControlAsyncPlay, "Pnch"_code, kHostErrInjected));
    for (const char* identifier : {"FiltersRenderClouds", "FiltersDistortPinch"}) {
        SCOPED_TRACE(identifier);
        // With no inputs listed, no source node is built and the value passed is never used.
        EXPECT_EQ(runLinkedInPlugin(identifier, {}, std::int32_t(0)), std::vector<OSErr>{kHostErrInjected});
    }
}

// Without a host (the editor's own state) every filter node reports kErrBWer
// once through its signal; nothing is thrown into the caller.
TEST(FilterNodes, WithoutAHostEveryNodeReportsBWer)
{
    // In the Photoshop SDK suites are acquired and released through the basic suite, so the cached
    // ones are let go first, while its pointer is still set. Clearing the pointer alone would
    // leave suites cached by an earlier test in place.
    ReleaseCachedSuites();
    basicSuite = nullptr;
    // The loop goes over the full list, so a newly added filter type is covered without a change
    // here.
    for (const NodeDescription& d : filterNodeTypes()) {
        auto command = editorNode(d.identifier);
        std::vector<OSErr> reports;
        // The vector is declared outside so that it can still be read after the macro. If the run
        // did throw, it would stay empty and the next check would fail as well, naming the node.
        EXPECT_NO_THROW(reports = runInEditor(*command));
        EXPECT_EQ(reports, std::vector<OSErr>{kErrBWer}) << d.identifier;
    }
}

} // namespace filterNodesTest
