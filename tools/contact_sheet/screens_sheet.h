#pragma once

#include <cstdint>
#include <functional>

namespace render {
class IRender;
}

namespace sheet {

class SheetLayout;

// Every screen of the game and each of its dialogs, read from data/gui by
// the root window with its scripts running and drawn whole, one page each,
// as a player meets them; the profiles stay in memory. `advance` moves the
// game clock on.
void AddScreens(SheetLayout& layout, render::IRender& device,
                const std::function<void(uint32_t)>& advance);

}  // namespace sheet
