#pragma once

#include <cstdint>
#include <optional>

namespace platform {

// How many helper threads a software GL driver (Mesa's llvmpipe) should
// rasterize with for frames of frame_width x frame_height shown in an area of
// shown_width x shown_height (the desktop in full screen, the frame itself in
// a window): as many as the area holds frames' worth of pixels, so that the
// frame scaled up still fits its time, and never more than there are CPUs. By
// itself the driver starts one per CPU, and at the game's frame size handing
// the frame to them costs more CPU than they save. Nothing when a size is
// unknown.
std::optional<int32_t> RasterizerThreadsFor(int32_t frame_width, int32_t frame_height,
                                            int32_t shown_width, int32_t shown_height,
                                            int32_t cpus);

// Tells the driver that thread count unless the player has set one (even an
// empty one). A hardware driver ignores it. Must run before the first GL
// window is made, while the driver's screen does not exist yet.
void ChooseRasterizerThreads(int32_t threads);

}  // namespace platform
