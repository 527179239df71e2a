#pragma once

namespace lumo {

// Registers the game's own play-screen window types with the window
// factory: the board window "uw_board" and the level preview
// "level_preview". Start-up calls it once, after gui::RegisterWindowTypes
// and before the first screen is read.
void RegisterPlayScreenWindows();

}  // namespace lumo
