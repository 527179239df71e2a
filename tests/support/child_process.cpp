/*
 * Runs a program in a forked child with its own working folder, environment changes and one output
 * file shared by standard output and error, and follows its end from the parent. IsRunning polls
 * waitpid without blocking and records the exit code once the child is collected; WaitForExit and
 * the destructor build on it. ReapChild instead blocks for a given pid.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace testsupport {

ChildProcess::ChildProcess(const std::string& program, const std::string& working_folder,
                           const Environment& environment, const std::string& output_path) {
    pid_ = fork();
    // The parent returns here; a failed fork leaves pid_ at -1, which IsRunning treats as already
    // ended.
    if (pid_ != 0) {
        return;
    }
    // In the child: only async-signal-safe work would be strictly right, but
    // the test process runs no other threads that could hold locks here.
    const int output = open(output_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (output < 0 || chdir(working_folder.c_str()) != 0) {
        // 126 marks a failed setup of output or folder, apart from 127 for a failed exec.
        _exit(126);
    }
    // Both streams share one descriptor, so their output interleaves in one file.
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    for (const auto& variable : environment) {
        if (variable.second != nullptr) {
            setenv(variable.first.c_str(), variable.second, 1);
        } else {
            unsetenv(variable.first.c_str());
        }
    }
    // Passes the path as argv[0] and no other arguments; execl returns only when it fails.
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
}

ChildProcess::~ChildProcess() {
    if (IsRunning()) {
        Signal(SIGKILL);
        // Waits after SIGKILL so the killed child is collected.
        WaitForExit(5000);
    }
}

int ChildProcess::WaitForExit(int timeout_ms) {
    WaitUntil([this] { return !IsRunning(); }, timeout_ms);
    // exit_code_ stays -1 when the program still runs at the deadline.
    return exit_code_;
}

bool ChildProcess::IsRunning() {
    if (pid_ <= 0) {
        return false;
    }
    int status = 0;
    // waitpid gives 0 while the child runs; an error result is also treated as still running.
    if (waitpid(pid_, &status, WNOHANG) != pid_) {
        return true;
    }
    // A program killed by SIGKILL (9) gives 128 + 9 = 137.
    exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    // Marks the child collected so later calls neither wait on nor signal that pid again.
    pid_ = -1;
    return false;
}

void ChildProcess::Signal(int signal_number) {
    if (pid_ > 0) {
        // The guard keeps kill away from pid 0 and -1, which would signal a whole process group or
        // every process.
        kill(pid_, signal_number);
    }
}

void ReapChild(pid_t pid) {
    while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace testsupport
