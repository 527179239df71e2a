/*
 * Colour arithmetic on straight-alpha Rgba values, and a float picture stored row by row. Blend is
 * the one compositing step, used by painters and by Paste. Resampled box-filters a smaller copy,
 * and Bytes quantises to 8 bits for the stb PNG and JPEG writers.
 */
#include "art/canvas.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace art {

namespace {

uint8_t ToByte(float v) {
    // Clamps, then rounds: 0.5 becomes 127.5 and then 128, and values outside 0..1 saturate.
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Rgba Mix(const Rgba& from, const Rgba& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

Rgba Scaled(const Rgba& c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

Rgba Over(const Rgba& base, const Rgba& top, float coverage) {
    float a = std::clamp(top.a * coverage, 0.0f, 1.0f);
    if (a <= 0.0f) {
        return base;
    }
    // An opaque base under a top of alpha 0.5 keeps alpha 1 and averages the colours; over a
    // transparent base the result is the top colour at alpha a. Past the early return out_a is at
    // least a, so the division is by a positive number.
    float out_a = a + base.a * (1.0f - a);
    auto channel = [&](float src, float dst) { return (src * a + dst * base.a * (1.0f - a)) / out_a; };
    return {channel(top.r, base.r), channel(top.g, base.g), channel(top.b, base.b), out_a};
}

// Pixels start as transparent black.
Canvas::Canvas(int width, int height) : width_(width), height_(height), pixels_(width * height) {}

void Canvas::Blend(int x, int y, const Rgba& c, float coverage) {
    // Pixels off the canvas are dropped, so shapes may overhang its edges.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    Rgba& d = pixels_[y * width_ + x];
    d = Over(d, c, coverage);
}

void Canvas::Paste(const Canvas& other, int left, int top) {
    for (int y = 0; y < other.height_; ++y) {
        for (int x = 0; x < other.width_; ++x) {
            Blend(left + x, top + y, other.At(x, y), 1.0f);
        }
    }
}

Canvas Canvas::Resampled(int width, int height) const {
    Canvas out(width, height);
    // Shrinking 960 to 216 gives sx ≈ 4.44, so new pixel 0 takes source columns 0..3 (x0 =
    // ceil(-0.5) = 0, x1 = ceil(3.94) = 4).
    const float sx = static_cast<float>(width_) / width;
    const float sy = static_cast<float>(height_) / height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Every pixel here whose centre falls inside the new pixel's footprint.
            const int x0 = static_cast<int>(std::ceil(x * sx - 0.5f));
            const int x1 = static_cast<int>(std::ceil((x + 1) * sx - 0.5f));
            const int y0 = static_cast<int>(std::ceil(y * sy - 0.5f));
            const int y1 = static_cast<int>(std::ceil((y + 1) * sy - 0.5f));
            Rgba sum;
            for (int v = y0; v < y1; ++v) {
                for (int u = x0; u < x1; ++u) {
                    const Rgba& p = At(u, v);
                    // Colour is summed weighted by alpha, so transparent pixels add nothing to the
                    // hue.
                    sum = {sum.r + p.r * p.a, sum.g + p.g * p.a, sum.b + p.b * p.a, sum.a + p.a};
                }
            }
            const float n = static_cast<float>((x1 - x0) * (y1 - y0));
            const float k = sum.a > 0.0f ? 1.0f / sum.a : 0.0f;
            // Alpha is the plain mean over all n pixels, while colour is divided by the alpha sum;
            // an all-transparent footprint gives transparent black.
            out.Set(x, y, {sum.r * k, sum.g * k, sum.b * k, sum.a / n});
        }
    }
    return out;
}

std::vector<uint8_t> Canvas::Bytes(int comp) const {
    std::vector<uint8_t> bytes;
    bytes.reserve(pixels_.size() * comp);
    for (const Rgba& p : pixels_) {
        bytes.push_back(ToByte(p.r));
        bytes.push_back(ToByte(p.g));
        bytes.push_back(ToByte(p.b));
        if (comp == 4) {
            bytes.push_back(ToByte(p.a));
        }
    }
    return bytes;
}

bool Canvas::SavePng(const std::string& path, bool opaque) const {
    const int comp = opaque ? 3 : 4;
    const std::vector<uint8_t> bytes = Bytes(comp);
    // The row stride is width times channels, and stb returns 0 when the write fails.
    return stbi_write_png(path.c_str(), width_, height_, comp, bytes.data(), width_ * comp) != 0;
}

bool Canvas::SaveJpeg(const std::string& path, int quality) const {
    const std::vector<uint8_t> bytes = Bytes(3);
    return stbi_write_jpg(path.c_str(), width_, height_, 3, bytes.data(), quality) != 0;
}

}  // namespace art
