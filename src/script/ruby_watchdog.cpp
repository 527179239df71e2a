#include "script/ruby_watchdog.h"

#include <pthread.h>
#include <ruby.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <thread>
#include <vector>

#include "core/file_work.h"
#include "os/abrupt_end.h"
#include "os/quit_signals.h"
#include "script/published_text.h"

namespace script::watchdog {

namespace {

constexpr int kSignal = SIGUSR2;
// How often the watching thread looks, and how often it signals again while
// a script rescues the interrupt and runs on.
constexpr auto kLookInterval = std::chrono::milliseconds(20);
constexpr int64_t kSignalAgainAfterMs = 500;

constexpr int64_t kNsPerMs = 1000000;

// The clocks in whole milliseconds: the working clock, which stands still
// while the game waits for files, and the file work done so far.
struct Clocks {
    int64_t working_ms;
    int64_t file_work_ms;
    bool in_file_work;
};

Clocks ReadClocks() {
    const core::FileWork::Reading reading = core::FileWork::Read();
    return Clocks{reading.WorkingNs() / kNsPerMs, reading.done_ns / kNsPerMs, reading.running};
}

// One call into the interpreter and how many game calls it is inside.
struct Run {
    std::string name;
    int game_calls = 0;
};

// The main thread's own: the calls, innermost last; since when the outermost
// one holds the game without a presented frame, on the working clock, and
// the file work done by then; the file work done when it was interrupted.
std::vector<Run> runs;
int64_t held_since_ms = 0;
int64_t file_work_at_start_ms = 0;
int64_t file_work_at_interrupt_ms = 0;
uint32_t file_work_limit_ms = kDefaultFileWorkLimitMs;

// What the watching thread reads, on the working clock.
std::atomic<uint32_t> limit_ms{kDefaultTimeLimitMs};
// When the running call reaches the limit; 0 while no call runs.
std::atomic<int64_t> deadline_ms{0};
std::atomic<bool> in_game_call{false};
// When the running call was first interrupted; 0 before.
std::atomic<int64_t> interrupted_ms{0};
// The innermost call's name.
PublishedText running_name;
// The trap's handler as the interpreter installed it.
std::atomic<uintptr_t> trap_handler{0};

// The grace after a quit signal, and when the watching thread first saw the
// request: on the working clock, and the file work done by then. Only the
// watching thread sets the two marks, the file work first; either thread
// forgets them once the request is gone.
constexpr int64_t kNotSeen = std::numeric_limits<int64_t>::min();
std::atomic<uint32_t> quit_grace_ms{kDefaultQuitGraceMs};
std::atomic<uint32_t> quit_grace_file_work_ms{kDefaultQuitGraceFileWorkMs};
std::atomic<int64_t> quit_seen_ms{kNotSeen};
std::atomic<int64_t> quit_seen_file_work_ms{0};

// At every look of the watching thread; a request forgotten is forgotten
// here too.
void NoteQuitRequest(const Clocks& now) {
    if (!os::IsQuitRequested()) {
        quit_seen_ms = kNotSeen;
    } else if (quit_seen_ms == kNotSeen) {
        quit_seen_file_work_ms = now.file_work_ms;
        quit_seen_ms = now.working_ms;
    }
}

// A quit was asked for and its grace is over.
bool QuitDue(const Clocks& now) {
    const int64_t seen = quit_seen_ms;
    if (seen == kNotSeen || !os::IsQuitRequested()) {
        return false;
    }
    return now.working_ms >= seen + static_cast<int64_t>(quit_grace_ms) ||
           now.file_work_ms >=
               quit_seen_file_work_ms + static_cast<int64_t>(quit_grace_file_work_ms);
}

void Publish() {
    if (runs.empty()) {
        deadline_ms = 0;
        in_game_call = false;
        return;
    }
    deadline_ms = held_since_ms + static_cast<int64_t>(limit_ms);
    in_game_call = runs.back().game_calls > 0;
}

// A presented frame: the game is alive, but an interrupt already met stays.
void RestartClock() {
    const Clocks now = ReadClocks();
    held_since_ms = now.working_ms;
    file_work_at_start_ms = now.file_work_ms;
    Publish();
}

void StartClock() {
    interrupted_ms = 0;
    // A request forgotten since the last call (tests go on after one) takes
    // its grace with it, before the watching thread's next look.
    if (!os::IsQuitRequested()) {
        quit_seen_ms = kNotSeen;
    }
    RestartClock();
}

uintptr_t CurrentTrapHandler() {
    struct sigaction current = {};
    sigaction(kSignal, nullptr, &current);
    return reinterpret_cast<uintptr_t>(current.sa_sigaction);
}

void AppendNumber(uint32_t number, char*& end) {
    char digits[10];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + number % 10);
        number /= 10;
    } while (number > 0);
    while (count > 0) {
        *end++ = digits[--count];
    }
}

void Append(const char* text, char*& end) {
    const size_t length = std::strlen(text);
    std::memcpy(end, text, length);
    end += length;
}

// From whichever thread finds it: takes no lock and allocates nothing, since
// the main thread may be anywhere in the script. `how` says what went on past
// the interrupt, for `ms`.
[[noreturn]] void EndTheGame(const char* how, uint32_t ms) {
    char name[PublishedText::kCapacity];
    running_name.Load(name);
    char line[PublishedText::kCapacity + 128];
    char* end = line;
    Append("EngineRuby: ", end);
    Append(name, end);
    Append(how, end);
    AppendNumber(ms, end);
    Append(" ms past its interrupt: the game ends", end);
    *end = '\0';
    os::EndAbruptly(line, EXIT_FAILURE);
}

constexpr const char* kWentOn = " went on ";
constexpr const char* kWaitedOnFiles = " waited on files for ";

// Raises into the innermost call's Ruby code when it is due; ends the game
// when the call went on for a whole limit, or waited on files for a whole
// bound, past its first interrupt.
void RaiseIfDue() {
    if (runs.empty() || runs.back().game_calls > 0) {
        return;
    }
    const Clocks now = ReadClocks();
    if (QuitDue(now)) {
        rb_raise(rb_eInterrupt, "script interrupted: the game is quitting");
    }
    const uint32_t limit = limit_ms;
    const int64_t interrupted = interrupted_ms;
    if (interrupted != 0) {
        if (now.working_ms >= interrupted + static_cast<int64_t>(limit)) {
            EndTheGame(kWentOn, limit);
        }
        if (now.file_work_ms >= file_work_at_interrupt_ms + file_work_limit_ms) {
            EndTheGame(kWaitedOnFiles, file_work_limit_ms);
        }
    }
    // Whole milliseconds, cut: only a later one is surely past the limit.
    const bool overran = now.working_ms > held_since_ms + static_cast<int64_t>(limit);
    const bool waited = now.file_work_ms > file_work_at_start_ms + file_work_limit_ms;
    if (!overran && !waited) {
        return;
    }
    if (interrupted == 0) {
        interrupted_ms = now.working_ms;
        file_work_at_interrupt_ms = now.file_work_ms;
    }
    if (overran) {
        rb_raise(rb_eInterrupt, "script ran for more than %u ms: interrupted",
                 static_cast<unsigned>(limit));
    }
    rb_raise(rb_eInterrupt, "script waited on files for more than %u ms: interrupted",
             static_cast<unsigned>(file_work_limit_ms));
}

// The trap of kSignal, on the interpreter's thread. A signal that arrives
// late (the call returned, or a game call runs) finds nothing due and does
// nothing; a game call's return raises instead.
VALUE OnSignal(VALUE /*signal*/, VALUE /*data*/, int /*argc*/, const VALUE* /*argv*/,
               VALUE /*block*/) {
    RaiseIfDue();
    return Qnil;
}

// Looks at the running call from a thread of its own until the process
// ends. It holds nothing that the exit handlers or a forked child could wait
// for: it reads atomics, signals, and at worst ends the process.
//
// A script that replaced the trap never sees the signal, and one that set it
// to the system's default would be killed by it without a word; the signal
// then stays unsent, and the call counts as interrupted from the first look
// that finds it due in its own Ruby code. A call that is due inside a game
// call (a frozen display, a long load) is left to that call's return, and
// file work is left alone altogether: its time does not count, and a signal
// would only cut its waits short.
void Watch(pthread_t interpreter) {
    int64_t watched_deadline = 0;
    int64_t last_signal_ms = 0;
    int64_t nudged_ms = 0;
    for (;;) {
        std::this_thread::sleep_for(kLookInterval);
        const int64_t deadline = deadline_ms;
        if (deadline != watched_deadline) {
            watched_deadline = deadline;
            last_signal_ms = 0;
            nudged_ms = 0;
        }
        const Clocks clocks = ReadClocks();
        NoteQuitRequest(clocks);
        if (deadline == 0 || clocks.in_file_work) {
            continue;
        }
        const int64_t now = clocks.working_ms;
        const bool quitting = QuitDue(clocks);
        const uint32_t limit = limit_ms;
        const int64_t interrupted = interrupted_ms;
        // Presented frames move the deadline, not the interrupt's own limit.
        const bool ran_on = interrupted != 0 && now >= interrupted + static_cast<int64_t>(limit);
        if (now <= deadline && !quitting && !ran_on) {
            continue;
        }
        if (CurrentTrapHandler() == trap_handler && now - last_signal_ms >= kSignalAgainAfterMs) {
            pthread_kill(interpreter, kSignal);
            last_signal_ms = now;
        }
        if (quitting || in_game_call) {
            continue;  // the quit deadline ends a script deaf to the quit
        }
        if (nudged_ms == 0) {
            nudged_ms = now;
        }
        const int64_t since = interrupted != 0 && interrupted < nudged_ms ? interrupted : nudged_ms;
        if (now >= since + static_cast<int64_t>(limit) && deadline_ms == deadline &&
            !in_game_call) {
            EndTheGame(kWentOn, limit);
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
    core::FileWork::CountOnThisThread();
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
    trap_handler = CurrentTrapHandler();
    std::thread(Watch, pthread_self()).detach();
}

void SetTimeLimit(uint32_t milliseconds) {
    limit_ms = milliseconds;
    Publish();
}

void SetFileWorkLimit(uint32_t milliseconds) {
    file_work_limit_ms = milliseconds;
}

void SetQuitGrace(uint32_t milliseconds, uint32_t file_work_milliseconds) {
    quit_grace_ms = milliseconds;
    quit_grace_file_work_ms = file_work_milliseconds;
}

void FramePresented() {
    if (!runs.empty()) {
        RestartClock();
    }
}

void InterruptIfDue() {
    RaiseIfDue();
}

RubyRun::RubyRun(const std::string& name) : depth_(runs.size()) {
    running_name.Store(name);
    runs.push_back(Run{name, 0});
    if (depth_ == 0) {
        StartClock();
    } else {
        Publish();
    }
}

RubyRun::~RubyRun() {
    // Also drops what an interpreter error jumped over inside the run.
    runs.resize(depth_);
    if (!runs.empty()) {
        running_name.Store(runs.back().name);
    }
    Publish();
}

GameCall::GameCall() {
    if (!runs.empty()) {
        ++runs.back().game_calls;
        Publish();
    }
}

GameCall::~GameCall() {
    if (!runs.empty() && runs.back().game_calls > 0) {
        --runs.back().game_calls;
        Publish();
    }
}

}  // namespace script::watchdog
