// Reading one piece of document information, and alias handles back to paths.
#include <string>

#include "photoshop/core/Auto_Handle.h"
#include "photoshop/core/PathToAlias.h"
#include "photoshop/documents/DocumentBuilders.h"
#include "tests/photoshop/core/HostTestSupport.h"

namespace {

// Every output, starting from values no read gives.
struct Outputs
{
    std::string path = "untouched";
    double width = -1.0;
    double height = -1.0;
    double resolution = -1.0;
    std::int32_t depth = -1;
    double pixelScale = -1.0;
    bool dirty = false;

    // Hands over the address of every output whatever is asked for, so a write to an output that
    // doesn't belong to the request shows up as a changed start value.
    OSErr read(std::int32_t kind, std::int32_t index, std::int32_t identifier, const std::string& name,
               std::int32_t info)
    {
        return PsGetDocumentInfo({kind, index, identifier, name}, info, &path, &width, &height, &resolution,
                                 &depth, &pixelScale, &dirty);
    }
};

// Gives the tests two documents that differ in size, resolution, depth and saved state, so a read
// from the wrong one yields a different value.
class DocumentInfoTest : public HostTest
{
protected:
    void SetUp() override
    {
        // The base class comes first because the lines below already use the host.
        HostTest::SetUp();
        // At 72 pixels per inch points and pixels are equal, so this document reads as 100 pixels
        // wide. Its path is set before the second document is added, and the reference isn't used
        // after that.
        HostDocument& first = host->documents().addDocument(u"First", 100.0, 50.0, 72.0);
        first.filePath = u"/work/pictures/Ünïcode first.psd";
        HostDocument& second = host->documents().addDocument(u"Print", 518.4, 259.2, 300.0);
        second.depth = 16;
        second.pixelScaleFactor = 2.0;
        second.dirty = true;
        // Kept because the host model assigns the identifier, and the table of lookups needs it.
        m_secondId = second.id;
        // Makes Print the document that negative indexes and identifiers stand for.
        host->documents().setActive(second.id);
    }
    std::int32_t m_secondId = 0;
};

} // namespace

TEST_F(DocumentInfoTest, EachInfoWritesOnlyItsOutput)
{
    // 518.4 points at 300 pixels per inch are 2160 pixels (7.2 inches).
    Outputs width;
    ASSERT_EQ(width.read(0, -1, 0, "", kDocumentInfoWidth), noErr);
    EXPECT_DOUBLE_EQ(width.width, 2160.0);
    // The width is the one read checked here to fill a second output: the resolution that turns
    // its points into pixels comes along with it.
    EXPECT_DOUBLE_EQ(width.resolution, 300.0);
    EXPECT_EQ(width.height, -1.0);
    EXPECT_EQ(width.path, "untouched");

    Outputs height;
    ASSERT_EQ(height.read(0, -1, 0, "", kDocumentInfoHeight), noErr);
    // 259.2 points are 3.6 inches, which at 300 pixels per inch gives 1080.
    EXPECT_DOUBLE_EQ(height.height, 1080.0);
    EXPECT_EQ(height.width, -1.0);

    Outputs resolution;
    ASSERT_EQ(resolution.read(0, -1, 0, "", kDocumentInfoResolution), noErr);
    EXPECT_DOUBLE_EQ(resolution.resolution, 300.0);
    EXPECT_EQ(resolution.width, -1.0);

    Outputs depth;
    ASSERT_EQ(depth.read(0, -1, 0, "", kDocumentInfoDepth), noErr);
    EXPECT_EQ(depth.depth, 16);
    EXPECT_EQ(depth.resolution, -1.0);

    Outputs scale;
    ASSERT_EQ(scale.read(0, -1, 0, "", kDocumentInfoPixelScale), noErr);
    EXPECT_DOUBLE_EQ(scale.pixelScale, 2.0);

    // 6 and every other value read whether the document has unsaved changes.
    for (const std::int32_t info : {6, 7, -3}) {
        Outputs dirty;
        ASSERT_EQ(dirty.read(0, -1, 0, "", info), noErr) << info;
        EXPECT_TRUE(dirty.dirty) << info;
        EXPECT_EQ(dirty.depth, -1) << info;
    }
    expectNoLeaks();
}

TEST_F(DocumentInfoTest, DocumentsByIndexIdentifierNameAndTarget)
{
    struct Case
    {
        const char* name;
        std::int32_t kind;
        std::int32_t index;
        std::int32_t identifier;
        std::string documentName;
        double width;
    };
    // Indexes start at 1, and the width alone tells the documents apart: 100 for First, 2160 for
    // Print. Kind 9 is given an identifier and a name that point at the other document, so the
    // expected width proves that both are ignored.
    const Case cases[] = {
        {"first by index", 0, 1, 0, "", 100.0},
        {"second by index", 0, 2, 0, "", 2160.0},
        {"negative index is the target", 0, -1, 0, "", 2160.0},
        {"by identifier", 1, 0, m_secondId, "", 2160.0},
        {"negative identifier is the target", 1, 0, -4, "", 2160.0},
        {"by name", 2, 0, 0, "First", 100.0},
        {"another kind reads by index", 9, 1, m_secondId, "Print", 100.0},
        {"another kind with a negative index is the target", 9, -1, 1, "First", 2160.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Outputs out;
        ASSERT_EQ(out.read(c.kind, c.index, c.identifier, c.documentName, kDocumentInfoWidth), noErr);
        EXPECT_DOUBLE_EQ(out.width, c.width);
    }
}

TEST_F(DocumentInfoTest, PathsOfSavedDocumentsAndFailuresLeaveOutputsAlone)
{
    Outputs saved;
    ASSERT_EQ(saved.read(2, 0, 0, "First", kDocumentInfoPath), noErr);
    EXPECT_EQ(saved.path, "/work/pictures/Ünïcode first.psd");
    expectNoLeaks();

    // A document never saved has no file reference: it answers the empty path.
    Outputs unsaved;
    EXPECT_EQ(unsaved.read(0, -1, 0, "", kDocumentInfoPath), noErr);
    // Success replaces the start value with an empty string, whereas a failed read would leave it
    // as untouched.
    EXPECT_EQ(unsaved.path, "");

    Outputs missing;
    EXPECT_NE(missing.read(2, 0, 0, "No such document", kDocumentInfoWidth), noErr);
    EXPECT_EQ(missing.width, -1.0);
    EXPECT_EQ(missing.resolution, -1.0);

    // The resolution read fails after the width read: the width stays.
    host->injectFault(HostFault::on(HostCall::ControlGet, kHostErrInjected, 2));
    Outputs halfway;
    EXPECT_EQ(halfway.read(0, -1, 0, "", kDocumentInfoWidth), kHostErrInjected);
    EXPECT_EQ(halfway.width, -1.0);
    EXPECT_EQ(halfway.resolution, -1.0);

    // The output that belongs to the info must be given.
    host->clearFaults();
    EXPECT_EQ(PsGetDocumentInfo(LayerTarget::byIndex(-1), kDocumentInfoDepth, nullptr, nullptr, nullptr,
                                nullptr, nullptr, nullptr, nullptr),
              kErrParm);
    expectNoLeaks();
}

// Unlike the document builders, this read has no catch-all: the getter's exception passes through
// to the caller, and the output keeps its start value.
TEST_F(NoHostTest, DocumentInfoThrowsWithoutAHost)
{
    Outputs out;
    EXPECT_EQ(thrownCode([&] { out.read(0, -1, 0, "", kDocumentInfoWidth); }), kErrParm);
    EXPECT_EQ(out.width, -1.0);
}

TEST_F(HostTest, AliasHandlesGiveTheirPathsBack)
{
    // Covers a path with letters and signs outside ASCII, a cloud path and a very short one, since
    // cloud and local aliases must both lead back to the same text.
    for (const std::string path : {"/work/pictures/Ünïcode – ✓.psd", "/cloud-content/shared/a.psdc", "/a"}) {
        SCOPED_TRACE(path);
        Auto_Handle alias;
        ASSERT_EQ(PathToAlias(path, alias.handle), noErr);
        std::string back = "untouched";
        FileHandleToPath(alias.handle, &back);
        EXPECT_EQ(back, path);
    }
    expectNoLeaks();

    // A failing step leaves the path as it was.
    for (const HostCall failing : {HostCall::AliasIsCloud, HostCall::AliasGetWidePath}) {
        // The alias is made before the fault is set, so only the way back to a path can fail.
        Auto_Handle alias;
        ASSERT_EQ(PathToAlias("/work/a.psd", alias.handle), noErr);
        host->injectFault(HostFault::on(failing, kHostErrInjected));
        std::string back = "untouched";
        FileHandleToPath(alias.handle, &back);
        // No result is checked from the call, so the unchanged string is the sign that it failed.
        EXPECT_EQ(back, "untouched");
        // Cleared before the next round, which has to make a new alias without trouble.
        host->clearFaults();
    }
    expectNoLeaks();
}
