#include "tests/fuzz/FuzzTarget.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

std::vector<FuzzTarget>& targets()
{
    static std::vector<FuzzTarget> list;
    return list;
}

} // namespace

bool registerFuzzTarget(const FuzzTarget& target)
{
    targets().push_back(target);
    return true;
}

const std::vector<FuzzTarget>& fuzzTargets()
{
    return targets();
}

void writeFuzzSeeds(const FuzzTarget& target, const std::string& folder)
{
    std::filesystem::create_directories(folder);
    int n = 0;
    for (const std::string& seed : target.seeds()) {
        std::ofstream out(std::filesystem::path(folder) / ("seed-" + std::to_string(n++)), std::ios::binary);
        out.write(seed.data(), static_cast<std::streamsize>(seed.size()));
    }
}

void fuzzCheck(bool condition, const char* what)
{
    if (condition)
        return;
#ifdef BW_LIBFUZZER
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
#else
    throw FuzzCheckFailure{what};
#endif
}

std::string bytesOf(const std::vector<std::uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

#ifdef BW_LIBFUZZER
// With BW_FUZZ_WRITE_SEEDS=<folder> in the environment, the program writes its
// target's seeds there and ends instead of fuzzing, so that fuzzing a few
// targets needs only their own programs built, not fuzz_seeds.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    if (const char* folder = std::getenv("BW_FUZZ_WRITE_SEEDS")) {
        writeFuzzSeeds(fuzzTargets().front(), folder);
        std::exit(0);
    }
    return 0;
}

// A fuzzing program holds exactly one target.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzTargets().front().entry(data, size);
    return 0;
}
#endif
