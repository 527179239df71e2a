#pragma once

#include "contact_sheet/sheet_layout.h"
#include "render/irender.h"

namespace sheet {

// A small board drawn the way the level view layers it: base, plates of
// every strength with their overlays, plate highlights, balls and locks.
void AddBoardLook(SheetLayout& layout, render::IRender& device);

}  // namespace sheet
