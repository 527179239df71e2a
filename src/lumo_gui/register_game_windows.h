#pragma once

namespace lumo {

// Registers the game's own window types with the window factory, in the
// order start-up gives them: the board window "uw_board", the jigsaw
// "jigsaw_board" and the level preview "level_preview". Start-up calls it
// once, after gui::RegisterWindowTypes and before the first screen is read.
void RegisterGameWindows();

}  // namespace lumo
