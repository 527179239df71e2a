#pragma once

namespace art {

// A cell of the play screen's board in pixels: its board window is 616 x 448
// for 22 x 16 cells. The ball sheets' frames, the board's pictures and tiles
// and the sprites and effects that cover cells are made at this size, so the
// board shows them one texel to a pixel. Their details were laid out on
// cells of kDesignCell and are scaled from there.
inline constexpr int kBoardCell = 28;
inline constexpr float kDesignCell = 30.0f;
inline constexpr float kCellScale = kBoardCell / kDesignCell;

}  // namespace art
