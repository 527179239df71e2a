#include "render/packed_color.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Every channel, alpha included, is scaled by 255, truncated toward zero and
// wrapped to its low 8 bits; nothing saturates.
TEST(PackedColorTest, ScalesTruncatesAndWrapsEachChannel) {
    struct Case {
        float value;
        uint32_t byte;
    };
    const Case cases[] = {
        {1.0f, 255},
        {0.5f, 127},  // 127.5 truncates toward zero
        {0.0f, 0},
        {1.2f, 50},    // 306 wraps
        {-0.1f, 231},  // -25 wraps
        {0.999f, 254},
        {1.0039f, 255},  // 255.99, still under 256 / 255
        {1.004f, 0},     // 256.02 wraps to black
        {-0.003f, 0},    // -0.77 truncates to 0
        {2.0f, 254},
        {-1.0f, 1},
        {100.0f, 156},  // 25500
        // Beyond a 32-bit integer the low byte still comes from the whole
        // product: (2^24 - 1) x 255 is 1 modulo 256.
        {16777215.0f, 1},
        {-16777215.0f, 255},
        {std::nanf(""), 0},
        {std::numeric_limits<float>::infinity(), 0},
        {-std::numeric_limits<float>::infinity(), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(render::PackColor(math::Color(c.value, 0, 0, 0)), c.byte << 16) << c.value;
        EXPECT_EQ(render::PackColor(math::Color(0, c.value, 0, 0)), c.byte << 8) << c.value;
        EXPECT_EQ(render::PackColor(math::Color(0, 0, c.value, 0)), c.byte) << c.value;
        EXPECT_EQ(render::PackColor(math::Color(0, 0, 0, c.value)), c.byte << 24) << c.value;
    }
}

// Every byte a colour text can name packs back to that byte.
TEST(PackedColorTest, ColourTextPacksToItsOwnBytes) {
    const char digits[] = "0123456789abcdef";
    for (int byte = 0; byte < 256; ++byte) {
        const char pair[3] = {digits[byte / 16], digits[byte % 16], 0};
        const std::string text = std::string(pair) + pair + pair + pair;
        EXPECT_EQ(render::PackColor(math::Color(text)), 0x01010101u * static_cast<uint32_t>(byte))
            << text;
    }
}

TEST(PackedColorTest, PacksAlphaRedGreenBlueFromTheTop) {
    EXPECT_EQ(render::PackColor(math::Color(1.0f, 0.5f, 0.0f, 1.0f)), 0xffff7f00u);
    EXPECT_EQ(render::PackColor(math::Color(0.0f, 0.0f, 1.0f, 0.2f)), 0x330000ffu);
    EXPECT_EQ(render::PackColor(math::Color(1.2f, -0.1f, 1.0f, 1.2f)), 0x3232e7ffu);
    EXPECT_EQ(render::PackColor(math::Color()), 0x00000000u);
}

}  // namespace
