#pragma once

#include <string>

namespace content {

// The picture puzzle's effects under <out>/effects/jigsaw/: a tile set down,
// a tile home, the three outcomes of a swap, a refused press and the win.
bool WriteJigsawEffects(const std::string& out);

}  // namespace content
