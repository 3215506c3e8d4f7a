#include "platform/system/FreedMemory.h"

// Any header of the C library says which one it is.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void returnFreedMemory()
{
#if defined(__GLIBC__)
    // Releases the heap's top and every whole free page inside each arena.
    malloc_trim(0);
#endif
}

void settleFreedMemory()
{
#if defined(__GLIBC__)
    // A request too large for the per-thread cache and the small bins, and
    // too small to be mapped on its own, makes glibc fold its aside blocks
    // first. Stored through a volatile pointer so that the pair is kept.
    constexpr std::size_t kLargeRequest = 64 * 1024;
    void* volatile block = std::malloc(kLargeRequest);
    std::free(block);
#endif
}
