// The guarded save over real files in a scratch folder: an existing target
// is kept under a backup name while the host saves, removed only when the new
// file is there, and put back over whatever a failed, cancelled or empty save
// left; every failure reaches the node, once.
#include <filesystem>
#include <string>
#include <vector>

#include "base/catalogue/FailureReasonSink.h"
#include "photoshop/save/SaveBuilders.h"
#include "platform/memhost/HostFixture.h"
#include "platform/memhost/HostSaving.h"
#include "tests/photoshop/core/HostTestSupport.h"
#include "tests/photoshop/save/OptionsInOrder.h"
#include "tests/photoshop/save/ScratchFolder.h"

namespace guardedSaveTest {

namespace fs = std::filesystem;

const char kOriginal[] = "the user's original\n";

// The editor's part as a test stand-in: a free name in the target's folder,
// and every target it was asked about.
struct BackupNames
{
    std::vector<std::string> asked;
    std::string answer(const std::string& target)
    {
        asked.push_back(target);
        return (fs::u8path(target).parent_path() / ("backup-" + std::to_string(asked.size()) + ".tmp")).string();
    }
    BackupNamer namer()
    {
        return [this](const std::string& target) { return answer(target); };
    }
};

class GuardedSave : public HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        target = folder.file("a.png");
        ScratchFolder::write(target, kOriginal);
    }
    void load(const std::string& saving)
    {
        std::string error;
        ASSERT_TRUE(loadHostFixture(*host, R"({"documents": [{"name": "Poster"}], "saving": )" + saving + "}", error))
            << error;
    }
    // Saves the target as PNG with overwrite as given, and waits for the one report.
    std::vector<OSErr> save(AsyncMode mode, bool dialog, bool overwrite, const BackupNamer& namer)
    {
        playAsynchronously = true;
        host->setAsyncMode(mode);
        RecordingNode node;
        const OSErr returned = SaveToPNG(dialog, target, false, overwrite,
                                         optionsInOrder<SavePNGOptions>({2, false}), &node, namer);
        EXPECT_TRUE(node.waitForReports(1));
        EXPECT_TRUE(host->waitUntilIdle(2000));
        const std::vector<OSErr> reports = node.reports();
        // What the builder returns is the report of a direct play or of a
        // failure before any play; a queued save returns 0 and reports later.
        if (returned != noErr) {
            EXPECT_EQ(reports, std::vector<OSErr>{returned});
        }
        return reports;
    }
    std::string newFile() const { return hostSavedFileContent({fs::u8path(target).u16string(), kClassSavePng, false, u"Poster"}); }

    ScratchFolder folder;
    std::string target;
};

struct Outcome
{
    const char* name;
    const char* saving; // the fixture's "saving"
    bool dialog;
    bool overwrite;
    OSErr report;
    bool newFileAtTarget; // else the original is back under its name
    std::size_t namesAsked;
};

TEST_F(GuardedSave, TheOriginalIsKeptUntilTheNewFileIsThere)
{
    const Outcome outcomes[] = {
        {"saved", R"({"outcome": "write"})", false, true, noErr, true, 1},
        {"cancelled in the save dialog", R"({"cancelInDialog": true})", true, true, kHostErrUserCancelled, false, 1},
        {"a silent save is not cancelled", R"({"cancelInDialog": true})", false, true, noErr, true, 1},
        {"failed", R"({"outcome": "fail", "error": -4321})", false, true, -4321, false, 1},
        {"failed after a partial file", R"({"outcome": "partial"})", false, true, kHostErrSaveFailed, false, 1},
        {"reported done without a file", R"({"outcome": "nothing"})", false, true, kErrBWer, false, 1},
        {"without overwrite the save is played directly", R"({"outcome": "write"})", false, false, noErr, true, 0},
    };
    for (const AsyncMode mode : {AsyncMode::Immediate, AsyncMode::HostThread}) {
        for (const Outcome& o : outcomes) {
            SCOPED_TRACE(std::string(o.name) + (mode == AsyncMode::Immediate ? " (immediate)" : " (host thread)"));
            ScratchFolder::write(target, kOriginal);
            host->documents() = HostDocumentModel();
            host->application().saving = HostSaving();
            load(o.saving);
            host->clearPlays();
            BackupNames names;
            EXPECT_EQ(save(mode, o.dialog, o.overwrite, names.namer()), std::vector<OSErr>{o.report});
            EXPECT_EQ(ScratchFolder::read(target), o.newFileAtTarget ? newFile() : kOriginal);
            EXPECT_EQ(folder.entries(), std::set<std::string>{"a.png"});
            EXPECT_EQ(names.asked, std::vector<std::string>(o.namesAsked, target));
            const std::vector<PlayRecord> plays = host->plays();
            ASSERT_EQ(plays.size(), 1u);
            EXPECT_EQ(plays[0].event, kEventSave);
            EXPECT_EQ(plays[0].options, o.dialog ? kDialogDisplay : kDialogSilent);
        }
    }
    playAsynchronously = false;
    expectNoLeaks();
}

// A backup name that is missing, lies in another folder, names the target or
// an entry that exists stops the save before anything moves or plays.
TEST_F(GuardedSave, ABackupNameThatIsNotFreeInTheTargetsFolderStopsTheSave)
{
    load(R"({"outcome": "write"})");
    ScratchFolder elsewhere;
    const std::string taken = folder.file("taken.tmp");
    ScratchFolder::write(taken, "someone else's\n");
    fs::create_symlink(folder.file("gone"), folder.file("dangling.tmp"));
    const std::pair<const char*, std::string> answers[] = {
        {"no answer", ""},
        {"another folder", elsewhere.file("backup.tmp")},
        {"a subfolder", folder.file("sub/backup.tmp")},
        {"the target itself", target},
        {"the target by another spelling", folder.file("x/../a.png")},
        {"an existing file", taken},
        {"a dangling link", folder.file("dangling.tmp")},
        {"the folder", folder.path().string() + "/"},
    };
    for (const auto& [name, answer] : answers) {
        SCOPED_TRACE(name);
        host->clearPlays();
        const std::string given = answer;
        EXPECT_EQ(save(AsyncMode::Immediate, false, true, [&given](const std::string&) { return given; }),
                  std::vector<OSErr>{kErrBWer});
        EXPECT_TRUE(host->plays().empty());
        EXPECT_EQ(ScratchFolder::read(target), kOriginal);
        EXPECT_EQ(ScratchFolder::read(taken), "someone else's\n");
        EXPECT_EQ(folder.entries(), (std::set<std::string>{"a.png", "taken.tmp", "dangling.tmp"}));
        EXPECT_TRUE(elsewhere.entries().empty());
    }
    // A namer that throws (a reply that cannot be read) is the builder's kErrBWer.
    EXPECT_EQ(save(AsyncMode::Immediate, false, true, [](const std::string&) -> std::string { throw 1; }),
              std::vector<OSErr>{kErrBWer});
    EXPECT_EQ(ScratchFolder::read(target), kOriginal);
    playAsynchronously = false;
    expectNoLeaks();
}

// A save whose request throws, since the host cannot give the suite that
// plays it, reports 'BWer' once, puts the backup back and leaves no queue.
TEST_F(GuardedSave, ASaveWhosePlaySuiteIsMissingPutsTheOriginalBack)
{
    load(R"({"outcome": "write"})");
    BackupNames names;
    // The suite goes missing once the descriptor is written, as the backup
    // is named.
    const BackupNamer namer = [&](const std::string& t) {
        ReleaseCachedSuites();
        host->failAcquire(kActionControlSuiteName, kActionControlSuiteVersion, OSErr(-108));
        return names.answer(t);
    };
    EXPECT_EQ(save(AsyncMode::Immediate, false, true, namer), std::vector<OSErr>{kErrBWer});
    EXPECT_EQ(names.asked.size(), 1u);
    EXPECT_EQ(ScratchFolder::read(target), kOriginal);
    EXPECT_EQ(folder.entries(), std::set<std::string>{"a.png"});
    EXPECT_TRUE(host->plays().empty());
    playAsynchronously = false;
    expectNoLeaks();
}

// A save that cannot be started reports the request's error and puts the
// backup back.
TEST_F(GuardedSave, ASaveThatCannotStartPutsTheOriginalBack)
{
    load(R"({"outcome": "write"})");
    host->injectFault(HostFault::onEvent(HostCall::ControlAsyncPlay, kEventSave, -108));
    BackupNames names;
    EXPECT_EQ(save(AsyncMode::Immediate, false, true, names.namer()), std::vector<OSErr>{-108});
    EXPECT_EQ(names.asked.size(), 1u);
    EXPECT_EQ(ScratchFolder::read(target), kOriginal);
    EXPECT_EQ(folder.entries(), std::set<std::string>{"a.png"});
    playAsynchronously = false;
    expectNoLeaks();
}

// The after-save step's own failures reach the node as errors: a backup that
// cannot be removed after a good save, and one that is gone when it should
// go back.
TEST_F(GuardedSave, AFailedRemovalOrRestoreIsReportedNeverAsSuccess)
{
    BackupNames names;
    std::string backup;
    const BackupNamer namer = [&](const std::string& t) { return backup = names.answer(t); };
    HostEventHandler save = host->eventHandler(kEventSave);
    // While the host saves, the backup is replaced with a folder that is not
    // empty (so it cannot be removed), or taken away.
    bool replaceWithFolder = true;
    host->registerEventHandler(kEventSave, [&](MemHost& h, const HostDescriptor* d, HostDescriptor& result) {
        std::error_code ignored;
        fs::remove(backup, ignored);
        if (replaceWithFolder) {
            fs::create_directory(backup, ignored);
            ScratchFolder::write(backup + "/inside", "x");
        }
        return save(h, d, result);
    });

    load(R"({"outcome": "write"})");
    std::vector<OSErr> reports = this->save(AsyncMode::Immediate, false, true, namer);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0], noErr);
    EXPECT_EQ(ScratchFolder::read(target), newFile());
    EXPECT_TRUE(fs::is_directory(backup));
    fs::remove_all(backup);

    replaceWithFolder = false;
    host->application().saving.outcome = HostSaveOutcome::WriteNothing;
    reports = this->save(AsyncMode::Immediate, false, true, namer);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0], noErr);
    EXPECT_NE(reports[0], kErrBWer); // the rename's own error
    playAsynchronously = false;
    expectNoLeaks();
}

TEST(BackupPath, IsUsableOnlyInTheTargetsFolderAndWhenFree)
{
    ScratchFolder folder;
    const std::string target = folder.file("a.png");
    ScratchFolder::write(folder.file("b.tmp"), "b");
    const struct
    {
        std::string target;
        std::string backup;
        bool usable;
    } cases[] = {
        {target, folder.file("c.tmp"), true},
        {target, folder.file("sub/../c.tmp"), true},
        {folder.file("sub/../a.png"), folder.file("c.tmp"), true},
        {target, folder.file("b.tmp"), false},
        {target, target, false},
        {target, "", false},
        {"", folder.file("c.tmp"), false},
        {target, folder.file("sub/c.tmp"), false},
        {target, (folder.path().parent_path() / "c.tmp").string(), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsUsableBackupPath(c.target, c.backup), c.usable) << c.target << " -> " << c.backup;
}

// A node that also hears why its command failed.
class ReasonNode : public RecordingNode, public FailureReasonSink
{
public:
    void reportFailureReason(const std::string& reason) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_reasons.push_back(reason);
    }
    std::vector<std::string> reasons() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_reasons;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_reasons;
};

// A save that fails says why where the image editor or the builder knows,
// naming the folder of the file, so that a user knows where to look; the
// image editor's own words come back with its error on every road a play
// takes, and a failure it gave no words for has none.
TEST_F(GuardedSave, AFailedSaveTellsItsReasonNamingTheFolder)
{
    const std::string missing = folder.file("no such folder");
    const std::string notAFolder = folder.file("plain file");
    ScratchFolder::write(notAFolder, "text\n");
    const std::string inFolder = " in the folder \"" + folder.path().string() + "\"";
    const struct
    {
        const char* name;
        const char* saving;
        std::string path;
        bool overwrite;
        bool withNamer;
        OSErr report;
        std::string reason; // empty: none told
    } cases[] = {
        {"into a folder that does not exist", R"({"outcome": "write"})", missing + "/a.png", false, true,
         kHostErrSaveFailed, "the folder \"" + missing + "\" does not exist"},
        {"into a file taken for a folder", R"({"outcome": "write"})", notAFolder + "/a.png", true, true,
         kHostErrSaveFailed, "\"" + notAFolder + "\" is not a folder"},
        {"over a file with no backup name", R"({"outcome": "write"})", target, true, false, kErrBWer,
         "nothing was saved: the file \"a.png\"" + inFolder +
             " could not be kept aside, as no backup name was found"},
        {"reported done without a file", R"({"outcome": "nothing"})", target, true, true, kErrBWer,
         "the save wrote no file: the file \"a.png\"" + inFolder + " was put back as it was"},
        {"a failure the image editor gives no words for", R"({"outcome": "fail", "error": -4321})", target, true,
         true, -4321, ""},
    };
    for (const bool asynchronous : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (asynchronous ? " (asynchronous)" : " (synchronous)"));
            ScratchFolder::write(target, kOriginal);
            host->documents() = HostDocumentModel();
            host->application().saving = HostSaving();
            load(c.saving);
            playAsynchronously = asynchronous;
            host->setAsyncMode(AsyncMode::HostThread);
            BackupNames names;
            ReasonNode node;
            SaveToPNG(false, c.path, false, c.overwrite, optionsInOrder<SavePNGOptions>({2, false}), &node,
                      c.withNamer ? names.namer()
                                  : BackupNamer([](const std::string&) { return std::string(); }));
            ASSERT_TRUE(node.waitForReports(1));
            EXPECT_TRUE(host->waitUntilIdle(2000));
            EXPECT_EQ(node.reports(), std::vector<OSErr>{c.report});
            EXPECT_EQ(node.reasons(), c.reason.empty() ? std::vector<std::string>{}
                                                       : std::vector<std::string>{c.reason});
        }
    }
    playAsynchronously = false;
    expectNoLeaks();
}

} // namespace guardedSaveTest
