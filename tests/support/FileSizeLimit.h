#pragma once
// Makes the kernel refuse every write of this process that would take a file
// beyond a number of bytes, as long as the guard lives: the write that
// crosses the limit writes up to it, the next one fails with EFBIG ("File too
// large"), as a write to a full disk fails after the space that is left. The
// limit holds for regular files only (pipes, terminals and sockets are not
// touched); SIGXFSZ, which would end the process, is ignored meanwhile.
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <ostream>
#include <string>
#include <system_error>

#include <sys/resource.h>

class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        m_previousSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        m_active = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousSignal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // False when the system refused the limit (a test then has no failure).
    bool active() const { return m_active; }
    // The system's text for the refused write.
    static std::string reason() { return std::generic_category().message(EFBIG); }

private:
    rlimit m_previous{};
    void (*m_previousSignal)(int) = SIG_DFL;
    bool m_active = false;
};

// The two saves every writer of the project is tested with while the kernel
// refuses its writes beyond a limit (FileSizeLimit): a small file, whose bytes
// all fit in a write buffer, so that a buffered writer meets the refusal only
// at its flush; and a large one, which meets it in the middle of its writes.
// A test makes content of at least minimumBytes, saves it over an old file
// under the limit, and checks that the save says so with the system's text,
// that the old bytes are still there and that nothing else was left beside
// them.
struct RefusedSave
{
    const char* name;
    // The least size of the new content; the limit lies below it.
    int minimumBytes;
    rlim_t limit;
};

// Runs save while the kernel refuses writes beyond limit bytes; its result.
template <typename Save>
auto underFileSizeLimit(rlim_t limit, Save save)
{
    FileSizeLimit guard(limit);
    EXPECT_TRUE(guard.active());
    return save();
}

inline const RefusedSave kRefusedSaves[] = {
    {"Small", 200, 64},
    {"Large", 100000, 40000},
};

inline std::string refusedSaveName(const RefusedSave& save)
{
    return save.name;
}

inline void PrintTo(const RefusedSave& save, std::ostream* out)
{
    *out << save.name;
}
