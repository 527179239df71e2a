#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace render {
class RenderGL;
}

namespace rendertest {

struct Pixel {
    int r, g, b;
    bool operator==(const Pixel& other) const {
        return r == other.r && g == other.g && b == other.b;
    }
};

std::ostream& operator<<(std::ostream& out, const Pixel& pixel);

constexpr Pixel kBlack{0, 0, 0};
constexpr Pixel kRed{255, 0, 0};
constexpr Pixel kGreen{0, 255, 0};
constexpr Pixel kBlue{0, 0, 255};
constexpr Pixel kYellow{255, 255, 0};
constexpr Pixel kWhite{255, 255, 255};

// Within the rounding that blending differs by from driver to driver.
::testing::AssertionResult Near(const Pixel& actual, const Pixel& expected);

// The device's 800 x 600 target as drawn so far; the frame goes on.
class FramePixels {
public:
    explicit FramePixels(render::RenderGL& device);

    // x from the left, y from the top.
    Pixel At(int x, int y) const;
    // Two frames are the same picture when these are equal.
    const std::vector<unsigned char>& Rgba() const { return rgba_; }

private:
    std::vector<unsigned char> rgba_;
};

}  // namespace rendertest
