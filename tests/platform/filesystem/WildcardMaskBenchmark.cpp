// The wildcard match over the masks that make a backtracking match run for
// minutes or overflow a recursive one, and over an ordinary mask.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/filesystem/WildcardMask.h"

namespace {

void matchOnce(benchmark::State& state, const std::u32string& mask, const std::u32string& name)
{
    const wildcard::MatchRule rule{false, true};
    for (auto _ : state)
        benchmark::DoNotOptimize(wildcard::matchesWhole(mask, name, rule));
}

void BM_OrdinaryMask(benchmark::State& state)
{
    matchOnce(state, U"*.jpg", U"holiday photo 0042.JPG");
}

// *a*a*a*a*a*a*a*b over a name of n a's.
void BM_StarHeavyMask(benchmark::State& state)
{
    matchOnce(state, U"*a*a*a*a*a*a*a*b", std::u32string(static_cast<std::size_t>(state.range(0)), U'a'));
    state.SetComplexityN(state.range(0));
}

// "*a" n/2 times over n/2 a's: n pieces, each placed once.
void BM_LongMask(benchmark::State& state)
{
    std::u32string mask;
    while (mask.size() < static_cast<std::size_t>(state.range(0)))
        mask += U"*a";
    matchOnce(state, mask + U"b", std::u32string(mask.size() / 2, U'a'));
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(BM_OrdinaryMask);
BENCHMARK(BM_StarHeavyMask)->RangeMultiplier(4)->Range(40, 40960)->Complexity();
BENCHMARK(BM_LongMask)->RangeMultiplier(4)->Range(64, 65536)->Complexity();
BENCHMARK_MAIN();
