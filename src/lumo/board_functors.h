#pragma once

namespace lumo {

class Board;

// Which live board answers the functors "remove_random_blocks" and
// "insert_random_bombs": the last one built that is not quiet. A board joins
// when it is built and leaves when it is destroyed; a board that was made
// quiet after it was built (a level preview) hands the names back when it is
// next reset. With no such board the names are withdrawn, so no call can
// reach a destroyed board.
namespace board_functors {

void Join(Board& board);
void Leave(Board& board);
void Refresh();

}  // namespace board_functors

}  // namespace lumo
