/*
 * Times a program from just before its start to its first presented frame. It forks, execs the
 * program with the first-swap library preloaded, and reads the two doubles that library writes to
 * a pipe.
 */
#include "harness/first_frame.h"

#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace benchsupport {

namespace {

// Uses the same monotonic formula as the preloaded library, so the start time and the child's time
// can be subtracted.
double Milliseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

}  // namespace

std::optional<FirstFrame> ColdStartToFirstFrame(const std::string& program,
                                                const std::string& working_folder) {
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) {
        return std::nullopt;
    }
    // The start is taken before fork, so fork and exec are included in the time.
    const double start = Milliseconds();
    const pid_t child = fork();
    if (child == 0) {
        close(pipe_ends[0]);
        if (chdir(working_folder.c_str()) != 0) {
            _exit(1);
        }
        // The child passes the number of its write descriptor; pipe() does not set close-on-exec,
        // so the descriptor stays open in the program.
        setenv("QUILL_FIRST_SWAP_FD", std::to_string(pipe_ends[1]).c_str(), 1);
        setenv("LD_PRELOAD", QUILL_FIRST_SWAP_LIBRARY, 1);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(1);
    }
    // With the parent's write end closed, read returns short if the child exits without writing.
    close(pipe_ends[1]);
    double figures[2] = {0.0, 0.0};
    const bool answered = read(pipe_ends[0], figures, sizeof figures) == sizeof figures;
    close(pipe_ends[0]);
    waitpid(child, nullptr, 0);
    if (!answered) {
        return std::nullopt;
    }
    // For example, a start of 1000 ms and a first swap at 1350 ms give at_ms 350.
    return FirstFrame{figures[0] - start, figures[1]};
}

std::optional<FirstFrame> BareWindowColdStart() {
    return ColdStartToFirstFrame(QUILL_BARE_WINDOW, "/");
}

}  // namespace benchsupport
