#pragma once
// Fills the test process's descriptor table for as long as it lives: the soft
// limit is lowered to just above the descriptors already open and the rest is
// taken up with descriptors of /dev/null. Each is given back, and the limit
// restored, when it goes. Keep its life short: while the table is full no
// thread of the process can open a file, a socket or a pipe.
#include <cerrno>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <vector>

class FullDescriptorTable
{
public:
    FullDescriptorTable()
    {
        if (getrlimit(RLIMIT_NOFILE, &m_original) != 0)
            return;
        const int lowest = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (lowest < 0)
            return;
        ::close(lowest);
        rlimit lowered = m_original;
        lowered.rlim_cur = static_cast<rlim_t>(lowest) + 16;
        if (lowered.rlim_cur > m_original.rlim_cur || setrlimit(RLIMIT_NOFILE, &lowered) != 0)
            return;
        m_lowered = true;
        for (;;) {
            const int descriptor = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
            if (descriptor < 0) {
                m_full = errno == EMFILE;
                break;
            }
            m_held.push_back(descriptor);
        }
    }
    ~FullDescriptorTable() { release(); }
    FullDescriptorTable(const FullDescriptorTable&) = delete;
    FullDescriptorTable& operator=(const FullDescriptorTable&) = delete;

    // Whether the table was filled up (the last open failed for want of a descriptor).
    bool full() const { return m_full; }

    // Gives one descriptor back.
    void releaseOne()
    {
        if (m_held.empty())
            return;
        ::close(m_held.back());
        m_held.pop_back();
        m_full = false;
    }

    // Gives every descriptor back and restores the limit.
    void release()
    {
        for (int descriptor : m_held)
            ::close(descriptor);
        m_held.clear();
        m_full = false;
        if (m_lowered)
            setrlimit(RLIMIT_NOFILE, &m_original);
        m_lowered = false;
    }

private:
    rlimit m_original{};
    bool m_lowered = false;
    bool m_full = false;
    std::vector<int> m_held;
};
