#pragma once
// One fuzz target per reader. Each source under tests/fuzz/ defines an entry
// that feeds arbitrary bytes to its reader and checks what must hold for any
// input, and the seeds: inputs the matching writer produces.
//
// In a fuzzing build (clang, -DBRINDLEWICK_FUZZ=ON) every source becomes a
// libFuzzer program of its own. In every build all of them are linked into
// fuzz_seeds, which writes the seed corpora, and into the replay test, which
// runs each entry over its seeds and over the inputs kept in
// tests/data/fuzz/<target>/ (the faults fuzzing found).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using FuzzEntry = void (*)(const std::uint8_t* data, std::size_t size);
using FuzzSeeds = std::vector<std::string> (*)();

struct FuzzTarget
{
    const char* name;
    FuzzEntry entry;
    FuzzSeeds seeds;
};

// What an entry found that must never happen for any input. Not a
// std::exception, so that the entries' handlers for the readers' documented
// errors never catch it.
struct FuzzCheckFailure
{
    std::string what;
};

// Raises FuzzCheckFailure when the condition is false (a fuzzing build
// aborts instead, which is what libFuzzer reports).
void fuzzCheck(bool condition, const char* what);

bool registerFuzzTarget(const FuzzTarget& target);
const std::vector<FuzzTarget>& fuzzTargets();
// Writes the target's seeds to <folder>/seed-<n>, creating the folder.
void writeFuzzSeeds(const FuzzTarget& target, const std::string& folder);

std::string bytesOf(const std::vector<std::uint8_t>& bytes);

// The flag's name carries a number unique in the translation unit, so that
// targets compiled as one unit (a unity build) each keep their own.
#define BW_FUZZ_JOIN_NAME(a, b) a##b
#define BW_FUZZ_FLAG_NAME(number) BW_FUZZ_JOIN_NAME(bwFuzzTargetRegistered, number)
#define BW_FUZZ_TARGET(name, entry, seeds)                                                                   \
    static const bool BW_FUZZ_FLAG_NAME(__COUNTER__) = registerFuzzTarget(FuzzTarget{name, entry, seeds})
