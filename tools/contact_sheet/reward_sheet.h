#pragma once

#include <cstdint>

#include "contact_sheet/sheet_layout.h"
#include "render/irender.h"

namespace sheet {

// The pictures the episodes unlock: a puzzle cut from an episode's picture
// and the puzzle won, the gallery's miniatures, and the three gardens with
// their pieces laid over the backgrounds and their effects some seconds in;
// then every one of those pictures on its own. `advance` moves the game
// clock on by so many milliseconds.
void AddRewardArt(SheetLayout& layout, render::IRender& device, void (*advance)(uint32_t));

}  // namespace sheet
