/*
 * Turns raw input into board actions. Mouse positions and left clicks go to the board in
 * window-local coordinates, and the right button forces a token check. Keys reach a cheat handler
 * that acts only when the config enables cheats.
 */
#include "config/config.h"
#include "core/log.h"
#include "game/users.h"
#include "lumo_gui/game.h"
#include "platform/input_state.h"
#include "platform/virtual_keys.h"

// The mouse on the board, and the debug keys.
namespace lumo {

namespace {

// Each of the seven powerups with a count of one, in the option's key:count; layout.
const char kEveryPowerup[] =
    "remove_color:1;rnd_bombs:1;remove_rb:1;remove_col:1;remove_block:1;remove_row:1;recolor:1";

}  // namespace

void Game::OnEvent(const gui::InputEvent& event) {
    // Once the board is finished, keys are dropped too, cheats included.
    if (board.finished) {
        return;
    }
    const math::Vector2 local(event.x - rect.left, event.y - rect.top);
    switch (event.type) {
        case gui::InputEvent::MouseMove:
            board.SetMousePosition(local);
            break;
        case gui::InputEvent::ButtonDown:
            if (event.code == platform::kLeftButton) {
                OnMouseDown(local);
            }
            break;
        case gui::InputEvent::ButtonUp:
            if (event.code == platform::kLeftButton) {
                OnMouseUp(local);
            } else if (event.code == platform::kRightButton) {
                board.ForceTokenCheck();
            }
            break;
        case gui::InputEvent::KeyDown:
            OnKeyDown(event.code);
            break;
        default:
            break;
    }
}

void Game::OnMouseDown(const math::Vector2& point) {
    board.OnClick(point);
}

void Game::OnMouseUp(const math::Vector2& /*point*/) {}

void Game::OnKeyDown(int32_t key) {
    core::Log* log = core::Log::Instance();
    log->Printf("Game: KEY_DOWN: %i", key);
    // Every key is logged first, whether cheats are enabled or not.
    if (!core::Config::Instance()->Get("cheats_enabled").AsBool()) {
        log->Write("cheats disabled");
        return;
    }
    // Both keys clear the board's plates.
    if (key == platform::kVkF8 || key == platform::kVkF10) {
        board.ClearPlates();
        log->Write("cleaning level");
    } else if (key == platform::kVkF11) {
        log->Write("get all powerups");
        game::Users* users = game::Users::Instance();
        const core::ptr<game::User> user = users->GetSelected();
        if (!user) {
            log->Write("no user is selected, nobody to give them to");
            return;
        }
        // Replaces the whole powerups option rather than adding to it; MarkChanged then has it
        // saved.
        user->GetOptions().Set("powerups", core::Value(kEveryPowerup));
        users->MarkChanged();
    }
}

}  // namespace lumo
