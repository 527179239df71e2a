/*
 * Calls the Register of each game window type in turn, so each adds its tag to the window factory.
 */
#include "lumo_gui/register_game_windows.h"

#include "lumo_gui/game.h"
#include "lumo_gui/jigsaw.h"
#include "lumo_gui/level_preview.h"

namespace lumo {

void RegisterGameWindows() {
    Game::Register();
    Jigsaw::Register();
    LevelPreview::Register();
}

}  // namespace lumo
