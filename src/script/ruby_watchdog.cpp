#include "script/ruby_watchdog.h"

#include <pthread.h>
#include <ruby.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "os/quit_signals.h"

namespace script::watchdog {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSignal = SIGUSR2;
// How often the watching thread looks, and how often it signals again while
// a script rescues the interrupt and runs on.
constexpr auto kLookInterval = std::chrono::milliseconds(20);
constexpr auto kSignalAgainAfter = std::chrono::milliseconds(500);

int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch())
        .count();
}

// One call into the interpreter: the Ruby time it used so far and, while it
// runs Ruby rather than a game call or a nested call, since when.
struct Run {
    int64_t used_ms = 0;
    int64_t since_ms = 0;
    int paused = 0;
};

// Main thread only, but for the two atomics the watching thread reads.
std::vector<Run> runs;
std::atomic<uint32_t> limit_ms{kDefaultTimeLimitMs};
// When the running code reaches the limit; 0 while no Ruby code runs.
std::atomic<int64_t> deadline_ms{0};

void Publish() {
    const Run* top = runs.empty() ? nullptr : &runs.back();
    deadline_ms = top == nullptr || top->paused > 0
                      ? 0
                      : top->since_ms + static_cast<int64_t>(limit_ms) - top->used_ms;
}

void Pause(Run& run) {
    if (run.paused++ == 0) {
        run.used_ms += NowMs() - run.since_ms;
    }
}

void Resume(Run& run) {
    if (run.paused > 0 && --run.paused == 0) {
        run.since_ms = NowMs();
    }
}

// The trap of kSignal, on the interpreter's thread: raises into the running
// code when it is still due. A signal that arrives late (the code returned,
// or the game called in) finds nothing due and does nothing.
VALUE OnSignal(VALUE /*signal*/, VALUE /*data*/, int /*argc*/, const VALUE* /*argv*/,
               VALUE /*block*/) {
    if (runs.empty() || runs.back().paused > 0) {
        return Qnil;
    }
    if (os::IsQuitRequested()) {
        rb_raise(rb_eInterrupt, "script interrupted: the game is quitting");
    }
    const Run& run = runs.back();
    if (run.used_ms + NowMs() - run.since_ms >= static_cast<int64_t>(limit_ms)) {
        rb_raise(rb_eInterrupt, "script ran for more than %u ms: interrupted",
                 static_cast<unsigned>(limit_ms));
    }
    return Qnil;
}

// Looks at the running code from a thread of its own until the process
// ends. It holds nothing that the exit handlers or a forked child could wait
// for: it only reads the two atomics and signals.
void Watch(pthread_t interpreter) {
    int64_t last_signal_ms = 0;
    for (;;) {
        std::this_thread::sleep_for(kLookInterval);
        const int64_t deadline = deadline_ms;
        const int64_t now = NowMs();
        const bool due = deadline != 0 && (now >= deadline || os::IsQuitRequested());
        if (due && now - last_signal_ms >= kSignalAgainAfter.count()) {
            pthread_kill(interpreter, kSignal);
            last_signal_ms = now;
        }
    }
}

}  // namespace

void Start() {
    static bool started = false;
    if (started) {
        return;
    }
    started = true;
    VALUE trap = rb_proc_new(OnSignal, Qnil);
    rb_gc_register_mark_object(trap);
    int state = 0;
    VALUE arguments = rb_ary_new_from_args(2, rb_str_new_cstr("USR2"), trap);
    rb_protect(
        [](VALUE pair) {
            return rb_funcall(rb_const_get(rb_cObject, rb_intern("Signal")), rb_intern("trap"), 2,
                              rb_ary_entry(pair, 0), rb_ary_entry(pair, 1));
        },
        arguments, &state);
    if (state != 0) {
        rb_set_errinfo(Qnil);
        return;
    }
    std::thread(Watch, pthread_self()).detach();
}

void SetTimeLimit(uint32_t milliseconds) {
    limit_ms = milliseconds;
    if (!runs.empty()) {
        Publish();
    }
}

RubyRun::RubyRun() : depth_(runs.size()) {
    if (!runs.empty()) {
        Pause(runs.back());
    }
    Run run;
    run.since_ms = NowMs();
    runs.push_back(run);
    Publish();
}

RubyRun::~RubyRun() {
    // Also drops what an interpreter error jumped over inside the run.
    runs.resize(depth_);
    if (!runs.empty()) {
        Resume(runs.back());
    }
    Publish();
}

GameCall::GameCall() {
    if (!runs.empty()) {
        Pause(runs.back());
        Publish();
    }
}

GameCall::~GameCall() {
    if (!runs.empty()) {
        Resume(runs.back());
        Publish();
    }
}

}  // namespace script::watchdog
