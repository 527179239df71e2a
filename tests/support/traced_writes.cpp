/*
 * Forks a child that asks to be traced and stops itself. The parent then steps the child from one
 * system-call stop to the next with ptrace. For each call in the write family it notes the
 * descriptor's path at entry and the return value at exit, and it runs `after` while the child is
 * held at that exit. give_up kills and reaps the child on any tracing failure, and a child that
 * does not exit with 0 discards every write.
 */
#include "support/traced_writes.h"

#include <signal.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

namespace testsupport {

namespace {

bool IsWriteCall(uint64_t number) {
    // Several entries are checked because the C library may issue any of these calls for one
    // buffered write.
    for (const long write_call : {SYS_write, SYS_writev, SYS_pwrite64, SYS_pwritev, SYS_pwritev2}) {
        if (number == static_cast<uint64_t>(write_call)) {
            return true;
        }
    }
    return false;
}

std::string DescriptorPath(pid_t pid, uint64_t descriptor) {
    const std::string link = "/proc/" + std::to_string(pid) + "/fd/" + std::to_string(descriptor);
    char path[PATH_MAX];
    // readlink does not add a terminating NUL, so the string is built from the returned length. A
    // descriptor with no link under /proc gives an empty path.
    const ssize_t length = readlink(link.c_str(), path, sizeof path);
    return length < 0 ? std::string() : std::string(path, static_cast<size_t>(length));
}

// The interpreter some test programs embed interrupts waits with its signals.
int WaitForChange(pid_t pid) {
    int status = 0;
    // Only EINTR is retried. Any other waitpid failure returns status 0.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

}  // namespace

std::vector<TracedWrite> TraceWrites(const std::function<void()>& work,
                                     const std::function<void(const TracedWrite&)>& after,
                                     std::string& problem) {
    const pid_t child = fork();
    if (child == 0) {
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) {
            _exit(errno);
        }
        // The stop holds the child until the parent has set its options, so no call made by `work`
        // goes untraced.
        raise(SIGSTOP);
        work();
        _exit(0);
    }
    if (child < 0) {
        problem = "no child process: " + std::string(std::strerror(errno));
        return {};
    }
    problem.clear();
    const auto give_up = [&problem, child](const std::string& why) {
        problem = why;
        kill(child, SIGKILL);
        WaitForChange(child);
        return std::vector<TracedWrite>();
    };
    int status = WaitForChange(child);
    if (WIFEXITED(status)) {
        problem = "the child cannot be traced: ptrace(PTRACE_TRACEME) failed with " +
                  std::string(std::strerror(WEXITSTATUS(status)));
        return {};
    }
    if (!WIFSTOPPED(status) ||
        ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL) != 0) {
        return give_up("the child did not stop to be traced");
    }

    std::vector<TracedWrite> writes;
    bool in_write = false;
    std::string path;
    int signal_to_pass = 0;  // the first stop is the child's own SIGSTOP, which it does not get
    for (;;) {
        if (ptrace(PTRACE_SYSCALL, child, nullptr, signal_to_pass) != 0) {
            return give_up("the child cannot be stepped: " + std::string(std::strerror(errno)));
        }
        // A signal is passed on once only, at the resume right after the stop that reported it.
        signal_to_pass = 0;
        status = WaitForChange(child);
        if (WIFEXITED(status) || WIFSIGNALED(status)) {
            break;
        }
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            // A stop with any other signal is a signal meant for the child. It is handed back at
            // the next PTRACE_SYSCALL so the child still receives it.
            signal_to_pass = WSTOPSIG(status);
            continue;
        }
        __ptrace_syscall_info info{};
        // The call returns how many bytes of info it filled in, so 0 or less means the kernel
        // could not describe the stop.
        if (ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof info, &info) <= 0) {
            return give_up(
                "the system does not describe the child's calls (PTRACE_GET_SYSCALL_INFO): " +
                std::string(std::strerror(errno)));
        }
        // Entry and exit stops alternate for each call. The path is read at entry while the
        // descriptor is certainly open, and in_write carries the decision over to the matching
        // exit.
        if (info.op == PTRACE_SYSCALL_INFO_ENTRY) {
            in_write = IsWriteCall(info.entry.nr);
            if (in_write) {
                path = DescriptorPath(child, info.entry.args[0]);
            }
        } else if (info.op == PTRACE_SYSCALL_INFO_EXIT && in_write) {
            in_write = false;
            // rval is the call's raw result, for example -28 for ENOSPC.
            writes.push_back({path, info.exit.rval});
            after(writes.back());
        }
    }
    // A child killed by a signal, or one whose `work` ended with a non-zero _exit, yields no
    // writes, only the reason.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        problem = WIFSIGNALED(status)
                      ? "the traced child was ended by signal " + std::to_string(WTERMSIG(status))
                      : "the traced child ended with code " + std::to_string(WEXITSTATUS(status));
        return {};
    }
    return writes;
}

}  // namespace testsupport
