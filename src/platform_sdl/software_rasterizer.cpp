#include "platform_sdl/software_rasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "render/frame_viewport.h"

namespace platform {

std::optional<int32_t> RasterizerThreadsFor(int32_t frame_width, int32_t frame_height,
                                            int32_t shown_width, int32_t shown_height,
                                            int32_t cpus) {
    if (frame_width <= 0 || frame_height <= 0 || shown_width <= 0 || shown_height <= 0 ||
        cpus <= 0) {
        return std::nullopt;
    }
    const render::Viewport shown =
        render::LetterboxViewport(shown_width, shown_height, frame_width, frame_height);
    const double frames = static_cast<double>(shown.width) * shown.height /
                          (static_cast<double>(frame_width) * frame_height);
    // Up to one frame's worth the drawing thread rasterizes by itself (0).
    const auto wanted = frames <= 1.0 ? 0 : static_cast<int32_t>(std::ceil(frames));
    return std::min(wanted, cpus);
}

void ChooseRasterizerThreads(int32_t threads) {
    // The last argument keeps a value already in the environment.
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}

}  // namespace platform
