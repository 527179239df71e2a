/*
 * Starts openbox as a child with its output silenced and a start-up command that touches a file in
 * a temporary folder. It then polls every 10 ms for that file or for the child's exit. pid_ is set
 * only once the file appears, so IsRunning reports a manager that is actually managing the screen.
 * The destructor sends SIGTERM and reaps the child.
 */
#include "support/window_manager.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/child_process.h"
#include "support/temp_dir.h"

namespace testsupport {

namespace {

constexpr int kManagerStartTimeoutMs = 10000;
constexpr int kPollMs = 10;

}  // namespace

WindowManager::WindowManager() {
    // openbox runs its start-up command once it manages the screen; the file
    // that command makes tells us so.
    TempDir folder;
    const std::string ready = folder.File("ready");
    const std::string startup = "touch " + ready;
    const pid_t child = fork();
    if (child == 0) {
        // The child's output goes to /dev/null so openbox's messages do not mix into the test
        // output.
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execlp("openbox", "openbox", "--sm-disable", "--startup", startup.c_str(),
               static_cast<char*>(nullptr));
        // Reached only when execlp fails. The parent reads exit code 127 as openbox being missing.
        _exit(127);
    }
    if (child < 0) {
        error_ = "cannot start the window manager";
        return;
    }
    // Only sleep time is added to `waited`, so the real limit is 10 seconds plus the time spent
    // checking.
    for (int waited = 0; waited < kManagerStartTimeoutMs; waited += kPollMs) {
        if (access(ready.c_str(), F_OK) == 0) {
            pid_ = child;
            return;
        }
        int status = 0;
        // With WNOHANG this returns the child's pid only once it has ended, which is how an early
        // exit is caught while waiting.
        if (waitpid(child, &status, WNOHANG) == child) {
            error_ = WIFEXITED(status) && WEXITSTATUS(status) == 127
                         ? "openbox is not installed (Debian package openbox); full-screen tests "
                           "need a window manager"
                         : "the window manager stopped while starting";
            return;
        }
        usleep(kPollMs * 1000);
    }
    // The killed child is reaped so it does not stay behind as a zombie.
    kill(child, SIGKILL);
    ReapChild(child);
    error_ = "the window manager did not start in time";
}

WindowManager::~WindowManager() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        ReapChild(pid_);
    }
}

}  // namespace testsupport
