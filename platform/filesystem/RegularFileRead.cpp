#include "platform/filesystem/RegularFileRead.h"

#include <algorithm>
#include <cerrno>
#include <new>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/waits/InterruptedWaits.h"

namespace {

// What a file that is not a regular one is, for the reason.
std::string kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a FIFO (named pipe)";
    if (S_ISCHR(mode))
        return "a character device";
    if (S_ISBLK(mode))
        return "a block device";
    if (S_ISSOCK(mode))
        return "a socket";
    return "not a plain file";
}

FileReadResult refused(FileReadOutcome outcome, std::string reason)
{
    FileReadResult result;
    result.outcome = outcome;
    result.reason = std::move(reason);
    return result;
}

FileReadResult systemFailure(int error)
{
    FileReadResult result = refused(error == ENOENT || error == ENOTDIR ? FileReadOutcome::Missing
                                                                        : FileReadOutcome::Failed,
                                    std::generic_category().message(error));
    result.error = error;
    return result;
}

FileReadResult notRegular(mode_t mode)
{
    return refused(FileReadOutcome::NotRegular, "it is " + kindOf(mode) + ", not a regular file");
}

FileReadResult tooLarge(std::uint64_t size, std::uint64_t maxBytes)
{
    return refused(FileReadOutcome::TooLarge,
                   "it is too large: " + fileSizeText(size) + ", where at most " + fileSizeText(maxBytes) + " are read");
}

// Closes the descriptor on every way out.
class Descriptor
{
public:
    explicit Descriptor(int fd)
        : m_fd(fd)
    {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

} // namespace

std::string fileSizeText(std::uint64_t bytes)
{
    constexpr std::uint64_t kMiB = 1024u * 1024u;
    if (bytes < kMiB)
        return std::to_string(bytes) + " bytes";
    if (bytes % kMiB == 0)
        return std::to_string(bytes / kMiB) + " MiB";
    // One decimal, rounded down, so that a size just over a bound never
    // reads as the bound itself; the bytes say it exactly.
    const std::uint64_t tenths = bytes * 10 / kMiB;
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " MiB (" + std::to_string(bytes) +
           " bytes)";
}

FileReadResult readRegularFile(const std::string& path, std::uint64_t maxBytes, std::string& bytes)
{
    return readRegularFile(path, maxBytes, [&bytes](std::size_t size) {
        bytes.resize(size);
        return &bytes[0];
    });
}

namespace {

// Reads the whole file, or only its first startBytes bytes when startBytes
// is given.
FileReadResult readRegular(const std::string& path, std::uint64_t maxBytes, const std::size_t* startBytes,
                           const std::function<char*(std::size_t)>& resize)
{
    resize(0);
    struct stat status {};
    // Looked at first: a FIFO is not even opened.
    if (::stat(path.c_str(), &status) != 0)
        return systemFailure(errno);
    if (!S_ISREG(status.st_mode))
        return notRegular(status.st_mode);
    if (std::uint64_t(status.st_size) > maxBytes)
        return tooLarge(std::uint64_t(status.st_size), maxBytes);

    // O_NONBLOCK: should the name have become a FIFO since the look, the
    // open returns at once instead of waiting for a writer.
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0)
        return systemFailure(errno);
    if (::fstat(fd.get(), &status) != 0)
        return systemFailure(errno);
    if (!S_ISREG(status.st_mode))
        return notRegular(status.st_mode);
    if (std::uint64_t(status.st_size) > maxBytes)
        return tooLarge(std::uint64_t(status.st_size), maxBytes);

    // In a whole read one byte past the bound is asked for, so that a file
    // that grew since the look is refused rather than cut.
    const std::uint64_t readLimit = startBytes ? std::uint64_t(*startBytes) : maxBytes + 1;
    std::size_t size = std::size_t(std::min<std::uint64_t>(std::uint64_t(status.st_size), readLimit));
    char* data = resize(size);
    std::size_t filled = 0;
    for (;;) {
        if (filled == size) {
            if (filled >= readLimit)
                break;
            constexpr std::uint64_t kGrowth = 64u * 1024u;
            size = std::size_t(std::min<std::uint64_t>(readLimit, filled + kGrowth));
            data = resize(size);
        }
        const ssize_t got = waits::read(fd.get(), data + filled, size - filled);
        if (got < 0) {
            const int error = errno;
            resize(0);
            return systemFailure(error);
        }
        if (got == 0)
            break;
        filled += std::size_t(got);
    }
    if (!startBytes && filled > maxBytes) {
        resize(0);
        return tooLarge(filled, maxBytes);
    }
    resize(filled);

    FileReadResult result;
    result.outcome = FileReadOutcome::Read;
    result.modifiedSeconds = status.st_mtim.tv_sec;
    result.modifiedNanoseconds = status.st_mtim.tv_nsec;
    return result;
}

} // namespace

bool FileReadResult::passing() const
{
    return outcome == FileReadOutcome::Failed && (error == EMFILE || error == ENFILE || error == ENOMEM);
}

FileReadResult readRegularFile(const std::string& path, std::uint64_t maxBytes,
                               const std::function<char*(std::size_t)>& resize)
{
    // The buffer for the whole file is the one large block of a read: none
    // to be had is no memory just now, as an open's ENOMEM is.
    try {
        return readRegular(path, maxBytes, nullptr, resize);
    } catch (const std::bad_alloc&) {
        resize(0);
        return systemFailure(ENOMEM);
    }
}

FileReadResult readRegularFileStart(const std::string& path, std::uint64_t maxBytes, std::size_t count,
                                    std::string& bytes)
{
    return readRegular(path, maxBytes, &count, [&bytes](std::size_t size) {
        bytes.resize(size);
        return &bytes[0];
    });
}
