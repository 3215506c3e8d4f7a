// Every fuzz target over its seeds and over the inputs kept under
// tests/data/fuzz/<target>/: each input that once made a reader fail must
// now read (or be refused) cleanly.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "tests/fuzz/FuzzTarget.h"

namespace {

namespace fs = std::filesystem;

void run(const FuzzTarget& target, const std::string& input, const std::string& label)
{
    SCOPED_TRACE(std::string(target.name) + ": " + label);
    try {
        target.entry(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
    } catch (const FuzzCheckFailure& failure) {
        ADD_FAILURE() << failure.what;
    }
}

TEST(FuzzReplay, EveryTargetReadsItsSeeds)
{
    ASSERT_FALSE(fuzzTargets().empty());
    for (const FuzzTarget& target : fuzzTargets()) {
        const std::vector<std::string> seeds = target.seeds();
        EXPECT_FALSE(seeds.empty()) << target.name;
        for (std::size_t i = 0; i < seeds.size(); ++i)
            run(target, seeds[i], "seed " + std::to_string(i));
        // The edges every reader meets first.
        run(target, std::string(), "empty input");
        run(target, std::string(1, '\xff'), "one byte");
    }
}

TEST(FuzzReplay, KeptInputsReadCleanly)
{
    const fs::path kept = fs::path(BW_TEST_DATA_DIR) / "fuzz";
    std::set<std::string> names;
    for (const FuzzTarget& target : fuzzTargets())
        names.insert(target.name);
    int replayed = 0;
    for (const fs::directory_entry& folder : fs::directory_iterator(kept)) {
        const std::string name = folder.path().filename().string();
        // A folder of inputs whose target is gone would silently stop
        // being replayed.
        EXPECT_TRUE(names.count(name)) << "no fuzz target " << name;
        for (const FuzzTarget& target : fuzzTargets()) {
            if (name != target.name)
                continue;
            for (const fs::directory_entry& file : fs::directory_iterator(folder.path())) {
                std::ifstream in(file.path(), std::ios::binary);
                std::stringstream bytes;
                bytes << in.rdbuf();
                run(target, bytes.str(), file.path().filename().string());
                ++replayed;
            }
        }
    }
    EXPECT_GT(replayed, 0);
}

} // namespace
