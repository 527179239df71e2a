#pragma once

#include "contact_sheet/sheet_layout.h"
#include "render/irender.h"

namespace sheet {

// The screens' pictures of data/gfx/gui/ and the level previews: first put
// together into sample screens at the game's 800 x 600, then one by one at
// their own size under their file names.
void AddGuiArt(SheetLayout& layout, render::IRender& device);

}  // namespace sheet
