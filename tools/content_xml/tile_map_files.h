#pragma once

#include <string>

namespace content {

// The board's tile map, <out>/tilemaps/board.xml.
bool WriteTileMaps(const std::string& out);

}  // namespace content
