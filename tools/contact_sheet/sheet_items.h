#pragma once

#include <cstdint>

#include "contact_sheet/sheet_layout.h"
#include "render/irender.h"

namespace sheet {

// Each sprite state of data/sprites/, a few frames of it side by side.
void AddSprites(SheetLayout& layout);
// Each tile of data/tilemaps/.
void AddTiles(SheetLayout& layout, render::IRender& device);
// A few early frames of each effect of data/effects/; `advance` moves the
// game clock on by so many milliseconds.
void AddEffects(SheetLayout& layout, render::IRender& device, void (*advance)(uint32_t));

}  // namespace sheet
