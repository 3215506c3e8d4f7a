// fuzz_seeds <folder>: writes each target's seeds to <folder>/<target>/.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tests/fuzz/FuzzTarget.h"

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds <folder>\n");
        return 2;
    }
    for (const FuzzTarget& target : fuzzTargets()) {
        const std::filesystem::path folder = std::filesystem::path(argv[1]) / target.name;
        std::filesystem::create_directories(folder);
        int n = 0;
        for (const std::string& seed : target.seeds()) {
            std::ofstream out(folder / ("seed-" + std::to_string(n++)), std::ios::binary);
            out.write(seed.data(), static_cast<std::streamsize>(seed.size()));
        }
    }
    return 0;
}
