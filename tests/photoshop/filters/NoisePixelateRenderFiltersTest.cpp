// The Noise, Pixelate and Render filter builders: the one event each plays,
// its keys in order with their values and types, the enumeration tables with
// their fallbacks, and the dialog option.
#include <iterator>

#include "photoshop/filters/FilterPlay.h"
#include "photoshop/filters/NoisePixelateRenderFilters.h"
#include "tests/photoshop/core/BuilderCases.h"
#include "tests/photoshop/core/OptionValuesOf.h"

namespace noisePixelateRenderFiltersTest {

const char kZeroChannels[] =
    "\"channelDenoise\" VlLs\n"
    "  [0] Objc \"channelDenoiseParams\"\n    'Chnl' obj \n      'Chnl' enumerated 'Chnl' 'Cmps'\n"
    "    'Amnt' long 0\n    'EdgF' long 0\n"
    "  [1] Objc \"channelDenoiseParams\"\n    'Chnl' obj \n      'Chnl' enumerated 'Chnl' 'Rd  '\n"
    "    'Amnt' long 0\n    'EdgF' long 0\n"
    "  [2] Objc \"channelDenoiseParams\"\n    'Chnl' obj \n      'Chnl' enumerated 'Chnl' 'Grn '\n"
    "    'Amnt' long 0\n    'EdgF' long 0\n"
    "  [3] Objc \"channelDenoiseParams\"\n    'Chnl' obj \n      'Chnl' enumerated 'Chnl' 'Bl  '\n"
    "    'Amnt' long 0\n    'EdgF' long 0\n";

TEST_F(HostTest, NoiseBuildersWriteTheirKeysInOrder)
{
    openPlainDocument();
    const BuilderCase cases[] = {
        {"add noise: 400 percent unclamped, uniform",
         [](NodeInterface* n) { return PsApplyAddNoise(0, valuesOf<AddNoiseFilter>({400.0, 0, false, 12}), n); }, "AdNs"_code, kDialogSilent,
         "'Nose' UntF '#Prc' 400\n'Dstr' enum 'Dstr' 'Unfr'\n'Mnch' bool false\n'FlRs' long 12\n"},
        {"add noise: gaussian, monochromatic", [](NodeInterface* n) { return PsApplyAddNoise(1, valuesOf<AddNoiseFilter>({12.5, 1, true, 0}), n); },
         "AdNs"_code, kDialogDisplay,
         "'Nose' UntF '#Prc' 12.5\n'Dstr' enum 'Dstr' 'Gsn '\n'Mnch' bool true\n'FlRs' long 0\n"},
        {"add noise: 2 is uniform", [](NodeInterface* n) { return PsApplyAddNoise(0, valuesOf<AddNoiseFilter>({1.0, 2, false, -1}), n); },
         "AdNs"_code, kDialogSilent,
         "'Nose' UntF '#Prc' 1\n'Dstr' enum 'Dstr' 'Unfr'\n'Mnch' bool false\n'FlRs' long -1\n"},
        {"dust and scratches as integers", [](NodeInterface* n) { return PsApplyDustAndScratches(0, valuesOf<DustAndScratchesFilter>({3, 40}), n); },
         "DstS"_code, kDialogSilent, "'Rds ' long 3\n'Thsh' long 40\n"},
        {"median in pixels", [](NodeInterface* n) { return PsApplyMedian(1, valuesOf<MedianFilter>({2.5}), n); }, "Mdn "_code, kDialogDisplay,
         "'Rds ' UntF '#Pxl' 2.5\n"},
    };
    expectPlays(*host, std::begin(cases), std::end(cases));
    expectNoLeaks();
}

TEST_F(HostTest, ReduceNoiseSendsTheCompositeAndEachColourChannelInOrder)
{
    openPlainDocument();
    const struct
    {
        const char* name;
        std::function<OSErr(NodeInterface*)> build;
        PIDialogPlayOptions options;
        std::string descriptor;
    } cases[] = {
        {"all 0", [](NodeInterface* n) { return PsApplyReduceNoise(0, valuesOf<ReduceNoiseFilter>({0, 0, 0.0, 0.0, false, 0, 0, 0, 0, 0, 0}), n); },
         kDialogSilent,
         std::string("'ClNs' UntF '#Prc' 0\n'Shrp' UntF '#Prc' 0\n\"removeJPEGArtifact\" bool false\n") +
             kZeroChannels},
        {"each channel its own pair",
         [](NodeInterface* n) { return PsApplyReduceNoise(1, valuesOf<ReduceNoiseFilter>({6, 60, 45.0, 25.0, true, 1, 2, 3, 4, 5, 6}), n); },
         kDialogDisplay,
         "'ClNs' UntF '#Prc' 45\n'Shrp' UntF '#Prc' 25\n\"removeJPEGArtifact\" bool true\n"
         "\"channelDenoise\" VlLs\n"
         "  [0] Objc \"channelDenoiseParams\"\n    'Chnl' obj \n      'Chnl' enumerated 'Chnl' 'Cmps'\n"
         "    'Amnt' long 6\n    'EdgF' long 60\n"
         "  [1] Objc \"channelDenoiseParams\"\n    'Chnl' obj \n      'Chnl' enumerated 'Chnl' 'Rd  '\n"
         "    'Amnt' long 1\n    'EdgF' long 2\n"
         "  [2] Objc \"channelDenoiseParams\"\n    'Chnl' obj \n      'Chnl' enumerated 'Chnl' 'Grn '\n"
         "    'Amnt' long 3\n    'EdgF' long 4\n"
         "  [3] Objc \"channelDenoiseParams\"\n    'Chnl' obj \n      'Chnl' enumerated 'Chnl' 'Bl  '\n"
         "    'Amnt' long 5\n    'EdgF' long 6\n"},
    };
    std::vector<BuilderCase> rows;
    for (const auto& c : cases) {
        rows.push_back({c.name, c.build, "denoise", c.options, c.descriptor.c_str()});
    }
    expectPlays(*host, rows.data(), rows.data() + rows.size());
    expectNoLeaks();
}

TEST_F(HostTest, PixelateAndRenderBuildersWriteTheirKeysInOrder)
{
    openPlainDocument();
    const BuilderCase cases[] = {
        {"color halftone as integers, angle limits unchanged",
         [](NodeInterface* n) { return PsApplyColorHalftone(0, valuesOf<ColorHalftoneFilter>({8, -360, 360, 90, 45}), n); }, "ClrH"_code,
         kDialogSilent, "'Rds ' long 8\n'Ang1' long -360\n'Ang2' long 360\n'Ang3' long 90\n'Ang4' long 45\n"},
        {"crystallize", [](NodeInterface* n) { return PsApplyCrystallize(1, valuesOf<CrystallizeFilter>({10}), n); }, "Crst"_code, kDialogDisplay,
         "'ClSz' long 10\n"},
        {"mezzotint fine dots", [](NodeInterface* n) { return PsApplyMezzotint(0, valuesOf<MezzotintFilter>({0}), n); }, "Mztn"_code,
         kDialogSilent, "'MztT' enum 'MztT' 'FnDt'\n"},
        {"mezzotint medium dots", [](NodeInterface* n) { return PsApplyMezzotint(0, valuesOf<MezzotintFilter>({1}), n); }, "Mztn"_code,
         kDialogSilent, "'MztT' enum 'MztT' 'MdmD'\n"},
        {"mezzotint grainy dots", [](NodeInterface* n) { return PsApplyMezzotint(0, valuesOf<MezzotintFilter>({2}), n); }, "Mztn"_code,
         kDialogSilent, "'MztT' enum 'MztT' 'GrnD'\n"},
        {"mezzotint coarse dots", [](NodeInterface* n) { return PsApplyMezzotint(0, valuesOf<MezzotintFilter>({3}), n); }, "Mztn"_code,
         kDialogSilent, "'MztT' enum 'MztT' 'CrsD'\n"},
        {"mezzotint short lines", [](NodeInterface* n) { return PsApplyMezzotint(0, valuesOf<MezzotintFilter>({4}), n); }, "Mztn"_code,
         kDialogSilent, "'MztT' enum 'MztT' 'ShrL'\n"},
        {"mezzotint medium lines", [](NodeInterface* n) { return PsApplyMezzotint(0, valuesOf<MezzotintFilter>({5}), n); }, "Mztn"_code,
         kDialogSilent, "'MztT' enum 'MztT' 'MdmL'\n"},
        {"mezzotint long lines", [](NodeInterface* n) { return PsApplyMezzotint(0, valuesOf<MezzotintFilter>({6}), n); }, "Mztn"_code,
         kDialogSilent, "'MztT' enum 'MztT' 'LngL'\n"},
        {"mezzotint short strokes", [](NodeInterface* n) { return PsApplyMezzotint(0, valuesOf<MezzotintFilter>({7}), n); }, "Mztn"_code,
         kDialogSilent, "'MztT' enum 'MztT' 'ShSt'\n"},
        {"mezzotint medium strokes", [](NodeInterface* n) { return PsApplyMezzotint(0, valuesOf<MezzotintFilter>({8}), n); }, "Mztn"_code,
         kDialogSilent, "'MztT' enum 'MztT' 'MdmS'\n"},
        {"mezzotint long strokes", [](NodeInterface* n) { return PsApplyMezzotint(0, valuesOf<MezzotintFilter>({9}), n); }, "Mztn"_code,
         kDialogSilent, "'MztT' enum 'MztT' 'LngS'\n"},
        {"mezzotint 10 is fine dots", [](NodeInterface* n) { return PsApplyMezzotint(0, valuesOf<MezzotintFilter>({10}), n); }, "Mztn"_code,
         kDialogSilent, "'MztT' enum 'MztT' 'FnDt'\n"},
        {"mezzotint -1 is fine dots", [](NodeInterface* n) { return PsApplyMezzotint(0, valuesOf<MezzotintFilter>({-1}), n); }, "Mztn"_code,
         kDialogSilent, "'MztT' enum 'MztT' 'FnDt'\n"},
        {"mosaic in pixels", [](NodeInterface* n) { return PsApplyMosaic(0, valuesOf<MosaicFilter>({8.0}), n); }, "Msc "_code, kDialogSilent,
         "'ClSz' UntF '#Pxl' 8\n"},
        {"pointillize", [](NodeInterface* n) { return PsApplyPointillize(0, valuesOf<PointillizeFilter>({5}), n); }, "Pntl"_code, kDialogSilent,
         "'ClSz' long 5\n"},
        {"fibers", [](NodeInterface* n) { return PsApplyFibers(1, valuesOf<FibersFilter>({16, 4, 2147483647}), n); }, "Fbrs"_code,
         kDialogDisplay, "'Vrnc' long 16\n'Strg' long 4\n'RndS' long 2147483647\n"},
        {"lens flare at its defaults: zoom",
         [](NodeInterface* n) { return PsApplyLensFlare(0, valuesOf<LensFlareFilter>({100, 0, 0.1, 0.1}), n); }, "LnsF"_code, kDialogSilent,
         "'Brgh' long 100\n'Lns ' enum 'Lns ' 'Zm  '\n'FlrC' Objc 'Pnt '\n  'Hrzn' doub 0.1\n  'Vrtc' doub 0.1\n"},
        {"lens flare 35mm", [](NodeInterface* n) { return PsApplyLensFlare(0, valuesOf<LensFlareFilter>({10, 1, 0.0, 1.0}), n); }, "LnsF"_code,
         kDialogSilent,
         "'Brgh' long 10\n'Lns ' enum 'Lns ' 'Nkn '\n'FlrC' Objc 'Pnt '\n  'Hrzn' doub 0\n  'Vrtc' doub 1\n"},
        {"lens flare 105mm", [](NodeInterface* n) { return PsApplyLensFlare(0, valuesOf<LensFlareFilter>({10, 2, 0.0, 1.0}), n); }, "LnsF"_code,
         kDialogSilent,
         "'Brgh' long 10\n'Lns ' enum 'Lns ' 'Nkn1'\n'FlrC' Objc 'Pnt '\n  'Hrzn' doub 0\n  'Vrtc' doub 1\n"},
        {"lens flare movie prime", [](NodeInterface* n) { return PsApplyLensFlare(1, valuesOf<LensFlareFilter>({300, 3, 0.5, 0.5}), n); },
         "LnsF"_code, kDialogDisplay,
         "'Brgh' long 300\n'Lns ' enum 'Lns ' 'PnVs'\n'FlrC' Objc 'Pnt '\n  'Hrzn' doub 0.5\n  'Vrtc' doub 0.5\n"},
        {"lens flare: 4 is zoom", [](NodeInterface* n) { return PsApplyLensFlare(0, valuesOf<LensFlareFilter>({100, 4, 0.1, 0.1}), n); },
         "LnsF"_code, kDialogSilent,
         "'Brgh' long 100\n'Lns ' enum 'Lns ' 'Zm  '\n'FlrC' Objc 'Pnt '\n  'Hrzn' doub 0.1\n  'Vrtc' doub 0.1\n"},
    };
    expectPlays(*host, std::begin(cases), std::end(cases));
    expectNoLeaks();
}

} // namespace noisePixelateRenderFiltersTest
