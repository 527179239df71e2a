#include "os/quit_signals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

#include "os/abrupt_end.h"
#include "support/temp_dir.h"

namespace {

const char* const kDeadlineLine = "The game did not end within 2 s of its quit signal: it ends now";
const char* const kFileWorkLine =
    "The game waited 30 s for its files after its quit signal: it ends now";

// A game that does nothing but wait for its files, on a clock sixteen times
// as fast as the steady one, so that 30 s of waiting pass within two.
os::QuitClockReading WaitingForADiskThatNeverAnswers() {
    const int64_t ns = 16 * std::chrono::duration_cast<std::chrono::nanoseconds>(
                                std::chrono::steady_clock::now().time_since_epoch())
                                .count();
    return os::QuitClockReading{ns, ns};
}

// How the game's main thread fails to end after the signal.
enum class Stuck { kWaiting, kTrapReplaced, kTrapIgnored };

struct LingeringCase {
    const char* what;
    Stuck stuck;
    int signal_number;
    os::QuitClockSource clocks = nullptr;
    const char* line = kDeadlineLine;
};

// Stands for the main thread of a game that its quit cannot end: after the
// signal it never returns.
[[noreturn]] void SignalAndHang(const LingeringCase& c, const std::string& log) {
    os::SetAbruptEndLog(log);
    os::SetQuitClockSource(c.clocks);
    os::InstallQuitSignals();
    os::StartQuitDeadline();
    if (c.stuck == Stuck::kTrapReplaced) {
        signal(c.signal_number, [](int) {});
    } else if (c.stuck == Stuck::kTrapIgnored) {
        signal(c.signal_number, SIG_IGN);
    }
    // The deadline's thread puts the game's handler back before it is needed.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    kill(getpid(), c.signal_number);
    for (;;) {
        pause();
    }
}

// A quit signal ends the process within moments with code 0 and one line in
// the log, appended after what is there, however the game is stuck; waiting
// for files without end ends it too, with a line that says so.
TEST(QuitSignalsTest, AQuitThatDoesNotEndTheGameEndsItAfterTheDeadline) {
    const LingeringCase cases[] = {
        {"waiting", Stuck::kWaiting, SIGTERM},
        {"waiting", Stuck::kWaiting, SIGINT},
        {"trap replaced", Stuck::kTrapReplaced, SIGTERM},
        {"trap ignored", Stuck::kTrapIgnored, SIGINT},
        {"disk that never answers", Stuck::kWaiting, SIGTERM, WaitingForADiskThatNeverAnswers,
         kFileWorkLine},
    };
    for (const LingeringCase& c : cases) {
        testsupport::TempDir folder;
        folder.Write("log.txt", "earlier line\r\n");
        EXPECT_EXIT(SignalAndHang(c, folder.File("log.txt")), testing::ExitedWithCode(0), c.line)
            << c.what;
        EXPECT_EQ(folder.Read("log.txt"), std::string("earlier line\r\n") + c.line + "\r\n")
            << c.what;
    }
}

}  // namespace
