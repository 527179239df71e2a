/*
 * Finds the median and range of a set of figures from paired runs, sorting its own copy, and
 * reports them as three benchmark counters under a chosen name. Also divides two runs' figures
 * index by index, and tells whether the quick-run environment variable is set.
 */
#include "harness/spread.h"

#include <algorithm>
#include <cstdlib>

namespace benchsupport {

Spread SpreadOf(std::vector<double> figures) {
    // An empty set gives a median, minimum and maximum of zero.
    if (figures.empty()) {
        return {};
    }
    std::sort(figures.begin(), figures.end());
    const size_t middle = figures.size() / 2;
    // With an even count the two middle figures are averaged: {1, 2, 3, 4} gives middle 2 and a
    // median of (2 + 3) / 2 = 2.5.
    const double median = figures.size() % 2 == 1
                              ? figures[middle]
                              : (figures[middle - 1] + figures[middle]) / 2.0;
    return {median, figures.front(), figures.back()};
}

void ReportSpread(benchmark::State& state, const std::string& name,
                  const std::vector<double>& figures) {
    const Spread spread = SpreadOf(figures);
    state.counters[name + "_median"] = spread.median;
    state.counters[name + "_min"] = spread.min;
    state.counters[name + "_max"] = spread.max;
}

std::vector<double> Ratios(const std::vector<double>& a, const std::vector<double>& b) {
    std::vector<double> ratios;
    // Stops at the shorter vector, and a divisor that is zero or negative gives 0 instead of a
    // quotient.
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        ratios.push_back(b[i] > 0.0 ? a[i] / b[i] : 0.0);
    }
    return ratios;
}

bool QuickRun() {
    return std::getenv("QUILL_BENCH_QUICK") != nullptr;
}

}  // namespace benchsupport
