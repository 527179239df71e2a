#pragma once

#include <gtest/gtest.h>

#include <vector>

namespace render {
class RenderGL;
}

namespace rendertest {

struct Pixel {
    int r, g, b;
};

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
