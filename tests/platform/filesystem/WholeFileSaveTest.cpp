#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/filesystem/WholeFileSave.h"
#include "tests/support/FileSizeLimit.h"

namespace fs = std::filesystem;

namespace {

class Folder
{
public:
    Folder()
    {
        std::string pattern = (fs::temp_directory_path() / "wholefilesave-XXXXXX").string();
        m_path = ::mkdtemp(pattern.data());
    }
    ~Folder()
    {
        std::error_code ignored;
        fs::permissions(m_path, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(m_path, ignored);
    }
    std::string file(const std::string& name) const { return m_path + "/" + name; }
    const std::string& path() const { return m_path; }
    // The names in the folder, so that a test sees a temporary file left over.
    std::vector<std::string> entries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_path))
            names.push_back(entry.path().filename().string());
        return names;
    }

private:
    std::string m_path;
};

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeDirectly(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string bytesOf(std::size_t size, char seed)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = char(seed + i % 23);
    return bytes;
}

std::string systemText(int error)
{
    return std::generic_category().message(error);
}

struct SizeCase
{
    const char* name;
    std::size_t oldSize;
    std::size_t newSize;
    // The kernel refuses writes beyond this many bytes of a file.
    rlim_t limit;
};

// A small file fits in a write buffer and its failure comes at the flush; a
// large one fails in the middle of the writes.
const SizeCase kSizeCases[] = {
    {"Small", 273, 400, 100},
    {"Large", 2241, 200000, 70000},
};

void PrintTo(const SizeCase& c, std::ostream* out)
{
    *out << c.name;
}

} // namespace

class WholeFileSaveLimited : public testing::TestWithParam<SizeCase>
{};

TEST_P(WholeFileSaveLimited, RefusedWriteKeepsTheOldFileAndSaysWhy)
{
    const SizeCase& c = GetParam();
    Folder folder;
    const std::string path = folder.file("actions.config");
    const std::string old = bytesOf(c.oldSize, 'a');
    writeDirectly(path, old);
    bool saved = true;
    std::string reason;
    {
        FileSizeLimit limit(c.limit);
        ASSERT_TRUE(limit.active());
        saved = saveWholeFile(path, bytesOf(c.newSize, 'k'), reason);
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(reason, systemText(EFBIG));
    EXPECT_EQ(readAll(path), old);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"actions.config"});

    // Once the disk takes the bytes again, the same save goes through.
    ASSERT_TRUE(saveWholeFile(path, bytesOf(c.newSize, 'k'), reason)) << reason;
    EXPECT_EQ(readAll(path), bytesOf(c.newSize, 'k'));
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"actions.config"});
}

INSTANTIATE_TEST_SUITE_P(Sizes, WholeFileSaveLimited, testing::ValuesIn(kSizeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WholeFileSave, WritesNewFilesAndReplacesOldOnes)
{
    Folder folder;
    const std::string path = folder.file("libs.cfg");
    std::string reason;
    ASSERT_TRUE(saveWholeFile(path, "first", reason)) << reason;
    EXPECT_EQ(readAll(path), "first");
    ASSERT_TRUE(saveWholeFile(path, "", reason)) << reason;
    EXPECT_EQ(readAll(path), "");
    ASSERT_TRUE(saveWholeFile(path, bytesOf(100000, 'q'), reason)) << reason;
    EXPECT_EQ(readAll(path), bytesOf(100000, 'q'));
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"libs.cfg"});
}

TEST(WholeFileSave, KeepsTheOldFilesPermissionsAndSavesThroughALink)
{
    Folder folder;
    const std::string target = folder.file("action.bwf");
    writeDirectly(target, "old");
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    const std::string link = folder.file("link.bwf");
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);

    std::string reason;
    ASSERT_TRUE(saveWholeFile(link, "new", reason)) << reason;
    struct stat status {};
    ASSERT_EQ(::lstat(link.c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    EXPECT_EQ(readAll(target), "new");
    ASSERT_EQ(::stat(target.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
}

TEST(WholeFileSave, ReportsTheSystemsReasonForEveryRefusal)
{
    Folder folder;
    std::string reason;

    EXPECT_FALSE(saveWholeFile(folder.file("missing/actions.config"), "x", reason));
    EXPECT_EQ(reason, systemText(ENOENT));

    // A folder in the target's place stays a folder.
    const std::string taken = folder.file("taken");
    fs::create_directory(taken);
    writeDirectly(taken + "/inside", "kept");
    EXPECT_FALSE(saveWholeFile(taken, "x", reason));
    EXPECT_EQ(reason, systemText(EISDIR));
    EXPECT_EQ(readAll(taken + "/inside"), "kept");

    if (::geteuid() != 0) {
        const std::string locked = folder.file("locked");
        fs::create_directory(locked);
        writeDirectly(locked + "/libs.cfg", "old");
        fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(saveWholeFile(locked + "/libs.cfg", "new", reason));
        EXPECT_EQ(reason, systemText(EACCES));
        EXPECT_EQ(readAll(locked + "/libs.cfg"), "old");
        fs::permissions(locked, fs::perms::owner_all);
        EXPECT_EQ(fs::directory_iterator(locked)->path().filename(), "libs.cfg");
    }
    // No temporary file is left behind.
    for (const std::string& name : folder.entries())
        EXPECT_TRUE(name == "taken" || name == "locked") << name;
}

namespace {

bool writeProcFile(const char* path, const std::string& text)
{
    const int fd = ::open(path, O_WRONLY);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, text.data(), text.size()) == ssize_t(text.size());
    ::close(fd);
    return written;
}

// Fills the file system of folder with a filler file until it is full, then
// gives back `room` bytes.
bool fill(const std::string& folder, off_t room)
{
    const std::string filler = folder + "/filler";
    const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0)
        return false;
    const std::string block(4096, 'f');
    off_t size = 0;
    while (true) {
        const ssize_t n = ::write(fd, block.data(), block.size());
        if (n <= 0)
            break;
        size += n;
    }
    const bool full = errno == ENOSPC;
    const bool shrunk = ::ftruncate(fd, size > room ? size - room : 0) == 0;
    ::close(fd);
    return full && shrunk;
}

// What a save on a full file system came to, told by the child that made it.
struct FullDiskOutcome
{
    bool ran = false;
    std::string skipped;
    bool saved = true;
    std::string reason;
    bool oldKept = false;
    bool leftOver = true;
};

// Runs a save in a child that mounts a small tmpfs of its own (in a user and
// mount namespace, which needs no privilege where the system allows them),
// fills it to `room` free bytes and saves there over a file of old bytes.
FullDiskOutcome saveOnFullDisk(const std::string& old, const std::string& next, off_t room)
{
    FullDiskOutcome outcome;
    Folder mountPoint;
    int channel[2];
    if (::pipe(channel) != 0) {
        outcome.skipped = "no pipe";
        return outcome;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        const auto tell = [&](const std::string& text) {
            [[maybe_unused]] const ssize_t n = ::write(channel[1], text.data(), text.size());
            ::_exit(0);
        };
        const uid_t uid = ::getuid();
        const gid_t gid = ::getgid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            tell("S:no user and mount namespaces here (" + systemText(errno) + ")");
        writeProcFile("/proc/self/setgroups", "deny");
        if (!writeProcFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !writeProcFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
            tell("S:no identity map in the namespace");
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
        if (::mount("tmpfs", mountPoint.path().c_str(), "tmpfs", 0, "size=256k") != 0)
            tell("S:no tmpfs in the namespace (" + systemText(errno) + ")");
        const std::string path = mountPoint.file("libs.cfg");
        writeDirectly(path, old);
        if (!fill(mountPoint.path(), room))
            tell("S:the tmpfs could not be filled");
        std::string reason;
        const bool saved = saveWholeFile(path, next, reason);
        bool leftOver = false;
        for (const auto& entry : fs::directory_iterator(mountPoint.path())) {
            const std::string name = entry.path().filename().string();
            leftOver = leftOver || (name != "libs.cfg" && name != "filler");
        }
        tell(std::string("R:") + (saved ? '1' : '0') + (readAll(path) == old ? '1' : '0') + (leftOver ? '1' : '0') +
             reason);
    }
    ::close(channel[1]);
    std::string told;
    char buffer[256];
    ssize_t n = 0;
    while ((n = ::read(channel[0], buffer, sizeof buffer)) > 0)
        told.append(buffer, std::size_t(n));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (told.rfind("S:", 0) == 0) {
        outcome.skipped = told.substr(2);
    } else if (told.rfind("R:", 0) == 0 && told.size() >= 5) {
        outcome.ran = true;
        outcome.saved = told[2] == '1';
        outcome.oldKept = told[3] == '1';
        outcome.leftOver = told[4] == '1';
        outcome.reason = told.substr(5);
    } else {
        outcome.skipped = "the child told nothing";
    }
    return outcome;
}

} // namespace

class WholeFileSaveFullDisk : public testing::TestWithParam<SizeCase>
{};

TEST_P(WholeFileSaveFullDisk, SaysNoSpaceAndKeepsTheOldFile)
{
    const SizeCase& c = GetParam();
    // The small save meets a disk with no room at all; the large one writes
    // into the last two pages before it fails.
    const off_t room = c.newSize > 8192 ? 8192 : 0;
    const FullDiskOutcome outcome = saveOnFullDisk(bytesOf(c.oldSize, 'a'), bytesOf(c.newSize, 'n'), room);
    if (!outcome.ran)
        GTEST_SKIP() << outcome.skipped;
    EXPECT_FALSE(outcome.saved);
    EXPECT_EQ(outcome.reason, systemText(ENOSPC));
    EXPECT_TRUE(outcome.oldKept);
    EXPECT_FALSE(outcome.leftOver);
}

INSTANTIATE_TEST_SUITE_P(Sizes, WholeFileSaveFullDisk, testing::ValuesIn(kSizeCases),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

// A save in a child process that is killed (SIGKILL) in the middle of its
// writes: the kernel stops the write that would take the temporary file past
// a small size limit, and the child's handler of that stop kills the child
// at once, as a kill -9 from outside would at that moment.
void killedInTheMiddleOfASave(const std::string& path, std::size_t size)
{
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, [](int) { ::kill(::getpid(), SIGKILL); });
        rlimit limit {};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 1000;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::string reason;
        saveWholeFile(path, bytesOf(size, 'k'), reason);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child was not killed";
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
}

// The names in folder that are save temporaries of name.
std::vector<std::string> temporariesOf(const Folder& folder, const std::string& name)
{
    std::vector<std::string> found;
    for (const std::string& entry : folder.entries())
        if (entry.rfind("." + name + ".", 0) == 0 && entry.size() > 7 &&
            entry.compare(entry.size() - 7, 7, ".saving") == 0)
            found.push_back(entry);
    return found;
}

} // namespace

TEST(WholeFileSaveLeftOvers, ASaveKilledMidwayLeavesItsTemporaryUntilTheNextSaveOfThatFile)
{
    Folder folder;
    const std::string config = folder.file("actions.config");
    const std::string other = folder.file("libs.cfg");
    writeDirectly(config, "old list");
    writeDirectly(other, "old libraries");
    for (int kill = 0; kill < 3; ++kill) {
        killedInTheMiddleOfASave(config, 5000);
        killedInTheMiddleOfASave(other, 5000);
    }
    EXPECT_EQ(readAll(config), "old list");
    // Each save, killed or not, first takes what the one before left: one
    // stays.
    ASSERT_EQ(temporariesOf(folder, "actions.config").size(), 1u);
    ASSERT_EQ(temporariesOf(folder, "libs.cfg").size(), 1u);

    // The next save of actions.config takes its own left-overs, not those
    // of another file.
    std::string reason;
    ASSERT_TRUE(saveWholeFile(config, "new list", reason)) << reason;
    EXPECT_EQ(readAll(config), "new list");
    EXPECT_TRUE(temporariesOf(folder, "actions.config").empty());
    EXPECT_EQ(temporariesOf(folder, "libs.cfg").size(), 1u);
    EXPECT_EQ(readAll(other), "old libraries");
}

TEST(WholeFileSaveLeftOvers, AFolderIsClearedOfEverySavesLeftOversAndNothingElse)
{
    Folder folder;
    for (const char* name : {"actions.config", "favorites.config", "a.b.c.bwf"}) {
        writeDirectly(folder.file(name), "kept");
        killedInTheMiddleOfASave(folder.file(name), 5000);
    }
    // Names that only look like a temporary stay.
    const char* const lookalikes[] = {".a.12x.saving", "a.123.saving", ".a.saving", "..1.saving", ".a.1.saving.bak"};
    for (const char* name : lookalikes)
        writeDirectly(folder.file(name), "not ours");
    ASSERT_EQ(folder.entries().size(), 3u + 3u + std::size(lookalikes));

    removeLeftOverSavesIn(folder.path());
    std::vector<std::string> left = folder.entries();
    std::sort(left.begin(), left.end());
    std::vector<std::string> expected{"a.b.c.bwf", "actions.config", "favorites.config"};
    expected.insert(expected.end(), std::begin(lookalikes), std::end(lookalikes));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left, expected);
}

TEST(WholeFileSaveLeftOvers, ATemporaryThatARunningSaveHoldsIsNotTaken)
{
    Folder folder;
    const std::string config = folder.file("actions.config");
    writeDirectly(config, "old");
    // Another process holds its temporary as a save does while it writes.
    const std::string held = folder.file(".actions.config.424242.saving");
    int ready[2];
    int release[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        const int fd = ::open(held.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        const bool locked = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        [[maybe_unused]] const ssize_t told = ::write(ready[1], locked ? "1" : "0", 1);
        char byte = 0;
        [[maybe_unused]] const ssize_t heard = ::read(release[0], &byte, 1);
        ::_exit(0);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ASSERT_EQ(byte, '1');

    std::string reason;
    EXPECT_TRUE(saveWholeFile(config, "new", reason)) << reason;
    removeLeftOverSavesIn(folder.path());
    EXPECT_TRUE(fs::exists(held));

    // Once its process is gone, it is a left-over like any other.
    ASSERT_EQ(::write(release[1], "x", 1), 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    removeLeftOverSavesIn(folder.path());
    EXPECT_FALSE(fs::exists(held));
    for (int fd : {ready[0], ready[1], release[0], release[1]})
        ::close(fd);
}
