/*
 * Like RegisterGameWindows, but the jigsaw's tag is left out.
 */
#include "lumo_gui/register_play_screen.h"

#include "lumo_gui/game.h"
#include "lumo_gui/level_preview.h"

namespace lumo {

void RegisterPlayScreenWindows() {
    Game::Register();
    LevelPreview::Register();
}

}  // namespace lumo
