#include "tests/fuzz/FuzzTarget.h"

#include <cstdio>
#include <cstdlib>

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
// A fuzzing program holds exactly one target.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzTargets().front().entry(data, size);
    return 0;
}
#endif
