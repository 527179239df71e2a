#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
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

bool IsHoney(uint32_t pixel) {
    return ((pixel >> 16) & 0xFF) > 160 && (pixel & 0xFF) < 90;
}

// The game binary started as a player starts it (`make run`), in a working
// folder with the shipped data and its icon, on a private X server.
class GameBinaryTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(display_.IsRunning()) << display_.Error();
        ASSERT_NE(source_, nullptr);
        fs::create_symlink(fs::path(source_) / "qm.png", work_.File("qm.png"));
    }

    // Links the shipped data into the working folder, but for the names left
    // to the test, which it writes beside the links, never through them.
    void LinkData(const std::function<bool(const std::string&)>& left_to_test) {
        for (const auto& entry : fs::directory_iterator(fs::path(source_) / "data")) {
            const std::string name = entry.path().filename().string();
            if (!left_to_test(name)) {
                fs::create_directories(work_.File("data"));
                fs::create_symlink(entry.path(), work_.File("data/" + name));
            }
        }
    }

    std::unique_ptr<ChildProcess> Start() {
        return std::make_unique<ChildProcess>(
            QUILL_GAME_BINARY, work_.Path(),
            ChildProcess::Environment{{"HOME", work_.File("home").c_str()},
                                      {"XDG_DATA_HOME", nullptr},
                                      {"WAYLAND_DISPLAY", nullptr},
                                      {"SDL_VIDEODRIVER", nullptr},
                                      {"SDL_AUDIODRIVER", "dummy"},
                                      // Under the sanitizers: once the game has made a texture, the
                                      // GL driver's own state shows as leaks from an unloaded
                                      // library when the display closes at exit. The application's
                                      // own leaks are the application tests' business.
                                      {"LSAN_OPTIONS", "detect_leaks=0"}},
            work_.File("output"));
    }

    std::string Log() const { return work_.Read("log.txt"); }
    bool Logged(const std::string& line) const {
        return Log().find(line + "\r\n") != std::string::npos;
    }

    // No script error, no file the game could not read, no refusal.
    void ExpectCleanLog() const {
        std::istringstream lines(Log());
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("EngineRuby: RunGC", 0) == 0 ||
                line.rfind("Can't find appropriate full screen video mode", 0) == 0) {
                continue;  // a collection at every screen change; the test display's modes
            }
            for (const char* trouble :
                 {"Error", "EngineRuby:", "Can't", "refused", "not available"}) {
                EXPECT_EQ(line.find(trouble), std::string::npos) << line;
            }
        }
    }

    const char* source_ = std::getenv("QUILL_SOURCE_DIR");
    testsupport::XvfbDisplay display_;
    testsupport::TempDir work_;
};

// With fixture screens in place of the game's own.
class GameTest : public GameBinaryTest {
protected:
    void SetUp() override {
        GameBinaryTest::SetUp();
        LinkData([](const std::string& name) {
            return name == "gui" || name.rfind("preload_", 0) == 0;
        });
        work_.Write("data/gui/splash/splash1.xml", kSplash);
        work_.Write("data/gui/load.xml", Saying("loading screen shown"));
        work_.Write("data/gui/load_nl.xml", Saying("loading overlay shown"));
        work_.Write("data/gui/main.xml", Saying("main menu shown"));
        work_.Write("data/preload_main",
                    "data/gfx/balls/ball1.png\r\ndrop.ogg\r\ndata/effects/score.xml\r\n");
    }
};

TEST_F(GameTest, ShowsTheSplashSwitchesOnAClickAndClosesCleanly) {
    const std::unique_ptr<ChildProcess> game = Start();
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
    EXPECT_EQ(game->WaitForExit(20000), 0) << work_.Read("output");
    ExpectCleanLog();
}

// The game's own screens: after the splash the logo screen comes up, the
// menu loading behind it, and the window closes cleanly.
TEST_F(GameBinaryTest, ShowsTheLogoScreenAfterTheSplashAndClosesCleanly) {
    LinkData([](const std::string&) { return false; });
    const std::unique_ptr<ChildProcess> game = Start();
    ASSERT_TRUE(WaitUntil([this] { return Logged("LOAD: data/gui/logo.xml"); }, 30000)) << Log();
    platformtest::XPlayer player;
    ASSERT_TRUE(player.IsConnected());
    ASSERT_TRUE(WaitUntil([&] { return player.FindWindow("Quillmere"); }, 10000));

    // The logo screen's ribbon, honey on the pale sky, under its caption.
    EXPECT_TRUE(WaitUntil([&] { return IsHoney(player.PixelAt(300, 398)); }, 10000))
        << std::hex << player.PixelAt(300, 398);
    int dark = 0;
    for (int y = 30; y < 600; y += 60) {
        for (int x = 40; x < 800; x += 80) {
            dark += IsDark(player.PixelAt(x, y)) ? 1 : 0;
        }
    }
    EXPECT_LT(dark, 10) << "of 100 points over the window, these were black";

    player.Close();
    EXPECT_EQ(game->WaitForExit(20000), 0) << work_.Read("output");
    ExpectCleanLog();
}

}  // namespace
