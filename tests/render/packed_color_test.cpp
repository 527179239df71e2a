#include "render/packed_color.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(PackedColorTest, ScalesTruncatesAndSaturatesEachChannel) {
    struct Case {
        float value;
        uint32_t byte;
    };
    const Case cases[] = {
        {1.0f, 255},   {0.5f, 127},  // 127.5 truncates toward zero
        {0.0f, 0},     {1.2f, 255},  // over-bright saturates, never wraps to 50
        {-0.1f, 0},                  // never wraps to 231
        {0.999f, 254}, {100.0f, 255}, {std::nanf(""), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(render::PackColor(math::Color(c.value, 0, 0, 0)), c.byte << 16) << c.value;
        EXPECT_EQ(render::PackColor(math::Color(0, 0, 0, c.value)), c.byte << 24) << c.value;
    }
}

TEST(PackedColorTest, PacksAlphaRedGreenBlueFromTheTop) {
    EXPECT_EQ(render::PackColor(math::Color(1.0f, 0.5f, 0.0f, 1.0f)), 0xffff7f00u);
    EXPECT_EQ(render::PackColor(math::Color(0.0f, 0.0f, 1.0f, 0.2f)), 0x330000ffu);
    EXPECT_EQ(render::PackColor(math::Color()), 0x00000000u);
}

}  // namespace
