#pragma once

#include <sys/types.h>

#include <chrono>
#include <map>
#include <string>
#include <thread>

namespace testsupport {

// Another program started for a test, with its own working folder and
// environment changes; standard output and error both go to one file.
class ChildProcess {
public:
    // An environment value of nullptr removes the variable.
    using Environment = std::map<std::string, const char*>;

    ChildProcess(const std::string& program, const std::string& working_folder,
                 const Environment& environment, const std::string& output_path);
    // Kills the program if it still runs.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The exit code once the program ended within the time, else -1. A
    // program ended by a signal gives 128 + the signal number.
    int WaitForExit(int timeout_ms);
    bool IsRunning();
    void Signal(int signal_number);

private:
    pid_t pid_ = -1;
    int exit_code_ = -1;
};

// Waits for the child to end and collects it. The test binaries embed an
// interpreter whose signal handlers interrupt waits; such an interruption
// does not end this one.
void ReapChild(pid_t pid);

// Polls until the predicate holds or the time is up; returns its last answer.
template <typename Predicate>
bool WaitUntil(Predicate predicate, int timeout_ms) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (!predicate()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return predicate();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

}  // namespace testsupport
