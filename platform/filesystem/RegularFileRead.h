#pragma once
// The one way the programs read a whole file that a list or a user names:
// only a regular file is read, so that a FIFO, a device, a socket or a
// folder under a file's name never keeps the reader waiting. The kind is
// looked at before the file is opened and again on the opened file (it may
// have been replaced between the two), and the file is opened so that the
// open itself cannot wait. A file larger than the caller's bound is refused
// before a byte of it is read, so that memory stays bounded by what the
// caller means to read.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

enum class FileReadOutcome
{
    Read,
    // Nothing under that name (or a folder on the way is missing).
    Missing,
    // A FIFO, device, socket or folder: never opened for reading.
    NotRegular,
    // Larger than the bound: nothing read.
    TooLarge,
    // The system refused the open or a read (permissions, an I/O error).
    Failed,
};

struct FileReadResult
{
    FileReadOutcome outcome = FileReadOutcome::Failed;
    // For every outcome but Read: what keeps the file from being read, in
    // words a user reads ("it is a FIFO, not a regular file").
    std::string reason;
    // For Failed: the system's error number.
    int error = 0;
    // The file's modification time (seconds and nanoseconds since the
    // epoch) as the opened file had it.
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;

    bool read() const { return outcome == FileReadOutcome::Read; }
    // The system refused for a cause that passes (no descriptor left in the
    // process's or the system's table, no memory), not for anything of the
    // file's: read again later, it may well read.
    bool passing() const;
};

// The most bytes either program reads of one file of each kind a user or
// another program can put where the programs look: beyond them a file is
// refused with its size, before a byte of it is read.
namespace filebounds {
// An action file of either form.
constexpr std::uint64_t kActionFile = std::uint64_t(128) << 20;
// A custom-node library (".bnl", or the older ".cnl" it is converted from).
constexpr std::uint64_t kLibraryFile = std::uint64_t(128) << 20;
// One of the programs' lists and settings (actions.config, libs.cfg,
// favorites.config, the cached Photoshop lists, the install path setting,
// pshost's document fixture).
constexpr std::uint64_t kConfigurationFile = std::uint64_t(32) << 20;
} // namespace filebounds

// Reads the file at path whole into bytes when it is a regular file of at
// most maxBytes bytes; bytes is left empty otherwise.
FileReadResult readRegularFile(const std::string& path, std::uint64_t maxBytes, std::string& bytes);

// The same into a buffer of the caller's kind: resize makes the buffer that
// size (keeping what it holds) and gives its first byte.
FileReadResult readRegularFile(const std::string& path, std::uint64_t maxBytes,
                               const std::function<char*(std::size_t)>& resize);

// Reads at most count bytes from the start of the file at path into bytes,
// under the same rules: a file that is not regular or is larger than
// maxBytes is refused before anything is read.
FileReadResult readRegularFileStart(const std::string& path, std::uint64_t maxBytes, std::size_t count,
                                    std::string& bytes);

// A size in the words of a message: "128 MiB" for whole mebibytes,
// "1.5 MiB (1572864 bytes)" for other sizes of a mebibyte or more, "1000
// bytes" below.
std::string fileSizeText(std::uint64_t bytes);
