#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <string>

#include "support/child_process.h"
#include "support/run_log.h"
#include "support/temp_dir.h"
#include "support/xvfb_display.h"

namespace {

using testsupport::ChildProcess;

// The game binary run as a player would start it, in a scratch working folder
// with its own home, so that its log and data folder are the test's.
class EntryTest : public testing::Test {
protected:
    ChildProcess::Environment GameEnvironment(const char* display) const {
        return {{"HOME", home_.c_str()},
                {"XDG_DATA_HOME", nullptr},
                {"DISPLAY", display},
                {"WAYLAND_DISPLAY", nullptr},
                {"SDL_VIDEODRIVER", nullptr}};
    }

    std::string Log() const { return testsupport::RunLog(work_); }

    testsupport::TempDir work_;
    const std::string home_ = work_.File("home");
};

TEST_F(EntryTest, WithoutADisplayPrintsOneLineAndFails) {
    ChildProcess game(QUILL_GAME_BINARY, work_.Path(), GameEnvironment(nullptr),
                      work_.File("output"));
    const int code = game.WaitForExit(20000);
    EXPECT_NE(code, 0);
    EXPECT_NE(code, -1) << "still running";
    EXPECT_EQ(work_.Read("output"), "no display: run it on a desktop session or under xvfb-run\n");
}

// A start empties the last run's log and removes its earlier lines; a second
// start while the game runs touches neither file of the running game's.
TEST_F(EntryTest, SecondStartEndsAndLeavesTheRunningGamesLogAlone) {
    testsupport::XvfbDisplay display;
    ASSERT_TRUE(display.IsRunning()) << display.Error();
    const std::string display_name = std::getenv("DISPLAY");

    // A first screen, or the game would end at once for want of one.
    work_.Write("data/gui/splash/splash1.xml", "<gui/>");
    work_.Write("log.old.txt", "the last run's earlier lines\r\n");
    ChildProcess first(QUILL_GAME_BINARY, work_.Path(), GameEnvironment(display_name.c_str()),
                       work_.File("first-output"));
    ASSERT_TRUE(testsupport::WaitUntil(
        [this] { return Log().find("Dektop size") != std::string::npos; }, 20000))
        << work_.Read("first-output") << Log();
    EXPECT_EQ(access(work_.File("log.old.txt").c_str(), F_OK), -1);
    // As if the running game's log had reached its limit.
    const std::string earlier_lines = "the running game's earlier lines\r\n";
    work_.Write("log.old.txt", earlier_lines);
    const std::string log_before = Log();

    ChildProcess second(QUILL_GAME_BINARY, work_.Path(), GameEnvironment(display_name.c_str()),
                        work_.File("second-output"));
    EXPECT_EQ(second.WaitForExit(20000), 0) << work_.Read("second-output");
    EXPECT_TRUE(first.IsRunning());
    EXPECT_EQ(Log().substr(0, log_before.size()), log_before);
    EXPECT_EQ(work_.Read("log.old.txt"), earlier_lines);
    EXPECT_EQ(access((home_ + "/.local/share/Quillmere/instance.lock").c_str(), F_OK), 0);

    // SDL turns the terminate signal into a quit request, so the game ends
    // through its own loop.
    first.Signal(SIGTERM);
    EXPECT_EQ(first.WaitForExit(20000), 0) << work_.Read("first-output");
}

}  // namespace
