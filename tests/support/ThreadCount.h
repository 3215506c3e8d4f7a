#pragma once
// The threads of this process now, read from /proc: tests that show a step
// makes no thread of its own count them before and during it.
#include <filesystem>

inline int threadCount()
{
    int count = 0;
    for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task"))
        ++count;
    return count;
}
