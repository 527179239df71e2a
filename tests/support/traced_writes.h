#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace testsupport {

// One write the system saw: a call of write, writev, pwrite64, pwritev or
// pwritev2, however the C library came to make it.
struct TracedWrite {
    std::string path;  // what the descriptor was open on
    int64_t result;    // the bytes written, or the negative error
};

// Runs `work` in a child process that this one traces through every system
// call, and returns the child's writes in the order it made them. `after`
// runs here after each of them, while the child stands still, so what it
// writes lands exactly between two of the child's writes.
//
// The child ends with _exit as `work` returns: no exit handlers run, so the
// leak checker, which would trace the child itself at exit, stays out of it.
// Only the thread that runs `work` is traced. `problem` is set, and the
// writes are empty, when the child cannot be traced or does not end normally.
std::vector<TracedWrite> TraceWrites(const std::function<void()>& work,
                                     const std::function<void(const TracedWrite&)>& after,
                                     std::string& problem);

}  // namespace testsupport
