#pragma once

#include <string>

namespace art {

// The play board's pictures under <out>/gfx/board/: the base picture and the
// three plate strengths stretched over a 22 x 16 board of 28-pixel cells, the
// per-cell plate overlays, the 17 frame tiles, the lock mark and the two
// animated plate highlights (8 frames of a cell across).
bool WriteBoardImages(const std::string& out);

}  // namespace art
