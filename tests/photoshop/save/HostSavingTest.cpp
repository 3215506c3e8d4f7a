// The host's 'save': the file it writes, the document's 'FilR' it changes
// (read back by Save), and the "saving" fixture.
#include <filesystem>
#include <string>

#include "photoshop/documents/DocumentBuilders.h"
#include "photoshop/save/SaveBuilders.h"
#include "platform/memhost/HostDescriptorText.h"
#include "platform/memhost/HostFixture.h"
#include "platform/memhost/HostSaving.h"
#include "platform/photoshop/DescriptorCodes.h"
#include "platform/photoshop/TextUnits.h"
#include "tests/photoshop/core/HostTestSupport.h"
#include "tests/photoshop/save/OptionsInOrder.h"
#include "tests/photoshop/save/ScratchFolder.h"
#include "tests/support/FileSizeLimit.h"

namespace hostSavingTest {

// A namer that answers with an empty name. The saves below pass overwrite as true, yet an empty
// answer does not stop them, since none of their targets exists beforehand and there is nothing to
// keep aside; over an existing file the same answer would end the save with kErrBWer.
std::string noName(const std::string&)
{
    return {};
}

// Asks through PsGetDocumentInfo instead of reading filePath from the host's model, so that the
// test covers the way plug-in code reads the path back. A failed query is recorded by EXPECT_EQ
// but does not stop the caller, which still gets whatever the string holds.
std::string documentPath(MemHost&)
{
    std::string path;
    EXPECT_EQ(PsGetDocumentInfo(LayerTarget::current(), kDocumentInfoPath, &path, nullptr, nullptr, nullptr,
                                nullptr, nullptr, nullptr),
              noErr);
    return path;
}

// Save As makes the file the document's own, so that Save writes it again; a
// copy leaves the document's file as it was.
TEST_F(HostTest, SavingAsMakesTheFileTheDocumentsOwnAndACopyDoesNot)
{
    ScratchFolder folder;
    std::string error;
    // The document starts dirty so that both effects show: the copy must leave the flag set, and
    // the later Save As must clear it.
    ASSERT_TRUE(loadHostFixture(*host, R"({"documents": [{"name": "Poster", "dirty": true}]})", error)) << error;
    const std::string psd = folder.file("Poster.psd");
    const std::string copy = folder.file("Copy.jpg");

    RecordingNode asCopy;
    EXPECT_EQ(
        SaveToJPEG(false, copy, true, true, optionsInOrder<SaveJPEGOptions>({8, 0, 3}), &asCopy, noName),
        noErr);
    EXPECT_EQ(ScratchFolder::read(copy), "pshost saved Poster as 'JPEG'\n");
    EXPECT_FALSE(host->documents().active()->filePath.has_value());
    EXPECT_TRUE(host->documents().active()->dirty);
    // The copy gave the document no file, so a plain Save has nowhere to write and must fail.
    RecordingNode never;
    EXPECT_NE(PsSaveDocument(&never), noErr);

    RecordingNode saveAs;
    EXPECT_EQ(SaveToPSD(false, psd, false, true, optionsInOrder<SavePSDOptions>({true}), &saveAs, noName),
              noErr);
    EXPECT_EQ(documentPath(*host), psd);
    EXPECT_FALSE(host->documents().active()->dirty);

    // With the file gone, the content read below can only come from the Save that follows.
    // Clearing the plays leaves that Save as the single record to check.
    std::filesystem::remove(psd);
    host->clearPlays();
    RecordingNode save;
    EXPECT_EQ(PsSaveDocument(&save), noErr);
    EXPECT_EQ(save.reports(), std::vector<OSErr>{noErr});
    EXPECT_EQ(ScratchFolder::read(psd), "pshost saved Poster as 'own file'\n");
    ASSERT_EQ(host->plays().size(), 1u);
    // The descriptor names the file and the stage but no format, which is why the host writes 'own
    // file' as the format and records it as 0 below.
    EXPECT_EQ(descriptorText(host->plays()[0].descriptor, host.get()),
              "'In  ' alis \"" + psd + "\"\n\"saveStage\" enum \"saveStageType\" \"saveBegin\"\n");
    const std::vector<HostSavedFile>& saved = host->application().saving.saved;
    // The copy, the Save As and the Save, in that order; the refused Save before them left no
    // record.
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_TRUE(saved[0].copy);
    EXPECT_EQ(saved[1].format, kClassSavePhotoshop);
    EXPECT_EQ(saved[2].format, 0u);
    expectNoLeaks();
}

// A save with no open document, or without a file, fails; a file the host
// cannot write is the save's failure.
TEST_F(HostTest, SaveFailsWithoutADocumentAFileOrAWritableFolder)
{
    // No document is open yet, so this error comes before the host gets as far as the folder; the
    // same path with a document open gives the write error below.
    RecordingNode none;
    EXPECT_EQ(SaveToPNG(false, "/bw-save-nowhere/a.png", false, true,
                        optionsInOrder<SavePNGOptions>({2, false}), &none, noName),
              kHostErrNoDocument);
    std::string error;
    // The fixture sets an error but no outcome, so the host does try to write, and -77 shows that
    // its failure is reported with the fixture's number and not the default kHostErrSaveFailed.
    ASSERT_TRUE(loadHostFixture(*host, R"({"documents": [{"name": "Poster"}], "saving": {"error": -77}})", error))
        << error;
    RecordingNode unwritable;
    EXPECT_EQ(SaveToPNG(false, "/bw-save-nowhere/a.png", false, true,
                        optionsInOrder<SavePNGOptions>({2, false}), &unwritable, noName),
              -77);
    EXPECT_FALSE(host->documents().active()->filePath.has_value());
    HostDescriptor result;
    // The handler is called directly with no descriptor, hence no file to save to, while a
    // document is open.
    EXPECT_EQ(host->eventHandler(kEventSave)(*host, nullptr, result), kHostErrBadParameter);
    EXPECT_TRUE(host->application().saving.saved.empty());
}

// A disk that refuses the host's writes: the save fails with the fixture's
// error and the file keeps what it held.
class HostSavingRefused : public HostTest, public testing::WithParamInterface<RefusedSave>
{};

TEST_P(HostSavingRefused, KeepsTheOldFileAndFails)
{
    ScratchFolder folder;
    // The document's name is part of what the host writes, so its length sets the size of the
    // file: a name of 100 bytes gives 13 + 100 + 15 = 128 bytes.
    const std::string name(std::size_t(GetParam().minimumBytes), 'P');
    std::string error;
    ASSERT_TRUE(loadHostFixture(*host, R"({"documents": [{"name": ")" + name + R"("}], "saving": {"error": -77}})",
                                error))
        << error;
    const std::string psd = folder.file("Poster.psd");
    ScratchFolder::write(psd, "the old poster");
    // The host's own 'save' over the file (a guarded save would have moved
    // the file aside first).
    HostDescriptor descriptor;
    descriptor.put(kKeyIn, HostValue::alias(utf8ToUtf16(psd), false));
    HostDescriptor reply;
    // Only the call inside the lambda runs under the limit, so the repeat further down can use the
    // same descriptor and succeed.
    EXPECT_EQ(underFileSizeLimit(GetParam().limit,
                                 [&] { return host->eventHandler(kEventSave)(*host, &descriptor, reply); }),
              -77);
    EXPECT_EQ(ScratchFolder::read(psd), "the old poster");
    // A refused write must not leave a second, half-written file beside the old one.
    EXPECT_EQ(folder.entries(), std::set<std::string>{"Poster.psd"});
    EXPECT_FALSE(host->documents().active()->filePath.has_value());
    // With room on the disk the same save writes the file.
    EXPECT_EQ(host->eventHandler(kEventSave)(*host, &descriptor, reply), noErr);
    EXPECT_EQ(ScratchFolder::read(psd), "pshost saved " + name + " as 'own file'\n");
}

INSTANTIATE_TEST_SUITE_P(Sizes, HostSavingRefused, testing::ValuesIn(kRefusedSaves),
                         [](const auto& info) { return refusedSaveName(info.param); });

TEST(HostSavingFixture, ReadsTheOutcomeTheErrorAndTheCancelSwitch)
{
    const struct
    {
        const char* json;
        bool loads;
        // The state expected after loading. A rejected fixture must leave the defaults: an error
        // of 0 would read as success, and 70000 does not fit the 16-bit OSErr, where it would wrap
        // to 4464.
        HostSaveOutcome outcome;
        OSErr error;
        bool cancel;
    } cases[] = {
        {R"({"documents": []})", true, HostSaveOutcome::WriteFile, kHostErrSaveFailed, false},
        {R"({"documents": [], "saving": {"outcome": "nothing"}})", true, HostSaveOutcome::WriteNothing,
         kHostErrSaveFailed, false},
        {R"({"documents": [], "saving": {"outcome": "partial", "error": -9, "cancelInDialog": true}})", true,
         HostSaveOutcome::FailAfterPartialFile, -9, true},
        {R"({"documents": [], "saving": {"outcome": "fail"}})", true, HostSaveOutcome::Fail, kHostErrSaveFailed,
         false},
        {R"({"documents": [], "saving": {"outcome": "later"}})", false, HostSaveOutcome::WriteFile,
         kHostErrSaveFailed, false},
        {R"({"documents": [], "saving": {"error": 0}})", false, HostSaveOutcome::WriteFile, kHostErrSaveFailed,
         false},
        {R"({"documents": [], "saving": {"error": 70000}})", false, HostSaveOutcome::WriteFile, kHostErrSaveFailed,
         false},
        {R"({"documents": [], "saving": {"cancelInDialog": 1}})", false, HostSaveOutcome::WriteFile,
         kHostErrSaveFailed, false},
        {R"({"documents": [], "saving": true})", false, HostSaveOutcome::WriteFile, kHostErrSaveFailed, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // Each row gets its own host, so the settings of an accepted row, such as -9 with the
        // cancel switch on, cannot pass for the result of a later one.
        MemHost host;
        std::string error;
        EXPECT_EQ(loadHostFixture(host, c.json, error), c.loads);
        // An error text is given exactly when loading fails.
        EXPECT_EQ(error.empty(), c.loads);
        EXPECT_EQ(host.application().saving.outcome, c.outcome);
        EXPECT_EQ(host.application().saving.failure, c.error);
        EXPECT_EQ(host.application().saving.cancelInDialog, c.cancel);
    }
}

} // namespace hostSavingTest
