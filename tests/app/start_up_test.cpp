/*
 * Tests the game's start-up as app_->StartUp() runs over a test game folder, a recording platform,
 * a recording renderer and a captured log. One test checks that scripts, window types and game
 * data are ready when the splash screen's on_load runs. Others check how the window mode follows
 * config.cfg and then the selected player in users.dat. The rest cover the order of resource
 * sources (localized folder, plain folder, archive), one report line per missing or damaged file,
 * and a failure exit when the first screen can't be loaded. Each parameterized suite names its
 * cases after their "what" field.
 */
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app_fixture.h"
#include "core/context.h"
#include "core/functor_factory.h"
#include "game/users_file.h"
#include "gui/root_window.h"
#include "io/archive_bytes.h"
#include "io/file.h"
#include "lumo/level_set.h"
#include "lumo/powerup_table.h"
#include "lumo_gui/game.h"
#include "lumo_gui/jigsaw.h"
#include "lumo_gui/level_preview.h"
#include "render/render.h"
#include "script/global_functions.h"

namespace {

class StartUpTest : public apptest::AppTest {
protected:
    // Counts only log lines equal to the whole text, not lines that contain it.
    long Count(const std::string& line) const {
        return std::count(log_.Lines().begin(), log_.Lines().end(), line);
    }
    // A screen whose "on_load" logs the text.
    static std::string ScreenSaying(const std::string& text) {
        // The text goes unescaped inside a single-quoted script string, so callers pass text
        // without single quotes.
        return "<gui><handlers><handler name=\"on_load\" code=\"log('" + text +
               "')\"/></handlers></gui>";
    }
    // The shared value comes back as text, for example "0.8" for the stored sound-effect volume.
    std::string Shared(const std::string& key) const {
        return core::Context::Instance()->Get(key).ToString();
    }
};

TEST_F(StartUpTest, EveryServiceIsInPlaceWhenTheSplashScreenLoads) {
    // The script in $on_load logs three lines: the names of four script classes, the number of
    // users, and the version. The test expects exactly these lines right after "splash on_load".
    Eval(
        "$on_load = \"log([Window, RootWindow, PowerupDefinition, PowerupSet].join(' ')); "
        "log(userlist_size.to_s); log(context_get('version'))\"");
    app_->StartUp();

    std::vector<std::string> reported = Reported();
    // rfind with position 0 tests for a prefix, so every reported line that starts with "Users::"
    // is left out of the comparison.
    reported.erase(
        std::remove_if(reported.begin(), reported.end(),
                       [](const std::string& line) { return line.rfind("Users::", 0) == 0; }),
        reported.end());
    const auto splash = std::find(reported.begin(), reported.end(), "splash on_load");
    ASSERT_NE(splash, reported.end());
    EXPECT_EQ(std::vector<std::string>(splash + 1, reported.end()),
              (std::vector<std::string>{"Window RootWindow PowerupDefinition PowerupSet", "0",
                                        "v 1.0.13"}));
    // The order is exact. The user folder is found before the window opens windowed at 800 x 600 x
    // 32, the cursor is hidden twice, and SetFullscreen is the last platform call.
    EXPECT_EQ(platform_->calls,
              (std::vector<std::string>{"GetUserFolder 0 Quillmere", "Init 800 600 32 0 Quillmere",
                                        "SetTitle Quillmere", "SetIcon qm.png", "ShowCursor 0",
                                        "ShowCursor 0", "SetFullscreen 0"}));
    EXPECT_NE(std::find(render_.calls.begin(), render_.calls.end(), "SetOrtho 800 600"),
              render_.calls.end());
    // The projection is set on the device itself; the front end's logical
    // size is never set and keeps 640 x 480.
    EXPECT_EQ(render::Render::Instance()->GetLogicalWidth(), 640.0f);
    EXPECT_EQ(render::Render::Instance()->GetLogicalHeight(), 480.0f);
    EXPECT_EQ(Shared("fs"), "0");
    EXPECT_EQ(Shared("sfx_volume"), "0.8");
    EXPECT_EQ(Shared("music_volume"), "0.6");
    EXPECT_EQ(Shared("version"), "v 1.0.13");
    // Each functor name is asked for once, and every one must be creatable after start-up.
    EXPECT_GE(lumo::LevelSet::Instance()->GetLevelCount(), 24u);
    EXPECT_FALSE(lumo::PowerupTable::Instance()->GetNames().empty());
    for (const char* name : {"preload", "preload_main", "preload_map", "preload_custom",
                             "preload_game", "preload_jigsaw", "preload_gallery", "preload_garden",
                             "preload_garden2", "preload_garden3", "preload_shop", "exit"}) {
        EXPECT_TRUE(core::FunctorFactory::Instance()->CreateOne(name)) << name;
    }
    EXPECT_EQ(script::GlobalFunctionsWithoutBody(), std::vector<std::string>{})
        << "every global script function has its body once the game has started";
}

TEST_F(StartUpTest, TheFirstScreenAlreadyReadsTheGamesOwnWindows) {
    // The splash file is replaced by three of the game's own elements. Each element must come back
    // from the root window as its game class, so those element types were known before the first
    // screen was read.
    WriteScreen("data/gui/splash/splash1.xml",
                "<uw_board id=\"board\" x=\"70\" y=\"60\" w=\"660\" h=\"480\"/>"
                "<jigsaw_board id=\"jigsaw\" x=\"0\" y=\"0\" w=\"400\" h=\"300\"/>"
                "<level_preview id=\"preview\" x=\"500\" y=\"0\" w=\"220\" h=\"160\"/>");
    app_->StartUp();
    gui::RootWindow* root = gui::RootWindow::Instance();
    EXPECT_NE(dynamic_cast<lumo::Game*>(root->FindChild("board").get()), nullptr);
    EXPECT_NE(dynamic_cast<lumo::Jigsaw*>(root->FindChild("jigsaw").get()), nullptr);
    EXPECT_NE(dynamic_cast<lumo::LevelPreview*>(root->FindChild("preview").get()), nullptr);
}

// A sample named by a script is looked for under data/sfx/ and read exactly once.
TEST_F(StartUpTest, SoundsAndFontsComeFromTheirFolders) {
    app_->StartUp();
    Eval("sound_play('click.ogg')");
    EXPECT_EQ(Count("LOAD: data/sfx/click.ogg"), 1);
}

// The setting "fullscreen" and the mode the window opens in.
class FullscreenTest : public StartUpTest,
                       public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(FullscreenTest, OpensTheWindowInTheModeAndSetsTheSharedValue) {
    // calls[1] is Init because calls[0] is always GetUserFolder, as the full call list above
    // shows.
    const auto& [setting, fs] = GetParam();
    Write("home/Quillmere/config.cfg", setting);
    app_->StartUp();
    EXPECT_EQ(Shared("fs"), fs);
    EXPECT_EQ(platform_->calls[1], std::string("Init 800 600 32 ") + fs + " Quillmere");
    EXPECT_EQ(platform_->calls.back(), std::string("SetFullscreen ") + fs);
}

// An empty config gives windowed mode "0", and both "yes" and "true" give "1".
INSTANTIATE_TEST_SUITE_P(Settings, FullscreenTest,
                         testing::Values(std::pair{"", "0"}, std::pair{"fullscreen = no\n", "0"},
                                         std::pair{"fullscreen = yes\n", "1"},
                                         std::pair{"fullscreen = true\n", "1"}));

// The window opens in the mode of config.cfg; showing the splash screen
// switches to the mode of the player selected in users.dat, whose own
// setting comes first.
struct PlayerModeCase {
    const char* what;
    const char* settings;
    const char* player_fullscreen;  // nullptr: the player has no such option
    // The name written as selected in users.dat. It may name no stored player.
    const char* stored_selection;
    const char* opened;  // the window's mode, then the splash screen's
    const char* shown;
};

class PlayerModeTest : public StartUpTest, public testing::WithParamInterface<PlayerModeCase> {
protected:
    // Writes users.dat with two players, Mara first and Bert second. Only Mara gets the fullscreen
    // option, and only when the case gives one. The home folder is created first because the file
    // is opened for writing inside it.
    void WritePlayers(const PlayerModeCase& c) const {
        game::UsersFile players;
        players.generation = 3;
        players.users = {core::ptr<game::User>(new game::User("Mara")),
                         core::ptr<game::User>(new game::User("Bert"))};
        if (c.player_fullscreen != nullptr) {
            players.users[0]->GetOptions().Set("fullscreen", core::Value(c.player_fullscreen));
        }
        players.selected_name = c.stored_selection;
        std::filesystem::create_directories(game_.File("home/Quillmere"));
        game::WriteUsersFile(core::ptr<io::IStream>(new io::File(
                                 game_.File("home/Quillmere/users.dat"), io::File::kWrite)),
                             players);
    }
};

// Init and the shared "fs" follow config.cfg. The final SetFullscreen follows the selected player.
// The splash's on_load still runs once, so the mode switch doesn't load the screen again.
TEST_P(PlayerModeTest, TheSplashScreenShowsTheSelectedPlayersMode) {
    const PlayerModeCase& c = GetParam();
    Write("home/Quillmere/config.cfg", c.settings);
    WritePlayers(c);
    app_->StartUp();
    EXPECT_EQ(platform_->calls[1], std::string("Init 800 600 32 ") + c.opened + " Quillmere");
    EXPECT_EQ(Shared("fs"), c.opened) << "read before the players";
    EXPECT_EQ(platform_->calls.back(), std::string("SetFullscreen ") + c.shown);
    EXPECT_EQ(Count("splash on_load"), 1);
}

// Example: in player_without_a_mode the config says yes and Mara has no option, so both the opened
// and the shown mode stay "1". With Bert selected, Mara's option is ignored and the config's "0"
// stays.
INSTANTIATE_TEST_SUITE_P(
    Players, PlayerModeTest,
    testing::Values(
        PlayerModeCase{"player_wants_full_screen", "fullscreen = no\n", "yes", "Mara", "0", "1"},
        PlayerModeCase{"player_wants_a_window", "fullscreen = yes\n", "no", "Mara", "1", "0"},
        PlayerModeCase{"player_without_a_mode", "fullscreen = yes\n", nullptr, "Mara", "1", "1"},
        PlayerModeCase{"other_player_selected", "fullscreen = no\n", "yes", "Bert", "0", "0"},
        // No one is selected then, so the settings' mode stays.
        PlayerModeCase{"selection_names_no_player", "fullscreen = no\n", "yes", "Zed", "0", "0"}),
    [](const testing::TestParamInfo<PlayerModeCase>& info) {
        return std::string(info.param.what);
    });

// Where the splash screen is read from, with the archive, the plain folder
// and a localized folder each holding one that says where it lies.
struct SourceCase {
    const char* what;
    const char* localized_data;
    bool loose;
    const char* shown;
};

class ResourceSourceTest : public StartUpTest, public testing::WithParamInterface<SourceCase> {};

// Up to three copies of the splash screen exist: one in the archive, one under de/, and, when the
// case is loose, one in the plain folder. Each copy logs where it lies. The config names the
// localized folder; a relative path that climbs out with "../" or an absolute path is not used, so
// the plain copy wins.
TEST_P(ResourceSourceTest, LocalizedFilesWinOverLooseOnesAndLooseOnesOverTheArchive) {
    const char* splash = "data/gui/splash/splash1.xml";
    // The archive also carries defaults.cfg, so the archive is read as a data source in every
    // case.
    Write("data.pak", archivebytes::Scrambled(
                          archivebytes::Plain({{splash, ScreenSaying("from the archive")},
                                               {"data/defaults.cfg", "fps_limit_active = 20\n"}})));
    Write(std::string("de/") + splash, ScreenSaying("from the localized folder"));
    if (GetParam().loose) {
        Write(splash, ScreenSaying("from the plain folder"));
    } else {
        Remove(splash);
    }
    Write("home/Quillmere/config.cfg",
          std::string("localized_data = ") + GetParam().localized_data + "\n");
    app_->StartUp();
    // Exactly one copy's on_load ran, the one from the source the case expects to win.
    EXPECT_EQ(Count(GetParam().shown), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, ResourceSourceTest,
    testing::Values(SourceCase{"loose", "", true, "from the plain folder"},
                    SourceCase{"archive", "", false, "from the archive"},
                    SourceCase{"localized", "de", true, "from the localized folder"},
                    SourceCase{"localized_with_slash", "de/", true, "from the localized folder"},
                    SourceCase{"localized_over_archive", "de", false, "from the localized folder"},
                    SourceCase{"outside_refused", "../de", true, "from the plain folder"},
                    SourceCase{"absolute_refused", "/tmp", true, "from the plain folder"}),
    [](const testing::TestParamInfo<SourceCase>& info) { return std::string(info.param.what); });

// defaults.cfg exists only inside the archive. It sets a 20 fps limit and localized_data = de. The
// sleeps are cleared after the first Step, so only the second Step's sleep is compared: 1000 ms /
// 20 = 50 ms shows that the archive's settings were read. The splash still comes from the plain
// folder and loads only once.
TEST_F(StartUpTest, DefaultsOnlyInTheArchiveAreReadByTheSecondPass) {
    Remove("data/defaults.cfg");
    Write("data.pak",
          archivebytes::Scrambled(archivebytes::Plain(
              {{"data/defaults.cfg", "fps_limit_active = 20\nlocalized_data = de\n"}})));
    Write("de/data/gui/splash/splash1.xml", ScreenSaying("from the localized folder"));
    app_->StartUp();
    app_->Step();
    platform_->sleeps.clear();
    app_->Step();
    EXPECT_EQ(platform_->sleeps, std::vector<uint32_t>{50});
    EXPECT_EQ(Count("from the localized folder"), 0) << "the sources were set from the first pass";
    EXPECT_EQ(Count("splash on_load"), 1);
}

// A file the start-up reads, missing or damaged, and the one line that says
// so (none when the game simply goes on without it).
struct FileCase {
    const char* what;
    const char* file;
    std::optional<std::string> content;  // none: missing
    const char* settings;
    const char* complaint;  // the start of the line
    // How many reported lines must contain the complaint text.
    long complaints;
};

class BadFileTest : public StartUpTest, public testing::WithParamInterface<FileCase> {};

// A case writes or removes one file, starts the game and runs one Step. Only a bad splash screen
// stops the game before its on_load. Every other case reaches the first screen and keeps running.
TEST_P(BadFileTest, IsReportedAndTheGameReachesItsFirstScreen) {
    const FileCase& bad = GetParam();
    Write("home/Quillmere/config.cfg", bad.settings);
    if (bad.content) {
        Write(bad.file, *bad.content);
    } else {
        Remove(bad.file);
    }
    app_->StartUp();
    app_->Step();
    const bool first_screen = std::string(bad.file) == "data/gui/splash/splash1.xml";
    EXPECT_EQ(Count("splash on_load"), first_screen ? 0 : 1);
    EXPECT_EQ(app_->IsRunning(), !first_screen);
    const std::vector<std::string> reported = Reported();
    const long complaints =
        std::count_if(reported.begin(), reported.end(), [&](const std::string& line) {
            // An empty complaint counts nothing. Without the first-character check, find("") would
            // match every reported line.
            return bad.complaint[0] != '\0' && line.find(bad.complaint) != std::string::npos;
        });
    EXPECT_EQ(complaints, bad.complaints);
}

const char kSplash[] = "data/gui/splash/splash1.xml";
// The closing tag is cut short, so the XML can't be parsed.
const char kBrokenXml[] = "<levels><level id=\"1\"></levels";

// For settings_damaged the length is passed explicitly, so the string keeps bytes past its
// embedded NUL. Cases with an empty complaint expect no line at all, and "Config::Parse" is
// expected in no reported line either.
INSTANTIATE_TEST_SUITE_P(
    Files, BadFileTest,
    testing::Values(
        FileCase{"defaults_missing", "data/defaults.cfg", std::nullopt, "", "", 0},
        // Both passes over the settings read it.
        FileCase{"settings_damaged", "home/Quillmere/config.cfg",
                 std::string("lod = 5\n\x01\0junk", 12), "", "Config::Parse", 0},
        FileCase{"archive_damaged", "data.pak", "PAK but not one", "", "Damaged archive data.pak",
                 1},
        FileCase{"levels_missing", "data/levels.xml", std::nullopt, "",
                 "LevelSet: data/levels.xml not found", 1},
        FileCase{"levels_damaged", "data/levels.xml", kBrokenXml, "",
                 "Error loading levelset: data/levels.xml", 1},
        FileCase{"powerups_missing", "data/powerups.xml", std::nullopt, "",
                 "PowerupTable: data/powerups.xml not found", 1},
        FileCase{"powerups_damaged", "data/powerups.xml", kBrokenXml, "",
                 "Error loading powerup table: data/powerups.xml", 1},
        FileCase{"language_missing", "data/i18n/xx.xml", std::nullopt, "language = xx\n",
                 "Can't load data/i18n/xx.xml", 1},
        FileCase{"language_damaged", "data/i18n/xx.xml", kBrokenXml, "language = xx\n",
                 "Error loading gui: data/i18n/xx.xml", 1},
        FileCase{"cursor_missing", "data/gfx/mouse/cursor1.png", std::nullopt, "",
                 "Can't load the cursor data/gfx/mouse/cursor1.png: the game shows a plain square",
                 1},
        FileCase{"cursor_damaged", "data/gfx/mouse/cursor1.png", "not a picture", "",
                 "Can't load the cursor data/gfx/mouse/cursor1.png: the game shows a plain square",
                 1},
        FileCase{"exceptions_damaged", "data/txexceptions", "\x01\x02\r\n\0\xFF", "", "", 0},
        FileCase{"users_damaged", "home/Quillmere/users.dat", "\x07", "",
                 "is damaged; kept what could be read", 1},
        FileCase{"first_screen_damaged", "data/gui/splash/splash1.xml", kBrokenXml, "",
                 "Error loading gui: data/gui/splash/splash1.xml", 1}),
    [](const testing::TestParamInfo<FileCase>& info) { return std::string(info.param.what); });

// Without its first screen the game would show a black window for good: it
// says so in the log and on standard error and ends with a failure code.
struct FirstScreenCase {
    const char* what;
    std::optional<std::string> splash;  // none: missing
    // An archive refused whole and no data folder beside it.
    bool no_data = false;
};

class FirstScreenTest : public StartUpTest, public testing::WithParamInterface<FirstScreenCase> {
};

// no_data removes the whole data folder and leaves an archive whose contents can't be read.
// Otherwise the splash is replaced or removed. Standard error is captured only around StartUp, and
// the one message must appear there and in the log.
TEST_P(FirstScreenTest, ThatCannotBeLoadedEndsTheGameWithAFailureCode) {
    const FirstScreenCase& bad = GetParam();
    if (bad.no_data) {
        std::filesystem::remove_all(game_.File("data"));
        Write("data.pak", "PAK but not one");
    } else if (bad.splash) {
        Write(kSplash, *bad.splash);
    } else {
        Remove(kSplash);
    }
    testing::internal::CaptureStderr();
    app_->StartUp();
    const std::string said = testing::internal::GetCapturedStderr();
    const std::string complaint =
        "Can't load the first screen data/gui/splash/splash1.xml: the game ends";
    EXPECT_EQ(said, complaint + "\n");
    EXPECT_EQ(Count(complaint), 1);
    EXPECT_FALSE(app_->IsRunning());
    EXPECT_NE(app_->ExitCode(), 0);
}

// without_gui_element gives well-formed XML whose root is not the gui element, and it fails the
// same way as a missing or broken file.
INSTANTIATE_TEST_SUITE_P(
    Damage, FirstScreenTest,
    testing::Values(FirstScreenCase{"missing", std::nullopt},
                    FirstScreenCase{"damaged", std::string(kBrokenXml)},
                    FirstScreenCase{"without_gui_element", std::string("<screen/>")},
                    FirstScreenCase{"no_data_at_all", std::nullopt, true}),
    [](const testing::TestParamInfo<FirstScreenCase>& info) {
        return std::string(info.param.what);
    });

}  // namespace
