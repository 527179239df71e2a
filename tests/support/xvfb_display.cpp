#include "support/xvfb_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <string>

#include "support/child_process.h"

namespace testsupport {

namespace {

constexpr int kAttempts = 5;
constexpr int kServerStartTimeoutMs = 10000;

std::string FindOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string folders = path == nullptr ? "/usr/bin:/bin" : path;
    size_t start = 0;
    while (start <= folders.size()) {
        size_t end = folders.find(':', start);
        if (end == std::string::npos) {
            end = folders.size();
        }
        const std::string candidate = folders.substr(start, end - start) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
        start = end + 1;
    }
    return "";
}

// Reads the display number the server writes to its -displayfd pipe once it
// accepts connections; empty when it exits first or takes too long. A signal
// that interrupts the wait does not end it: once a signal has reached the
// embedded interpreter's handlers while no Ruby code ran (the end of the
// previous test's server, say), the interpreter signals this thread on a
// timer until Ruby runs again.
std::string ReadReadyLine(int fd) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline =
        Clock::now() + std::chrono::milliseconds(kServerStartTimeoutMs);
    std::string text;
    while (text.find('\n') == std::string::npos) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            return "";
        }
        pollfd waiting{fd, POLLIN, 0};
        const int ready = poll(&waiting, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            return "";
        }
        char buffer[32];
        const ssize_t got = read(fd, buffer, sizeof(buffer));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return "";
        }
        text.append(buffer, static_cast<size_t>(got));
    }
    return text;
}

}  // namespace

XvfbDisplay::XvfbDisplay(const std::string& screen) {
    const std::string program = FindOnPath("Xvfb");
    if (program.empty()) {
        error_ = "Xvfb is not installed (Debian package xvfb); these tests need it to open windows";
        return;
    }
    // The server picks a free display number itself: its lock files decide,
    // which also sees through the socket a killed server leaves behind.
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const std::string number = Start(program, screen);
        if (!number.empty()) {
            const char* previous = std::getenv("DISPLAY");
            had_display_ = previous != nullptr;
            previous_display_ = had_display_ ? previous : "";
            setenv("DISPLAY", (":" + number).c_str(), 1);
            return;
        }
    }
    error_ = "Xvfb did not start in " + std::to_string(kAttempts) + " attempts";
}

std::string XvfbDisplay::Start(const std::string& program, const std::string& screen) {
    int ready[2];
    if (pipe(ready) != 0) {
        return "";
    }
    const pid_t child = fork();
    if (child == 0) {
        close(ready[0]);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        const std::string fd = std::to_string(ready[1]);
        // Without -noreset the server resets whenever its last client leaves,
        // and a test that starts the game a second time may reach it in the
        // middle of that reset and find no display.
        execl(program.c_str(), "Xvfb", "-screen", "0", screen.c_str(), "-nolisten", "tcp",
              "-noreset", "-displayfd", fd.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(ready[1]);
    const std::string line = child > 0 ? ReadReadyLine(ready[0]) : "";
    close(ready[0]);
    const std::string number = line.substr(0, line.find('\n'));
    if (child > 0 && number.empty()) {
        kill(child, SIGKILL);
        ReapChild(child);
    }
    if (!number.empty()) {
        pid_ = child;
    }
    return number;
}

void XvfbDisplay::Kill() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        ReapChild(pid_);
        pid_ = -1;
        stopped_ = true;
    }
}

void XvfbDisplay::Freeze() {
    if (pid_ > 0 && !frozen_) {
        kill(pid_, SIGSTOP);
        frozen_ = true;
    }
}

void XvfbDisplay::Thaw() {
    if (pid_ > 0 && frozen_) {
        kill(pid_, SIGCONT);
        frozen_ = false;
    }
}

XvfbDisplay::~XvfbDisplay() {
    Thaw();
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        ReapChild(pid_);
    } else if (!stopped_) {
        return;
    }
    if (had_display_) {
        setenv("DISPLAY", previous_display_.c_str(), 1);
    } else {
        unsetenv("DISPLAY");
    }
}

}  // namespace testsupport
