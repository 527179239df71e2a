#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/temp_dir.h"
#include "support/xvfb_display.h"
#include "x_player.h"

namespace {

namespace fs = std::filesystem;

using testsupport::ChildProcess;
using testsupport::WaitUntil;

// A screen with a button at (300, 250, 200 x 100) whose click opens the main
// menu, logging each step.
const char kSplash[] =
    "<gui><clickable id=\"start\" x=\"300\" y=\"250\" w=\"200\" h=\"100\"><handlers>"
    "<handler name=\"on_click\" code=\"log('start clicked'); call_functor('preload_main')\"/>"
    "</handlers></clickable><handlers>"
    "<handler name=\"on_load\" code=\"log('splash shown')\"/></handlers></gui>";

std::string Saying(const std::string& text) {
    return "<gui><handlers><handler name=\"on_load\" code=\"log('" + text +
           "')\"/></handlers></gui>";
}

bool IsDark(uint32_t pixel) {
    return ((pixel >> 16) & 0xFF) < 40 && ((pixel >> 8) & 0xFF) < 40 && (pixel & 0xFF) < 40;
}

bool IsLight(uint32_t pixel) {
    return ((pixel >> 16) & 0xFF) > 200 && ((pixel >> 8) & 0xFF) > 200 && (pixel & 0xFF) > 200;
}

// The game binary started as a player starts it, in a working folder with the
// shipped data and its icon, and fixture screens in place of the game's own.
class GameTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(display_.IsRunning()) << display_.Error();
        const char* source = std::getenv("QUILL_SOURCE_DIR");
        ASSERT_NE(source, nullptr);
        work_.LinkTree((fs::path(source) / "data").string(), "data");
        fs::create_symlink(fs::path(source) / "qm.png", work_.File("qm.png"));
        work_.Write("data/gui/splash/splash1.xml", kSplash);
        work_.Write("data/gui/load.xml", Saying("loading screen shown"));
        work_.Write("data/gui/load_nl.xml", Saying("loading overlay shown"));
        work_.Write("data/gui/main.xml", Saying("main menu shown"));
        work_.Write("data/preload_main",
                    "data/gfx/balls/ball1.png\r\ndrop.ogg\r\ndata/effects/score.xml\r\n");
    }

    std::string Log() const { return work_.Read("log.txt"); }
    bool Logged(const std::string& line) const {
        return Log().find(line + "\r\n") != std::string::npos;
    }

    testsupport::XvfbDisplay display_;
    testsupport::TempDir work_;
};

TEST_F(GameTest, ShowsTheSplashSwitchesOnAClickAndClosesCleanly) {
    ChildProcess game(QUILL_GAME_BINARY, work_.Path(),
                      {{"HOME", work_.File("home").c_str()},
                       {"XDG_DATA_HOME", nullptr},
                       {"WAYLAND_DISPLAY", nullptr},
                       {"SDL_VIDEODRIVER", nullptr},
                       {"SDL_AUDIODRIVER", "dummy"},
                       // Under the sanitizers: once the game has made a texture, the GL
                       // driver's own state shows as leaks from an unloaded library when
                       // the display closes at exit. The application's own leaks are the
                       // application tests' business.
                       {"LSAN_OPTIONS", "detect_leaks=0"}},
                      work_.File("output"));
    ASSERT_TRUE(WaitUntil([this] { return Logged("splash shown"); }, 20000)) << Log();
    platformtest::XPlayer player;
    ASSERT_TRUE(player.IsConnected());
    ASSERT_TRUE(WaitUntil([&] { return player.FindWindow("Quillmere"); }, 10000));

    // The game's own cursor follows the pointer over a dark screen.
    player.MoveTo(100, 100);
    EXPECT_TRUE(WaitUntil([&] { return IsLight(player.PixelAt(102, 108)); }, 5000))
        << std::hex << player.PixelAt(102, 108);
    EXPECT_TRUE(IsDark(player.PixelAt(600, 500))) << std::hex << player.PixelAt(600, 500);

    // A click on the splash screen's button.
    player.MoveTo(400, 300);
    player.Press(true);
    player.Press(false);
    ASSERT_TRUE(WaitUntil([this] { return Logged("main menu shown"); }, 20000)) << Log();
    for (const char* step :
         {"start clicked", "loading screen shown", "loading overlay shown",
          "Loading texture data/gfx/balls/ball1.png", "Loading sample drop.ogg"}) {
        EXPECT_TRUE(Logged(step)) << step;
    }

    player.Close();
    EXPECT_EQ(game.WaitForExit(20000), 0) << work_.Read("output");
    std::istringstream lines(Log());
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("EngineRuby: RunGC", 0) == 0 ||
            line.rfind("Can't find appropriate full screen video mode", 0) == 0) {
            continue;  // a collection at every screen change; the test display's modes
        }
        for (const char* trouble : {"Error", "EngineRuby:", "Can't", "refused", "not available"}) {
            EXPECT_EQ(line.find(trouble), std::string::npos) << line;
        }
    }
}

}  // namespace
