/*
 * Tests how many rasterizer threads are chosen. RasterizerThreadsFor takes the 800 x 600 frame,
 * the shown area and the CPU count, and yields no value for zero sizes or zero CPUs.
 * ChooseRasterizerThreads writes its count into LP_NUM_THREADS only when the variable is unset,
 * and keeps any value already there, an empty one included.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform_sdl/software_rasterizer.h"
#include "support/scoped_env.h"

namespace {

using platform::RasterizerThreadsFor;

TEST(SoftwareRasterizerTest, ThreadsFollowTheFramesTheShownAreaHolds) {
    struct Case {
        int32_t shown_width, shown_height, cpus;
        int32_t expected;
    };
    const Case cases[] = {
        {800, 600, 8, 0},     // full screen is the frame: the drawing thread alone
        {640, 480, 8, 0},     // a smaller desktop shows the frame smaller
        {1024, 768, 8, 2},    // 1.64 frames
        {1920, 1080, 8, 4},   // 1440 x 1080 between bars: 3.24 frames
        {3840, 2160, 8, 8},   // 12.96 frames, no more threads than CPUs
        {1920, 1080, 2, 2},
        {1920, 1080, 1, 1},
    };
    // Each row keeps the frame at 800 x 600 and varies the shown area and the CPUs. The cap by CPU
    // count shows in the rows at 1920 x 1080, which give 4 with 8 CPUs, 2 with 2 and 1 with 1.
    for (const Case& c : cases) {
        EXPECT_EQ(RasterizerThreadsFor(800, 600, c.shown_width, c.shown_height, c.cpus),
                  c.expected)
            << c.shown_width << "x" << c.shown_height << " with " << c.cpus << " CPUs";
    }
    // A zero shown area, zero CPUs or a zero frame width give no count at all, rather than 0.
    EXPECT_FALSE(RasterizerThreadsFor(800, 600, 0, 0, 8).has_value());
    EXPECT_FALSE(RasterizerThreadsFor(800, 600, 1024, 768, 0).has_value());
    EXPECT_FALSE(RasterizerThreadsFor(0, 600, 1024, 768, 8).has_value());
}

TEST(SoftwareRasterizerTest, ThePlayersOwnSettingWins) {
    struct Case {
        const char* players;
        std::string expected;
    };
    const Case cases[] = {{nullptr, "3"}, {"6", "6"}, {"", ""}};
    for (const Case& c : cases) {
        // The variable starts out unset, set to "6", or empty. The empty case expects ""
        // afterwards, so an empty setting counts as the player's choice.
        const testsupport::ScopedEnv setting("LP_NUM_THREADS", c.players);
        platform::ChooseRasterizerThreads(3);
        const char* value = std::getenv("LP_NUM_THREADS");
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value, c.expected) << (c.players == nullptr ? "unset" : c.players);
    }
}

}  // namespace
