/*
 * Checks the fullscreen format choice: FormatRank scores five SDL pixel formats from 5 down to 1
 * and every other format 0, FormatName spells them, and ChooseFullscreenFormat takes, among modes
 * of exactly the asked size, the first with the highest rank, returning 0 when none qualifies.
 */
#include "render/display_modes.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

using render::ChooseFullscreenFormat;
using render::DisplayMode;

// Named as FormatName spells them; kOther is a format outside the ranked five, so it ranks 0 and
// names as UNKNOWN.
constexpr uint32_t kA8R8G8B8 = SDL_PIXELFORMAT_ARGB8888;
constexpr uint32_t kX8R8G8B8 = SDL_PIXELFORMAT_XRGB8888;
constexpr uint32_t kA1R5G5B5 = SDL_PIXELFORMAT_ARGB1555;
constexpr uint32_t kX1R5G5B5 = SDL_PIXELFORMAT_XRGB1555;
constexpr uint32_t kR5G6B5 = SDL_PIXELFORMAT_RGB565;
constexpr uint32_t kOther = SDL_PIXELFORMAT_RGB24;

TEST(DisplayModesTest, RanksAndNamesFormats) {
    struct Case {
        uint32_t format;
        int32_t rank;
        const char* name;
    };
    const Case cases[] = {
        {kA8R8G8B8, 5, "A8R8G8B8"}, {kX8R8G8B8, 4, "X8R8G8B8"}, {kA1R5G5B5, 3, "A1R5G5B5"},
        {kX1R5G5B5, 2, "X1R5G5B5"}, {kR5G6B5, 1, "R5G6B5"},     {kOther, 0, "UNKNOWN"},
        {0, 0, "UNKNOWN"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(render::FormatRank(c.format), c.rank) << c.name;
        EXPECT_STREQ(render::FormatName(c.format), c.name);
    }
}

TEST(DisplayModesTest, ChoosesTheBestFormatOfTheExactSize) {
    struct Case {
        const char* what;
        std::vector<DisplayMode> modes;
        int32_t bpp;
        uint32_t chosen;
    };
    // A depth of 16 excludes both 32-bit formats while 24 still admits X8R8G8B8; a mode of 800x601
    // does not count as 800x600, and equal ranks keep the earlier mode.
    const Case cases[] = {
        {"best rank wins", {{800, 600, kR5G6B5}, {800, 600, kX8R8G8B8}}, 32, kX8R8G8B8},
        {"16 bits skips 32-bit formats", {{800, 600, kR5G6B5}, {800, 600, kX8R8G8B8}}, 16, kR5G6B5},
        {"16 bits takes the best 16-bit format",
         {{800, 600, kX1R5G5B5}, {800, 600, kA1R5G5B5}},
         16,
         kA1R5G5B5},
        {"other sizes are ignored, refresh rates are not looked at",
         {{1024, 768, kA8R8G8B8}, {800, 600, kR5G6B5}, {800, 601, kA8R8G8B8}},
         32,
         kR5G6B5},
        {"the first of equal rank wins",
         {{800, 600, kX8R8G8B8}, {800, 600, kX8R8G8B8}, {800, 600, kR5G6B5}},
         24,
         kX8R8G8B8},
        {"unranked formats are never chosen", {{800, 600, kOther}}, 32, 0},
        {"no mode of the size", {{1024, 768, kX8R8G8B8}}, 32, 0},
        {"no modes at all", {}, 32, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChooseFullscreenFormat(c.modes, 800, 600, c.bpp), c.chosen) << c.what;
    }
}

}  // namespace
