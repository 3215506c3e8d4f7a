#pragma once
// Memory a program has freed stays with its C library's allocator, which
// keeps it for the program's next allocations and hands only the top of its
// heap back on its own. After a large structure goes (a large document
// closed), the freed pages are handed back here, so that the system sees the
// process shrink.

// Hands the pages of freed memory back to the system where the C library
// can (glibc); elsewhere nothing happens.
void returnFreedMemory();

// Folds the small blocks freed since the last call into the allocator's
// free lists. glibc keeps small freed blocks aside and folds them all at the
// next large request or large free, wherever that comes: a task that frees a
// large structure a part at a time calls this after each part, so that each
// part pays for its own blocks.
void settleFreedMemory();
