#include "platform/filesystem/WholeFileSave.h"

#include <cerrno>
#include <cstdlib>
#include <random>
#include <system_error>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/waits/InterruptedWaits.h"

namespace {

// Names drawn for the temporary file before the save gives up.
constexpr int kNameAttempts = 100;

std::string systemText(int error)
{
    return std::generic_category().message(error);
}

// The file a save replaces: the target of a symbolic link, so that the link
// itself stays.
std::string resolvedTarget(const std::string& path)
{
    struct stat status {};
    if (::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
        if (char* real = ::realpath(path.c_str(), nullptr)) {
            std::string target(real);
            std::free(real);
            return target;
        }
    }
    return path;
}

// The folder part of path with its closing '/'; empty for a bare name.
std::string folderOf(const std::string& path)
{
    const std::string::size_type slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

constexpr char kSavingSuffix[] = ".saving";

// The temporary name of a save of the file called name: "." name "." a
// number ".saving" (openTemporary).
bool isTemporaryOf(const std::string& entry, const std::string& name)
{
    const std::string prefix = "." + name + ".";
    const std::string suffix = kSavingSuffix;
    if (entry.size() <= prefix.size() + suffix.size() || entry.compare(0, prefix.size(), prefix) != 0 ||
        entry.compare(entry.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    for (std::size_t i = prefix.size(); i < entry.size() - suffix.size(); ++i)
        if (entry[i] < '0' || entry[i] > '9')
            return false;
    return true;
}

// Any save's temporary name: the file's own name is whatever comes between
// the first "." and the number.
bool isTemporary(const std::string& entry)
{
    const std::string suffix = kSavingSuffix;
    if (entry.size() < 2 + suffix.size() || entry[0] != '.' ||
        entry.compare(entry.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    const std::string::size_type dot = entry.rfind('.', entry.size() - suffix.size() - 1);
    // A file's name is never empty.
    if (dot == std::string::npos || dot <= 1)
        return false;
    return isTemporaryOf(entry, entry.substr(1, dot - 1));
}

// Removes one left-over temporary file: only when no save holds it (a save
// keeps its temporary locked until it is renamed) and the name still names
// the file that was found unlocked.
void removeIfAbandoned(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat opened {};
    struct stat named {};
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && waits::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::lstat(path.c_str(), &named) == 0 && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino)
        ::unlink(path.c_str());
    ::close(fd);
}

// Removes the temporaries in folder whose names pass the test.
template<class Test> void removeAbandoned(const std::string& folder, const Test& isLeftOver)
{
    DIR* listing = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!listing)
        return;
    std::vector<std::string> found;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        if (isLeftOver(name))
            found.push_back(name);
    }
    ::closedir(listing);
    for (const std::string& name : found)
        removeIfAbandoned(folder + name);
}

// Opens a new file beside target under a name no file has; -1 with errno set
// when none can be made. The file is locked for as long as it is open, so
// that no removal of left-overs takes it while it is written.
int openTemporary(const std::string& target, mode_t mode, std::string& temporary)
{
    const std::string folder = folderOf(target);
    const std::string name = target.substr(folder.size());
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        // Hidden and with a suffix of its own, so that no listing by the
        // target's suffix takes a left-over for a file of its kind.
        temporary = folder + "." + name + "." + std::to_string(random() % 1000000000u) + ".saving";
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) {
            // A new file no one else has open: the lock is free. A file
            // system without locks saves as before.
            waits::flock(fd, LOCK_EX | LOCK_NB);
            return fd;
        }
        if (errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

bool writeAll(int fd, std::string_view bytes)
{
    const char* next = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = waits::write(fd, next, left);
        if (written < 0)
            return false;
        if (written == 0) {
            errno = EIO;
            return false;
        }
        next += written;
        left -= std::size_t(written);
    }
    return true;
}

// Makes the rename itself last across a power cut; a folder that cannot be
// synchronised leaves the save as good as the file system makes it.
void syncFolderOf(const std::string& target)
{
    const std::string folder = folderOf(target);
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Removes the unlocked temporaries that saves of target (a resolved path)
// left behind.
void removeLeftOversOf(const std::string& target)
{
    const std::string folder = folderOf(target);
    const std::string name = target.substr(folder.size());
    removeAbandoned(folder, [&name](const std::string& entry) { return isTemporaryOf(entry, name); });
}

} // namespace

bool saveWholeFile(const std::string& path, std::string_view bytes, std::string& reason)
{
    const std::string target = resolvedTarget(path);
    struct stat status {};
    const bool exists = ::stat(target.c_str(), &status) == 0;
    const mode_t mode = exists ? mode_t(status.st_mode & 07777) : mode_t(0666);

    // What a save of this file killed before its rename left behind goes
    // now, before this save adds its own.
    removeLeftOversOf(target);
    std::string temporary;
    const int fd = openTemporary(target, mode, temporary);
    if (fd < 0) {
        reason = systemText(errno);
        return false;
    }
    const auto fail = [&](int error) {
        ::unlink(temporary.c_str());
        reason = systemText(error);
        return false;
    };
    // The umask narrowed the new file's bits; an existing file's are kept.
    if (exists && ::fchmod(fd, mode) != 0) {
        const int error = errno;
        ::close(fd);
        return fail(error);
    }
    // Every write, then the flush to the disk: a full disk or a quota is
    // reported by one of them, and the old file is then left alone.
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        return fail(error);
    }
    // Renamed while still open and locked: a removal of left-overs never
    // takes a complete file from under its save. After the flush, the close
    // has nothing left to report.
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::close(fd);
        return fail(error);
    }
    ::close(fd);
    syncFolderOf(target);
    return true;
}

void removeLeftOverSavesIn(const std::string& folder)
{
    const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    removeAbandoned(prefix, [](const std::string& entry) { return isTemporary(entry); });
}
