/*
 * Ranks the display pixel formats the device uses and picks a fullscreen format from the modes the
 * video system lists. A fixed table gives each format a rank and a log name. FormatRank and
 * FormatName look formats up there, and ChooseFullscreenFormat keeps the highest rank among modes
 * of the wanted size.
 */
#include "render/display_modes.h"

#include <SDL.h>

namespace render {

namespace {

struct RankedFormat {
    uint32_t format;
    int32_t rank;
    const char* name;
};

// A higher rank is preferred; ranks 3 and below are the 16-bit formats.
constexpr RankedFormat kRankedFormats[] = {
    {SDL_PIXELFORMAT_ARGB8888, 5, "A8R8G8B8"}, {SDL_PIXELFORMAT_XRGB8888, 4, "X8R8G8B8"},
    {SDL_PIXELFORMAT_ARGB1555, 3, "A1R5G5B5"}, {SDL_PIXELFORMAT_XRGB1555, 2, "X1R5G5B5"},
    {SDL_PIXELFORMAT_RGB565, 1, "R5G6B5"},
};

// 16-bit requests take nothing ranked above the 16-bit formats.
constexpr int32_t kBestSixteenBitRank = 3;

// Linear search that returns nullptr for a format not in the table; callers turn that into rank 0
// or "UNKNOWN".
const RankedFormat* Find(uint32_t format) {
    for (const RankedFormat& ranked : kRankedFormats) {
        if (ranked.format == format) {
            return &ranked;
        }
    }
    return nullptr;
}

}  // namespace

int32_t FormatRank(uint32_t format) {
    const RankedFormat* ranked = Find(format);
    return ranked == nullptr ? 0 : ranked->rank;
}

const char* FormatName(uint32_t format) {
    const RankedFormat* ranked = Find(format);
    return ranked == nullptr ? "UNKNOWN" : ranked->name;
}

uint32_t ChooseFullscreenFormat(const std::vector<DisplayMode>& modes, int32_t width,
                                int32_t height, int32_t bpp) {
    // Rank 0 means nothing has been chosen yet. An unranked format can never win, and 0 comes back
    // when no mode qualifies.
    uint32_t chosen = 0;
    int32_t chosen_rank = 0;
    for (const DisplayMode& mode : modes) {
        if (mode.width != width || mode.height != height) {
            continue;
        }
        const int32_t rank = FormatRank(mode.format);
        // For example, bpp 16 skips ARGB8888 (5) and XRGB8888 (4) but takes ARGB1555 (3).
        if (bpp == 16 && rank > kBestSixteenBitRank) {
            continue;
        }
        // The test is strictly greater, so the earliest mode keeps a tie.
        if (rank > chosen_rank) {
            chosen = mode.format;
            chosen_rank = rank;
        }
    }
    return chosen;
}

std::vector<DisplayMode> ListDisplayModes(int display) {
    std::vector<DisplayMode> modes;
    const int count = SDL_GetNumDisplayModes(display);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode;
        // Modes that SDL fails to report are skipped, and a negative count gives an empty list.
        if (SDL_GetDisplayMode(display, i, &mode) == 0) {
            modes.push_back({mode.w, mode.h, mode.format});
        }
    }
    return modes;
}

}  // namespace render
