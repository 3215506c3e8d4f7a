/*
 * Reads and raises the soft RLIMIT_NOFILE, and tells a full descriptor table from other failures.
 * Raising ends with a fresh read of the limit, so the number given back is what the kernel
 * granted, not what was asked for.
 */
#include "platform/system/DescriptorLimit.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

namespace {

// The most descriptors the kernel lets one process have; 0 when unknown.
rlim_t systemDescriptorCeiling()
{
    std::FILE* file = std::fopen("/proc/sys/fs/nr_open", "re");
    if (!file)
        return 0;
    unsigned long long ceiling = 0;
    const bool read = std::fscanf(file, "%llu", &ceiling) == 1;
    std::fclose(file);
    return read ? static_cast<rlim_t>(ceiling) : 0;
}

} // namespace

long descriptorLimit()
{
    rlimit limits{};
    if (getrlimit(RLIMIT_NOFILE, &limits) != 0)
        return -1;
    return limits.rlim_cur == RLIM_INFINITY ? static_cast<long>(systemDescriptorCeiling())
                                            : static_cast<long>(limits.rlim_cur);
}

long raiseDescriptorLimit()
{
    rlimit limits{};
    if (getrlimit(RLIMIT_NOFILE, &limits) != 0)
        return -1;
    if (limits.rlim_cur != limits.rlim_max) {
        rlimit raised = limits;
        raised.rlim_cur = limits.rlim_max;
        // A refusal under a finite hard limit leaves the soft limit as it was; the second attempt
        // is for an unlimited one.
        if (setrlimit(RLIMIT_NOFILE, &raised) != 0 && limits.rlim_max == RLIM_INFINITY) {
            // An unlimited hard limit is more than the kernel grants a soft one.
            const rlim_t ceiling = systemDescriptorCeiling();
            // An unknown ceiling is 0 and fails this test, so the limit is never lowered here.
            // With a soft limit of 1,024 and a ceiling of 1,048,576, the latter is asked for.
            if (ceiling > limits.rlim_cur) {
                raised.rlim_cur = ceiling;
                setrlimit(RLIMIT_NOFILE, &raised);
            }
        }
    }
    return descriptorLimit();
}

bool isDescriptorExhaustion(int error)
{
    return error == EMFILE || error == ENFILE;
}

bool descriptorsRunOut()
{
    const int probe = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (probe >= 0) {
        ::close(probe);
        return false;
    }
    // errno is still the one open set, as no call comes between.
    return isDescriptorExhaustion(errno);
}
