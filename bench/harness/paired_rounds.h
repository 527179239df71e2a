#pragma once

#include <algorithm>
#include <ctime>
#include <functional>
#include <vector>

#include <benchmark/benchmark.h>

namespace benchsupport {

// CPU seconds of the calling thread: on a machine shared with other work,
// steadier than the wall clock.
inline double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

inline double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0.0;
    }
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// Microseconds of the thread's CPU time that `work` takes.
inline double ThreadMicroseconds(const std::function<void()>& work) {
    const double start = ThreadSeconds();
    work();
    return (ThreadSeconds() - start) * 1e6;
}

// Runs `measured` and `anchor` in alternating rounds, each returning how long
// it took, and reports the medians of both, and the median, lowest and
// highest of the per-round ratio measured / anchor.
inline void PairedRounds(benchmark::State& state, const std::function<double()>& measured,
                         const std::function<double()>& anchor) {
    std::vector<double> measured_times;
    std::vector<double> anchor_times;
    std::vector<double> ratios;
    for (auto _ : state) {
        const double m = measured();
        const double a = anchor();
        measured_times.push_back(m);
        anchor_times.push_back(a);
        ratios.push_back(a > 0.0 ? m / a : 0.0);
    }
    state.counters["median"] = Median(measured_times);
    state.counters["anchor_median"] = Median(anchor_times);
    state.counters["ratio_median"] = Median(ratios);
    state.counters["ratio_min"] = *std::min_element(ratios.begin(), ratios.end());
    state.counters["ratio_max"] = *std::max_element(ratios.begin(), ratios.end());
}

}  // namespace benchsupport
