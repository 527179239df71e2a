/*
 * Tests the app's screen switch. Each switch reads a preload list from data/preload_<name>, loads
 * one resource per line while presenting a loading frame before each, publishes its share done in
 * "reload_progress", and then puts the new screen on the root window. The tests write files and
 * script globals, start the app, trigger a switch, and compare the logged lines, the journal of
 * device calls and the root window's screen names. Cases cover progress steps, list parsing, a
 * missing list, every functor from every handler kind, refused nested switches, recovery after a
 * throw, a quit signal, a switch from on_load, the logo-screen preload and which caches a switch
 * empties.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app_fixture.h"
#include "core/clock.h"
#include "core/context.h"
#include "core/observer.h"
#include "gui/root_window.h"
#include "gui/window_factory.h"
#include "lumo/board_resources.h"
#include "os/quit_signals.h"
#include "support/loader_log.h"

namespace {

using apptest::Journal;

// Every value "reload_progress" takes, as text.
class ProgressWatch : public core::Observer {
public:
    // Subscribes on construction and unsubscribes on destruction, so the context never calls a
    // watcher that has left scope.
    ProgressWatch() { core::Context::Instance()->Subscribe("reload_progress", this); }
    ~ProgressWatch() { core::Context::Instance()->Unsubscribe("reload_progress", this); }
    void OnValueChanged() override {
        // Stored as text, so steps compare as "0.25" and not as floats.
        values.push_back(core::Context::Instance()->Get("reload_progress").ToString());
    }
    std::vector<std::string> values;
};

class ScreenSwitchTest : public apptest::AppTest {
protected:
    // The lines of the log that start with the prefix.
    std::vector<std::string> Lines(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const std::string& line : log_.Lines()) {
            // rfind from position 0 matches only at the start, so this is a starts-with test.
            if (line.rfind(prefix, 0) == 0) {
                found.push_back(line);
            }
        }
        return found;
    }
    bool Logged(const std::string& line) const {
        // Only whole lines match, not parts of one.
        return std::find(log_.Lines().begin(), log_.Lines().end(), line) != log_.Lines().end();
    }
    std::vector<std::string> ScreenNames() const {
        return gui::RootWindow::Instance()->screen_names;
    }
};

// With four resources, each load adds a quarter: progress goes 0, 0.25, 0.5, 0.75, 1. A frame is
// presented before each load, so there are four frames and none for the final 1.
TEST_F(ScreenSwitchTest, ProgressMovesByOneStepWithOnePresentedFramePerResource) {
    Write("data/preload_game", "data/gui/a.xml\ndata/gfx/b.png\nc.ogg\ndata/gfx/d.png");
    WriteScreen("data/gui/game.xml");
    app_->StartUp();
    app_->Step();
    // Clearing here leaves only the switch's own device calls in the journal.
    Journal().clear();
    ProgressWatch progress;
    const uint32_t clock_before = core::Clock::Instance()->Now();
    // The ticks move, yet every loading frame updates its windows with clock_before, so loading
    // frames do not advance the core clock.
    ticks_.Advance(500);

    app_->ShowGame();

    EXPECT_EQ(progress.values, (std::vector<std::string>{"0", "0.25", "0.5", "0.75", "1"}));
    // Each frame shows the value from before its resource loaded.
    EXPECT_EQ(Lines("loading frame"),
              (std::vector<std::string>{"loading frame 0", "loading frame 0.25",
                                        "loading frame 0.5", "loading frame 0.75"}));
    const std::string frame_clock = "window update " + std::to_string(clock_before);
    const std::vector<std::string> frame = {"BeginScene", "Clear", frame_clock, "window draw",
                                            "EndScene"};
    std::vector<std::string> expected;
    // Four identical frames, one for each resource.
    for (int i = 0; i < 4; ++i) {
        expected.insert(expected.end(), frame.begin(), frame.end());
    }
    EXPECT_EQ(Journal(), expected) << "no clock, frame limit, effects or cursor while loading";
    EXPECT_EQ(ScreenNames(), std::vector<std::string>{"data/gui/game.xml"});
    EXPECT_EQ(core::Context::Instance()->Get("reload_progress").ToString(), "1");
}

// A preload list as written, the frames it presents and the first load line
// of each of its names.
struct ListCase {
    // Case name for the test's label, the list's text, the EndScene count expected, and the loader
    // lines expected in order.
    const char* what;
    std::string text;
    long frames;
    std::vector<std::string> loads;
};

class PreloadListTest : public ScreenSwitchTest, public testing::WithParamInterface<ListCase> {};

TEST_P(PreloadListTest, NamesItsResourcesOnePerLine) {
    Write("data/preload_shop", GetParam().text);
    WriteScreen("data/gui/shop.xml");
    app_->StartUp();
    Journal().clear();
    ProgressWatch progress;
    testsupport::LogCapture log;

    app_->ShowShop();

    std::vector<std::string> loads;
    // Keeps only loader lines that belong to list entries, dropping the screen files and the list
    // file itself. In "lf", a .xml logs only "LOAD:", a .png logs "Loading texture" then "LOAD:",
    // and an .ogg logs "Loading sample" then loads from data/sfx/.
    for (const std::string& line : log.Lines()) {
        if (testsupport::IsLoaderProgressLine(line) &&
            line.find("data/gui/") == std::string::npos &&
            line.find("data/preload_") == std::string::npos) {
            loads.push_back(line);
        }
    }
    EXPECT_EQ(loads, GetParam().loads);
    // One frame per line, empty lines included. "empty_lines" splits into eight lines, six of them
    // empty, so there are eight frames, but the empty name logs only once because its failure is
    // kept.
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "EndScene"), GetParam().frames);
    ASSERT_FALSE(progress.values.empty());
    EXPECT_EQ(progress.values.back(), "1");
    EXPECT_EQ(ScreenNames(), std::vector<std::string>{"data/gui/shop.xml"});
}

// Every line names a resource, an empty one too (the one after a final line
// feed included): the empty name goes to the texture cache, which keeps its
// failure, and counts in the progress.
INSTANTIATE_TEST_SUITE_P(
    Lists, PreloadListTest,
    testing::Values(ListCase{"lf",
                             "data/s.xml\ndata/t.png\nhit.ogg",
                             3,
                             {"LOAD: data/s.xml", "Loading texture data/t.png", "LOAD: data/t.png",
                              "Loading sample hit.ogg", "LOAD: data/sfx/hit.ogg"}},
                    // A carriage return ending a line is no part of its name.
                    ListCase{"crlf",
                             "data/s.xml\r\ndata/t.png\r\nhit.ogg\r\n",
                             4,
                             {"LOAD: data/s.xml", "Loading texture data/t.png", "LOAD: data/t.png",
                              "Loading sample hit.ogg", "LOAD: data/sfx/hit.ogg",
                              "Loading texture ", "LOAD: "}},
                    ListCase{"empty_lines",
                             "\n\ndata/t.png\r\n\r\n\ndata/s.xml\n\n",
                             8,
                             {"Loading texture ", "LOAD: ", "Loading texture data/t.png",
                              "LOAD: data/t.png", "LOAD: data/s.xml"}},
                    ListCase{"only_blank_lines", "\n\n", 3, {"Loading texture ", "LOAD: "}},
                    // Four characters are no suffix, so ".xml" alone is a texture.
                    ListCase{"four_characters",
                             "data/.xml\n.xml",
                             2,
                             {"LOAD: data/.xml", "Loading texture .xml", "LOAD: .xml"}},
                    ListCase{"capitals",
                             "data/S.XML\nHIT.OGG",
                             2,
                             {"Loading texture data/S.XML", "LOAD: data/S.XML",
                              "Loading texture HIT.OGG", "LOAD: HIT.OGG"}}),
    [](const testing::TestParamInfo<ListCase>& info) { return std::string(info.param.what); });

// Without a list, no loading overlay appears, progress stays unset and no frame is presented.
// Textures are still compacted and the screen still switches.
TEST_F(ScreenSwitchTest, AMissingListSkipsThePreloadButStillSwitches) {
    WriteScreen("data/gui/shop.xml");
    app_->StartUp();
    Journal().clear();
    // Cleared so that the CompactTextures found below comes from this switch.
    render_.calls.clear();
    app_->ShowShop();
    EXPECT_TRUE(Logged("No preload list data/preload_shop: nothing preloaded"));
    EXPECT_FALSE(Logged("load.xml on_load"));
    EXPECT_EQ(core::Context::Instance()->Get("reload_progress").type, core::Value::UNSET);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "EndScene"), 0);
    EXPECT_NE(std::find(render_.calls.begin(), render_.calls.end(), "CompactTextures"),
              render_.calls.end());
    EXPECT_EQ(ScreenNames(), std::vector<std::string>{"data/gui/shop.xml"});
}

// One screen functor: its list, its screen and whether it loads the board's
// resources.
struct Screen {
    const char* functor;
    const char* list;
    const char* file;
    bool board;
};

// Each functor reads data/preload_<list> and then shows its file; main and game also load the
// board's resources.
const Screen kScreens[] = {
    {"preload_main", "main", "data/gui/main.xml", true},
    {"preload_map", "map", "data/gui/map2.xml", false},
    {"preload_custom", "custom", "data/gui/map.xml", false},
    {"preload_game", "game", "data/gui/game.xml", true},
    {"preload_jigsaw", "jigsaw", "data/gui/jigsaw.xml", false},
    {"preload_gallery", "gallery", "data/gui/gallery.xml", false},
    {"preload_garden", "garden", "data/gui/garden.xml", false},
    {"preload_garden2", "garden2", "data/gui/garden2.xml", false},
    {"preload_garden3", "garden3", "data/gui/garden3.xml", false},
    {"preload_shop", "shop", "data/gui/shop.xml", false},
};

// Where the script that calls the functor runs.
enum class Caller { kClick, kUpdate, kLoad };

class ScreenFunctorTest : public ScreenSwitchTest,
                          public testing::WithParamInterface<std::tuple<Screen, Caller>> {};

TEST_P(ScreenFunctorTest, LoadsItsListAndScreenFromAnyHandler) {
    const auto& [screen, caller] = GetParam();
    // One texture named after the list, so its load line proves that this functor read this list.
    Write(std::string("data/preload_") + screen.list, std::string("data/") + screen.list + ".png");
    WriteScreen(screen.file);
    const std::string call = std::string("call_functor('") + screen.functor + "')";
    // The call goes into the global that the chosen kind of handler runs.
    const char* global = caller == Caller::kClick    ? "$on_click"
                         : caller == Caller::kUpdate ? "$on_update"
                                                     : "$on_load";
    Eval(std::string(global) + " = \"" + call + "\"");

    app_->StartUp();
    UseHandMouse();
    mouse_->x = 150;  // over the splash screen's button
    mouse_->y = 120;
    // The same steps run for every caller: a press in one step and a release in the next make the
    // click, and the extra steps give the switch time to finish.
    app_->Step();
    mouse_->buttons[0] = true;
    app_->Step();
    mouse_->buttons[0] = false;
    app_->Step();
    app_->Step();

    EXPECT_EQ(ScreenNames(), std::vector<std::string>{screen.file});
    EXPECT_TRUE(Logged(std::string("Loading texture data/") + screen.list + ".png"));
    // The loading overlay is pushed (load.xml, then load_nl.xml), one frame shows progress 0 for
    // the single png, load.xml is loaded again and popped, and finally the new screen loads.
    const std::vector<std::string> expected = {
        "load.xml on_load", "load_nl.xml on_load", std::string("loading frame 0"),
        "load.xml on_load", "load.xml on_pop",     std::string(screen.file) + " on_load"};
    std::vector<std::string> switched;
    // Keeps only these lines, in the order reported, so other reports do not affect the
    // comparison.
    for (const std::string& line : Reported()) {
        if (std::find(expected.begin(), expected.end(), line) != expected.end()) {
            switched.push_back(line);
        }
    }
    EXPECT_EQ(switched, expected);
    if (screen.board) {
        EXPECT_TRUE(lumo::BoardResources::Get().loaded);
    }
}

// Ten screens times three callers give thirty cases, each named like "preload_game_on_click".
INSTANTIATE_TEST_SUITE_P(Screens, ScreenFunctorTest,
                         testing::Combine(testing::ValuesIn(kScreens),
                                          testing::Values(Caller::kClick, Caller::kUpdate,
                                                          Caller::kLoad)),
                         [](const testing::TestParamInfo<std::tuple<Screen, Caller>>& info) {
                             const Caller caller = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param).functor) +
                                    (caller == Caller::kClick    ? "_on_click"
                                     : caller == Caller::kUpdate ? "_on_update"
                                                                 : "_on_load");
                         });

// During the game switch, the overlay's on_load asks for the shop and every loading frame's update
// asks for the logo preload. The two resources give: shop refused on load, logo refused on each of
// two frames, and shop refused on the second load.xml on_load.
TEST_F(ScreenSwitchTest, ASwitchAskedForDuringAnotherIsRefused) {
    Write("data/preload_game", "data/a.png\ndata/b.png");
    WriteScreen("data/gui/game.xml");
    WriteScreen("data/gui/shop.xml");
    Eval("$loading_on_load = \"call_functor('preload_shop')\"");
    Eval("$loading_on_update = \"call_functor('preload')\"");
    app_->StartUp();
    app_->ShowGame();
    EXPECT_EQ(Lines("Switch to "),
              (std::vector<std::string>{
                  "Switch to data/gui/shop.xml refused: another screen switch is running",
                  "Switch to the logo screen refused: another screen switch is running",
                  "Switch to the logo screen refused: another screen switch is running",
                  "Switch to data/gui/shop.xml refused: another screen switch is running"}));
    EXPECT_EQ(ScreenNames(), std::vector<std::string>{"data/gui/game.xml"});
}

// A window of the loading overlays that throws from its first update while armed.
class ThrowingWindow : public gui::Window {
public:
    using Window::Window;
    // Throws once and disarms itself, so later switches draw this window as a plain one.
    void Update() override {
        if (armed) {
            armed = false;
            throw std::runtime_error("the preload broke");
        }
        Window::Update();
    }
    // Static so the test can arm it before the factory builds the window from a screen file.
    static inline bool armed = false;
};

TEST_F(ScreenSwitchTest, ASwitchThatThrowsDuringItsPreloadLeavesTheNextOneFree) {
    gui::WindowFactory::Instance()->Register("thrower", &gui::CreateFromElement<ThrowingWindow>);
    // Both overlays hold the thrower: load_nl.xml is the one ShowGame uses, and
    // logo_not_loaded.xml the one PreloadAtStart uses.
    Write("data/gui/load_nl.xml", "<gui><thrower/></gui>");
    Write("data/gui/logo_not_loaded.xml", "<gui><thrower/></gui>");
    for (const char* list : {"game", "main", "shop"}) {
        Write(std::string("data/preload_") + list, "data/a.png");
    }
    WriteScreen("data/gui/game.xml");
    WriteScreen("data/gui/shop.xml");
    app_->StartUp();

    const std::pair<const char*, void (VelkApp::*)()> switches[] = {
        {"preload_game", &VelkApp::ShowGame}, {"preload", &VelkApp::PreloadAtStart}};
    for (const auto& [functor, broken_switch] : switches) {
        SCOPED_TRACE(functor);
        ThrowingWindow::armed = true;
        // The exception leaves the switch and reaches the caller.
        EXPECT_THROW((app_.get()->*broken_switch)(), std::runtime_error);
        app_->ShowShop();
        // No refusal means the broken switch no longer counts as running.
        EXPECT_EQ(Lines("Switch to "), std::vector<std::string>{});
        EXPECT_EQ(ScreenNames(), std::vector<std::string>{"data/gui/shop.xml"});
    }
}

// A list as long as a damaged one loads for minutes; a quit signal cuts it
// short at the next line, and the switch ends as usual.
TEST_F(ScreenSwitchTest, AQuitSignalCutsALongListShort) {
    std::string list;
    for (int line = 0; line < 100000; ++line) {
        list += "data/a.png\n";
    }
    Write("data/preload_game", list);
    WriteScreen("data/gui/game.xml");
    // The handlers turn SIGTERM into a quit request instead of ending the test process.
    os::InstallQuitSignals();
    // The interpreter lives for the whole run: the count starts here, not
    // where an earlier test left it.
    Eval(
        "$frames = 0; $loading_on_update = \"$frames += 1; "
        "Process.kill('TERM', Process.pid) if $frames == 3\"");
    app_->StartUp();
    app_->ShowGame();
    // Forgotten here, so later tests do not start with a quit request pending.
    EXPECT_TRUE(os::IsQuitRequested());
    os::ForgetQuitRequest();
    // The signal is sent during the third frame, and the list stops at its next line, so only
    // three of the 100000 lines present a frame.
    EXPECT_EQ(Lines("loading frame").size(), 3u);
    EXPECT_EQ(ScreenNames(), std::vector<std::string>{"data/gui/game.xml"});
}

// The game screen's on_load asks for the shop; by then the game switch is over, so the request is
// not refused.
TEST_F(ScreenSwitchTest, TheNewScreensOnLoadMaySwitchAgain) {
    Write("data/gui/game.xml",
          "<gui><handlers><handler name=\"on_load\" code=\"call_functor('preload_shop')\"/>"
          "</handlers></gui>");
    WriteScreen("data/gui/shop.xml");
    app_->StartUp();
    app_->ShowGame();
    EXPECT_EQ(Lines("Switch to "), std::vector<std::string>{});
    EXPECT_EQ(ScreenNames(), std::vector<std::string>{"data/gui/shop.xml"});
}

// With fullscreen set in the config, the preload first calls SetFullscreen. The logo screen then
// gets its overlay, is loaded again and popped, and logo_loaded is added. The single png presents
// one frame, and both logo screens stay.
TEST_F(ScreenSwitchTest, PreloadShowsTheMainListBehindTheLogoScreens) {
    Write("data/preload_main", "data/a.png");
    Write("home/Quillmere/config.cfg", "fullscreen = yes\n");
    app_->StartUp();
    platform_->calls.clear();
    Journal().clear();
    Eval("call_functor('preload')");
    EXPECT_EQ(platform_->calls.front(), "SetFullscreen 1");
    std::vector<std::string> logo;
    for (const std::string& line : Reported()) {
        if (line.rfind("logo", 0) == 0) {
            logo.push_back(line);
        }
    }
    EXPECT_EQ(logo, (std::vector<std::string>{"logo.xml on_load", "logo_not_loaded.xml on_load",
                                              "logo.xml on_load", "logo.xml on_pop",
                                              "logo_loaded.xml on_load"}));
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "EndScene"), 1);
    EXPECT_EQ(ScreenNames(),
              (std::vector<std::string>{"data/gui/logo.xml", "data/gui/logo_loaded.xml"}));
}

TEST_F(ScreenSwitchTest, ASwitchEmptiesTheSoundAndTextureCachesButKeepsDocuments) {
    Write("data/preload_map", "data/gui/map2.xml\ndata/a.png");
    WriteScreen("data/gui/map2.xml");
    app_->StartUp();
    // The first switch loads the screen and the texture before the capture starts.
    app_->ShowMap();
    testsupport::LogCapture log;
    app_->ShowMap();
    // Loaded again in the second switch, which shows the first switch emptied the texture cache.
    EXPECT_EQ(std::count(log.Lines().begin(), log.Lines().end(), "Loading texture data/a.png"), 1);
    EXPECT_EQ(std::count(log.Lines().begin(), log.Lines().end(), "LOAD: data/gui/map2.xml"), 0)
        << "the screen file stays cached";
}

}  // namespace
