/*
 * Plays the real game's GUI through a scripted tour and adds one sheet page for each state it
 * reaches. AddScreens first sets up a throwaway player folder, then starts the script engine and
 * loads the data the screens need. A Stage then loads screens, evaluates script snippets, parks a
 * fake pointer and clicks the board, moving the game clock on frame by frame so that animations
 * settle before a page is taken. Every page's callback draws through the same Stage, so it shows
 * the root window and the effect layer. The order matters: players, options and context values set
 * by earlier steps shape every later screen.
 */
#include "contact_sheet/screens_sheet.h"

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/script_globals.h"
#include "config/config.h"
#include "contact_sheet/sheet_layout.h"
#include "core/context.h"
#include "effects/effect.h"
#include "effects/effect_layer.h"
#include "game/user.h"
#include "game/users.h"
#include "gui/input_event.h"
#include "gui/root_window.h"
#include "gui/window.h"
#include "i18n/localization.h"
#include "input/imouse.h"
#include "input/mouse.h"
#include "lumo/level_set.h"
#include "lumo/powerup_set.h"
#include "lumo/powerup_table.h"
#include "lumo_gui/register_game_windows.h"
#include "lumo_gui/register_window_types.h"
#include "render/irender.h"
#include "script/engine.h"
#include "script/engine_ruby.h"

namespace sheet {

namespace {

// The player's settings and profiles, in a temporary folder of their own
// that goes again with everything in it.
class PlayerFolder {
public:
    PlayerFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "screens_sheetXXXXXX").string();
        // mkdtemp rewrites the XXXXXX in place, which needs the writable buffer that data() gives.
        // If it fails, path_ stays empty and the destructor removes nothing.
        if (mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
        }
        // Set before StartScreens first reaches the Config or Users instances, so the settings and
        // profiles resolve into the temporary folder.
        core::Config::SetPath(path_ + "/config.cfg");
        game::Users::SetPath(path_ + "/users.dat");
    }
    ~PlayerFolder() {
        // Both singletons are destroyed before the folder is removed. The error_code overload of
        // remove_all reports a failure instead of throwing.
        core::Config::Destroy();
        game::Users::Destroy();
        if (!path_.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(path_, ignored);
        }
    }
    PlayerFolder(const PlayerFolder&) = delete;
    PlayerFolder& operator=(const PlayerFolder&) = delete;

private:
    std::string path_;
};

// The services a screen needs, as the game's start-up leaves them.
bool StartScreens() {
    script::EngineRuby* engine = script::EngineRuby::Start();
    if (engine == nullptr) {
        // With no engine, AddScreens returns without adding any page.
        return false;
    }
    script::Engine::Instance()->SetImplementation(engine);
    core::Config::Instance()->LoadDefaults("data/defaults.cfg");
    app::RegisterGlobalFunctions();
    gui::RegisterWindowTypes();
    lumo::RegisterGameWindows();
    core::Localization::Instance()->Load("data/i18n/en.xml");
    lumo::LevelSet::Instance()->Load("data/levels.xml");
    lumo::PowerupTable::Instance()->Load("data/powerups.xml");
    gui::Window::InitRuby();
    lumo::PowerupSet::DefineScriptClass();
    return true;
}

// A pointer that rests where the sheet puts it, no button pressed.
class RestingPointer : public input::IMouse {
public:
    // Does nothing, so the position changes only through SetPosition. It starts at (-10, -10), off
    // the screen.
    void Update() override {}
    int32_t GetX() override { return x_; }
    int32_t GetY() override { return y_; }
    math::Vector2 GetPosition() override {
        return math::Vector2(static_cast<float>(x_), static_cast<float>(y_));
    }
    bool IsButtonDown(int32_t /*button*/) override { return false; }
    void SetPosition(int32_t x, int32_t y) override {
        x_ = x;
        y_ = y;
    }

private:
    int32_t x_ = -10;
    int32_t y_ = -10;
};

class Stage {
public:
    Stage(render::IRender& device, const std::function<void(uint32_t)>& advance)
        : device_(device), advance_(advance) {
        input::Mouse* mouse = input::Mouse::Instance();
        // Deletes the mouse's current implementation and hands over pointer_, which the mouse then
        // owns. Stage never deletes pointer_ itself.
        delete mouse->GetImplementation();
        mouse->SetImplementation(pointer_);
    }

    // One frame of the game: the clock moves on, the windows and effects
    // update and draw.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // Each frame moves the clock on 40 ms. For example, Frames(20) lets 800 ms pass.
            advance_(40);
            device_.BeginScene();
            device_.Clear();
            Draw();
            device_.EndScene();
        }
    }

    void Draw() {
        // Updates come before drawing, and the effect layer is drawn after the root window, so
        // effects show over the windows.
        gui::RootWindow::Instance()->Update();
        effects::EffectLayer::Instance()->Update();
        device_.SetBlendMode(render::BlendMode::Alpha);
        gui::RootWindow::Instance()->Draw();
        effects::EffectLayer::Instance()->Draw();
    }

    void Show(const std::string& file) {
        gui::RootWindow::Instance()->LoadScreen(file, true);
        // 20 frames, 800 ms, for a screen to settle. Overlay allows only 3 frames (120 ms).
        Frames(20);
    }

    void Overlay(const std::string& file) {
        gui::RootWindow::Instance()->LoadScreen(file, false);
        Frames(3);
    }

    // Rests the pointer on the middle of the window at the path, as a
    // player's would, until the next call; "" takes it off the screens.
    void PointAt(const std::string& path) {
        const core::ptr<gui::Window> window = gui::RootWindow::Instance()->FindChild(path);
        // A missing window or an empty path gives a rectangle whose middle is (-10, -10), off the
        // screen.
        const math::Rect at = window ? window->GetScreenRect() : math::Rect(-10, -10, -10, -10);
        pointer_->SetPosition(static_cast<int32_t>((at.left + at.right) / 2),
                              static_cast<int32_t>((at.top + at.bottom) / 2));
        Frames(3);
    }

    void Run(const std::string& code) {
        script::Engine::Instance()->Eval(code);
        Frames(20);
    }

    // Clicks on the board window at the points of a coarse grid, as a
    // player would, so the picture shows a level under way.
    void ClickBoard(int clicks) {
        const core::ptr<gui::Window> board = gui::RootWindow::Instance()->FindChild("board");
        if (!board) {
            return;
        }
        const math::Rect& rect = board->GetRect();
        for (int i = 0; i < clicks; ++i) {
            // Spreads the clicks over a 600 x 200 area starting 45 right of and 255 below the
            // board's corner. For example, i = 0 gives offsets (45, 255), i = 1 gives (142, 316)
            // and i = 6 gives (627, 421).
            const math::Vector2 point(rect.left + 45 + (i * 97) % 600,
                                      rect.top + 255 + (i * 61) % 200);
            board->OnEvent(gui::InputEvent(gui::InputEvent::MouseMove, 0, point));
            board->OnEvent(gui::InputEvent(gui::InputEvent::ButtonDown, 0, point));
            board->OnEvent(gui::InputEvent(gui::InputEvent::ButtonUp, 0, point));
            // 25 frames, one second, after each click, for the board to react before the next
            // click.
            Frames(25);
        }
    }

private:
    render::IRender& device_;
    std::function<void(uint32_t)> advance_;
    // Owned by the mouse from here on.
    RestingPointer* pointer_ = new RestingPointer;
};

void AddPlayer(const std::string& name,
               const std::vector<std::pair<const char*, const char*>>& options) {
    game::Users* users = game::Users::Instance();
    users->Add(core::ptr<game::User>(new game::User(name)));
    for (const auto& [key, value] : options) {
        // The options go to whichever user is selected once Add returns.
        users->GetSelected()->GetOptions().Set(key, core::Value(std::string(value)));
    }
}

}  // namespace

void AddScreens(SheetLayout& layout, render::IRender& device,
                const std::function<void(uint32_t)>& advance) {
    // Declared before the stage, so it is destroyed after the stage. It is still destroyed on the
    // early return below.
    const PlayerFolder player_folder;
    if (!StartScreens()) {
        return;
    }
    Stage stage(device, advance);
    // Each page captures the stage by reference and draws it through Stage::Draw.
    auto page = [&](const std::string& label) { layout.Page(label, [&] { stage.Draw(); }); };

    stage.Show("data/gui/splash/splash1.xml");
    page("splash/splash1.xml: the first screen");
    // Read by the loading screens shown next: 0.6 for the logo screens, then 0.3 before load.xml.
    core::Context::Instance()->Set("reload_progress", core::Value(0.6f));
    stage.Show("data/gui/logo.xml");
    stage.Overlay("data/gui/logo_not_loaded.xml");
    page("logo.xml + logo_not_loaded.xml: the main menu loading");
    stage.Show("data/gui/logo.xml");
    stage.Overlay("data/gui/logo_loaded.xml");
    page("logo.xml + logo_loaded.xml: the main menu ready");
    core::Context::Instance()->Set("reload_progress", core::Value(0.3f));
    stage.Show("data/gui/load.xml");
    stage.Overlay("data/gui/load_nl.xml");
    page("load.xml + load_nl.xml: between two screens");

    stage.Show("data/gui/main.xml");
    page("main.xml: the first start, no player yet");
    stage.Run("menu_play");
    page("main.xml: Play without a player opens the players' dialog");
    // As many players as the list holds, one of them a name of the longest,
    // of the font's widest letter.
    const std::string widest(16, '\x8C');
    // Ten players in all, including the sixteen-character name of the widest letter.
    for (const std::string& name : {std::string("Anna"), std::string("Benedict"),
                                    std::string("Cleo"), std::string("Dmitri"), std::string("Elif"),
                                    widest, std::string("Farid"), std::string("Greta"),
                                    std::string("Hiroshi"), std::string("Ines")}) {
        AddPlayer(name, {});
    }
    stage.Run(
        "user_select('Benedict'); players_open; "
        "set_text('players/name', 'Jonas'); players_add");
    page("main.xml: the players' dialog, ten players, the list full");
    stage.Run("user_select(\"\\u0152\" * 16); players_delete");
    page("main.xml: deleting the player of the widest name");
    stage.Show("data/gui/main.xml");
    page("main.xml: the main menu, the widest name");
    stage.Run("user_select('Benedict'); menu_greet");
    page("main.xml: the main menu");
    stage.Run("options_open");
    page("main.xml: the options");

    AddPlayer("Mara", {{"max_level", "7"}});
    stage.Show("data/gui/map2.xml");
    // The pointer is parked only for this page. PointAt("") below moves it off again, so later
    // pages show no hover.
    stage.PointAt("episode_2/level_10");
    page("map2.xml: seven levels won, the eighth open, the pointer on a locked one");
    stage.PointAt("");
    stage.Run("seluser_set_option('max_level', '23'); seluser_set_option('finished', '1')");
    stage.Show("data/gui/map2.xml");
    stage.Run("map_show(17)");
    page("map2.xml: every level won, the preview of level 18");

    // Every hint seen already, so that none stands over the pages of play;
    // two are shown on pages of their own.
    stage.Run("seluser_set_option('max_level', '6'); context_set('custom_play', '0'); "
              "hints = %w[goal first_remove timer powerups chain badball remove_row "
              "remove_col remove_cross remove_block remove_color remove_diag remove_diag_cross "
              "addtime replater makebadballs token]; "
              "hints.each { |name| seluser_set_option(\"hint_seen_#{name}\", '1') }");
    stage.Show("data/gui/game.xml");
    // Six clicks at one second each, from the formula in ClickBoard.
    stage.ClickBoard(6);
    page("game.xml: level 7 under way, a board as wide and as tall as any");
    // A dialog's buttons wait, dimmed, while its title is read; the pages
    // show them lit unless they say otherwise.
    const int reading_frames = 100;
    stage.Run("call_functor('game_pause'); game_hint_show('goal')");
    // Taken after Run's own 800 ms only, so the button still waits. The same hint after
    // reading_frames more is the next page.
    page("game.xml: the first level's hint, its button waiting while it is read");
    stage.Frames(reading_frames);
    page("game.xml: the first level's hint");
    stage.Run("game_hint_close; call_functor('game_pause'); game_hint_show('first_remove')");
    stage.Frames(reading_frames);
    page("game.xml: the hint after the first removals");
    stage.Run("game_hint_close; call_functor('game_pause'); game_hint_show('token')");
    stage.Frames(reading_frames);
    page("game.xml: the first token's hint");
    stage.Run("game_hint_close");
    stage.Run("game_pause");
    page("game.xml: paused");
    stage.Run("game_resume; game_deactivated");
    page("game.xml: paused by the game while the player is away");
    stage.Run("game_activated; game_resume");
    const core::ptr<effects::Effect> win = effects::Effect::FromFile("data/effects/win.xml");
    // A clone placed at the screen's centre and added to the effect layer, which Stage::Draw
    // updates and draws with the windows.
    core::ptr<effects::Effect> copy(win->Clone());
    copy->SetPosition(math::Vector2(400, 300));
    effects::EffectLayer::Instance()->Add(copy);
    // Its cheer waits for any praise of the winning click to go.
    stage.Frames(40);
    page("game.xml: the win effect");
    stage.Frames(80);
    stage.Run("context_set('play_time', '00:01:47'); game_over; game_won");
    page("game.xml: level won, its buttons waiting while the title is read");
    stage.Frames(reading_frames);
    page("game.xml: level won");
    stage.Run("window_hide('won'); window_show('episode/morning_pond'); game_dialog_open('episode')");
    stage.Frames(reading_frames);
    page("game.xml: the first episode finished, before its level's summary");

    // The page label pairs last_level 14 with level 15, and last_level 23 below with the last
    // level.
    stage.Run("context_set('custom_play', '1'); seluser_set_option('last_level', '14')");
    stage.Show("data/gui/game.xml");
    stage.Run("game_lost");
    stage.Frames(reading_frames);
    page("game.xml: level 15, time is up");
    stage.Run("seluser_set_option('last_level', '23'); seluser_set_option('finished', '0')");
    stage.Show("data/gui/game.xml");
    stage.Run("game_over; game_finished");
    stage.Frames(reading_frames);
    page("game.xml: the last level won, and with it the last episode");
    stage.Run("game_episode_seen");
    stage.Frames(reading_frames);
    page("game.xml: the last level won");

    stage.Show("data/gui/main.xml");
    stage.Run("extras_open");
    page("main.xml: the extras, every episode won");

    stage.Run("seluser_set_option('finished', '0'); seluser_set_option('max_level', '13'); "
              "seluser_set_option('tokens', '25'); "
              "seluser_set_option('powerups', 'remove_row:1;recolor:0')");
    stage.Show("data/gui/shop.xml");
    stage.Run("shop_buy('rnd_bombs')");
    page("shop.xml: two power-ups owned, what each does, too few tokens for another");
    stage.Show("data/gui/map.xml");
    stage.Run("map_show(4)");
    page("map.xml: the level chooser, two episodes won");
    stage.Run("context_set('jigsaw_image', 'data/gfx/gallery/garden_paths.jpg')");
    stage.Show("data/gui/jigsaw.xml");
    page("jigsaw.xml: the second episode's picture");
    stage.Run("jigsaw_choose(0)");
    page("jigsaw.xml: another picture asked for");
    stage.Run("window_hide('change'); jigsaw_new_puzzle");
    page("jigsaw.xml: a new puzzle asked for");
    stage.Run("window_hide('change')");
    stage.Run("jigsaw_won");
    page("jigsaw.xml: solved");
    stage.Show("data/gui/gallery.xml");
    page("gallery.xml: two pictures won");
    stage.Run("gallery_view(1)");
    page("gallery.xml: a picture looked at");
    for (const char* garden : {"garden", "garden2", "garden3"}) {
        stage.Show(std::string("data/gui/") + garden + ".xml");
        // Each garden runs 20 frames from Show plus 100 more, 4.8 s in all, before its page.
        stage.Frames(100);
        page(std::string(garden) + ".xml");
    }

    // The GUI and effect singletons go and the engine implementation is cleared before the
    // PlayerFolder is destroyed on return.
    gui::RootWindow::Destroy();
    effects::EffectLayer::Destroy();
    script::Engine::Instance()->SetImplementation(nullptr);
}

}  // namespace sheet
