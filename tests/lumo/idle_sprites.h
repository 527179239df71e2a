#pragma once

#include <string>
#include <vector>

#include "lumo/board.h"

namespace boardtest {

// Gives every ball on the board a 4 x 4 pixel sprite of its own with a
// looping "default" state and long "lightwave" and "random" states, so a test
// can see which idle state each ball plays and where it is drawn.
void GiveBallsSprites(lumo::Board& board);

// The name of the state the ball's sprite shows.
std::string StateOf(const lumo::Ball& ball);

// The cells ("x,y") whose ball shows the state, in row order; every ball is
// then put back to "default".
std::vector<std::string> TakeCellsIn(lumo::Board& board, const std::string& state);

}  // namespace boardtest
