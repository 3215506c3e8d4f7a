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
