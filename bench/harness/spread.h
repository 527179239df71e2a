#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace benchsupport {

// The median and the range of a set of figures from paired runs.
struct Spread {
    double median = 0.0;
    double min = 0.0;
    double max = 0.0;
};
Spread SpreadOf(std::vector<double> figures);

// Counters name_median, name_min and name_max on the benchmark's report.
void ReportSpread(benchmark::State& state, const std::string& name,
                  const std::vector<double>& figures);

// Figure by figure, a[i] / b[i].
std::vector<double> Ratios(const std::vector<double>& a, const std::vector<double>& b);

// True when QUILL_BENCH_QUICK is set: the long runs are cut short, for a
// quick look rather than the figures to report.
bool QuickRun();

}  // namespace benchsupport
