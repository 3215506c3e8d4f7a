/*
 * Holds descriptors open on /dev/null in one Reserve shared by the process, so that closing them
 * frees as many places in the table. The outermost ForStep closes them and its end refills them,
 * with the count of nested steps deciding which one that is. The mutex guards both the count and
 * the list.
 */
#include "platform/system/DescriptorReserve.h"

#include <fcntl.h>
#include <unistd.h>

#include <mutex>
#include <vector>

namespace {

struct Reserve
{
    std::mutex mutex;
    std::vector<int> held;
    // Steps running, one inside another.
    int steps = 0;
};

Reserve& reserve()
{
    static Reserve r;
    return r;
}

int openSpare()
{
    return ::open("/dev/null", O_RDONLY | O_CLOEXEC);
}

void fillLocked(Reserve& r)
{
    while (int(r.held.size()) < DescriptorReserve::kSize) {
        const int descriptor = openSpare();
        if (descriptor < 0)
            return;
        r.held.push_back(descriptor);
    }
}

// Whether count descriptors can be opened now; none stays open.
bool freeDescriptors(int count)
{
    std::vector<int> probes;
    probes.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        const int descriptor = openSpare();
        if (descriptor < 0)
            break;
        // The probes stay open together until counted: closing each at once would find the same
        // free place again and again.
        probes.push_back(descriptor);
    }
    const bool free = int(probes.size()) == count;
    for (const int descriptor : probes)
        ::close(descriptor);
    return free;
}

} // namespace

void DescriptorReserve::fill()
{
    Reserve& r = reserve();
    std::lock_guard lock(r.mutex);
    // Filling during a step would take back the places freed for it.
    if (r.steps == 0)
        fillLocked(r);
}

int DescriptorReserve::held()
{
    Reserve& r = reserve();
    std::lock_guard lock(r.mutex);
    return int(r.held.size());
}

DescriptorReserve::ForStep::ForStep()
{
    Reserve& r = reserve();
    std::lock_guard lock(r.mutex);
    if (r.steps++ == 0) {
        for (const int descriptor : r.held)
            ::close(descriptor);
        r.held.clear();
    }
    // Nested steps probe too, since the outer one may have used up the room.
    m_room = freeDescriptors(kStepNeeds);
}

DescriptorReserve::ForStep::~ForStep()
{
    Reserve& r = reserve();
    std::lock_guard lock(r.mutex);
    if (--r.steps == 0)
        fillLocked(r);
}
