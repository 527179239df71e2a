// Loaded into a program ahead of the C library (LD_PRELOAD), makes one kind
// of call on one file slow, as a disk that spins up or a network home folder
// does: SLOW_SAVE_CALL names the call (fsync, rename or write),
// SLOW_SAVE_FILE the start of the file's name (a target's name matches its
// temporary files too), SLOW_SAVE_MS how long each such call waits before it
// runs. Every wait is announced on standard error as it starts, with the
// line "slow save: <call> <path>".

#include <dlfcn.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace {

bool Slowed(const char* call) {
    const char* slowed_call = getenv("SLOW_SAVE_CALL");
    return slowed_call != nullptr && strcmp(slowed_call, call) == 0;
}

bool NameStartsWithSlowedFile(const std::string& path) {
    const char* file = getenv("SLOW_SAVE_FILE");
    const size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return file != nullptr && name.compare(0, strlen(file), file) == 0;
}

std::string PathOf(int descriptor) {
    char link[64];
    snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    char path[PATH_MAX];
    const ssize_t length = readlink(link, path, sizeof path);
    return length > 0 ? std::string(path, static_cast<size_t>(length)) : std::string();
}

// The whole wait, whatever signals come meanwhile; errno as it was.
void Hold(const char* call, const std::string& path) {
    if (!NameStartsWithSlowedFile(path)) {
        return;
    }
    const int saved_errno = errno;
    fprintf(stderr, "slow save: %s %s\n", call, path.c_str());
    const long ms = atol(getenv("SLOW_SAVE_MS") == nullptr ? "0" : getenv("SLOW_SAVE_MS"));
    timespec until{};
    clock_gettime(CLOCK_MONOTONIC, &until);
    until.tv_sec += ms / 1000;
    until.tv_nsec += (ms % 1000) * 1000000;
    if (until.tv_nsec >= 1000000000) {
        until.tv_sec += 1;
        until.tv_nsec -= 1000000000;
    }
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
    }
    errno = saved_errno;
}

template <typename Function>
Function Next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

int fsync(int descriptor) {
    static const auto next = Next<int (*)(int)>("fsync");
    if (Slowed("fsync")) {
        Hold("fsync", PathOf(descriptor));
    }
    return next(descriptor);
}

int rename(const char* from, const char* to) {
    static const auto next = Next<int (*)(const char*, const char*)>("rename");
    if (Slowed("rename")) {
        Hold("rename", from);
    }
    return next(from, to);
}

ssize_t write(int descriptor, const void* data, size_t count) {
    static const auto next = Next<ssize_t (*)(int, const void*, size_t)>("write");
    if (Slowed("write")) {
        Hold("write", PathOf(descriptor));
    }
    return next(descriptor, data, count);
}
}
