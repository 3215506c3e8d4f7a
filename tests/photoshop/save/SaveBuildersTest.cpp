// The save builders: the one 'save' each plays to a file that does not exist
// yet (so no backup is made), its keys in order with their values, and the
// dialog option; and Save back to the document's own file.
#include <string>
#include <vector>

#include "photoshop/save/PdfSave.h"
#include "photoshop/save/SaveBuilders.h"
#include "platform/memhost/HostFixture.h"
#include "tests/photoshop/core/BuilderCases.h"
#include "tests/photoshop/save/OptionsInOrder.h"

namespace saveBuildersTest {

// A file in a folder that does not exist: the host is told to write nothing.
const std::string kFile = "/bw-save-nowhere/out.file";
// Each fragment ends with a newline, so an expected text is made by joining fragments in the order
// the keys must be written; moving one changes the order under test. kFile must stay defined above
// this line, since strings of one source file are initialised in order of definition.
const std::string kIn = "'In  ' alis \"" + kFile + "\"\n";
// Expected as true even in the PSD case whose fourth argument is false, so that argument does not
// decide this key.
const std::string kLower = "'LwCs' bool true\n";
// The place of this key depends on the format: after 'In  ' and before 'LwCs' for PSD, BMP, JPEG
// and GIF, after 'LwCs' for PNG, and ahead of 'In  ' for PDF.
const std::string kCopy = "'Cpy ' bool true\n";
// The last key of every save expected in this file, the plain Save included.
const std::string kStage = "\"saveStage\" enum \"saveStageType\" \"saveBegin\"\n";

// Each format's options in table order, as one row writes them.
constexpr auto psdOptions = optionsInOrder<SavePSDOptions>;
// Row: size mode, interlaced. A value whose type differs from its field's fails the test and
// leaves the remaining fields at their start values.
constexpr auto pngOptions = optionsInOrder<SavePNGOptions>;
// Row: platform, depth, RLE compression, flipped row order.
constexpr auto bmpOptions = optionsInOrder<SaveBMPOptions>;
// Row: quality, format, scans.
constexpr auto jpegOptions = optionsInOrder<SaveJPEGOptions>;
// Row: palette, colors, forced colors, transparency, dither kind, dither amount, exact colors,
// interlaced.
constexpr auto gifOptions = optionsInOrder<SaveGIFOptions>;

// Handed to the builders as their source of a backup name. kFile does not exist, so there is
// nothing to back up and any call is a failure.
std::string noName(const std::string&)
{
    // ADD_FAILURE does not stop the test, so the builder goes on with the empty name returned
    // below.
    ADD_FAILURE() << "a save to a new file asked for a backup name";
    return {};
}

// One expected save. It owns its descriptor text because the texts are joined at run time, while a
// BuilderCase takes a plain character pointer.
struct SaveCase
{
    const char* name;
    std::function<OSErr(NodeInterface*)> build;
    PIDialogPlayOptions options;
    std::string descriptor;
};

class SaveBuilders : public HostTest
{
protected:
    // Loads a host with one document, turns the cases into BuilderCase rows that all expect
    // kEventSave, and compares what each builder plays. It has to return void, because a failing
    // ASSERT_TRUE leaves the function with a plain return.
    void expectSaves(const std::vector<SaveCase>& cases)
    {
        std::string error;
        ASSERT_TRUE(loadHostFixture(*host, R"({"documents": [{"name": "Poster"}], "saving": {"outcome": "nothing"}})",
                                    error))
            << error;
        // The rows borrow the descriptor pointers from the cases, so the cases must live until
        // expectPlays is done; as a parameter of this call they do.
        std::vector<BuilderCase> rows;
        // The loop variable must stay a reference: with a copy, c_str() would point into a string
        // destroyed at the end of each round.
        for (const SaveCase& c : cases)
            rows.push_back({c.name, c.build, kEventSave, c.options, c.descriptor.c_str()});
        expectPlays(*host, rows.data(), rows.data() + rows.size());
        // Checked once after all rows, so a leak reported here may come from any of the cases.
        expectNoLeaks();
    }
};

// In every SaveTo call the first argument chooses the dialog option and the third one the copy.
// PSD leaves 'Cpy ' out when it is false, whereas PNG writes it either way.
TEST_F(SaveBuilders, PhotoshopAndPng)
{
    // Stops right after the enum type, so that each case adds its own method value and the line
    // end.
    const std::string png = "'As  ' Objc 'PNGF'\n  'Mthd' enum \"PNGMethod\" ";
    const std::string quick = png + "\"quick\"\n";
    // The methods \"moderate\" and \"thorough\" send this key where \"quick\" sends 'PGIT', 'PNGf'
    // and 'Cmpr'.
    const std::string embedOff = "  \"embedIccProfileLastState\" enum \"embedOff\" \"embedOff\"\n";
    expectSaves({
        {"PSD with maximize compatibility, dialog",
         [](NodeInterface* n) { return SaveToPSD(true, kFile, false, true, psdOptions({true}), n, noName); },
         kDialogDisplay,
         "'As  ' Objc 'Pht3'\n  \"maximizeCompatibility\" bool true\n" + kIn + kLower + kStage},
        {"PSD copy without maximize: empty object, 'Cpy ' after 'In  '",
         [](NodeInterface* n) {
             // The option false adds no \"maximizeCompatibility\" key at all, which leaves the
             // format object without members.
             return SaveToPSD(false, kFile, true, false, psdOptions({false}), n, noName);
         },
         kDialogSilent, "'As  ' Objc 'Pht3'\n" + kIn + kCopy + kLower + kStage},
        {"PNG quick interlaced, copy false still written",
         [](NodeInterface* n) {
             // Size mode 0 gives \"quick\", and true gives 'PGIA'; the next case has false and
             // gives 'PGIN'.
             return SaveToPNG(false, kFile, false, true, pngOptions({0, true}), n, noName);
         },
         kDialogSilent,
         quick + "  'PGIT' enum 'PGIT' 'PGIA'\n  'PNGf' enum 'PNGf' 'PGAd'\n  'Cmpr' long 6\n" + kIn +
             kLower + "'Cpy ' bool false\n" + kStage},
        {"PNG size mode 5 is quick",
         [](NodeInterface* n) {
             // 5 is outside the modes 0 to 2 and falls back to the method of mode 0. The copy is
             // true here, and its key keeps the place it has when false.
             return SaveToPNG(true, kFile, true, true, pngOptions({5, false}), n, noName);
         },
         kDialogDisplay,
         quick + "  'PGIT' enum 'PGIT' 'PGIN'\n  'PNGf' enum 'PNGf' 'PGAd'\n  'Cmpr' long 6\n" + kIn +
             kLower + kCopy + kStage},
        {"PNG medium sends no interlacing",
         [](NodeInterface* n) {
             // The interlaced flag is true on purpose: mode 1 must drop it, so no 'PGIT' line may
             // appear.
             return SaveToPNG(false, kFile, false, true, pngOptions({1, true}), n, noName);
         },
         kDialogSilent, png + "\"moderate\"\n" + embedOff + kIn + kLower + "'Cpy ' bool false\n" + kStage},
        {"PNG smallest",
         [](NodeInterface* n) {
             return SaveToPNG(false, kFile, false, true, pngOptions({2, false}), n, noName);
         },
         kDialogSilent, png + "\"thorough\"\n" + embedOff + kIn + kLower + "'Cpy ' bool false\n" + kStage},
    });
}

TEST_F(SaveBuilders, BmpAndJpeg)
{
    // Builds the expected BMP object from the values that should be written, not from the options.
    // A null depth leaves the 'BtDp' line out; the two leading spaces mark the members of the 'As
    // ' object.
    const auto bmp = [](const char* platform, const char* depth, bool rle, bool flip) {
        // The explicit std::string makes the first + join text; two character pointers cannot be
        // added. Both branches of the depth choice are strings for the same reason.
        return std::string("'As  ' Objc 'BMPF'\n  'Pltf' enum 'Pltf' '") + platform + "'\n" +
               (depth ? std::string("  'BtDp' enum 'BtDp' '") + depth + "'\n" : std::string()) +
               "  'Cmpr' bool " + (rle ? "true" : "false") + "\n  'FlpV' bool " + (flip ? "true" : "false") + "\n";
    };
    // Ends before the quality, which each case adds as a number with its line end.
    const std::string jpeg = "'As  ' Objc 'JPEG'\n  'EQlt' long ";
    // Sent in every JPEG case, after the keys that depend on the format.
    const std::string matte = "  'MttC' enum 'MttC' 'None'\n";
    expectSaves({
        {"BMP OS/2 1 bit",
         [](NodeInterface* n) {
             // Platform 1 gives 'OS2 ' and depth 0 gives 'BD1 '.
             return SaveToBMP(false, kFile, false, true, bmpOptions({1, 0, true, false}), n, noName);
         },
         kDialogSilent, bmp("OS2 ", "BD1 ", true, false) + kIn + kLower + kStage},
        {"BMP platform 3 is Windows, A1 R5 G5 B5",
         [](NodeInterface* n) {
             // Platform 3 is outside the list and falls back to 'Win ', the value of platform 0.
             // Depth 7 is within its list and gives '1565'.
             return SaveToBMP(true, kFile, true, true, bmpOptions({3, 7, false, true}), n, noName);
         },
         kDialogDisplay, bmp("Win ", "1565", false, true) + kIn + kCopy + kLower + kStage},
        {"BMP 32 bit A8 R8 G8 B8",
         [](NodeInterface* n) {
             // 13 is the highest depth index expected to send a value; the next case goes one
             // beyond it.
             return SaveToBMP(false, kFile, false, true, bmpOptions({0, 13, false, false}), n, noName);
         },
         kDialogSilent, bmp("Win ", "BD32", false, false) + kIn + kLower + kStage},
        {"BMP depth 14 sends no depth",
         [](NodeInterface* n) {
             // An index outside the depth list drops the key instead of falling back to a default
             // as the platform does; -1 in the next case checks the lower end.
             return SaveToBMP(false, kFile, false, true, bmpOptions({0, 14, false, false}), n, noName);
         },
         kDialogSilent, bmp("Win ", nullptr, false, false) + kIn + kLower + kStage},
        {"BMP depth -1 sends no depth",
         [](NodeInterface* n) {
             return SaveToBMP(false, kFile, false, true, bmpOptions({0, -1, false, false}), n, noName);
         },
         kDialogSilent, bmp("Win ", nullptr, false, false) + kIn + kLower + kStage},
        {"JPEG baseline",
         [](NodeInterface* n) {
             // Format 0 ignores the scans value 4, so neither 'Scns' nor 'Optm' is expected.
             return SaveToJPEG(false, kFile, false, true, jpegOptions({12, 0, 4}), n, noName);
         },
         kDialogSilent, jpeg + "12\n" + matte + kIn + kLower + kStage},
        {"JPEG optimised",
         [](NodeInterface* n) {
             // Format 1 adds 'Optm' between quality and matte; the scans value 4 is still ignored.
             return SaveToJPEG(true, kFile, true, true, jpegOptions({3, 1, 4}), n, noName);
         },
         kDialogDisplay, jpeg + "3\n  'Optm' bool true\n" + matte + kIn + kCopy + kLower + kStage},
        {"JPEG progressive with 5 scans and no 'Optm'",
         [](NodeInterface* n) {
             // Format 2 is the one case that sends the scans. The quality 40 is expected
             // unchanged, so the builder does not clamp it to the 12 of the first case.
             return SaveToJPEG(false, kFile, false, true, jpegOptions({40, 2, 5}), n, noName);
         },
         kDialogSilent, jpeg + "40\n  'Scns' long 5\n" + matte + kIn + kLower + kStage},
        {"JPEG format 7 is baseline",
         [](NodeInterface* n) {
             // Format 7 is treated as format 0, and its scans value 5 is dropped. Quality 0 is
             // written like any other number.
             return SaveToJPEG(false, kFile, false, true, jpegOptions({0, 7, 5}), n, noName);
         },
         kDialogSilent, jpeg + "0\n" + matte + kIn + kLower + kStage},
    });
}

// GIF is saved through a color conversion: the 'T   ' object carries palette, colors and dither,
// and must come before 'As  ', which holds only the interlacing.
TEST_F(SaveBuilders, GifPutsTheConversionAheadOfItsFormat)
{
    // The parameters are the values expected after clamping and lookup. A null dither drops the
    // 'Dthr' line alone; 'DthA' and 'Dthp' are still written.
    const auto gif = [](const char* palette, int colors, const char* forced, bool transparency, const char* dither,
                        int amount, bool exact, bool interlaced) {
        return std::string("'T   ' Objc 'IndC'\n  'Plt ' enum 'ClrP' '") + palette + "'\n  'Clrs' long " +
               std::to_string(colors) + "\n  'FrcC' enum 'FrcC' '" + forced + "'\n  'Trns' bool " +
               (transparency ? "true" : "false") + "\n" +
               (dither ? std::string("  'Dthr' enum 'Dthr' '") + dither + "'\n" : std::string()) +
               "  'DthA' long " + std::to_string(amount) + "\n  'Dthp' bool " + (exact ? "true" : "false") +
               "\n'As  ' Objc 'GFFr'\n  'Intr' bool " + (interlaced ? "true" : "false") + "\n";
    };
    expectSaves({
        {"defaults of the node",
         [](NodeInterface* n) {
             // Palette 5 gives 'Sele', forced 1 gives 'BanW' and dither 1 gives 'Dfsn'; 256 and 75
             // pass unchanged.
             return SaveToGIF(false, kFile, false, true, gifOptions({5, 256, 1, true, 1, 75, false, false}),
                              n, noName);
         },
         kDialogSilent, gif("Sele", 256, "BanW", true, "Dfsn", 75, false, false) + kIn + kLower + kStage},
        {"colors 300 and amount 0 are clamped; dither None sends no kind",
         [](NodeInterface* n) {
             // 300 colors become 256 and amount 0 becomes 1. Palette 0 is 'McnS' and forced 0 is
             // 'None', a value that is sent, while dither 0 sends no key.
             return SaveToGIF(true, kFile, true, true, gifOptions({0, 300, 0, false, 0, 0, true, true}), n,
                              noName);
         },
         kDialogDisplay,
         gif("McnS", 256, "None", false, nullptr, 1, true, true) + kIn + kCopy + kLower + kStage},
        {"colors -4, amount 101, palette 9, forced 7, dither 4",
         [](NodeInterface* n) {
             // The limits from the other side: -4 colors become 0 and amount 101 becomes 100.
             // Palette 9 and forced 7 fall back to the values of 5 and 1, but dither 4 is left out
             // like dither 0 rather than becoming 'Dfsn'.
             return SaveToGIF(false, kFile, false, true, gifOptions({9, -4, 7, true, 4, 101, false, false}),
                              n, noName);
         },
         kDialogSilent, gif("Sele", 0, "BanW", true, nullptr, 100, false, false) + kIn + kLower + kStage},
        {"the other palettes, forced colours and dithers",
         [](NodeInterface* n) {
             return SaveToGIF(false, kFile, false, true, gifOptions({6, 16, 3, true, 3, 50, false, false}), n,
                              noName);
         },
         kDialogSilent, gif("Adpt", 16, "Web ", true, "Bl  ", 50, false, false) + kIn + kLower + kStage},
        {"web palette, primaries, pattern",
         [](NodeInterface* n) {
             // The amount 1 is the lower limit itself and passes unchanged.
             return SaveToGIF(false, kFile, false, true, gifOptions({2, 8, 2, true, 2, 1, false, false}), n,
                              noName);
         },
         kDialogSilent, gif("Web ", 8, "Prim", true, "Ptrn", 1, false, false) + kIn + kLower + kStage},
    });
}

TEST_F(SaveBuilders, PdfSendsThePresetAndOnlyTheOptionsSet)
{
    // The end shared by all PDF cases. A copy puts kCopy in front of it, so 'Cpy ' comes ahead of
    // 'In  ' here.
    const std::string tail = kIn + kLower + "'Lyrs' bool false\n" + kStage;
    // No field is marked as set, so the start values must not reach the descriptor.
    SavePDFOptions none;
    using Options = SavePDFOptions;
    SavePDFOptions all;
    // The list fields hold an index, not the value sent: standard 5 gives \"pdfx42008\" and
    // compatibility 4 gives \"pdf17\".
    all.integer(Options::Standard) = 5;
    all.integer(Options::Compatibility) = 4;
    all.text(Options::Description) = "For print";
    all.boolean(Options::PreserveEditing) = false;
    all.boolean(Options::EmbedThumbnails) = true;
    all.boolean(Options::OptimizeForWeb) = true;
    all.integer(Options::Downsample) = 2;
    all.decimal(Options::DownsampleTo) = 150;
    all.decimal(Options::DownsampleLimit) = 225.5;
    // Item 5 of the compression list is sent as type 8, by the mapping that the PdfCompression
    // test checks in full.
    all.integer(Options::Compression) = 5;
    all.integer(Options::TileSize) = 512;
    all.boolean(Options::Convert16To8) = true;
    all.boolean(Options::IncludeProfile) = false;
    // Whether a field is sent depends on its flag, kept beside its value, so every field is marked
    // here, those holding false included.
    for (int field = 0; field < all.fieldCount(); ++field)
        all.markSet(field);
    // Values whose item writes no key, with their flags set.
    SavePDFOptions silent;
    // Standard 0, compatibility 1 and downsample 3 are valid choices that are expressed by leaving
    // their key out.
    silent.integer(Options::Standard) = 0;
    silent.integer(Options::Compatibility) = 1;
    silent.integer(Options::Downsample) = 3;
    // This one does write its key: the resolution depends on its own flag, not on whether
    // \"pdfDownSample\" is sent.
    silent.decimal(Options::DownsampleTo) = 300;
    for (int field : {Options::Standard, Options::Compatibility, Options::Downsample, Options::DownsampleTo})
        silent.markSet(field);
    // Values outside the lists, and the values of every flag ignored.
    SavePDFOptions outside = all;
    // Each list treats an unknown index in its own way: standard 6 sends nothing, compatibility 9
    // becomes \"pdf13\", downsample -1 becomes 'None' and compression 13 becomes type 1.
    outside.integer(Options::Standard) = 6;
    outside.integer(Options::Compatibility) = 9;
    outside.integer(Options::Downsample) = -1;
    outside.integer(Options::Compression) = 13;
    // These fields keep the values copied from the full record and lose only their flag, so a key
    // that still appears shows that the flag was ignored. The four list fields set above stay
    // marked.
    for (int field : {Options::Description, Options::PreserveEditing, Options::EmbedThumbnails,
                      Options::OptimizeForWeb, Options::DownsampleTo, Options::DownsampleLimit,
                      Options::TileSize, Options::Convert16To8, Options::IncludeProfile})
        outside.markSet(field, false);
    // These lambdas capture the local records by reference, which holds because expectSaves runs
    // them before it returns. An empty preset name sends no \"pdfPresetFilename\".
    expectSaves({
        {"no option and no preset: an empty object, still 'Lyrs' false",
         [&](NodeInterface* n) { return SaveToPDF(false, kFile, false, true, "", &none, n, noName); }, kDialogSilent,
         "'As  ' Objc 'PhtP'\n" + tail},
        {"a null record sends the preset alone",
         [&](NodeInterface* n) { return SaveToPDF(true, kFile, false, true, "High Quality Print", nullptr, n, noName); },
         kDialogDisplay, "'As  ' Objc 'PhtP'\n  \"pdfPresetFilename\" TEXT \"High Quality Print\"\n" + tail},
        {"every option set, copy before 'In  '",
         [&](NodeInterface* n) { return SaveToPDF(false, kFile, true, true, "Smallest", &all, n, noName); },
         kDialogSilent,
         "'As  ' Objc 'PhtP'\n  \"pdfPresetFilename\" TEXT \"Smallest\"\n"
         "  \"pdfxStandard\" enum \"pdfxStandard\" \"pdfx42008\"\n"
         "  \"pdfCompatibilityLevel\" enum \"pdfCompatibilityLevel\" \"pdf17\"\n"
         "  \"description\" TEXT \"For print\"\n  \"pdfPreserveEditing\" bool false\n"
         "  \"pdfEmbedThumbnails\" bool true\n  \"pdfOptimizeForWeb\" bool true\n"
         "  \"pdfDownSample\" enum \"pdfDownSample\" \"subsample\"\n"
         "  \"pdfDownsampleResolution\" UntF '#Rsl' 150\n  \"pdfThresholdResolution\" UntF '#Rsl' 225.5\n"
         "  \"pdfCompressionType\" long 8\n  \"pdfTileSize\" long 512\n  \"pdfConvert16To8\" bool true\n"
         "  \"pdfIncludeProfile\" bool false\n" +
             kCopy + tail},
        {"items that write no key: None, Acrobat 5, Bicubic; the resolution still goes",
         [&](NodeInterface* n) { return SaveToPDF(false, kFile, false, true, "", &silent, n, noName); },
         kDialogSilent, "'As  ' Objc 'PhtP'\n  \"pdfDownsampleResolution\" UntF '#Rsl' 300\n" + tail},
        {"outside the lists: standard 6 none, compatibility 9 Acrobat 4, downsample -1 none, compression 13 is 1",
         [&](NodeInterface* n) { return SaveToPDF(false, kFile, false, true, "", &outside, n, noName); },
         kDialogSilent,
         "'As  ' Objc 'PhtP'\n  \"pdfCompatibilityLevel\" enum \"pdfCompatibilityLevel\" \"pdf13\"\n"
         "  \"pdfDownSample\" enum \"pdfDownSample\" 'None'\n  \"pdfCompressionType\" long 1\n" +
             tail},
    });
}

TEST(PdfCompression, EveryListItemHasItsCompressionType)
{
    // Pairs of list item and expected type. The types follow no formula, so each item is listed;
    // 13 and -1, just outside the list, give 1 like item 0.
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {0, 1},   {1, 65540}, {2, 11},  {3, 10},  {4, 9},   {5, 8},  {6, 7}, {7, 18},
        {8, 17},  {9, 16},    {10, 15}, {11, 14}, {12, 19}, {13, 1}, {-1, 1},
    };
    // The item is added to the message because the loop runs on after a mismatch.
    for (const auto& [item, type] : cases)
        EXPECT_EQ(pdfCompressionType(item), type) << item;
}

// Save plays 'save' of the active document's own file, silently, with no
// format, copy or case keys; a document never saved reports the read's error
// and plays nothing.
TEST_F(SaveBuilders, SaveWritesTheDocumentBackToItsFile)
{
    std::string error;
    // The first case below expects the path of Poster without choosing a document, so it relies on
    // the second document being the active one after loading.
    ASSERT_TRUE(loadHostFixture(*host, R"({"documents": [{"name": "Untitled-1"},
        {"name": "Poster", "file": "/bw-save-nowhere/Poster.psd"}], "saving": {"outcome": "nothing"}})", error))
        << error;
    const BuilderCase cases[] = {
        {"own file", [](NodeInterface* n) { return PsSaveDocument(n); }, kEventSave, kDialogSilent,
         "'In  ' alis \"/bw-save-nowhere/Poster.psd\"\n\"saveStage\" enum \"saveStageType\" \"saveBegin\"\n"},
    };
    expectPlays(*host, std::begin(cases), std::end(cases));
    // Turns to the document without a file, for which there is no path to save to.
    host->documents().setActive(host->documents().byName(u"Untitled-1")->id);
    // Drops what the first save played, so the check for no plays sees the second save alone.
    host->clearPlays();
    RecordingNode node;
    const OSErr result = PsSaveDocument(&node);
    // The exact code is left open; what counts is that it is an error and that the node is told
    // the same code, once.
    EXPECT_NE(result, noErr);
    EXPECT_EQ(node.reports(), std::vector<OSErr>{result});
    EXPECT_TRUE(host->plays().empty());
    expectNoLeaks();
}

// Adds nothing to NoHostTest; it gives the test below a suite name of its own.
class SaveBuildersWithoutHost : public NoHostTest
{
};

// The editor has no host: every builder reports kErrBWer once and moves no file.
TEST_F(SaveBuildersWithoutHost, EveryBuilderReportsBWer)
{
    // Declared ahead of the list because the PDF lambda captures it by reference; the other
    // builders make their options inside the call.
    SavePDFOptions options;
    expectEveryBuilderReportsBWer({
        [](NodeInterface* n) { return SaveToPSD(false, kFile, false, true, psdOptions({true}), n, noName); },
        [](NodeInterface* n) {
            return SaveToPNG(false, kFile, false, true, pngOptions({2, false}), n, noName);
        },
        [](NodeInterface* n) {
            return SaveToBMP(false, kFile, false, true, bmpOptions({0, 0, false, false}), n, noName);
        },
        [](NodeInterface* n) {
            return SaveToJPEG(false, kFile, false, true, jpegOptions({12, 0, 3}), n, noName);
        },
        [](NodeInterface* n) {
            return SaveToGIF(false, kFile, false, true, gifOptions({5, 256, 1, true, 1, 75, false, false}), n,
                             noName);
        },
        [&](NodeInterface* n) { return SaveToPDF(false, kFile, false, true, "", &options, n, noName); },
        [](NodeInterface* n) { return PsSaveDocument(n); },
    });
}

} // namespace saveBuildersTest
