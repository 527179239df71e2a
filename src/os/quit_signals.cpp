/*
 * Quit signals only set an atomic flag. A detached watcher thread polls it every 20 ms, starts a
 * QuitDeadline at the first reading after the flag, and ends the process through EndAbruptly once
 * the verdict is not kWait. The same thread reinstalls the handlers whenever something replaced
 * them. Readings come from a settable source or the steady clock.
 */
#include "os/quit_signals.h"

#include <signal.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "os/abrupt_end.h"

namespace os {

namespace {

constexpr auto kLookInterval = std::chrono::milliseconds(20);
constexpr int kQuitSignals[] = {SIGTERM, SIGINT};
// The texts passed to EndAbruptly spell out 2 s and 30 s, so changing a constant without its text
// fails to compile.
static_assert(kQuitDeadlineMs == 2000 && kQuitFileWorkBoundMs == 30000,
              "the lines that end the game name the times");

std::atomic<bool> quit_requested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

std::atomic<QuitClockSource> clock_source{nullptr};
static_assert(std::atomic<QuitClockSource>::is_always_lock_free, "read by the watcher");

QuitClockReading ReadClocks() {
    const QuitClockSource source = clock_source;
    if (source != nullptr) {
        return source();
    }
    // With no source, file_work_ns stays 0, so file waiting never counts and only the 2 s deadline
    // can fire.
    QuitClockReading reading;
    reading.now_ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                         std::chrono::steady_clock::now().time_since_epoch())
                         .count();
    return reading;
}

void OnQuitSignal(int /*signal*/) {
    quit_requested = true;
}

void Install(int signal_number) {
    struct sigaction action = {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART lets system calls interrupted by the signal resume rather than fail with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(signal_number, &action, nullptr);
}

// A script may trap the quit signals (or ignore them); the game's handler
// goes back in before the next one can come to nothing.
void KeepQuitHandlers() {
    for (int signal_number : kQuitSignals) {
        struct sigaction current = {};
        if (sigaction(signal_number, nullptr, &current) == 0 &&
            ((current.sa_flags & SA_SIGINFO) != 0 || current.sa_handler != OnQuitSignal)) {
            Install(signal_number);
        }
    }
}

// Only reads the flag and the clocks, sleeps and calls sigaction until it
// ends the process: it holds no lock that the main thread could be waiting
// for, or hold.
void WatchForLingeringQuit() {
    bool counting = false;
    QuitDeadline deadline{QuitClockReading{}};
    for (;;) {
        std::this_thread::sleep_for(kLookInterval);
        KeepQuitHandlers();
        if (!quit_requested) {
            // A cleared request resets counting, so a later signal starts a fresh deadline.
            counting = false;
            continue;
        }
        const QuitClockReading now = ReadClocks();
        if (!counting) {
            counting = true;
            deadline = QuitDeadline(now);
            // The first reading after the flag only fixes the starting point; judging begins on
            // the next pass, 20 ms later.
            continue;
        }
        switch (deadline.Judge(now)) {
            case QuitVerdict::kWait:
                break;
            case QuitVerdict::kPastDeadline:
                EndAbruptly("The game did not end within 2 s of its quit signal: it ends now", 0);
            case QuitVerdict::kFileWorkPastBound:
                EndAbruptly("The game waited 30 s for its files after its quit signal: it ends now",
                            0);
        }
    }
}

}  // namespace

void InstallQuitSignals() {
    for (int signal_number : kQuitSignals) {
        Install(signal_number);
    }
}

void StartQuitDeadline() {
    static bool started = false;
    if (!started) {
        started = true;
        std::thread(WatchForLingeringQuit).detach();
    }
}

void SetQuitClockSource(QuitClockSource source) {
    clock_source = source;
}

bool IsQuitRequested() {
    return quit_requested;
}

void ForgetQuitRequest() {
    quit_requested = false;
}

}  // namespace os
