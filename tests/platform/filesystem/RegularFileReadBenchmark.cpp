// The bounded read of a listed file: the refusal of a sparse gigabyte (which
// an unbounded read took seconds and a gigabyte of memory over), of a FIFO,
// and the read of regular files up to the bound. The peak resident memory
// of the process is reported beside each.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/filesystem/RegularFileRead.h"

namespace {

constexpr std::uint64_t kBound = std::uint64_t(128) << 20;

// The benchmark's files, removed when the program ends.
class Folder
{
public:
    Folder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "regularfileread-bench-XXXXXX").string();
        m_path = ::mkdtemp(pattern.data());
    }
    ~Folder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

std::string folder()
{
    static const Folder made;
    return made.path();
}

void reportPeakMemory(benchmark::State& state)
{
    rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MiB"] = double(usage.ru_maxrss) / 1024.0;
}

void readEach(benchmark::State& state, const std::string& path, FileReadOutcome expected)
{
    std::string bytes;
    for (auto _ : state) {
        const FileReadResult result = readRegularFile(path, kBound, bytes);
        if (result.outcome != expected)
            state.SkipWithError(result.reason.c_str());
        benchmark::DoNotOptimize(bytes.data());
    }
    reportPeakMemory(state);
}

void BM_RefuseSparseGigabyte(benchmark::State& state)
{
    const std::string path = folder() + "/huge.bwf";
    std::ofstream(path).close();
    ::truncate(path.c_str(), off_t(1) << 30);
    readEach(state, path, FileReadOutcome::TooLarge);
}

void BM_RefuseFifo(benchmark::State& state)
{
    const std::string path = folder() + "/pipe.bwf";
    ::mkfifo(path.c_str(), 0600);
    readEach(state, path, FileReadOutcome::NotRegular);
}

// A regular file of range(0) KiB.
void BM_ReadRegularFile(benchmark::State& state)
{
    const std::size_t size = std::size_t(state.range(0)) * 1024;
    const std::string path = folder() + "/action-" + std::to_string(size) + ".bwf";
    std::ofstream(path, std::ios::binary) << std::string(size, 'x');
    readEach(state, path, FileReadOutcome::Read);
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(size));
}

} // namespace

BENCHMARK(BM_RefuseSparseGigabyte);
BENCHMARK(BM_RefuseFifo);
BENCHMARK(BM_ReadRegularFile)->Arg(4)->Arg(1024)->Arg(100 * 1024)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
