#include "core/file_work.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace core {

namespace {

int64_t SteadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::atomic<std::thread::id> counted_thread{};
// The counted thread's own: how deep in marks it is.
int depth = 0;
// The file work of the outermost marks that ended.
std::atomic<int64_t> finished_ns{0};
// Since when the running outermost mark runs; 0 while none runs.
std::atomic<int64_t> running_since_ns{0};

}  // namespace

FileWork::FileWork()
    : counted_(std::this_thread::get_id() == counted_thread.load(std::memory_order_relaxed)) {
    if (counted_ && depth++ == 0) {
        running_since_ns = SteadyNs();
    }
}

FileWork::~FileWork() {
    if (counted_ && --depth == 0) {
        // Added before the running mark is cleared: a reader in between
        // counts the mark twice, which holds the working clock back a
        // moment, where the other order would let it jump ahead.
        finished_ns += SteadyNs() - running_since_ns;
        running_since_ns = 0;
    }
}

void FileWork::CountOnThisThread() {
    counted_thread = std::this_thread::get_id();
}

FileWork::Reading FileWork::Read() {
    // The mark first, the clock last: the clock is then never behind the
    // mark's start.
    const int64_t since = running_since_ns;
    const int64_t finished = finished_ns;
    Reading reading;
    reading.now_ns = SteadyNs();
    reading.running = since != 0;
    reading.done_ns = finished + (reading.running ? reading.now_ns - since : 0);
    return reading;
}

}  // namespace core
