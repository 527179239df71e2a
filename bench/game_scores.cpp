#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "game/score_table.h"
#include "io/binary.h"
#include "io/file.h"

namespace {

// A high-score file of n entries in the temporary folder, lowest score first,
// so that every entry read is placed in front of all the others.
std::string ScoreFile(int32_t entries) {
    char pattern[] = "/tmp/quill-bench-scores-XXXXXX";
    const int descriptor = mkstemp(pattern);
    if (descriptor >= 0) {
        close(descriptor);
    }
    core::ptr<io::IStream> out(new io::File(pattern, io::File::kWrite));
    io::WriteInt(out, entries);
    for (int32_t i = 1; i <= entries; ++i) {
        io::WriteString(out, "player");
        io::WriteInt(out, i);
        io::WriteInt(out, 1000);
    }
    return pattern;
}

void BM_ReadScoreTable(benchmark::State& state) {
    const std::string path = ScoreFile(static_cast<int32_t>(state.range(0)));
    for (auto _ : state) {
        game::ScoreTable table;
        table.Read(path);
        benchmark::DoNotOptimize(table.GetEntry(0));
    }
    std::remove(path.c_str());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReadScoreTable)->Arg(1000)->Arg(10000)->Arg(100000)->Complexity();

}  // namespace
