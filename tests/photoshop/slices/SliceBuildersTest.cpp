// The slice command builders: the one event each plays with its keys in
// order and its dialog option, the divide that plays nothing, a failed
// conversion that plays nothing, and every builder without a host.
#include <iterator>

#include "base/values/Color.h"
#include "photoshop/slices/SliceCommands.h"
#include "platform/memhost/HostFixture.h"
#include "tests/photoshop/core/BuilderCases.h"
#include "tests/photoshop/core/OptionValuesOf.h"
#include "tests/photoshop/slices/SliceFixtures.h"

namespace {

class SliceBuilders : public HostTest
{
protected:
    void load()
    {
        host->documents() = HostDocumentModel();
        std::string error;
        ASSERT_TRUE(loadHostFixture(*host, kSliceDocument, error)) << error;
    }
};

const std::string kSelected = "'null' obj \n  \"slice\" enumerated 'Ordn' 'Trgt'\n";
const std::string kSliceClass = "'null' obj \n  \"slice\" class\n";

std::string rectangle(const char* indent, int top, int left, int bottom, int right)
{
    const std::string in = indent;
    return in + "'At  ' Objc 'Rctn'\n" + in + "  'Top ' UntF '#Pxl' " + std::to_string(top) + "\n" + in +
           "  'Left' UntF '#Pxl' " + std::to_string(left) + "\n" + in + "  'Btom' UntF '#Pxl' " +
           std::to_string(bottom) + "\n" + in + "  'Rght' UntF '#Pxl' " + std::to_string(right) + "\n";
}

std::string layerSlice(const std::string& layer)
{
    return kSliceClass +
           "'Usng' Objc \"slice\"\n  'Type' enum \"sliceType\" 'Lyr '\n  'Lyr ' obj \n    'Lyr ' " + layer +
           "\n";
}

// The web options with the texts of one set, then the background.
std::string info(const char* imageType, const std::string& background)
{
    return kSelected + "'T   ' Objc \"slice\"\n  \"sliceImageType\" enum \"sliceImageType\" " + imageType +
           "\n  \"htmlText\" TEXT \"cell\"\n  'Nm  ' TEXT \"Name\"\n  'URL ' TEXT \"\"\n  'Trgp' TEXT "
           "\"_top\"\n"
           "  'Msge' TEXT \"\"\n  \"altTag\" TEXT \"alt\"\n" +
           background;
}

std::string rgb(int red, int green, int blue)
{
    return "  \"sliceBackgroundColor\" Objc 'RGBC'\n    'Rd  ' doub " + std::to_string(red) +
           "\n    'Grn ' doub " + std::to_string(green) + "\n    'Bl  ' doub " + std::to_string(blue) + "\n";
}

std::string backgroundType(const char* value)
{
    return std::string("  \"sliceBackgroundType\" enum \"sliceBackgroundType\" ") + value + "\n";
}

// The web options with the texts the cases expect (no URL, no message).
OptionValues texts(std::int32_t imageType, std::int32_t background, const Color& color)
{
    const std::string none;
    return valuesOf<SliceInfoOptions>({imageType, std::string("cell"), std::string("Name"), none,
                                       std::string("_top"), none, std::string("alt"), background, color});
}

std::string divided(const std::string& keys)
{
    return kSelected + keys;
}

// 3 slices or 25 pixels down, 2 slices or 40 pixels across.
OptionValues division(std::int32_t horizontal, std::int32_t vertical)
{
    return valuesOf<DivideSliceOptions>({horizontal, 3, 25, vertical, 2, 40});
}

} // namespace

TEST_F(SliceBuilders, EachPlaysItsEventWithItsKeysInOrder)
{
    const Color red(RgbaChannels{200, 10, 20, 64});
    const std::string made = kSliceClass + "'Usng' Objc \"slice\"\n  'Type' enum \"sliceType\" \"user\"\n" +
                             rectangle("  ", 20, 10, 60, 40);
    const std::string bounds = kSelected + "'T   ' Objc \"slice\"\n" + rectangle("  ", 20, 10, 60, 40);
    const std::string noImage = info("\"noImage\"", backgroundType("'None'"));
    const std::string matte = info("'Img '", backgroundType("\"matte\""));
    const std::string white = info("\"noImage\"", rgb(255, 255, 255) + backgroundType("'Clr '"));
    const std::string black = info("\"noImage\"", rgb(0, 0, 0) + backgroundType("'Clr '"));
    const std::string other = info("'Img '", rgb(200, 10, 20) + backgroundType("'Clr '"));
    const std::string unknown = info("\"noImage\"", backgroundType("'None'"));
    const std::string selectAt = kSliceClass +
                                 "'At  ' Objc 'Pnt '\n  'Hrzn' UntF '#Pxl' 12.5\n  'Vrtc' UntF '#Pxl' 30\n"
                                 "\"addToSelection\" bool ";
    const std::string selectOnly = selectAt + "false\n";
    const std::string selectMore = selectAt + "true\n";
    const auto moveTo = [](const char* order) {
        return kSelected + "'T   ' obj \n  \"slice\" enumerated 'Ordn' '" + order + "'\n";
    };
    const std::string front = moveTo("Frnt"), forward = moveTo("Nxt "), backward = moveTo("Prvs"),
                      back = moveTo("Back");
    const std::string pixelsDown = divided("\"pixelsDown\" long 25\n");
    const std::string bothCounts = divided("\"slicesDown\" long 3\n\"slicesAcross\" long 2\n");
    const std::string pixelsAcross = divided("\"pixelsAcross\" long 40\n");
    const std::string promoted = kSelected + "'T   ' Objc \"slice\"\n  'Type' enum \"sliceType\" \"user\"\n";
    const auto using_ = [](const char* value) { return kSelected + "'Usng' enum 'ADSt' '" + value + "'\n"; };
    const std::string left = using_("AdLf"), bottom = using_("AdBt"), top = using_("AdTp"),
                      horizontally = using_("AdHr"), vertically = using_("AdVr"), centers = using_("AdCH");
    const std::string all = "'null' obj \n  \"slice\" enumerated 'Ordn' 'Al  '\n";
    const std::string layer0 = layerSlice("index 0"), layerId = layerSlice("identifier 3"),
                      layerName = layerSlice("name \"\""),
                      layerCurrent = layerSlice("enumerated 'Ordn' 'Trgt'");
    const BuilderCase cases[] = {
        {"a user slice: top, left, bottom, right",
         [](NodeInterface* n) { return PsMakeSlice(20, 10, 60, 40, n); }, kEventMake, kDialogSilent,
         made.c_str()},
        {"the same rectangle set from left, top, right, bottom",
         [](NodeInterface* n) { return PsSetSliceBounds(10, 20, 40, 60, n); }, kEventSet, kDialogSilent,
         bounds.c_str()},
        {"a layer-based slice of the background",
         [](NodeInterface* n) { return PsMakeLayerBasedSlice(LayerTarget::byIndex(0), n); }, kEventMake,
         kDialogSilent, layer0.c_str()},
        {"a layer-based slice by ID",
         [](NodeInterface* n) { return PsMakeLayerBasedSlice(LayerTarget::byIdentifier(3), n); }, kEventMake,
         kDialogSilent, layerId.c_str()},
        {"index -1 names the current layer",
         [](NodeInterface* n) { return PsMakeLayerBasedSlice(LayerTarget::byIndex(-1), n); }, kEventMake,
         kDialogSilent, layerCurrent.c_str()},
        {"no image still sends every text; background 0 sends no colour",
         [](NodeInterface* n) { return PsSetSliceInfo(texts(0, 0, Color(1, 2, 3)), n); }, kEventSet,
         kDialogSilent, noImage.c_str()},
        {"image with a matte background sends no colour",
         [&](NodeInterface* n) { return PsSetSliceInfo(texts(1, 1, red), n); }, kEventSet, kDialogSilent,
         matte.c_str()},
        {"white whatever the colour", [&](NodeInterface* n) { return PsSetSliceInfo(texts(0, 2, red), n); },
         kEventSet, kDialogSilent, white.c_str()},
        {"black whatever the colour", [&](NodeInterface* n) { return PsSetSliceInfo(texts(5, 3, red), n); },
         kEventSet, kDialogSilent, black.c_str()},
        {"other: the colour without its alpha",
         [&](NodeInterface* n) { return PsSetSliceInfo(texts(1, 4, red), n); }, kEventSet, kDialogSilent,
         other.c_str()},
        {"an unknown background type is none",
         [&](NodeInterface* n) { return PsSetSliceInfo(texts(0, 9, red), n); }, kEventSet, kDialogSilent,
         unknown.c_str()},
        {"select at a point",
         [](NodeInterface* n) {
             return PsSelectSlice(valuesOf<SelectSliceOptions>({12.5, 30.0, false}), n);
         },
         kEventSelect, kDialogSilent, selectOnly.c_str()},
        {"select, adding to the selection",
         [](NodeInterface* n) {
             return PsSelectSlice(valuesOf<SelectSliceOptions>({12.5, 30.0, true}), n);
         },
         kEventSelect, kDialogSilent, selectMore.c_str()},
        {"move 0 to the front", [](NodeInterface* n) { return PsMoveSlice(0, n); }, kEventMove, kDialogSilent,
         front.c_str()},
        {"move 1 forward", [](NodeInterface* n) { return PsMoveSlice(1, n); }, kEventMove, kDialogSilent,
         forward.c_str()},
        {"move 2 backward", [](NodeInterface* n) { return PsMoveSlice(2, n); }, kEventMove, kDialogSilent,
         backward.c_str()},
        {"move 3 to the back", [](NodeInterface* n) { return PsMoveSlice(3, n); }, kEventMove, kDialogSilent,
         back.c_str()},
        {"move 7 to the front", [](NodeInterface* n) { return PsMoveSlice(7, n); }, kEventMove, kDialogSilent,
         front.c_str()},
        {"divide: pixels down only", [](NodeInterface* n) { return PsDivideSlice(0, division(2, 0), n); },
         kIdDivide, kDialogSilent, pixelsDown.c_str()},
        {"divide by both counts with the dialog",
         [](NodeInterface* n) { return PsDivideSlice(3, division(1, 1), n); }, kIdDivide, kDialogDisplay,
         bothCounts.c_str()},
        {"divide: an unknown horizontal mode sends nothing for it",
         [](NodeInterface* n) { return PsDivideSlice(0, division(5, 2), n); }, kIdDivide, kDialogSilent,
         pixelsAcross.c_str()},
        {"promote", [](NodeInterface* n) { return PsPromoteSlice(n); }, kEventSet, kDialogSilent,
         promoted.c_str()},
        {"align 0: left edges", [](NodeInterface* n) { return PsAlignSlices(0, n); }, kEventAlign,
         kDialogSilent, left.c_str()},
        {"align 5: bottom edges", [](NodeInterface* n) { return PsAlignSlices(5, n); }, kEventAlign,
         kDialogSilent, bottom.c_str()},
        {"align 9: left edges", [](NodeInterface* n) { return PsAlignSlices(9, n); }, kEventAlign,
         kDialogSilent, left.c_str()},
        {"distribute 7: horizontally", [](NodeInterface* n) { return PsDistributeSlices(7, n); },
         kEventDistribute, kDialogSilent, horizontally.c_str()},
        {"distribute 6: vertically", [](NodeInterface* n) { return PsDistributeSlices(6, n); },
         kEventDistribute, kDialogSilent, vertically.c_str()},
        {"distribute 4: horizontal centres", [](NodeInterface* n) { return PsDistributeSlices(4, n); },
         kEventDistribute, kDialogSilent, centers.c_str()},
        {"distribute -1: top edges", [](NodeInterface* n) { return PsDistributeSlices(-1, n); },
         kEventDistribute, kDialogSilent, top.c_str()},
        {"combine", [](NodeInterface* n) { return PsCombineSlices(n); }, kIdCombine, kDialogSilent,
         kSelected.c_str()},
        {"delete the selected slices", [](NodeInterface* n) { return PsDeleteSlice(n); }, kEventDelete,
         kDialogSilent, kSelected.c_str()},
        {"delete every slice", [](NodeInterface* n) { return PsDeleteAllSlices(n); }, kEventDelete,
         kDialogSilent, all.c_str()},
    };
    expectPlays(*host, std::begin(cases), std::end(cases), [this] { load(); });
    expectNoLeaks();

    // The host takes the empty name as given and finds no such layer: its
    // answer reaches the node.
    load();
    host->clearPlays();
    RecordingNode node;
    EXPECT_NE(PsMakeLayerBasedSlice(LayerTarget::byName(""), &node), noErr);
    ASSERT_EQ(host->plays().size(), 1u);
    EXPECT_EQ(descriptorText(host->plays()[0].descriptor, host.get()), layerName);
    EXPECT_EQ(node.reports().size(), 1u);
    EXPECT_NE(node.reports()[0], noErr);
}

TEST_F(SliceBuilders, DivideWithNeitherDirectionPlaysNothingAndReportsSuccess)
{
    load();
    for (std::int32_t dialog : {0, 1}) {
        SCOPED_TRACE(dialog);
        host->clearPlays();
        RecordingNode node;
        EXPECT_EQ(PsDivideSlice(dialog, division(0, 3), &node), noErr);
        EXPECT_EQ(node.reports(), std::vector<OSErr>{noErr});
        EXPECT_TRUE(host->plays().empty());
    }
}

TEST_F(SliceBuilders, AFailedConversionIsReportedAndNothingIsPlayed)
{
    load();
    host->injectFault(HostFault::onStringId(kIdSliceBackgroundType, kHostErrInjected));
    RecordingNode node;
    EXPECT_EQ(PsSetSliceInfo(texts(1, 2, Color(0, 0, 0)), &node), kHostErrInjected);
    EXPECT_EQ(node.reports(), std::vector<OSErr>{kHostErrInjected});
    EXPECT_TRUE(host->plays().empty());
    expectNoLeaks();
}

TEST(SliceBuildersWithoutAHost, EveryBuilderReportsBWerOnce)
{
    ReleaseCachedSuites();
    basicSuite = nullptr;
    expectEveryBuilderReportsBWer({
        [](NodeInterface* n) { return PsMakeSlice(0, 0, 1, 1, n); },
        [](NodeInterface* n) { return PsMakeLayerBasedSlice(LayerTarget::byIndex(-1), n); },
        [](NodeInterface* n) { return PsSetSliceBounds(0, 0, 1, 1, n); },
        [](NodeInterface* n) { return PsSetSliceInfo(OptionValues(SliceInfoOptions::table()), n); },
        [](NodeInterface* n) {
            return PsSelectSlice(valuesOf<SelectSliceOptions>({0.0, 0.0, false}), n);
        },
        [](NodeInterface* n) { return PsDeleteSlice(n); },
        [](NodeInterface* n) { return PsDeleteAllSlices(n); },
        [](NodeInterface* n) { return PsMoveSlice(1, n); },
        [](NodeInterface* n) { return PsDivideSlice(0, division(1, 0), n); },
        [](NodeInterface* n) { return PsPromoteSlice(n); },
        [](NodeInterface* n) { return PsAlignSlices(0, n); },
        [](NodeInterface* n) { return PsDistributeSlices(0, n); },
        [](NodeInterface* n) { return PsCombineSlices(n); },
    });
}
