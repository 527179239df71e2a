#pragma once

#include <cstdint>
#include <vector>

namespace render {

// One display mode as the video system lists it; format is an SDL pixel format.
struct DisplayMode {
    int32_t width = 0;
    int32_t height = 0;
    uint32_t format = 0;
};

// How much a display format is preferred: 5 for 32 bits with alpha down to 1
// for 16-bit 5-6-5; 0 for any format the device does not use.
int32_t FormatRank(uint32_t format);
// The format's name in log lines, "UNKNOWN" for rank 0.
const char* FormatName(uint32_t format);

// The best-ranked format among the modes of exactly width x height, the
// earliest one winning a tie; bpp 16 admits only 16-bit formats. 0 when no
// mode qualifies.
uint32_t ChooseFullscreenFormat(const std::vector<DisplayMode>& modes, int32_t width,
                                int32_t height, int32_t bpp);

// The modes of a display in the order the video system lists them.
std::vector<DisplayMode> ListDisplayModes(int display);

}  // namespace render
