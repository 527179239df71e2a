#pragma once

#include <optional>
#include <string>

namespace benchsupport {

// A program's first presented frame, seen from outside: when it came (the
// monotonic clock, ms) and the process's peak resident memory then (MB).
struct FirstFrame {
    double at_ms = 0.0;
    double peak_mb = 0.0;
};

// Starts `program` with exec in `working_folder`, with the benchmarks'
// first-swap library preloaded, and hands back the time from just before the
// start to its first presented frame, exec, linking and static set-up
// included; nothing when it ended without presenting one.
std::optional<FirstFrame> ColdStartToFirstFrame(const std::string& program,
                                                const std::string& working_folder);

// The anchor: a bare SDL2 + OpenGL window presenting one cleared frame.
std::optional<FirstFrame> BareWindowColdStart();

}  // namespace benchsupport
