/*
 * Builds one test world for the game's screens: the constructor starts the script engine,
 * registers the window and script types, loads the messages, levels and power-ups, then points the
 * config and player profiles into the temporary home folder. Tests then drive screens with Show
 * and Frame, query the interpreter with Eval, and look at windows with At and TextAt. Complaints
 * filters the shared log down to lines written after set-up. The destructor tears the singletons
 * down again, and ScreenFiles lists the screen XML files that the tests walk over.
 */
#include "content/screen_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "config/config.h"
#include "core/context.h"
#include "effects/effect_layer.h"
#include "game/user.h"
#include "game/users.h"
#include "gui/root_window.h"
#include "gui/script_globals.h"
#include "gui/window.h"
#include "i18n/localization.h"
#include "lumo/level_set.h"
#include "lumo/powerup_set.h"
#include "lumo/powerup_table.h"
#include "lumo_gui/register_game_windows.h"
#include "lumo_gui/register_window_types.h"
#include "script/engine.h"
#include "script/engine_ruby.h"
#include "support/loader_log.h"
#include "support/source_dir.h"

namespace contenttest {

namespace {

namespace fs = std::filesystem;

// Lines the windows, the board, the profiles and the script classes write
// about their own life on every screen; they say nothing about the data.
const char* const kLifeLines[] = {
    "ading state ",
    "DELETE Window #",
    "WindowList:Clear delete child #",
    "Window rb_free",
    "rb_root_window_get_child  #",
    "require: loading ",
    "Board CREATE",
    "Board DELETE",
    "Board::Reset()",
    "found valid level",
    "Replacing BG with ",
    "Game DELETE",
    "Users::",
    "userlist:",
    "LevelView::Preload",
    "EngineRuby: RunGC",
    "Loading style ",
    "STOPPING MOUSE EFFECT",
    "POWERUPS: ",
    "creating preplaced ball ",
};

// A prefix counts only at position 0, because rfind starting at 0 cannot look further; "Board
// CREATE 3" matches, "x Board CREATE" does not.
bool IsLifeLine(const std::string& line) {
    if (!line.empty() && line[0] == ' ') {
        return true;  // a name of the user list, written one to a line
    }
    return std::any_of(std::begin(kLifeLines), std::end(kLifeLines),
                       [&](const char* prefix) { return line.rfind(prefix, 0) == 0; });
}

}  // namespace

ScreenTest::ScreenTest() {
    script::Engine::Instance()->SetImplementation(script::EngineRuby::Start());
    gui::RegisterGlobalFunctions();
    gui::Window::InitRuby();
    gui::RegisterWindowTypes();
    lumo::RegisterGameWindows();
    core::Localization::Instance()->Load("data/i18n/en.xml");
    lumo::LevelSet::Instance()->Load("data/levels.xml");
    lumo::PowerupTable::Instance()->Load("data/powerups.xml");
    lumo::PowerupSet::DefineScriptClass();
    // Any config left from an earlier test is dropped before the path into this test's folder is
    // set; the same holds for the users below.
    core::Config::Destroy();
    core::Config::SetPath(home_.File("config.cfg"));
    core::Config::Instance()->LoadDefaults("data/defaults.cfg");
    game::Users::Destroy();
    game::Users::SetPath(home_.File("users.dat"));
    // Everything logged so far came from set-up, so Complaints never reports it.
    set_up_lines_ = log_.Lines().size();
}

ScreenTest::~ScreenTest() {
    gui::RootWindow::Destroy();
    effects::EffectLayer::Destroy();
    lumo::PowerupSet::Destroy();
    game::Users::Destroy();
    // Written into the temporary folder while it is still there.
    core::Config::Destroy();
    core::Context::Destroy();
    script::Engine::Instance()->SetImplementation(nullptr);
}

// With the default of 3 frames, this advances 120 ms of game time.
void ScreenTest::Show(const std::string& file, int frames) {
    gui::RootWindow::Instance()->LoadScreen(file, true);
    for (int frame = 0; frame < frames; ++frame) {
        Frame();
    }
}

// Each frame updates the root window and the effect layer first, then draws them in the same
// order.
void ScreenTest::Frame(uint32_t ms) {
    Advance(ms);
    gui::RootWindow::Instance()->Update();
    effects::EffectLayer::Instance()->Update();
    gui::RootWindow::Instance()->Draw();
    effects::EffectLayer::Instance()->Draw();
}

std::string ScreenTest::Eval(const std::string& code) {
    // The parentheses make to_s apply to the value of the whole code, not only its last token;
    // "1+2" runs as "(1+2).to_s" and gives "3". A null value gives "".
    const core::ptr<script::IValue> value = script::Engine::Instance()->Eval("(" + code + ").to_s");
    return value ? value->ToString() : "";
}

void ScreenTest::AddPlayer(const std::string& name,
                           const std::map<std::string, std::string>& options) {
    game::Users* users = game::Users::Instance();
    users->Add(core::ptr<game::User>(new game::User(name)));
    for (const auto& [key, value] : options) {
        // Options go to whichever user is selected after the add; MarkChanged runs once, after all
        // of them are set.
        users->GetSelected()->GetOptions().Set(key, core::Value(value));
    }
    users->MarkChanged();
}

gui::Window& ScreenTest::At(const std::string& path) {
    const core::ptr<gui::Window> window = gui::RootWindow::Instance()->FindChild(path);
    if (!window) {
        ADD_FAILURE() << "no window " << path;
        static gui::Window nowhere("nowhere", math::Rect());
        return nowhere;
    }
    return *window;
}

std::string ScreenTest::TextAt(const std::string& path) {
    return At(path).GetProperty("text").ToString();
}

std::vector<std::string> ScreenTest::Complaints(size_t first_line) const {
    std::vector<std::string> lines;
    const std::vector<std::string>& all = log_.Lines();
    for (size_t i = std::max(first_line, set_up_lines_); i < all.size(); ++i) {
        if (!testsupport::IsLoaderProgressLine(all[i]) && !IsLifeLine(all[i])) {
            lines.push_back(all[i]);
        }
    }
    return lines;
}

std::vector<std::string> ScreenFiles() {
    // Listed while the tests are only being registered, where a throw would
    // end the program before any test could say what is missing.
    const fs::path root = testsupport::SourceDir();
    std::vector<std::string> files;
    std::error_code error;
    // The error_code overloads never throw, and the loop stops at the first error.
    for (fs::recursive_directory_iterator entry(root / "data/gui", error), end;
         !error && entry != end; entry.increment(error)) {
        // Names are relative to the source root and use forward slashes, such as
        // "data/gui/main.xml", as the game loads them.
        const std::string name = entry->path().lexically_relative(root).generic_string();
        if (entry->is_regular_file(error) && entry->path().extension() == ".xml" &&
            name.find("/styles/") == std::string::npos) {
            files.push_back(name);
        }
    }
    // A partial listing is discarded, so a read error gives no screens at all.
    if (error) {
        return {};
    }
    // Directory order is unspecified, so the list is sorted to keep the order the same on every
    // run.
    std::sort(files.begin(), files.end());
    return files;
}

bool EndsWith(const std::string& text, const std::string& end) {
    // The size check comes first so the unsigned subtraction cannot wrap; EndsWith("a.xml",
    // ".xml") compares from index 1.
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace contenttest
