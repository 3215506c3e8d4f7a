// The document command builders: the one event each plays, its descriptor's
// keys in order with their values, the dialog option, and the one report.
#include <iterator>

#include "photoshop/documents/DocumentBuilders.h"
#include "platform/memhost/HostFixture.h"
#include "tests/photoshop/core/BuilderCases.h"
#include "tests/photoshop/core/OptionValuesOf.h"
#include "tests/photoshop/layers/LayerFixtures.h"

namespace {

// The text form of a reference to the front document: the outer line is the descriptor key, the
// indented line what the reference holds. Being a plain array, it serves both as a whole expected
// text and as the prefix of longer ones.
const char kFrontDocument[] = "'null' obj \n  'Dcmn' enumerated 'Ordn' 'Frst'\n";

} // namespace

TEST_F(HostTest, OpenAndCloseDocuments)
{
    // A case gives its name, the builder call, the expected event, the expected dialog option and
    // the expected descriptor text. The builder's first argument decides between kDialogDisplay
    // and kDialogSilent, and the descriptor text is the same for both close cases.
    const BuilderCase cases[] = {
        {"open with dialog",
         [](NodeInterface* n) {
             // The name has a letter outside ASCII, so the path has to come through the conversion
             // to an alias unchanged.
             return PsOpenDocument(true,
                                   valuesOf<OpenDocumentOptions>({std::string("/work/photos/ünder.psd")}), n);
         },
         kEventOpen, kDialogDisplay,
         "\"dontRecord\" bool false\n\"forceNotify\" bool true\n'null' alis \"/work/photos/ünder.psd\"\n"},
        {"open silently",
         [](NodeInterface* n) {
             // A path under /cloud-content/ becomes a cloud alias, which the expected text marks
             // with the word cloud.
             return PsOpenDocument(false,
                                   valuesOf<OpenDocumentOptions>({std::string("/cloud-content/a.psdc")}), n);
         },
         kEventOpen, kDialogSilent,
         "\"dontRecord\" bool false\n\"forceNotify\" bool true\n'null' alis cloud "
         "\"/cloud-content/a.psdc\"\n"},
        {"close", [](NodeInterface* n) { return PsCloseDocument(false, n); }, kEventClose, kDialogSilent,
         "'Svng' enum 'YsN ' 'N   '\n"},
        {"close with dialog", [](NodeInterface* n) { return PsCloseDocument(true, n); }, kEventClose,
         kDialogDisplay, "'Svng' enum 'YsN ' 'N   '\n"},
    };
    // Each case starts with one open document and the two files on disk.
    expectPlays(*host, std::begin(cases), std::end(cases), [this] {
        // The host carries out the events it is sent, so the model is replaced before loading.
        // Otherwise a document opened by one case would still be there in the next.
        host->documents() = HostDocumentModel();
        std::string error;
        // A failing ASSERT returns from this lambda only, not from the test, and it compiles here
        // because the lambda returns nothing.
        ASSERT_TRUE(loadHostFixture(*host, R"({"documents": [{"name": "Open"}], "files": [
            {"name": "ünder.psd", "file": "/work/photos/ünder.psd"},
            {"name": "a.psdc", "file": "/cloud-content/a.psdc"}]})",
                                    error))
            << error;
    });
    expectNoLeaks();
}

// 'Opn ' opens the file's document and makes it active; 'Cls ' closes the
// active one; a path the host's disk lacks fails, and with no document left
// closing fails.
TEST_F(HostTest, OpenAndCloseChangeTheHostsDocuments)
{
    std::string error;
    // The disk of the host holds one file, and one unrelated document is already open, so the test
    // can tell an added document from a replaced one.
    ASSERT_TRUE(loadHostFixture(*host, R"({"documents": [{"name": "Open"}], "files": [
        {"name": "Photo.jpg", "file": "/photos/Photo.jpg", "width": 72, "resolution": 300}]})",
                                error))
        << error;
    RecordingNode open;
    EXPECT_EQ(PsOpenDocument(false, valuesOf<OpenDocumentOptions>({std::string("/photos/Photo.jpg")}), &open),
              noErr);
    // Two documents: the one from the fixture and the one just opened, which must also have become
    // the active one.
    ASSERT_EQ(host->documents().documents().size(), 2u);
    EXPECT_EQ(host->documents().active()->name, u"Photo.jpg");
    EXPECT_EQ(host->documents().active()->filePath, std::optional<std::u16string>(u"/photos/Photo.jpg"));
    // Other.jpg is not among the fixture's files, so the host's own error comes back through the
    // builder and the document count stays at 2.
    RecordingNode unknown;
    EXPECT_EQ(
        PsOpenDocument(false, valuesOf<OpenDocumentOptions>({std::string("/photos/Other.jpg")}), &unknown),
        kHostErrNoSuchElement);
    EXPECT_EQ(host->documents().documents().size(), 2u);
    // The first close removes Photo.jpg and leaves the document named Open active. The second
    // removes that one too, and the empty string then stands for no active document.
    for (const char16_t* left : {u"Open", u""}) {
        RecordingNode close;
        EXPECT_EQ(PsCloseDocument(false, &close), noErr);
        // The active document is tested before its name is read, because it is null after the last
        // close.
        EXPECT_EQ(host->documents().active() ? host->documents().active()->name : u"", left);
    }
    // A third close has nothing to act on, so the host's error must reach the caller instead of a
    // quiet success.
    RecordingNode nothing;
    EXPECT_EQ(PsCloseDocument(false, &nothing), kHostErrNoDocument);
    expectNoLeaks();
}

// The options are width, height, resolution, method and noise, in that order. A positive
// resolution wins over the size, so {500, 0, 72} writes 'Rslt' 72 and no 'Wdth'. Without it, each
// positive side is written, and a single side brings 'CnsP' along so that the proportions hold.
// That flag comes after 'Wdth' but before 'Hght', and the order counts because the whole text is
// compared.
TEST_F(HostTest, ImageSizeWritesResolutionOrSizeAndTheResampleMethod)
{
    openPlainDocument();
    // Methods 1 to 7 each map to their own interpolation value, while 0, 9 and -1 all give
    // automaticInterpolation. The noise is written for methods 1 and 2 alone: {0, 300, 0, 2, 15}
    // ends in 'Nose' 15, but method 4 with a noise of 40 and method 3 with 9 write no 'Nose' key.
    const BuilderCase cases[] = {
        {"a resolution drops the width",
         [](NodeInterface* n) { return PsResizeImage(false, valuesOf<ResizeImageOptions>({500.0, 0.0, 72.0, 0, 0}), n); }, kEventImageSize,
         kDialogSilent,
         "'Rslt' UntF '#Rsl' 72\n\"scaleStyles\" bool true\n'Intr' enum 'Intp' \"automaticInterpolation\"\n"},
        {"width and height", [](NodeInterface* n) { return PsResizeImage(true, valuesOf<ResizeImageOptions>({640.0, 480.0, 0.0, 3, 9}), n); },
         kEventImageSize, kDialogDisplay,
         "'Wdth' UntF '#Pxl' 640\n'Hght' UntF '#Pxl' 480\n\"scaleStyles\" bool true\n"
         "'Intr' enum 'Intp' \"bicubicSmoother\"\n"},
        {"width alone keeps the proportions",
         [](NodeInterface* n) { return PsResizeImage(false, valuesOf<ResizeImageOptions>({640.0, -1.0, 0.0, 9, 0}), n); }, kEventImageSize,
         kDialogSilent,
         "'Wdth' UntF '#Pxl' 640\n'CnsP' bool true\n\"scaleStyles\" bool true\n"
         "'Intr' enum 'Intp' \"automaticInterpolation\"\n"},
        {"height alone: proportions first, then the noise of Preserve Details 2.0",
         [](NodeInterface* n) { return PsResizeImage(false, valuesOf<ResizeImageOptions>({0.0, 300.0, 0.0, 2, 15}), n); }, kEventImageSize,
         kDialogSilent,
         "'CnsP' bool true\n'Hght' UntF '#Pxl' 300\n\"scaleStyles\" bool true\n"
         "'Intr' enum 'Intp' \"deepUpscale\"\n'Nose' long 15\n"},
        {"preserve details", [](NodeInterface* n) { return PsResizeImage(false, valuesOf<ResizeImageOptions>({0.0, 0.0, 300.0, 1, 40}), n); },
         kEventImageSize, kDialogSilent,
         "'Rslt' UntF '#Rsl' 300\n\"scaleStyles\" bool true\n'Intr' enum 'Intp' \"preserveDetailsUpscale\"\n"
         "'Nose' long 40\n"},
        {"bicubic sharper", [](NodeInterface* n) { return PsResizeImage(false, valuesOf<ResizeImageOptions>({0.0, 0.0, 300.0, 4, 40}), n); },
         kEventImageSize, kDialogSilent,
         "'Rslt' UntF '#Rsl' 300\n\"scaleStyles\" bool true\n'Intr' enum 'Intp' \"bicubicSharper\"\n"},
        {"bicubic", [](NodeInterface* n) { return PsResizeImage(false, valuesOf<ResizeImageOptions>({0.0, 0.0, 300.0, 5, 0}), n); },
         kEventImageSize, kDialogSilent,
         "'Rslt' UntF '#Rsl' 300\n\"scaleStyles\" bool true\n'Intr' enum 'Intp' 'Bcbc'\n"},
        {"nearest neighbour", [](NodeInterface* n) { return PsResizeImage(false, valuesOf<ResizeImageOptions>({0.0, 0.0, 300.0, 6, 0}), n); },
         kEventImageSize, kDialogSilent,
         "'Rslt' UntF '#Rsl' 300\n\"scaleStyles\" bool true\n'Intr' enum 'Intp' 'Nrst'\n"},
        {"bilinear", [](NodeInterface* n) { return PsResizeImage(false, valuesOf<ResizeImageOptions>({0.0, 0.0, 300.0, 7, 0}), n); },
         kEventImageSize, kDialogSilent,
         "'Rslt' UntF '#Rsl' 300\n\"scaleStyles\" bool true\n'Intr' enum 'Intp' 'Blnr'\n"},
        {"a negative method is automatic",
         [](NodeInterface* n) { return PsResizeImage(false, valuesOf<ResizeImageOptions>({0.0, 0.0, 300.0, -1, 0}), n); }, kEventImageSize,
         kDialogSilent,
         "'Rslt' UntF '#Rsl' 300\n\"scaleStyles\" bool true\n'Intr' enum 'Intp' "
         "\"automaticInterpolation\"\n"},
    };
    // No start function is passed, so the cases run one after another on the same document. That
    // works because the expected texts hold only values that come from the options, not from the
    // size an earlier case left behind.
    expectPlays(*host, std::begin(cases), std::end(cases));
    expectNoLeaks();
}

TEST_F(HostTest, ImageSizeWithNothingToDoReportsSuccessAndPlaysNothing)
{
    // Zero and a negative resolution both count as not given, just as the width of 0 and the
    // height of -5 do.
    for (const double resolution : {0.0, -72.0}) {
        RecordingNode node;
        // A method and a noise on their own are no reason to play, and asking for the dialog
        // doesn't change that.
        EXPECT_EQ(PsResizeImage(true, valuesOf<ResizeImageOptions>({0.0, -5.0, resolution, 2, 10}), &node), noErr);
        // Comparing the whole vector checks the code and the number of reports together: a missing
        // or a second report would fail here too.
        EXPECT_EQ(node.reports(), std::vector<OSErr>{noErr});
    }
    EXPECT_TRUE(host->plays().empty());
}

// The options are width, height, relative, anchor, colour type and colour. Anchors run row by row
// from 0 at the left top to 8 at the right bottom, so the column is anchor modulo 3 and the row is
// anchor divided by 3: 5 gives column 2 and row 1, which is 'Rght' and 'Cntr'. Values outside that
// range, such as 12 and -3, fall back to the centre.
TEST_F(HostTest, CanvasSizeAnchorsAndExtensionColours)
{
    openPlainDocument();
    // Colour types 0 to 4 write a single enum value, and 7 and -1 fall back to 'BckC'. Type 5
    // alone adds the nested colour, so the colour passed with type 0 leaves no trace in the text.
    // 'Rltv' is written only when it is true, and the relative case shows that a negative width
    // goes through unchanged.
    const BuilderCase cases[] = {
        {"relative, anchor and colour type out of range fall back to centre and background",
         [](NodeInterface* n) { return PsResizeCanvas(true, valuesOf<ResizeCanvasOptions>({-10.0, 20.0, true, 12, 7, Color(1, 2, 3)}), n); },
         kEventCanvasSize, kDialogDisplay,
         "'Rltv' bool true\n'Wdth' UntF '#Pxl' -10\n'Hght' UntF '#Pxl' 20\n'Hrzn' enum 'HrzL' 'Cntr'\n"
         "'Vrtc' enum 'VrtL' 'Cntr'\n"
         "\"canvasExtensionColorType\" enum \"canvasExtensionColorType\" 'BckC'\n"},
        {"other colour as integers",
         [](NodeInterface* n) { return PsResizeCanvas(false, valuesOf<ResizeCanvasOptions>({100.0, 50.0, false, 0, 5, Color(255, 0, 128)}), n); },
         kEventCanvasSize, kDialogSilent,
         "'Wdth' UntF '#Pxl' 100\n'Hght' UntF '#Pxl' 50\n'Hrzn' enum 'HrzL' 'Left'\n'Vrtc' enum 'VrtL' 'Top "
         "'\n"
         "\"canvasExtensionColorType\" enum \"canvasExtensionColorType\" 'Clr '\n"
         "\"canvasExtensionColor\" Objc 'RGBC'\n  'Rd  ' long 255\n  'Grn ' long 0\n  'Bl  ' long 128\n"},
        {"right bottom, foreground",
         [](NodeInterface* n) { return PsResizeCanvas(false, valuesOf<ResizeCanvasOptions>({1.0, 2.0, false, 8, 0, Color(9, 9, 9)}), n); },
         kEventCanvasSize, kDialogSilent,
         "'Wdth' UntF '#Pxl' 1\n'Hght' UntF '#Pxl' 2\n'Hrzn' enum 'HrzL' 'Rght'\n'Vrtc' enum 'VrtL' 'Bttm'\n"
         "\"canvasExtensionColorType\" enum \"canvasExtensionColorType\" 'FrgC'\n"},
        {"centre top, white",
         [](NodeInterface* n) { return PsResizeCanvas(false, valuesOf<ResizeCanvasOptions>({1.0, 2.0, false, 1, 2, Color()}), n); },
         kEventCanvasSize, kDialogSilent,
         "'Wdth' UntF '#Pxl' 1\n'Hght' UntF '#Pxl' 2\n'Hrzn' enum 'HrzL' 'Cntr'\n'Vrtc' enum 'VrtL' 'Top '\n"
         "\"canvasExtensionColorType\" enum \"canvasExtensionColorType\" 'Wht '\n"},
        {"right top, black",
         [](NodeInterface* n) { return PsResizeCanvas(false, valuesOf<ResizeCanvasOptions>({1.0, 2.0, false, 2, 3, Color()}), n); },
         kEventCanvasSize, kDialogSilent,
         "'Wdth' UntF '#Pxl' 1\n'Hght' UntF '#Pxl' 2\n'Hrzn' enum 'HrzL' 'Rght'\n'Vrtc' enum 'VrtL' 'Top '\n"
         "\"canvasExtensionColorType\" enum \"canvasExtensionColorType\" 'Blck'\n"},
        {"left centre, gray",
         [](NodeInterface* n) { return PsResizeCanvas(false, valuesOf<ResizeCanvasOptions>({1.0, 2.0, false, 3, 4, Color()}), n); },
         kEventCanvasSize, kDialogSilent,
         "'Wdth' UntF '#Pxl' 1\n'Hght' UntF '#Pxl' 2\n'Hrzn' enum 'HrzL' 'Left'\n'Vrtc' enum 'VrtL' 'Cntr'\n"
         "\"canvasExtensionColorType\" enum \"canvasExtensionColorType\" 'Gry '\n"},
        {"right centre",
         [](NodeInterface* n) { return PsResizeCanvas(false, valuesOf<ResizeCanvasOptions>({1.0, 2.0, false, 5, 1, Color()}), n); },
         kEventCanvasSize, kDialogSilent,
         "'Wdth' UntF '#Pxl' 1\n'Hght' UntF '#Pxl' 2\n'Hrzn' enum 'HrzL' 'Rght'\n'Vrtc' enum 'VrtL' 'Cntr'\n"
         "\"canvasExtensionColorType\" enum \"canvasExtensionColorType\" 'BckC'\n"},
        {"left bottom",
         [](NodeInterface* n) { return PsResizeCanvas(false, valuesOf<ResizeCanvasOptions>({1.0, 2.0, false, 6, -1, Color()}), n); },
         kEventCanvasSize, kDialogSilent,
         "'Wdth' UntF '#Pxl' 1\n'Hght' UntF '#Pxl' 2\n'Hrzn' enum 'HrzL' 'Left'\n'Vrtc' enum 'VrtL' 'Bttm'\n"
         "\"canvasExtensionColorType\" enum \"canvasExtensionColorType\" 'BckC'\n"},
        {"centre bottom, negative anchor is centre",
         [](NodeInterface* n) { return PsResizeCanvas(false, valuesOf<ResizeCanvasOptions>({1.0, 2.0, false, 7, 1, Color()}), n); },
         kEventCanvasSize, kDialogSilent,
         "'Wdth' UntF '#Pxl' 1\n'Hght' UntF '#Pxl' 2\n'Hrzn' enum 'HrzL' 'Cntr'\n'Vrtc' enum 'VrtL' 'Bttm'\n"
         "\"canvasExtensionColorType\" enum \"canvasExtensionColorType\" 'BckC'\n"},
        {"negative anchor",
         [](NodeInterface* n) { return PsResizeCanvas(false, valuesOf<ResizeCanvasOptions>({1.0, 2.0, false, -3, 1, Color()}), n); },
         kEventCanvasSize, kDialogSilent,
         "'Wdth' UntF '#Pxl' 1\n'Hght' UntF '#Pxl' 2\n'Hrzn' enum 'HrzL' 'Cntr'\n'Vrtc' enum 'VrtL' 'Cntr'\n"
         "\"canvasExtensionColorType\" enum \"canvasExtensionColorType\" 'BckC'\n"},
    };
    // Comparing complete texts also proves absence: an extra colour object or an unwanted 'Rltv'
    // key would make a case fail.
    expectPlays(*host, std::begin(cases), std::end(cases));
    expectNoLeaks();
}

TEST_F(HostTest, RotateFlipCropTrimAndDuplicate)
{
    // The builder takes the angle by pointer. Static constants let the lambdas below use their
    // addresses without capturing anything.
    static const double kRight = 90.0;
    static const double kLeft = -90.0;
    // The longer texts are built once from the shared prefix. As named strings they last until the
    // test ends, so the c_str pointers in the table remain valid while the cases run.
    const std::string front = kFrontDocument;
    const std::string rotateRight = front + "'Angl' UntF '#Ang' 90\n";
    // Serves two cases: the angle of -90 given directly, and 90 with the counter clockwise option,
    // which the builder negates.
    const std::string rotateLeft = front + "'Angl' UntF '#Ang' -90\n";
    const std::string flipHorizontal = front + "'Axis' enum 'Ornt' 'Hrzn'\n";
    const std::string flipVertical = front + "'Axis' enum 'Ornt' 'Vrtc'\n";
    // Both optional keys appear here. The unnamed, unmerged duplicate expects the bare reference,
    // so an empty name and a false merge flag are left out rather than written as empty or false.
    const std::string duplicateNamed = front + "'Nm  ' TEXT \"Copy ü\"\n'Mrgd' bool true\n";
    // A null angle leaves 'Angl' out but still plays the event. The trim options are the base
    // followed by top, bottom, left and right: {0, true, false, true, false} writes 'Top ' true,
    // 'Btom' false, 'Left' true and 'Rght' false. Base 0 is transparency, 2 the bottom right
    // pixel, and the unknown 5 falls back to the top left pixel. Unlike the merge flag, false
    // sides are written. Trim has a string as its event, where the other cases use constants.
    const BuilderCase cases[] = {
        {"rotate", [](NodeInterface* n) { return PsRotateCanvas(false, &kRight, n); }, kEventRotate,
         kDialogSilent, rotateRight.c_str()},
        {"rotate with dialog", [](NodeInterface* n) { return PsRotateCanvas(true, &kLeft, n); }, kEventRotate,
         kDialogDisplay, rotateLeft.c_str()},
        {"rotate without an angle", [](NodeInterface* n) { return PsRotateCanvas(false, nullptr, n); },
         kEventRotate, kDialogSilent, kFrontDocument},
        {"rotate by options, clockwise",
         [](NodeInterface* n) { return PsRotateCanvasBy(false, valuesOf<RotateCanvasOptions>({90.0, 0}), n); },
         kEventRotate, kDialogSilent, rotateRight.c_str()},
        {"rotate by options, counter clockwise negates the angle",
         [](NodeInterface* n) { return PsRotateCanvasBy(true, valuesOf<RotateCanvasOptions>({90.0, 1}), n); },
         kEventRotate, kDialogDisplay, rotateLeft.c_str()},
        {"flip horizontally", [](NodeInterface* n) { return PsFlipCanvas(true, n); }, kEventFlip,
         kDialogSilent, flipHorizontal.c_str()},
        {"flip vertically", [](NodeInterface* n) { return PsFlipCanvas(false, n); }, kEventFlip,
         kDialogSilent, flipVertical.c_str()},
        {"crop", [](NodeInterface* n) { return PsCrop(n); }, kEventCrop, kDialogSilent, "'Dlt ' bool true\n"},
        {"trim transparent", [](NodeInterface* n) { return PsTrim(true, valuesOf<TrimOptions>({0, true, false, true, false}), n); },
         "trim", kDialogDisplay,
         "\"trimBasedOn\" enum \"trimBasedOn\" 'Trns'\n'Top ' bool true\n'Btom' bool false\n'Left' bool "
         "true\n"
         "'Rght' bool false\n"},
        {"trim bottom right", [](NodeInterface* n) { return PsTrim(false, valuesOf<TrimOptions>({2, false, true, false, true}), n); },
         "trim", kDialogSilent,
         "\"trimBasedOn\" enum \"trimBasedOn\" \"bottomRightPixelColor\"\n'Top ' bool false\n'Btom' bool "
         "true\n"
         "'Left' bool false\n'Rght' bool true\n"},
        {"trim based on 5 is top left",
         [](NodeInterface* n) { return PsTrim(false, valuesOf<TrimOptions>({5, true, true, true, true}), n); }, "trim", kDialogSilent,
         "\"trimBasedOn\" enum \"trimBasedOn\" \"topLeftPixelColor\"\n'Top ' bool true\n'Btom' bool true\n"
         "'Left' bool true\n'Rght' bool true\n"},
        {"duplicate unnamed, not merged", [](NodeInterface* n) { return PsDuplicateDocument("", false, n); },
         kEventDuplicate, kDialogSilent, kFrontDocument},
        {"duplicate named and merged",
         [](NodeInterface* n) { return PsDuplicateDocument("Copy ü", true, n); }, kEventDuplicate,
         kDialogSilent, duplicateNamed.c_str()},
    };
    // The host rotates and duplicates the document it has: each case starts from one.
    expectPlays(*host, std::begin(cases), std::end(cases), startFrom(*host, R"({"documents": [{"name": "Front"}]})"));
    expectNoLeaks();
}

TEST_F(HostTest, AFailingWriteIsReportedAndNothingIsPlayed)
{
    // Each case puts a fault next to a builder call that is bound to run into it, so the failure
    // happens at a known step of building the descriptor.
    struct Case
    {
        const char* name;
        HostFault fault;
        std::function<OSErr(NodeInterface*)> build;
    };
    const Case cases[] = {
        {"canvas width", HostFault::on(HostCall::DescriptorPutUnitFloat, kHostErrInjected),
         [](NodeInterface* n) {
             // The first unit float this builder writes is the width, so the failure comes while
             // most of the descriptor is still unwritten.
             return PsResizeCanvas(false, valuesOf<ResizeCanvasOptions>({1.0, 2.0, false, 4, 5, Color()}), n);
         }},
        {"canvas colour, nested", HostFault::on(HostCall::DescriptorPutInteger, kHostErrInjected, 2),
         [](NodeInterface* n) {
             // Colour type 5 writes three integers, red, green and blue, into a nested descriptor.
             // The 2 lets red through and fails green, so the nested descriptor is half filled
             // when the builder gives up.
             return PsResizeCanvas(false, valuesOf<ResizeCanvasOptions>({1.0, 2.0, false, 4, 5, Color()}), n);
         }},
        {"image size method id", HostFault::onStringId("deepUpscale", kHostErrInjected),
         [](NodeInterface* n) {
             // Method 2 is what makes the builder ask for the deepUpscale id, and the height of 10
             // keeps it from leaving early with nothing to do.
             return PsResizeImage(false, valuesOf<ResizeImageOptions>({0.0, 10.0, 0.0, 2, 3}), n);
         }},
        {"trim event id", HostFault::onStringId("trim", kHostErrInjected),
         [](NodeInterface* n) {
             return PsTrim(false, valuesOf<TrimOptions>({0, true, true, true, true}), n);
         }},
        {"open alias", HostFault::on(HostCall::DescriptorPutAlias, kHostErrInjected),
         [](NodeInterface* n) {
             // The path has already become an alias when the put fails, so the builder still has a
             // handle to dispose of.
             return PsOpenDocument(false, valuesOf<OpenDocumentOptions>({std::string("/a.psd")}), n);
         }},
        // A path that gives no alias: nothing is played with a null alias.
        {"open path conversion", HostFault::on(HostCall::AliasFromWidePath, kHostErrInjected),
         [](NodeInterface* n) {
             return PsOpenDocument(false, valuesOf<OpenDocumentOptions>({std::string("/a.psd")}), n);
         }},
        {"duplicate name", HostFault::on(HostCall::DescriptorPutZString, kHostErrInjected),
         [](NodeInterface* n) { return PsDuplicateDocument("x", false, n); }},
        {"rotate reference", HostFault::on(HostCall::ReferencePutEnumerated, kHostErrInjected),
         [](NodeInterface* n) { return PsRotateCanvas(false, nullptr, n); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Faults and plays of the previous case go first. A leftover fault could fail this case at
        // the wrong step and still give the expected code.
        host->clearFaults();
        host->clearPlays();
        host->injectFault(c.fault);
        RecordingNode node;
        EXPECT_EQ(c.build(&node), kHostErrInjected);
        EXPECT_EQ(node.reports(), std::vector<OSErr>{kHostErrInjected});
        // An error while building must stop the builder before the play, so the host never sees a
        // partly written descriptor.
        EXPECT_TRUE(host->plays().empty());
    }
    // Runs after all the failures, so it covers whatever was alive when each builder gave up, the
    // nested colour and the alias included.
    expectNoLeaks();
}

TEST_F(HostTest, APlayErrorReachesTheNodeOnce)
{
    // The fault is bound to the play of the crop event, so the descriptor is written in full and
    // the error comes from the last step.
    host->injectFault(HostFault::onEvent(HostCall::ControlPlay, kEventCrop, kHostErrInjected));
    RecordingNode node;
    EXPECT_EQ(PsCrop(&node), kHostErrInjected);
    // The play's own error is what gets reported, and just once: a builder that reported both at
    // the play and on its way out would leave two entries.
    EXPECT_EQ(node.reports(), std::vector<OSErr>{kHostErrInjected});
}

// The editor: there is no host, every builder ends in its catch-all and
// nothing escapes it.
TEST_F(NoHostTest, EveryDocumentBuilderReportsBWerWithoutAHost)
{
    const double angle = 90.0;
    // std::function is needed because the rotate entry captures the local angle by reference,
    // which a plain function pointer can't hold.
    const std::function<OSErr(NodeInterface*)> builders[] = {
        [](NodeInterface* n) {
            return PsOpenDocument(true, valuesOf<OpenDocumentOptions>({std::string("/a.psd")}), n);
        },
        [](NodeInterface* n) { return PsCloseDocument(false, n); },
        [](NodeInterface* n) {
            // Width and height are positive on purpose. With nothing to do this builder answers
            // noErr without playing, and the missing host would go unnoticed.
            return PsResizeImage(false, valuesOf<ResizeImageOptions>({10.0, 10.0, 0.0, 0, 0}), n);
        },
        [](NodeInterface* n) {
            return PsResizeCanvas(true, valuesOf<ResizeCanvasOptions>({1.0, 2.0, true, 4, 5, Color(1, 2, 3)}),
                                  n);
        },
        [&](NodeInterface* n) { return PsRotateCanvas(false, &angle, n); },
        [](NodeInterface* n) { return PsFlipCanvas(true, n); },
        [](NodeInterface* n) { return PsCrop(n); },
        [](NodeInterface* n) {
            return PsTrim(false, valuesOf<TrimOptions>({1, true, true, true, true}), n);
        },
        [](NodeInterface* n) { return PsDuplicateDocument("x", true, n); },
    };
    for (const auto& build : builders) {
        RecordingNode node;
        // Starts as noErr, so a builder that threw before the assignment would also fail the
        // comparison with kErrBWer.
        OSErr result = noErr;
        EXPECT_NO_THROW(result = build(&node));
        // The suite getters throw kErrParm when there is no host. The builders replace that code
        // with kErrBWer, return it and report it once, so a caller needs no try block of its own.
        EXPECT_EQ(result, kErrBWer);
        EXPECT_EQ(node.reports(), std::vector<OSErr>{kErrBWer});
    }
}
