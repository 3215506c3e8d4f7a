// Freed memory goes back to the system: a large structure of small blocks
// freed among a few that stay leaves its pages with the allocator until
// returnFreedMemory hands them back.
#include "platform/system/FreedMemory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <vector>

#include <unistd.h>

namespace {

// What the process holds now, in bytes (0 where it cannot be read).
long long residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    long long size = 0;
    long long resident = 0;
    if (!(statm >> size >> resident))
        return 0;
    return resident * sysconf(_SC_PAGESIZE);
}

} // namespace

TEST(FreedMemory, TheFreedPagesOfALargeStructureGoBackToTheSystem)
{
#if !defined(__GLIBC__)
    GTEST_SKIP() << "only glibc's allocator hands freed pages back on asking";
#endif
    constexpr std::size_t kBlocks = 200000;
    constexpr std::size_t kBlockBytes = 512;
    std::vector<char*> blocks;
    blocks.reserve(kBlocks);
    for (std::size_t i = 0; i < kBlocks; ++i) {
        auto* block = static_cast<char*>(std::malloc(kBlockBytes));
        ASSERT_NE(block, nullptr);
        // Touched, so that each page is the process's.
        for (std::size_t at = 0; at < kBlockBytes; at += 64)
            block[at] = char(i);
        blocks.push_back(block);
    }
    // One block in each 64 KB stays, as a long-lived object among a freed
    // structure's would: the free alone hands none of the pages back.
    constexpr std::size_t kKeptEvery = 128;
    for (std::size_t i = 0; i < kBlocks; ++i)
        if (i % kKeptEvery != 0)
            std::free(blocks[i]);
    const long long freed = residentBytes();
    returnFreedMemory();
    const long long returned = residentBytes();
    for (std::size_t i = 0; i < kBlocks; i += kKeptEvery)
        std::free(blocks[i]);
    ASSERT_GT(freed, 0);
    // About 100 MB were freed; most of it must have left the process.
    EXPECT_GT(freed - returned, 50LL * 1024 * 1024) << "before " << freed << ", after " << returned;
}
