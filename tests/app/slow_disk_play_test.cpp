#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/ptr.h"
#include "play_fixture.h"
#include "script/ruby_watchdog.h"
#include "support/loader_folder.h"
#include "support/stalling_source.h"

namespace {

// Every wait for a slow file below is longer on its own than a script may
// hold the game. The shipped limit, not a shorter one: the menu's own script
// work must stay far below it on a loaded machine under the sanitizers. The
// two files wait at their opens and their reads, four waits in all.
constexpr std::chrono::milliseconds kStall =
    std::chrono::milliseconds(script::watchdog::kDefaultTimeLimitMs) + std::chrono::seconds(1);

// The main menu's script, and a picture that only the main menu shows, so
// the menu loads it after the last frame of its loading screen.
const char* const kMenuScript = "data/scripts/menu.rb";
const char* const kMenuPicture = "data/gfx/gui/panel_large.png";

class SlowDiskPlayTest : public apptest::PlayTest {
protected:
    SlowDiskPlayTest() { testsupport::LoadThrough(disk_); }

    core::ptr<testsupport::StallingSource> disk_{
        new testsupport::StallingSource({kMenuScript, kMenuPicture}, kStall)};
};

// Waiting for files is not the script's time: a main menu whose script and
// picture each keep the game waiting longer than a script may run loads
// whole, its handlers all defined, and the game goes on.
TEST_F(SlowDiskPlayTest, TheMainMenuLoadsWholeFromFilesSlowerThanTheScriptLimit) {
    RunGame([&] {
        ReachTheMainMenu();
        if (HasFatalFailure()) {
            return;
        }
        EXPECT_GE(disk_->Stalls(kMenuScript), 2) << "opened and read";
        EXPECT_GE(disk_->Stalls(kMenuPicture), 2) << "opened and read";

        Click("menu/options");
        EXPECT_TRUE(Soon([&] { return Shows("options"); }));
        Click("options/ok");
        EXPECT_TRUE(Soon([&] { return !Shows("options"); }));
        Quit();
    });
    ExpectNoTroubleInTheLog();
}

}  // namespace
