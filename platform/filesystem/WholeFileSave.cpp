#include "platform/filesystem/WholeFileSave.h"

#include <cerrno>
#include <cstdlib>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Opens a new file beside target under a name no file has; -1 with errno set
// when none can be made.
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
        if (fd >= 0 || errno != EEXIST)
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
        const ssize_t written = ::write(fd, next, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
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

} // namespace

bool saveWholeFile(const std::string& path, std::string_view bytes, std::string& reason)
{
    const std::string target = resolvedTarget(path);
    struct stat status {};
    const bool exists = ::stat(target.c_str(), &status) == 0;
    const mode_t mode = exists ? mode_t(status.st_mode & 07777) : mode_t(0666);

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
    if (::close(fd) != 0)
        return fail(errno);
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        return fail(errno);
    syncFolderOf(target);
    return true;
}
