// The Filter menu's node types, each played through both programs' node
// models: at its defaults, and with inputs set where a value takes another
// row of a builder's table.
#include <gtest/gtest.h>

#include "catalogue/filters/FilterNodeTypes.h"
#include "photoshop/filters/FilterPlay.h"
#include "tests/catalogue/commandsupport/CommandNodeCases.h"

namespace filterMenuNodesTest {

// These filters take no settings, so each row differs only in the node's identifier and the event
// that must be played. The dialog is kept silent throughout.
TEST(FilterMenuNodes, EventOnlyFiltersPlayTheirEventWithoutDescriptorOrDialog)
{
    // An event is named either by a four-character code or by a string. The first fourteen rows
    // use codes, where a trailing space counts as the fourth character, as in "Blr " and "Fct ";
    // only ConvertForSmartFilters names its event by a string, which the host turns into a number
    // at run time.
    const std::vector<std::pair<const char*, PlayedEvent>> events = {
        {"FiltersBlurAverage", "Avrg"_code},           {"FiltersBlurBlur", "Blr "_code},
        {"FiltersBlurBlurMore", "BlrM"_code},          {"FiltersNoiseDespeckle", "Dspc"_code},
        {"FiltersPixelateFacet", "Fct "_code},         {"FiltersPixelateFragment", "Frgm"_code},
        {"FiltersRenderClouds", "Clds"_code},          {"FiltersRenderDifferenceClouds", "DfrC"_code},
        {"FiltersSharpenSharpen", "Shrp"_code},        {"FiltersSharpenSharpenEdges", "ShrE"_code},
        {"FiltersSharpenSharpenMore", "ShrM"_code},    {"FiltersStylizeFindEdges", "FndE"_code},
        {"FiltersStylizeSolarize", "Slrz"_code},       {"FiltersVideoNTSCColors", "NTSC"_code},
        {"ConvertForSmartFilters", "newPlacedLayer"},
    };
    std::vector<CommandNodeCase> cases;
    // The rows are expanded into full cases here so that the parts they share, no inputs, check
    // value 0 and the silent dialog, are written once. A filter that gains an input no longer fits
    // this table and needs a row in one of the tests below.
    for (const auto& [identifier, event] : events) {
        cases.push_back({identifier, {}, 0, event, kDialogSilent, ""});
    }
    expectCommandNodeCases(filterNodeTypes(), cases);
}

// Most filters appear first at their defaults and then with inputs chosen to reach other items of
// their lists. The expected text fixes the order of the keys as well as their values, so moving a
// put inside a builder shows up here.
TEST(FilterMenuNodes, BlurFiltersPlayTheirSettings)
{
    // A case reads: identifier, inputs that differ from their defaults, check value, event, dialog
    // mode, descriptor text. Check value 0 goes with kDialogSilent and 1 with kDialogDisplay. In
    // Lens Blur, source 0 writes 'BeIn' and no 'BkDc', while sources 1 and 2 both write 'BeIt' and
    // differ in 'BkDc' ('BeCt', 'BeCm'). Shape 0 gives 'BeS3' and 5 gives 'BeS8'. One radius fills
    // two keys: 33 appears in 'Rds ' and in 'BkIb'. Smart Blur writes its radius as a plain
    // 'doub', where the other radii here carry the '#Pxl' unit.
    expectCommandNodeCases(
        filterNodeTypes(),
        {
            {"FiltersBlurBoxBlur", {}, 0, "boxblur", kDialogSilent, "'Rds ' UntF '#Pxl' 10\n"},
            {"FiltersBlurBoxBlur", {{"radius", D(0.5)}}, 1, "boxblur", kDialogDisplay, "'Rds ' UntF '#Pxl' 0.5\n"},
            {"FiltersBlurGaussianBlur", {{"radius", D(2.5)}}, 0, "GsnB"_code, kDialogSilent,
             "'Rds ' UntF '#Pxl' 2.5\n"},
            {"FiltersBlurLensBlur", {}, 0, "Bokh"_code, kDialogSilent,
             "'Rds ' UntF '#Pxl' 15\n'BkDi' enum 'BtDi' 'BeIn'\n'BkDp' long 0\n'BkDs' bool false\n"
             "'BkIs' enum 'BtIs' 'BeS6'\n'BkIb' doub 15\n'BkIc' long 0\n'BkIr' long 0\n'BkSb' doub 0\n"
             "'BkSt' long 255\n'BkNa' long 0\n'BkNt' enum 'BtNt' 'BeNu'\n'BkNm' bool false\n"},
            {"FiltersBlurLensBlur",
             {{"source", I(2)},
              {"distance", I(128)},
              {"invert", B(true)},
              {"shape", I(5)},
              {"radius", D(33.0)},
              {"curvature", I(50)},
              {"rotation", I(360)},
              {"brightness", D(12.5)},
              {"threshold", I(100)},
              {"amount", I(7)},
              {"distribution", I(1)},
              {"mono", B(true)}},
             1,
             "Bokh"_code,
             kDialogDisplay,
             "'Rds ' UntF '#Pxl' 33\n'BkDi' enum 'BtDi' 'BeIt'\n'BkDc' enum 'BtDc' 'BeCm'\n'BkDp' long 128\n"
             "'BkDs' bool true\n'BkIs' enum 'BtIs' 'BeS8'\n'BkIb' doub 33\n'BkIc' long 50\n'BkIr' long 360\n"
             "'BkSb' doub 12.5\n'BkSt' long 100\n'BkNa' long 7\n'BkNt' enum 'BtNt' 'BeNg'\n'BkNm' bool true\n"},
            {"FiltersBlurLensBlur", {{"source", I(1)}, {"shape", I(0)}}, 0, "Bokh"_code, kDialogSilent,
             "'Rds ' UntF '#Pxl' 15\n'BkDi' enum 'BtDi' 'BeIt'\n'BkDc' enum 'BtDc' 'BeCt'\n'BkDp' long 0\n"
             "'BkDs' bool false\n'BkIs' enum 'BtIs' 'BeS3'\n'BkIb' doub 15\n'BkIc' long 0\n'BkIr' long 0\n"
             "'BkSb' doub 0\n'BkSt' long 255\n'BkNa' long 0\n'BkNt' enum 'BtNt' 'BeNu'\n'BkNm' bool false\n"},
            {"FiltersBlurMotionBlur", {}, 0, "MtnB"_code, kDialogSilent, "'Angl' long 0\n'Dstn' UntF '#Pxl' 10\n"},
            {"FiltersBlurMotionBlur", {{"angle", I(-90)}, {"distance", D(250.0)}}, 1, "MtnB"_code, kDialogDisplay,
             "'Angl' long -90\n'Dstn' UntF '#Pxl' 250\n"},
            {"FiltersBlurRadialBlur", {}, 0, "RdlB"_code, kDialogSilent,
             "'Amnt' long 10\n'BlrM' enum 'BlrM' 'Spn '\n'BlrQ' enum 'BlrQ' 'Gd  '\n'Cntr' Objc 'Pnt '\n"
             "  'Hrzn' doub 0.5\n  'Vrtc' doub 0.5\n"},
            {"FiltersBlurRadialBlur",
             {{"amount", I(80)}, {"blur_method", I(1)}, {"quality", I(2)}, {"x", D(0.2)}, {"y", D(0.8)}},
             0,
             "RdlB"_code,
             kDialogSilent,
             "'Amnt' long 80\n'BlrM' enum 'BlrM' 'Zm  '\n'BlrQ' enum 'BlrQ' 'Bst '\n'Cntr' Objc 'Pnt '\n"
             "  'Hrzn' doub 0.2\n  'Vrtc' doub 0.8\n"},
            {"FiltersBlurShapeBlur", {}, 0, "shapeBlur", kDialogSilent,
             "'Rds ' UntF '#Pxl' 10\n\"customShape\" Objc \"customShape\"\n  'Nm  ' TEXT \"\"\n"
             "\"keyOriginType\" long 9\n"},
            {"FiltersBlurShapeBlur", {{"radius", D(25.0)}, {"shape_name", S("Arrow 9")}}, 1, "shapeBlur",
             kDialogDisplay,
             "'Rds ' UntF '#Pxl' 25\n\"customShape\" Objc \"customShape\"\n  'Nm  ' TEXT \"Arrow 9\"\n"
             "\"keyOriginType\" long 9\n"},
            {"FiltersBlurSmartBlur", {}, 0, "SmrB"_code, kDialogSilent,
             "'Rds ' doub 3\n'Thsh' doub 25\n'SmBQ' enum 'SmBQ' 'SBQL'\n'SmBM' enum 'SmBM' 'SBMN'\n"},
            {"FiltersBlurSmartBlur", {{"quality", I(2)}, {"mode", I(2)}}, 0, "SmrB"_code, kDialogSilent,
             "'Rds ' doub 3\n'Thsh' doub 25\n'SmBQ' enum 'SmBQ' 'SBQH'\n'SmBM' enum 'SmBM' 'SBMO'\n"},
            {"FiltersBlurSurfaceBlur", {}, 0, "surfaceBlur", kDialogSilent, "'Rds ' UntF '#Pxl' 5\n'Thsh' long 15\n"},
        });
}

// Rows with extreme numbers show that the builders pass values through as they stand: Displace
// sends -999 and 999, Ripple and Twirl send -999, and both seeds and scales keep their sign and
// size in a 'long'.
TEST(FilterMenuNodes, DistortAndRenderFiltersPlayTheirSettings)
{
    // Wave is given minimums above its maximums, lengths 500 and 100 and amplitudes 90 and 9, and
    // they go out in that order, neither swapped nor limited. Its seed 2147483647 is the largest
    // signed 32-bit value. Undefined areas default to 'RptE' in Displace and Wave, and position 0
    // turns them into 'WrpA'. For Lens Flare only x_center is set, so 'Hrzn' becomes 0.75 while
    // 'Vrtc' keeps 0.1; the two coordinates are read independently. The 'Hrzn' and 'Vrtc' lines
    // are indented because they belong to the nested point object.
    expectCommandNodeCases(
        filterNodeTypes(),
        {
            {"FiltersDistortDisplace", {{"file", S("/work/maps/ripple.psd")}}, 0, "Dspl"_code, kDialogSilent,
             "'HrzS' long 10\n'VrtS' long 10\n'DspM' enum 'DspM' 'StrF'\n'UndA' enum 'UndA' 'RptE'\n"
             "'DspF' alis \"/work/maps/ripple.psd\"\n"},
            {"FiltersDistortDisplace",
             {{"x_scale", I(-999)}, {"y_scale", I(999)}, {"map", I(1)}, {"undef_area", I(0)}, {"file", S("/m.psd")}},
             1,
             "Dspl"_code,
             kDialogDisplay,
             "'HrzS' long -999\n'VrtS' long 999\n'DspM' enum 'DspM' 'Tile'\n'UndA' enum 'UndA' 'WrpA'\n"
             "'DspF' alis \"/m.psd\"\n"},
            {"FiltersDistortPinch", {}, 0, "Pnch"_code, kDialogSilent, "'Amnt' long 50\n"},
            {"FiltersDistortPolarCoordinates", {}, 0, "Plr "_code, kDialogSilent, "'Cnvr' enum 'Cnvr' 'RctP'\n"},
            {"FiltersDistortPolarCoordinates", {{"convert", I(1)}}, 1, "Plr "_code, kDialogDisplay,
             "'Cnvr' enum 'Cnvr' 'PlrR'\n"},
            {"FiltersDistortRipple", {}, 0, "Rple"_code, kDialogSilent, "'Amnt' long 100\n'RplS' enum 'RplS' 'Mdm '\n"},
            {"FiltersDistortRipple", {{"amount", I(-999)}, {"size", I(2)}}, 0, "Rple"_code, kDialogSilent,
             "'Amnt' long -999\n'RplS' enum 'RplS' 'Lrg '\n"},
            {"FiltersDistortSpherize", {}, 0, "Sphr"_code, kDialogSilent,
             "'Amnt' long 100\n'SphM' enum 'SphM' 'Nrml'\n"},
            {"FiltersDistortSpherize", {{"size", I(2)}}, 0, "Sphr"_code, kDialogSilent,
             "'Amnt' long 100\n'SphM' enum 'SphM' 'VrtO'\n"},
            {"FiltersDistortTwirl", {{"angle", I(-999)}}, 1, "Twrl"_code, kDialogDisplay, "'Angl' long -999\n"},
            {"FiltersDistortWave", {}, 0, "Wave"_code, kDialogSilent,
             "'Wvtp' enum 'Wvtp' 'WvSn'\n'NmbG' long 5\n'WLMn' long 10\n'WLMx' long 120\n'AmMn' long 5\n"
             "'AmMx' long 35\n'SclH' long 100\n'SclV' long 100\n'UndA' enum 'UndA' 'RptE'\n'RndS' long 0\n"},
            {"FiltersDistortWave",
             {{"type", I(2)},
              {"len_min", I(500)},
              {"len_max", I(100)},
              {"amp_min", I(90)},
              {"amp_max", I(9)},
              {"undef_area", I(0)},
              {"seed", I(2147483647)}},
             0,
             "Wave"_code,
             kDialogSilent,
             "'Wvtp' enum 'Wvtp' 'WvSq'\n'NmbG' long 5\n'WLMn' long 500\n'WLMx' long 100\n'AmMn' long 90\n"
             "'AmMx' long 9\n'SclH' long 100\n'SclV' long 100\n'UndA' enum 'UndA' 'WrpA'\n'RndS' long 2147483647\n"},
            {"FiltersDistortZigZag", {}, 0, "ZgZg"_code, kDialogSilent,
             "'Amnt' long 10\n'NmbR' long 5\n'ZZTy' enum 'ZZTy' 'PndR'\n"},
            {"FiltersDistortZigZag", {{"style", I(1)}}, 0, "ZgZg"_code, kDialogSilent,
             "'Amnt' long 10\n'NmbR' long 5\n'ZZTy' enum 'ZZTy' 'OtFr'\n"},
            {"FiltersRenderFibers", {}, 0, "Fbrs"_code, kDialogSilent, "'Vrnc' long 16\n'Strg' long 4\n'RndS' long 0\n"},
            {"FiltersRenderLensFlare", {}, 0, "LnsF"_code, kDialogSilent,
             "'Brgh' long 100\n'Lns ' enum 'Lns ' 'Zm  '\n'FlrC' Objc 'Pnt '\n  'Hrzn' doub 0.1\n  'Vrtc' doub 0.1\n"},
            {"FiltersRenderLensFlare", {{"type", I(3)}, {"x_center", D(0.75)}}, 1, "LnsF"_code, kDialogDisplay,
             "'Brgh' long 100\n'Lns ' enum 'Lns ' 'PnVs'\n'FlrC' Objc 'Pnt '\n  'Hrzn' doub 0.75\n  'Vrtc' doub 0.1\n"},
        });
}

// Mezzotint has the longest list here and is tried at its default, in the middle and at position
// 9, its last item. Crystallize is run with the check value set but no inputs, so the dialog mode
// is the only thing that departs from the defaults.
TEST(FilterMenuNodes, PixelateFiltersPlayTheirSettings)
{
    // The cell size is not written alike by the three filters that have one: Mosaic sends it with
    // the '#Pxl' unit, Crystallize and Pointillize as a plain 'long'. Mezzotint's positions count
    // from 0 and leave the menu's separators out, so 4 is the fifth real item, 'ShrL'. Counting a
    // separator as an item would shift each type after it by one.
    expectCommandNodeCases(
        filterNodeTypes(),
        {
            {"FiltersPixelateColorHalftone", {}, 0, "ClrH"_code, kDialogSilent,
             "'Rds ' long 8\n'Ang1' long 108\n'Ang2' long 162\n'Ang3' long 90\n'Ang4' long 45\n"},
            {"FiltersPixelateCrystallize", {}, 1, "Crst"_code, kDialogDisplay, "'ClSz' long 10\n"},
            {"FiltersPixelateMezzotint", {}, 0, "Mztn"_code, kDialogSilent, "'MztT' enum 'MztT' 'FnDt'\n"},
            // "Short Lines", the fifth item, after the first separator.
            {"FiltersPixelateMezzotint", {{"type", I(4)}}, 0, "Mztn"_code, kDialogSilent,
             "'MztT' enum 'MztT' 'ShrL'\n"},
            {"FiltersPixelateMezzotint", {{"type", I(9)}}, 0, "Mztn"_code, kDialogSilent,
             "'MztT' enum 'MztT' 'LngS'\n"},
            {"FiltersPixelateMosaic", {}, 0, "Msc "_code, kDialogSilent, "'ClSz' UntF '#Pxl' 8\n"},
            {"FiltersPixelatePointillize", {}, 0, "Pntl"_code, kDialogSilent, "'ClSz' long 5\n"},
        });
}

// The tail of Reduce Noise's descriptor: a list of four objects, the composite channel with amount
// 6 and 60 for 'EdgF', then red, green and blue with zeros. The channels without any reduction are
// still listed. As this is a character array, the row that uses it must wrap its first part in
// std::string, because two character arrays cannot be joined with +.
const char kReduceNoiseChannels[] =
    "\"channelDenoise\" VlLs\n"
    "  [0] Objc \"channelDenoiseParams\"\n    'Chnl' obj \n      'Chnl' enumerated 'Chnl' 'Cmps'\n"
    "    'Amnt' long 6\n    'EdgF' long 60\n"
    "  [1] Objc \"channelDenoiseParams\"\n    'Chnl' obj \n      'Chnl' enumerated 'Chnl' 'Rd  '\n"
    "    'Amnt' long 0\n    'EdgF' long 0\n"
    "  [2] Objc \"channelDenoiseParams\"\n    'Chnl' obj \n      'Chnl' enumerated 'Chnl' 'Grn '\n"
    "    'Amnt' long 0\n    'EdgF' long 0\n"
    "  [3] Objc \"channelDenoiseParams\"\n    'Chnl' obj \n      'Chnl' enumerated 'Chnl' 'Bl  '\n"
    "    'Amnt' long 0\n    'EdgF' long 0\n";

// Smart Sharpen's descriptor is cut in two because the 'blur' entry, the only part that changes
// between its rows, sits in the middle. This first part runs up to "noiseReduction". Being a
// std::string, it can be joined to a plain literal with +.
const std::string kSmartSharpenHead =
    "\"presetKind\" enum \"presetKindType\" \"presetKindCustom\"\n\"useLegacy\" bool false\n"
    "'Amnt' UntF '#Prc' 200\n'Rds ' UntF '#Pxl' 1\n\"noiseReduction\" UntF '#Prc' 10\n";
// The part after the 'blur' entry: shadows and highlights, in that order, with the same settings.
// 'Rds ' is a plain 'long' inside these objects, although the key of the same name in the first
// part carries a pixel unit.
const std::string kSmartSharpenTones =
    "'sdwM' Objc \"adaptCorrectTones\"\n  'Amnt' UntF '#Prc' 0\n  'Wdth' UntF '#Prc' 50\n  'Rds ' long 1\n"
    "'hglM' Objc \"adaptCorrectTones\"\n  'Amnt' UntF '#Prc' 0\n  'Wdth' UntF '#Prc' 50\n  'Rds ' long 1\n";

// Besides values and list items, these rows cover a key that is present or absent depending on
// another input, in Smart Sharpen, and a long fixed list after the settings, in Reduce Noise.
TEST(FilterMenuNodes, NoiseAndSharpenFiltersPlayTheirSettings)
{
    // Smart Sharpen writes 'Angl' only when the blur to remove is 'MtnB'. Two rows set the angle
    // to 45: with remove 2 the key follows 'blur', and with remove 0 the angle is dropped and the
    // tones follow at once. The blur value may be a string or a code, "lensBlur" at the default
    // but 'GsnB' and 'MtnB' for the others, so the table behind it has to hold both kinds.
    // Median's 3.0 is printed as 3, since the text leaves out a zero fraction.
    expectCommandNodeCases(
        filterNodeTypes(),
        {
            {"FiltersNoiseAddNoise", {}, 0, "AdNs"_code, kDialogSilent,
             "'Nose' UntF '#Prc' 12.5\n'Dstr' enum 'Dstr' 'Unfr'\n'Mnch' bool false\n'FlRs' long 0\n"},
            {"FiltersNoiseAddNoise", {{"distribution", I(1)}, {"mono", B(true)}, {"seed", I(2147483647)}}, 1,
             "AdNs"_code, kDialogDisplay,
             "'Nose' UntF '#Prc' 12.5\n'Dstr' enum 'Dstr' 'Gsn '\n'Mnch' bool true\n'FlRs' long 2147483647\n"},
            {"FiltersNoiseDustAndScratches", {}, 0, "DstS"_code, kDialogSilent, "'Rds ' long 1\n'Thsh' long 0\n"},
            {"FiltersNoiseMedian", {{"radius", D(3.0)}}, 0, "Mdn "_code, kDialogSilent, "'Rds ' UntF '#Pxl' 3\n"},
            {"FiltersNoiseReduceNoise", {}, 0, "denoise", kDialogSilent,
             std::string("'ClNs' UntF '#Prc' 45\n'Shrp' UntF '#Prc' 25\n\"removeJPEGArtifact\" bool false\n") +
                 kReduceNoiseChannels},
            {"FiltersSharpenSmartSharpen", {}, 0, "smartSharpen", kDialogSilent,
             kSmartSharpenHead + "'blur' enum \"blurType\" \"lensBlur\"\n" + kSmartSharpenTones},
            {"FiltersSharpenSmartSharpen", {{"remove", I(2)}, {"angle", I(45)}}, 1, "smartSharpen", kDialogDisplay,
             kSmartSharpenHead + "'blur' enum \"blurType\" 'MtnB'\n'Angl' long 45\n" + kSmartSharpenTones},
            {"FiltersSharpenSmartSharpen", {{"remove", I(0)}, {"angle", I(45)}}, 0, "smartSharpen", kDialogSilent,
             kSmartSharpenHead + "'blur' enum \"blurType\" 'GsnB'\n" + kSmartSharpenTones},
            {"FiltersSharpenUnsharpMask", {}, 0, "UnsM"_code, kDialogSilent,
             "'Amnt' UntF '#Prc' 50\n'Rds ' UntF '#Pxl' 1\n'Thsh' long 0\n"},
        });
}

// Several keys here have an enumeration type with a different name: 'Md  ' uses 'DfsM', 'Edg '
// uses 'CntE' and 'Fl  ' uses 'FlMd'. HSB/HSL uses one type, 'ClrS', for both 'Inpt' and 'Otpt'. A
// builder that took the type from the key would fail these rows.
TEST(FilterMenuNodes, StylizeVideoAndOtherFiltersPlayTheirSettings)
{
    // Diffuse's position 3 is the string "anisotropic" while its default is the code 'DrkO', and
    // the preserveShape list likewise mixes "squareness" with 'Rndn'. Oil Paint keeps 'LghD' and
    // "specularity" when the lighting is switched off, unlike Smart Sharpen, whose angle
    // disappears when it does not apply. Its angle of 360 goes out as 360 and is not wrapped to 0.
    // Wind uses 'Wnd ' both as the event and as the default method, in separate roles.
    expectCommandNodeCases(
        filterNodeTypes(),
        {
            {"FiltersStylizeDiffuse", {}, 0, "Dfs "_code, kDialogSilent, "'Md  ' enum 'DfsM' 'DrkO'\n'FlRs' long 0\n"},
            {"FiltersStylizeDiffuse", {{"mode", I(3)}}, 0, "Dfs "_code, kDialogSilent,
             "'Md  ' enum 'DfsM' \"anisotropic\"\n'FlRs' long 0\n"},
            {"FiltersStylizeEmboss", {}, 0, "Embs"_code, kDialogSilent, "'Angl' long 135\n'Hght' long 3\n'Amnt' long 100\n"},
            {"FiltersStylizeExtrude", {}, 0, "Extr"_code, kDialogSilent,
             "'ExtT' enum 'ExtT' 'Blks'\n'ExtS' long 30\n'ExtD' long 30\n'ExtR' enum 'ExtR' 'Rndm'\n"
             "'ExtF' bool false\n'ExtM' bool false\n"},
            {"FiltersStylizeOilPaint", {}, 0, "oilPaint", kDialogSilent,
             "\"stylization\" doub 4\n\"cleanliness\" doub 2.3\n\"brushScale\" doub 0.8\n\"microBrush\" doub 10\n"
             "\"lightingOn\" bool true\n'LghD' long -60\n\"specularity\" doub 1.3\n"},
            {"FiltersStylizeOilPaint", {{"lighting", B(false)}, {"angle", I(360)}}, 1, "oilPaint", kDialogDisplay,
             "\"stylization\" doub 4\n\"cleanliness\" doub 2.3\n\"brushScale\" doub 0.8\n\"microBrush\" doub 10\n"
             "\"lightingOn\" bool false\n'LghD' long 360\n\"specularity\" doub 1.3\n"},
            {"FiltersStylizeTiles", {}, 0, "Tls "_code, kDialogSilent,
             "'TlNm' long 10\n'TlOf' long 10\n'FlCl' enum 'FlCl' 'FlBc'\n"},
            {"FiltersStylizeTraceContour", {}, 0, "TrcC"_code, kDialogSilent,
             "'Lvl ' long 128\n'Edg ' enum 'CntE' 'Upr '\n"},
            {"FiltersStylizeWind", {}, 0, "Wnd "_code, kDialogSilent,
             "'WndM' enum 'WndM' 'Wnd '\n'Drct' enum 'Drct' 'Left'\n"},
            {"FiltersVideoDeInterlace", {}, 0, "Dntr"_code, kDialogSilent,
             "'IntE' enum 'IntE' 'ElmO'\n'IntC' enum 'IntC' 'CrtI'\n"},
            {"FiltersOtherHighPass", {}, 0, "HghP"_code, kDialogSilent, "'Rds ' UntF '#Pxl' 10\n"},
            {"FiltersOtherHSBHSL", {}, 0, "HsbP"_code, kDialogSilent,
             "'Inpt' enum 'ClrS' 'RGBC'\n'Otpt' enum 'ClrS' 'HSBl'\n"},
            {"FiltersOtherMaximum", {}, 0, "Mxm "_code, kDialogSilent,
             "'Rds ' UntF '#Pxl' 1\n\"preserveShape\" enum \"preserveShape\" \"squareness\"\n"},
            {"FiltersOtherMinimum", {{"preserve", I(1)}}, 1, "Mnm "_code, kDialogDisplay,
             "'Rds ' UntF '#Pxl' 1\n\"preserveShape\" enum \"preserveShape\" 'Rndn'\n"},
            {"FiltersOtherOffset", {}, 0, "Ofst"_code, kDialogSilent,
             "'Hrzn' long 0\n'Vrtc' long 0\n'Fl  ' enum 'FlMd' 'Wrp '\n"},
        });
}

} // namespace filterMenuNodesTest
