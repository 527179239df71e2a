#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "os/single_instance.h"
#include "render/image_decoder.h"
#include "support/child_process.h"
#include "support/game_folder.h"
#include "support/run_log.h"
#include "support/temp_dir.h"
#include "support/xvfb_display.h"
#include "render/image_bytes.h"
#include "x_player.h"

namespace {

namespace fs = std::filesystem;

using testsupport::ChildProcess;
using testsupport::WaitUntil;

constexpr int kWidth = 800;
constexpr int kHeight = 600;
// How far a channel may stray, for the rounding that drivers differ by.
constexpr int kTolerance = 4;

struct Box {
    int left, top, width, height;
    bool Holds(int x, int y) const {
        return x >= left && y >= top && x < left + width && y < top + height;
    }
};

// Where the fixture screens place what they show (game_data/gui).
constexpr Box kLogo{100, 60, 600, 180};
// Room enough around the centred line "Click to play" at y 420.
constexpr Box kHintBand{200, 410, 400, 60};
constexpr uint32_t kHintColour = 0xF0C040;
// The game's cursor is 32 x 32 with its hot spot at its top-left corner.
constexpr int kCursorSize = 32;

Box CursorAt(int x, int y) {
    return Box{x, y, kCursorSize, kCursorSize};
}

int Channel(uint32_t pixel, int shift) {
    return static_cast<int>((pixel >> shift) & 0xFF);
}

bool Near(uint32_t a, uint32_t b) {
    for (int shift : {0, 8, 16}) {
        if (std::abs(Channel(a, shift) - Channel(b, shift)) > kTolerance) {
            return false;
        }
    }
    return true;
}

bool IsLight(uint32_t pixel) {
    return Channel(pixel, 16) > 200 && Channel(pixel, 8) > 200 && Channel(pixel, 0) > 200;
}

bool IsDark(uint32_t pixel) {
    return Channel(pixel, 16) < 40 && Channel(pixel, 8) < 40 && Channel(pixel, 0) < 40;
}

bool IsHoney(uint32_t pixel) {
    return Channel(pixel, 16) > 160 && Channel(pixel, 0) < 90;
}

std::string Hex(uint32_t pixel) {
    std::ostringstream text;
    text << std::hex << pixel;
    return text.str();
}

// A shipped picture, decoded as the game decodes it.
render::DecodedImage ShippedPicture(const std::string& name) {
    std::ifstream file(std::string(std::getenv("QUILL_SOURCE_DIR")) + "/" + name, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                     std::istreambuf_iterator<char>());
    render::DecodedImage picture;
    std::string error;
    EXPECT_TRUE(render::DecodeImage(bytes, &picture, &error)) << name << ": " << error;
    return picture;
}

// The game window's whole frame, as the X server shows it.
class Frame {
public:
    explicit Frame(platformtest::XPlayer& player) : pixels_(player.Pixels(0, 0, kWidth, kHeight)) {}
    bool IsRead() const { return pixels_.size() == static_cast<size_t>(kWidth * kHeight); }
    uint32_t At(int x, int y) const { return pixels_[static_cast<size_t>(y * kWidth + x)]; }

    // Every eighth pixel of the picture drawn at its own size with its
    // top-left corner at (left, top), leaving out `skip`: where the picture
    // is opaque the frame shows its colour, where it is clear the black
    // under it. A pixel may show a texel next to its own; pixels at the
    // picture's soft edges are not looked at. The first pixel that differs,
    // described, or "".
    std::string Unlike(const render::DecodedImage& picture, int left, int top,
                       const Box& skip) const {
        if (!IsRead()) {
            return "the window could not be read";
        }
        for (int y = 1; y + 1 < picture.height; y += 8) {
            for (int x = 1; x + 1 < picture.width; x += 8) {
                if (skip.Holds(left + x, top + y)) {
                    continue;
                }
                const uint32_t shown = At(left + x, top + y);
                bool opaque = true;
                bool clear = true;
                bool matched = false;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const uint32_t texel =
                            picture.pixels[static_cast<size_t>((y + dy) * picture.width + x + dx)];
                        opaque = opaque && (texel >> 24) == 0xFF;
                        clear = clear && (texel >> 24) == 0;
                        matched = matched || Near(shown, texel & 0xFFFFFF);
                    }
                }
                if ((opaque && !matched) || (clear && !Near(shown, 0))) {
                    return "(" + std::to_string(left + x) + ", " + std::to_string(top + y) +
                           ") shows " + Hex(shown);
                }
            }
        }
        return "";
    }

    // Every eighth pixel outside the boxes is black; the first that is not.
    std::string InkOutside(const std::vector<Box>& boxes) const {
        if (!IsRead()) {
            return "the window could not be read";
        }
        for (int y = 0; y < kHeight; y += 8) {
            for (int x = 0; x < kWidth; x += 8) {
                bool inside = false;
                for (const Box& box : boxes) {
                    inside = inside || box.Holds(x, y);
                }
                if (!inside && !Near(At(x, y), 0)) {
                    return "(" + std::to_string(x) + ", " + std::to_string(y) + ") shows " +
                           Hex(At(x, y));
                }
            }
        }
        return "";
    }

    int CountNear(const Box& box, uint32_t colour) const {
        int count = 0;
        for (int y = box.top; IsRead() && y < box.top + box.height; ++y) {
            for (int x = box.left; x < box.left + box.width; ++x) {
                count += Near(At(x, y), colour) ? 1 : 0;
            }
        }
        return count;
    }

private:
    std::vector<uint32_t> pixels_;
};

// The game binary started as a player starts it (`make run`), in a working
// folder with the shipped data and its icon, on a private X server.
class GameBinaryTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(display_.IsRunning()) << display_.Error();
        ASSERT_NE(source_, nullptr);
        fs::create_symlink(fs::path(source_) / "qm.png", work_.File("qm.png"));
    }

    // `more` adds to the environment, or overrides it.
    std::unique_ptr<ChildProcess> Start(const ChildProcess::Environment& more = {}) {
        const std::string home = work_.File("home");
        ChildProcess::Environment environment{{"HOME", home.c_str()},
                                              {"XDG_DATA_HOME", nullptr},
                                              {"WAYLAND_DISPLAY", nullptr},
                                              {"SDL_VIDEODRIVER", nullptr},
                                              {"SDL_AUDIODRIVER", "dummy"}};
        for (const auto& variable : more) {
            environment[variable.first] = variable.second;
        }
        return std::make_unique<ChildProcess>(QUILL_GAME_BINARY, work_.Path(), environment,
                                              work_.File("output"));
    }

    std::string Log() const { return testsupport::RunLog(work_); }
    bool Logged(const std::string& line) const {
        return Log().find(line + "\r\n") != std::string::npos;
    }

    void ExpectCleanLog() const {
        std::istringstream lines(Log());
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("EngineRuby: RunGC", 0) == 0 ||
                line.rfind("Can't find appropriate full screen video mode", 0) == 0) {
                continue;  // a collection at every screen change; the test display's modes
            }
            for (const char* trouble :
                 {"Error", "EngineRuby:", "Can't", "refused", "not available", "did not load"}) {
                EXPECT_EQ(line.find(trouble), std::string::npos) << line;
            }
        }
    }

    const char* source_ = std::getenv("QUILL_SOURCE_DIR");
    testsupport::XvfbDisplay display_;
    testsupport::TempDir work_;
};

// With the fixture screens of game_data/ in place of the game's own.
class GameTest : public GameBinaryTest {
protected:
    void SetUp() override {
        GameBinaryTest::SetUp();
        fs::create_directories(work_.File("data"));
        fs::copy(fs::path(source_) / "tests/platform_sdl/game_data", work_.File("data"),
                 fs::copy_options::recursive);
        testsupport::LinkShippedData(source_, work_.Path());
    }

    // The game at its splash screen, its own cursor shown below the logo
    // where the player's device put the pointer.
    void AtTheSplash(platformtest::XPlayer& player) {
        ASSERT_TRUE(WaitUntil([this] { return Logged("splash shown"); }, 20000)) << Log();
        ASSERT_TRUE(player.IsConnected());
        ASSERT_TRUE(WaitUntil([&] { return player.FindWindow("Quillmere"); }, 10000));
        player.MoveTo(40, 500);
        ASSERT_TRUE(WaitUntil([&] { return IsLight(player.PixelAt(42, 508)); }, 5000))
            << Hex(player.PixelAt(42, 508));
    }
};

TEST_F(GameTest, DrawsTheSplashSwitchesOnAClickAndClosesCleanly) {
    const std::unique_ptr<ChildProcess> game = Start();
    platformtest::XPlayer player;
    ASSERT_NO_FATAL_FAILURE(AtTheSplash(player));

    // The splash screen: the logo at its place, the line under it in its
    // colour, black around them.
    const render::DecodedImage logo = ShippedPicture("data/gfx/gui/logo.png");
    const Box cursor = CursorAt(40, 500);
    EXPECT_TRUE(WaitUntil(
        [&] { return Frame(player).Unlike(logo, kLogo.left, kLogo.top, cursor).empty(); }, 5000));
    const Frame splash(player);
    EXPECT_EQ(splash.Unlike(logo, kLogo.left, kLogo.top, cursor), "");
    EXPECT_GT(splash.CountNear(kHintBand, kHintColour), 100);
    EXPECT_EQ(splash.InkOutside({kLogo, kHintBand, cursor}), "");

    // A click on the splash screen's button; the main menu's picture then
    // fills the frame.
    player.MoveTo(400, 300);
    player.Press(true);
    player.Press(false);
    ASSERT_TRUE(WaitUntil([this] { return Logged("main menu shown"); }, 20000)) << Log();
    for (const char* step :
         {"start clicked", "loading screen shown", "loading overlay shown",
          "Loading texture data/gfx/balls/ball1.png", "Loading sample drop.ogg"}) {
        EXPECT_TRUE(Logged(step)) << step;
    }
    const render::DecodedImage menu = ShippedPicture("data/gfx/gui/menu_background.png");
    const Box menu_cursor = CursorAt(400, 300);
    EXPECT_TRUE(
        WaitUntil([&] { return Frame(player).Unlike(menu, 0, 0, menu_cursor).empty(); }, 5000));
    EXPECT_EQ(Frame(player).Unlike(menu, 0, 0, menu_cursor), "");

    player.Close();
    EXPECT_EQ(game->WaitForExit(20000), 0) << work_.Read("output");
    ExpectCleanLog();
}

// A pointer that a program warps, not a device, is followed all the same:
// the game's cursor goes there and the next click lands there, not where the
// last device motion left it.
TEST_F(GameTest, FollowsAWarpedPointerAndItsClickLandsThere) {
    const std::unique_ptr<ChildProcess> game = Start();
    platformtest::XPlayer player;
    // A device puts the pointer beside the start area and then rests. SDL's
    // record of the pointer is renewed by device input only, and a warp
    // within a few frames of the device's motion is still caught by that
    // renewal: only a warp after the rest shows whether the game follows it.
    ASSERT_NO_FATAL_FAILURE(AtTheSplash(player));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // A program moves the pointer onto the start area's middle.
    player.WarpTo(400, 300);
    EXPECT_TRUE(WaitUntil([&] { return IsLight(player.PixelAt(402, 308)); }, 5000))
        << Hex(player.PixelAt(402, 308));
    EXPECT_TRUE(WaitUntil([&] { return !IsLight(player.PixelAt(42, 508)); }, 5000));

    // The button alone, with no motion to tell the game where the pointer is.
    player.Press(true);
    player.Press(false);
    EXPECT_TRUE(WaitUntil([this] { return Logged("start clicked"); }, 10000)) << Log();

    player.Close();
    EXPECT_EQ(game->WaitForExit(20000), 0) << work_.Read("output");
}

// The game's own screens: after the splash the logo screen comes up, the
// menu loading behind it, and the window closes cleanly.
TEST_F(GameBinaryTest, ShowsTheLogoScreenAfterTheSplashAndClosesCleanly) {
    testsupport::LinkShippedData(source_, work_.Path());
    const std::unique_ptr<ChildProcess> game = Start();
    ASSERT_TRUE(WaitUntil([this] { return Logged("LOAD: data/gui/logo.xml"); }, 30000)) << Log();
    platformtest::XPlayer player;
    ASSERT_TRUE(player.IsConnected());
    ASSERT_TRUE(WaitUntil([&] { return player.FindWindow("Quillmere"); }, 10000));

    // The logo screen's ribbon, honey on the pale sky, under its caption.
    EXPECT_TRUE(WaitUntil([&] { return IsHoney(player.PixelAt(300, 398)); }, 10000))
        << Hex(player.PixelAt(300, 398));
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

// The fixture splash screen with root handlers and widgets of the test's own.
std::string SplashRunning(const std::string& handlers, const std::string& widgets = "") {
    return "<gui><clickable id='start' x='300' y='250' w='200' h='100'/>" + widgets + "<handlers>" +
           handlers + "</handlers></gui>";
}

std::string Handler(const std::string& name, const std::string& code) {
    return "<handler name='" + name + "' code=\"" + code + "\"/>";
}

// The player's files as the game left them: written whole, no save cut short.
void ExpectPlayerFilesWhole(const testsupport::TempDir& work) {
    const fs::path folder = fs::path(work.File("home")) / ".local/share/Quillmere";
    for (const auto& entry : fs::directory_iterator(folder)) {
        EXPECT_EQ(entry.path().filename().string().find(".tmp."), std::string::npos)
            << entry.path();
    }
    EXPECT_NE(work.Read("home/.local/share/Quillmere/users.dat").find("Ann"), std::string::npos);
    EXPECT_NE(work.Read("home/.local/share/Quillmere/config.cfg").find("sfx_volume"),
              std::string::npos);
}

// A save made slow by the preload shim: the call held, the start of the
// name of the file it is held on, and what that file holds once the game
// ended.
struct SlowSave {
    const char* call;
    const char* file;
    std::vector<std::string> kept;
    // How long each such call is held.
    const char* hold_ms = "5000";
    // The player presses OK on two changed settings rather than adding
    // themselves.
    bool changes_settings = false;
};

// Where the game is when the signal comes, and the line that says it is there.
struct QuitCase {
    const char* what;
    std::string splash_on_load;
    const char* there;
    int signal_number;
    // The X server stops answering before the signal comes.
    bool display_frozen = false;
    // A line the log holds once the game ended, when the case has one.
    const char* proof = nullptr;
    // The signal comes a second into a save of the player's, held 5 s.
    const SlowSave* slow_save = nullptr;
};

constexpr const char* kDeadlineLine =
    "The game did not end within 2 s of its quit signal: it ends now";

// A script that loops until it is stopped, and says so when it is.
std::string LoopUntilStopped(const std::string& body) {
    return "begin; log('looping'); loop { " + body + " }; ensure; log('stopped'); end";
}

// A name field, which logs what it holds, and its Add button, which adds the
// player named and sets a setting of theirs.
constexpr Box kNameField{100, 460, 300, 30};
constexpr Box kAddButton{500, 450, 120, 50};

std::string Placed(const Box& box) {
    return " x='" + std::to_string(box.left) + "' y='" + std::to_string(box.top) + "' w='" +
           std::to_string(box.width) + "' h='" + std::to_string(box.height) + "'";
}

// An OK button that saves two settings, as the options dialog's does.
constexpr Box kOkButton{660, 450, 100, 50};

std::string SettingsOkButton() {
    return "<clickable id='ok'" + Placed(kOkButton) + "><handlers>" +
           Handler("on_click",
                   "config_set('sfx_volume', '0.25'); config_set('music_volume', '0.75')") +
           "</handlers></clickable>";
}

std::string NameFieldAndAddButton() {
    const std::string add =
        "log('adding'); user_add(RootWindow.get_child('name').get('text')); "
        "config_set('sfx_volume', '0.25')";
    return "<edit id='name'" + Placed(kNameField) +
           " font='sans_20.xml' size='20' color='fff3d9' max_size='16'><handlers>" +
           Handler("on_change", "log('name ' + $value)") + "</handlers></edit><clickable id='add'" +
           Placed(kAddButton) + "><handlers>" + Handler("on_click", add) +
           "</handlers></clickable>";
}

class QuitSignalTest : public GameTest, public testing::WithParamInterface<QuitCase> {
protected:
    // The game, with the shim holding each of the save's calls when there
    // is a slow save. The sanitizer build's leak check at exit takes a
    // second and more on a loaded machine, inside the time the quit deadline
    // counts, where a shipped game spends nothing: it is left to the tests
    // that close the game as a player does.
    std::unique_ptr<ChildProcess> StartQuitting(const SlowSave* save) {
        const char* sanitizer_options = std::getenv("ASAN_OPTIONS");
        std::string asan_options =
            std::string(sanitizer_options ? sanitizer_options : "") + ":detect_leaks=0";
        if (save == nullptr) {
            return Start({{"ASAN_OPTIONS", asan_options.c_str()}});
        }
        // The shim comes before the sanitizer's runtime, which asks to be first.
        asan_options += ":verify_asan_link_order=0";
        return Start({{"LD_PRELOAD", QUILL_SLOW_SAVE},
                      {"ASAN_OPTIONS", asan_options.c_str()},
                      {"SLOW_SAVE_CALL", save->call},
                      {"SLOW_SAVE_FILE", save->file},
                      {"SLOW_SAVE_MS", save->hold_ms}});
    }

    // As a player adds themselves (a click in the name field, the name
    // typed, a click on Add) or presses OK on changed settings; then until a
    // save is held.
    void MakeTheChangeAndWaitForTheSlowSave(const SlowSave& save) {
        platformtest::XPlayer player;
        ASSERT_NO_FATAL_FAILURE(AtTheSplash(player));
        const Box& button = save.changes_settings ? kOkButton : kAddButton;
        if (!save.changes_settings) {
            player.MoveTo(kNameField.left + 10, kNameField.top + 10);
            player.Press(true);
            player.Press(false);
            player.Type("Ann");
            ASSERT_TRUE(WaitUntil([&] { return Logged("name Ann"); }, 10000)) << Log();
        }
        const size_t before = work_.Read("output").size();
        player.MoveTo(button.left + 10, button.top + 10);
        player.Press(true);
        player.Press(false);
        ASSERT_TRUE(WaitUntil(
            [&] { return work_.Read("output").find("slow save: ", before) != std::string::npos; },
            20000))
            << work_.Read("output") << Log();
    }
};

// SIGTERM and SIGINT end the game within moments with code 0, through its
// own quit when it can and by the quit deadline when it cannot, wherever it
// is, with the player's files whole. A save on a slow disk is let finish,
// and so are the quit's own saves after it.
TEST_P(QuitSignalTest, EndsTheGamePromptlyAndCleanly) {
    const QuitCase& c = GetParam();
    std::string long_list;
    for (int line = 0; line < 100000; ++line) {
        long_list += "data/gfx/balls/ball1.png\n";
    }
    work_.Write("data/preload_main", long_list);
    if (c.slow_save == nullptr) {
        work_.Write("data/gui/splash/splash1.xml",
                    SplashRunning(Handler("on_load",
                                          "user_add('Ann'); user_select('Ann'); "
                                          "config_set('sfx_volume', '0.5'); " +
                                              c.splash_on_load)));
    } else {
        // The player adds themselves or saves two settings; one setting is
        // there before.
        work_.Write("data/gui/splash/splash1.xml",
                    SplashRunning(
                        Handler("on_load", "config_set('sfx_volume', '0.5'); " + c.splash_on_load),
                        NameFieldAndAddButton() + SettingsOkButton()));
    }
    const std::unique_ptr<ChildProcess> game = StartQuitting(c.slow_save);
    ASSERT_TRUE(WaitUntil([&] { return Logged(c.there); }, 30000)) << Log();
    if (c.slow_save != nullptr) {
        ASSERT_NO_FATAL_FAILURE(MakeTheChangeAndWaitForTheSlowSave(*c.slow_save));
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    if (c.display_frozen) {
        display_.Freeze();
        // Long enough for the game to be waiting on the server.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }

    // Before, scripts, long preloads and a frozen server kept the game from
    // ending, and the deadline cut slow saves short.
    game->Signal(c.signal_number);
    const auto signalled = std::chrono::steady_clock::now();
    EXPECT_EQ(game->WaitForExit(c.slow_save != nullptr ? 40000 : 15000), 0) << work_.Read("output");
    const auto quit_took = std::chrono::steady_clock::now() - signalled;
    if (c.proof != nullptr) {
        EXPECT_TRUE(Logged(c.proof)) << Log().substr(0, 4000);
    }
    ExpectPlayerFilesWhole(work_);
    // A loop must end through the game's own quit, with its saves: the
    // deadline ends it too, but only where nothing else could.
    if (c.proof != kDeadlineLine) {
        EXPECT_FALSE(Logged(kDeadlineLine)) << Log().substr(0, 4000);
    }
    if (c.slow_save != nullptr) {
        const std::string saved =
            work_.Read(std::string("home/.local/share/Quillmere/") + c.slow_save->file);
        for (const std::string& kept : c.slow_save->kept) {
            EXPECT_NE(saved.find(kept), std::string::npos) << kept << "\n"
                                                           << Log() << work_.Read("output");
        }
        // For the record, not a limit: how long the quit waited for the save.
        RecordProperty(
            "quit_ms",
            static_cast<int>(
                std::chrono::duration_cast<std::chrono::milliseconds>(quit_took).count()));
    }
}

const SlowSave kSlowUsersSync{"fsync", "users.dat", {"Ann"}};
const SlowSave kSlowUsersRename{"rename", "users.dat", {"Ann"}};
const SlowSave kSlowConfigWrite{"write", "config.cfg", {"sfx_volume = 0.25"}};
// The signal comes during the first of OK's two saves: the second follows.
const SlowSave kSlowSettingsSync{
    "fsync", "config.cfg", {"sfx_volume = 0.25", "music_volume = 0.75"}, "3000", true};

INSTANTIATE_TEST_SUITE_P(
    Places, QuitSignalTest,
    testing::Values(
        QuitCase{"script_loop", LoopUntilStopped(""), "looping", SIGTERM, false, "stopped"},
        QuitCase{"script_sleep", "log('sleeping'); sleep 1000", "sleeping", SIGINT},
        QuitCase{"preload", "call_functor('preload_main')", "loading screen shown", SIGTERM},
        QuitCase{"frame", "log('splash shown')", "splash shown", SIGINT},
        // The loop stops: it is not the quit deadline that ends the game.
        QuitCase{"game_call_loop", LoopUntilStopped("gui_clear"), "looping", SIGTERM, false,
                 "stopped"},
        QuitCase{"log_loop", LoopUntilStopped("log('x')"), "looping", SIGTERM, false, "stopped"},
        QuitCase{"require_loop", LoopUntilStopped("require 'x.rb'"), "looping", SIGINT, false,
                 "stopped"},
        QuitCase{"rescuing_loop", "log('looping'); begin; loop { }; rescue Exception; retry; end",
                 "looping", SIGTERM, false, kDeadlineLine},
        QuitCase{"trap_taken", "Signal.trap('USR2') { }; log('looping'); loop { }", "looping",
                 SIGINT, false, kDeadlineLine},
        QuitCase{"frozen_display", "log('splash shown')", "splash shown", SIGTERM, true,
                 kDeadlineLine},
        QuitCase{"slow_users_sync", "log('splash shown')", "splash shown", SIGTERM, false, nullptr,
                 &kSlowUsersSync},
        QuitCase{"slow_users_rename", "log('splash shown')", "splash shown", SIGINT, false, nullptr,
                 &kSlowUsersRename},
        QuitCase{"slow_config_write", "log('splash shown')", "splash shown", SIGTERM, false,
                 nullptr, &kSlowConfigWrite},
        QuitCase{"slow_settings_sync", "user_add('Ann'); user_select('Ann'); log('splash shown')",
                 "splash shown", SIGTERM, false, nullptr, &kSlowSettingsSync}),
    [](const testing::TestParamInfo<QuitCase>& info) { return std::string(info.param.what); });

// The splash screen's per-frame handler, that logs the first frames and runs
// the code in the first.
std::string FirstFrameRunning(const std::string& code) {
    return SplashRunning(Handler("on_update", "$frames = ($frames || 0) + 1; "
                                              "log('frame ' + $frames.to_s) if $frames < 3; "
                                              "(" + code + ") if $frames == 1"));
}

class EndlessFrameTest : public GameTest, public testing::WithParamInterface<const char*> {};

// A per-frame handler that never ends is cut off once it held the game for
// five seconds, whatever it spends them in; the game goes on with its next
// frame. A loop that logs may fill the log many times over meanwhile (and
// "frame 1" go with its first files): the lines that say why it stopped and
// what came after are kept.
TEST_P(EndlessFrameTest, IsInterruptedAndTheGameGoesOn) {
    work_.Write("data/gui/splash/splash1.xml", FirstFrameRunning(GetParam()));
    const std::unique_ptr<ChildProcess> game = Start();
    ASSERT_TRUE(WaitUntil([this] { return Logged("frame 2"); }, 30000)) << Log().substr(0, 4000);
    const std::string log = Log();
    const size_t interrupted = log.find("EngineRuby: script ran for more than 5000 ms: interrupted");
    EXPECT_NE(interrupted, std::string::npos);
    EXPECT_LT(interrupted, log.find("frame 2"));
    game->Signal(SIGTERM);
    EXPECT_EQ(game->WaitForExit(15000), 0) << work_.Read("output");
}

INSTANTIATE_TEST_SUITE_P(Scripts, EndlessFrameTest,
                         testing::Values("loop { }", "loop { gui_clear }",
                                         "loop { require 'x.rb' }",
                                         // Just past one full log, then no more lines.
                                         "line = 'y' * 1048576; 65.times { log(line) }; loop { }"));

// A script that rescues its interrupt, or takes the signal's trap away, is
// not let hang the game: five seconds past the interrupt the game ends with
// a line naming the script and a failure code, the player's files whole.
// The frames of a loading screen it shows meanwhile do not excuse it.
TEST_F(GameTest, AScriptSurvivingItsInterruptEndsTheGame) {
    const char* const defended[] = {
        "begin; loop { }; rescue Exception; retry; end",
        "Signal.trap('USR2') { }; loop { }",
        "loop { begin; loop { }; rescue Exception; end; call_functor('preload_shop') rescue nil }",
    };
    for (const char* code : defended) {
        SCOPED_TRACE(code);
        fs::remove(work_.File("log.txt"));
        work_.Write("data/gui/splash/splash1.xml",
                    "<gui><clickable id='start' x='300' y='250' w='200' h='100'><handlers>" +
                        Handler("on_click", "call_functor('preload_main')") +
                        "</handlers></clickable><handlers>" +
                        Handler("on_load", "user_add('Ann'); user_select('Ann'); "
                                           "config_set('sfx_volume', '0.5'); log('splash shown')") +
                        "</handlers></gui>");
        work_.Write("data/gui/main.xml",
                    "<gui><handlers>" + Handler("on_load", code) + "</handlers></gui>");
        const std::unique_ptr<ChildProcess> game = Start();
        platformtest::XPlayer player;
        ASSERT_NO_FATAL_FAILURE(AtTheSplash(player));
        player.MoveTo(400, 300);
        player.Press(true);
        player.Press(false);

        const int code_at_exit = game->WaitForExit(30000);
        EXPECT_NE(code_at_exit, -1) << "still running";
        EXPECT_NE(code_at_exit, 0);
        EXPECT_TRUE(Logged(std::string("EngineRuby: code \"") + code +
                           "\" went on 5000 ms past its interrupt: the game ends"))
            << Log();
        ExpectPlayerFilesWhole(work_);
    }
}

// The X server going away under the game ends it at once, with a line in
// the log and a failure code; the next start finds the lock free.
TEST_F(GameTest, LosingTheDisplayEndsTheGameAndFreesTheLock) {
    const std::unique_ptr<ChildProcess> game = Start();
    ASSERT_TRUE(WaitUntil([this] { return Logged("splash shown"); }, 30000)) << Log();

    display_.Kill();
    const int code = game->WaitForExit(5000);
    EXPECT_NE(code, -1) << "still running";
    EXPECT_NE(code, 0);
    EXPECT_TRUE(Logged("Lost the connection to the display: the game ends")) << Log();
    const os::SingleInstance next(work_.File("home") + "/.local/share/Quillmere/");
    EXPECT_TRUE(next.IsFirst());
}

// An icon that declares more texels than an icon needs is left out without
// a word: the game starts, plays and ends as with none.
TEST_F(GameTest, StartsWithoutAnOversizedIcon) {
    const std::string icons[] = {
        rendertest::PngDeclaring(16000, 16000),
        rendertest::PngBytes(2048, 2048, std::vector<uint32_t>(2048 * 2048, 0xFF3060C0u))};
    for (const std::string& icon : icons) {
        fs::remove(work_.File("qm.png"));
        fs::remove(work_.File("log.txt"));
        work_.Write("qm.png", icon);
        const std::unique_ptr<ChildProcess> game = Start();
        ASSERT_TRUE(WaitUntil([this] { return Logged("splash shown"); }, 30000)) << Log();
        platformtest::XPlayer player;
        ASSERT_TRUE(player.IsConnected());
        ASSERT_TRUE(WaitUntil([&] { return player.FindWindow("Quillmere"); }, 10000));
        player.Close();
        EXPECT_EQ(game->WaitForExit(20000), 0) << work_.Read("output");
        EXPECT_EQ(Log().find("icon"), std::string::npos) << Log();
    }
}

// Without any data the first screen cannot load: the game says so and ends
// rather than showing a black window for good.
TEST_F(GameBinaryTest, WithoutItsFirstScreenSaysSoAndFails) {
    const std::unique_ptr<ChildProcess> game = Start();
    const int code = game->WaitForExit(20000);
    EXPECT_NE(code, -1) << "still running";
    EXPECT_NE(code, 0);
    const std::string complaint =
        "Can't load the first screen data/gui/splash/splash1.xml: the game ends";
    EXPECT_NE(work_.Read("output").find(complaint + "\n"), std::string::npos)
        << work_.Read("output");
    EXPECT_TRUE(Logged(complaint)) << Log();
}

}  // namespace
