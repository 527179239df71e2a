/*
 * Sets up and tears down the play screen's board window. The constructor picks the level, swaps
 * the backdrop, claims the shared functors, loads the win effect's template once and resets the
 * board. Reset puts the per-level counters back and publishes the score; the four functor bodies
 * forward to the board or the win effect. Draw shifts the world transform to the window's corner,
 * so the level view draws in board-local coordinates, then restores it.
 */
#include "lumo_gui/game.h"

#include "core/context.h"
#include "core/functor_owners.h"
#include "core/log.h"
#include "effects/effect.h"
#include "effects/effect_layer.h"
#include "game/users.h"
#include "gui/root_window.h"
#include "gui/window_factory.h"
#include "lumo/level.h"
#include "lumo/level_set.h"
#include "lumo_gui/background_stem.h"
#include "math/matrix4.h"
#include "render/irender.h"
#include "render/render.h"

namespace lumo {

namespace {

// The live play-screen windows; the newest answers the functors. A window
// taken back by a pop of the window stack gets them again when the newer
// one goes. Never destroyed: windows may go at exit, after every static
// object.
core::FunctorOwners& GameOwners() {
    // The predicate accepts every owner, so the window that joined last answers, and an older one
    // takes over once it leaves.
    static auto* owners =
        new core::FunctorOwners({"game_reset", "game_pause", "game_resume", "game_stop_effect"},
                                [](const void*) { return true; });
    return *owners;
}

// One template is shared by all play windows; each win clones it.
core::ptr<effects::Effect>& WinTemplate() {
    static core::ptr<effects::Effect> win_template;
    return win_template;
}

}  // namespace

Game::Game(const TiXmlElement* element)
    : ClickableWindow(element), board(kBoardColumns, kBoardRows), view(rect, &board, false) {
    // Each cell's size is the window's size split over the fixed grid, so the board's coordinates
    // match the local mouse point.
    board.cell_width = rect.Width() / static_cast<float>(kBoardColumns);
    board.cell_height = rect.Height() / static_cast<float>(kBoardRows);
    const core::ptr<Level> level = ChooseLevel();
    if (level) {
        ReplaceBackground(*level);
    }
    // The four functors follow the order of the names the owners list was made with.
    GameOwners().Join(this, {new core::ObjectFunctor<Game>(this, &Game::Reset),
                             new core::ObjectFunctor<Game>(this, &Game::Pause),
                             new core::ObjectFunctor<Game>(this, &Game::Resume),
                             new core::ObjectFunctor<Game>(this, &Game::StopEffect)});
    LoadResources();
    win_sequence = false;
    if (level) {
        board.SetLevel(level);
        level_index = static_cast<uint32_t>(level->id);
    } else {
        core::Log::Instance()->Write("Game: the level set is empty, the board stays empty");
    }
    // Reset runs after the level is set, so the plate count it records is the level's own.
    Reset();
}

Game::~Game() {
    GameOwners().Leave(this);
    core::Log::Instance()->Write("Game DELETE");
    // At exit the effect layer may already be gone, and the effects with it.
    if (effects::EffectLayer::Exists()) {
        effects::EffectLayer::Instance()->StopMouseEffect();
        effects::StopEffect(win_effect);
    }
    win_effect.reset();
}

void Game::Register() {
    gui::WindowFactory::Instance()->Register("uw_board", &gui::CreateFromElement<Game>);
}

core::ptr<Level> Game::ChooseLevel() const {
    uint32_t index = 0;
    if (const core::ptr<game::User> user = game::Users::Instance()->GetSelected()) {
        const bool custom = core::Context::Instance()->Get("custom_play").AsBool();
        // A custom play resumes from last_level; otherwise play goes on from the furthest level
        // reached.
        index = user->GetOptions().Get(custom ? "last_level" : "max_level").AsUInt32();
    }
    const LevelSet* levels = LevelSet::Instance();
    const core::ptr<Level> level = levels->GetLevel(index);
    // An index the set has no level for falls back to level 0, which is null itself when the set
    // is empty.
    return level ? level : levels->GetLevel(0);
}

void Game::ReplaceBackground(const Level& level) const {
    // A level without a background still runs the load, of a file named
    // ".xml", as every level does; a name that is not plain loads nothing.
    const std::optional<std::string> stem = BackgroundStem(level);
    if (!stem) {
        return;
    }
    const std::string path = "data/gui/backgrounds/" + *stem + ".xml";
    core::Log::Instance()->Printf("Replacing BG with %s", path.c_str());
    // Without a child named "back", the path is only logged.
    if (const core::ptr<gui::Window> back = gui::RootWindow::Instance()->FindChild("back")) {
        back->LoadGui(path);
    }
}

void Game::LoadResources() {
    core::ptr<effects::Effect>& win_template = WinTemplate();
    // A failed load leaves it empty, so the next window tries again.
    if (!win_template) {
        win_template = effects::Effect::FromFile("data/effects/win.xml");
    }
}

void Game::StartWinEffect() {
    // The middle of the 800 x 600 screen.
    const math::Vector2 centre(400.0f, 300.0f);
    // The layer tracks the clone; the template stays untouched for the next win.
    core::ptr<effects::Effect> copy(WinTemplate()->Clone());
    copy->SetPosition(centre);
    win_effect = effects::EffectLayer::Instance()->AddTracked(copy);
}

void Game::Reset() {
    frame_count = 0;
    last_score = 0;
    score_changes = 0;
    board.Reset();
    core::Context::Instance()->Set("game_score", core::Value(static_cast<unsigned int>(board.score)));
    timer_tutorial_shown = false;
    effects::EffectLayer::Instance()->StopMouseEffect();
    powerups_tutorial_shown = false;
    level_over_handled = false;
    // Counted after board.Reset, as the baseline PublishProgress measures clearing against.
    level_plates = board.CountPlates();
    if (!game::Users::Instance()->GetSelected()) {
        core::Log::Instance()->Write(
            "Game: no user is selected, the level's tokens and progress are not kept");
    }
}

void Game::Pause() {
    board.Pause();
}

void Game::Resume() {
    board.Resume();
}

void Game::StopEffect() {
    effects::StopEffect(win_effect);
}

void Game::Draw() {
    if (!BeginDraw()) {
        return;
    }
    render::IRender* device = render::Render::Instance()->GetImplementation();
    device->PushWorld();
    // Push and pop bracket the translation, so later windows draw with the world as it was.
    device->MultiplyWorld(math::Matrix4::Translation(rect.left, rect.top, 0.0f));
    view.Draw();
    device->PopWorld();
    EndDraw();
}

}  // namespace lumo
