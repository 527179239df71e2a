#include "os/quit_signals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "os/abrupt_end.h"
#include "support/temp_dir.h"

namespace {

const std::string kEndLine = "The game did not end within 2 s of its quit signal: it ends now";

// How the game's main thread fails to end after the signal.
enum class Stuck { kWaiting, kTrapReplaced, kTrapIgnored };

struct LingeringCase {
    const char* what;
    Stuck stuck;
    int signal_number;
};

// Stands for the main thread of a game that its quit cannot end: after the
// signal it never returns.
[[noreturn]] void SignalAndHang(const LingeringCase& c, const std::string& log) {
    os::SetAbruptEndLog(log);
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
// the log, appended after what is there, however the game is stuck.
TEST(QuitSignalsTest, AQuitThatDoesNotEndTheGameEndsItAfterTheDeadline) {
    const LingeringCase cases[] = {
        {"waiting", Stuck::kWaiting, SIGTERM},
        {"waiting", Stuck::kWaiting, SIGINT},
        {"trap replaced", Stuck::kTrapReplaced, SIGTERM},
        {"trap ignored", Stuck::kTrapIgnored, SIGINT},
    };
    for (const LingeringCase& c : cases) {
        testsupport::TempDir folder;
        folder.Write("log.txt", "earlier line\r\n");
        EXPECT_EXIT(SignalAndHang(c, folder.File("log.txt")), testing::ExitedWithCode(0),
                    kEndLine)
            << c.what;
        EXPECT_EQ(folder.Read("log.txt"), "earlier line\r\n" + kEndLine + "\r\n") << c.what;
    }
}

}  // namespace
