#include "os/abrupt_end.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

namespace os {

namespace {

std::atomic<int> log_descriptor{-1};

// One write of the whole line, so that it lands whole at the file's end
// even while another thread writes there.
void WriteLine(int descriptor, const char* line, size_t length, const char* end) {
    char text[512];
    const size_t end_length = std::strlen(end);
    const size_t kept = length < sizeof text - end_length ? length : sizeof text - end_length;
    std::memcpy(text, line, kept);
    std::memcpy(text + kept, end, end_length);
    const char* rest = text;
    size_t left = kept + end_length;
    while (left > 0) {
        const ssize_t written = write(descriptor, rest, left);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return;
        }
        rest += written;
        left -= static_cast<size_t>(written);
    }
}

}  // namespace

void SetAbruptEndLog(const std::string& path) {
    const int opened = open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    const int previous = log_descriptor.exchange(opened);
    if (previous >= 0) {
        close(previous);
    }
}

void RepointAbruptEndLog(const std::string& path) {
    const int opened = open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (opened < 0) {
        return;
    }
    int current = -1;
    if (log_descriptor.compare_exchange_strong(current, opened)) {
        return;
    }
    // Scripts can fork: the number stays closed on exec as before.
    dup3(opened, current, O_CLOEXEC);
    close(opened);
}

void EndAbruptly(const char* line, int code) {
    const size_t length = std::strlen(line);
    const int descriptor = log_descriptor;
    if (descriptor >= 0) {
        WriteLine(descriptor, line, length, "\r\n");
    }
    WriteLine(STDERR_FILENO, line, length, "\n");
    _exit(code);
}

}  // namespace os
