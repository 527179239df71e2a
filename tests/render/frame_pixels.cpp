/*
 * Reads the GL device's 800 x 600 back buffer into RGBA bytes for pixel checks. Near accepts a
 * difference of up to 2 in each channel.
 */
#include "frame_pixels.h"

#include <SDL_opengl.h>

#include <cstdlib>

#include "render/render_gl.h"

namespace rendertest {

std::ostream& operator<<(std::ostream& out, const Pixel& pixel) {
    return out << "(" << pixel.r << ", " << pixel.g << ", " << pixel.b << ")";
}

::testing::AssertionResult Near(const Pixel& actual, const Pixel& expected) {
    if (std::abs(actual.r - expected.r) <= 2 && std::abs(actual.g - expected.g) <= 2 &&
        std::abs(actual.b - expected.b) <= 2) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actual << " is not " << expected;
}

// Pending draws are flushed first so they reach the buffer. The back buffer is read because the
// frame has not been swapped, and pack alignment 1 keeps every row exactly 800 * 4 bytes.
FramePixels::FramePixels(render::RenderGL& device) : rgba_(800 * 600 * 4, 0) {
    device.FlushDraws();
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, 800, 600, GL_RGBA, GL_UNSIGNED_BYTE, rgba_.data());
}

Pixel FramePixels::At(int x, int y) const {
    // GL rows run from the bottom, so y from the top is flipped: y = 0 reads stored row 599.
    const size_t at = (static_cast<size_t>(599 - y) * 800 + x) * 4;
    return {rgba_[at], rgba_[at + 1], rgba_[at + 2]};
}

}  // namespace rendertest
