#pragma once

#include <string>

namespace art {

// Frame sheets of every ball kind, the tokens included, under
// <out>/gfx/balls/. Each sheet is 8 frames of a board cell across and one row per
// sprite state: default (1 frame), over, mouse_over, lightwave, random,
// inserting (8 frames each). Returns false when a file can't be written.
bool WriteBallSheets(const std::string& out);

}  // namespace art
