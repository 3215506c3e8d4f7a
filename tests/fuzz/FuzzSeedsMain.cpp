// fuzz_seeds <folder>: writes each target's seeds to <folder>/<target>/.
#include <cstdio>
#include <filesystem>

#include "tests/fuzz/FuzzTarget.h"

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds <folder>\n");
        return 2;
    }
    for (const FuzzTarget& target : fuzzTargets())
        writeFuzzSeeds(target, (std::filesystem::path(argv[1]) / target.name).string());
    return 0;
}
