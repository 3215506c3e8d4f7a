// The wildcard match over the masks that make a backtracking match run for
// minutes or overflow a recursive one, over an ordinary mask, and a part
// match whose wildcards stop at line feeds over many lines.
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

// *a*a*a*a*a*a*a*b over n - 1 a's and a b (a backtracking match of the
// same mask over 40 a's alone runs for minutes).
void BM_StarHeavyMask(benchmark::State& state)
{
    const auto n = static_cast<std::size_t>(state.range(0));
    matchOnce(state, U"*a*a*a*a*a*a*a*b", std::u32string(n - 1, U'a') + U"b");
    state.SetComplexityN(state.range(0));
}

// "*a" n/2 times over n/2 a's: n/2 pieces, each placed once.
void BM_LongMask(benchmark::State& state)
{
    std::u32string mask;
    while (mask.size() < static_cast<std::size_t>(state.range(0)))
        mask += U"*a";
    matchOnce(state, mask, std::u32string(mask.size() / 2, U'a'));
    state.SetComplexityN(state.range(0));
}

// The worst case: a piece of 16 that fails at its last character at every
// place of a name of n a's, so each place costs the piece's length.
void BM_PieceFailingEverywhere(benchmark::State& state)
{
    const std::u32string piece = std::u32string(15, U'a') + U"b";
    matchOnce(state, U"*" + piece + U"*", std::u32string(static_cast<std::size_t>(state.range(0)), U'a'));
    state.SetComplexityN(state.range(0));
}

// A part match whose wildcards stop at line feeds, as the editor's mask
// services match: a mask of n/2 line feeds and a "b" over a name of n line
// feeds (no match: no line starts with "b"), and over the same name ending
// in "b" (a match at its end, every inner mask line tried).
void matchLines(benchmark::State& state, bool nameEndsInB)
{
    const auto n = static_cast<std::size_t>(state.range(0));
    const std::u32string mask = std::u32string(n / 2, U'\n') + U"b";
    const std::u32string name = std::u32string(n, U'\n') + (nameEndsInB ? U"b" : U"");
    const wildcard::MatchRule rule{true, false};
    for (auto _ : state)
        benchmark::DoNotOptimize(wildcard::matchesPart(mask, name, rule));
    state.SetComplexityN(state.range(0));
}

void BM_LineFeedMaskWithoutMatch(benchmark::State& state)
{
    matchLines(state, false);
}

void BM_LineFeedMaskMatchingAtTheEnd(benchmark::State& state)
{
    matchLines(state, true);
}

} // namespace

BENCHMARK(BM_OrdinaryMask);
BENCHMARK(BM_StarHeavyMask)->RangeMultiplier(4)->Range(40, 40960)->Complexity();
BENCHMARK(BM_LongMask)->RangeMultiplier(4)->Range(64, 65536)->Complexity();
BENCHMARK(BM_PieceFailingEverywhere)->RangeMultiplier(4)->Range(64, 65536)->Complexity();
BENCHMARK(BM_LineFeedMaskWithoutMatch)->Arg(4000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineFeedMaskMatchingAtTheEnd)->Arg(4000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
