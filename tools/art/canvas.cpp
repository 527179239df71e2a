#include "art/canvas.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace art {

namespace {

uint8_t ToByte(float v) {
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

Canvas::Canvas(int width, int height) : width_(width), height_(height), pixels_(width * height) {}

void Canvas::Blend(int x, int y, const Rgba& c, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
    if (a <= 0.0f) {
        return;
    }
    Rgba& d = pixels_[y * width_ + x];
    float out_a = a + d.a * (1.0f - a);
    auto channel = [&](float src, float dst) { return (src * a + dst * d.a * (1.0f - a)) / out_a; };
    d = {channel(c.r, d.r), channel(c.g, d.g), channel(c.b, d.b), out_a};
}

void Canvas::Paste(const Canvas& other, int left, int top) {
    for (int y = 0; y < other.height_; ++y) {
        for (int x = 0; x < other.width_; ++x) {
            Blend(left + x, top + y, other.At(x, y), 1.0f);
        }
    }
}

Canvas Canvas::Shrunk(int factor) const {
    Canvas out(width_ / factor, height_ / factor);
    float n = static_cast<float>(factor * factor);
    for (int y = 0; y < out.height_; ++y) {
        for (int x = 0; x < out.width_; ++x) {
            Rgba sum;
            for (int sy = 0; sy < factor; ++sy) {
                for (int sx = 0; sx < factor; ++sx) {
                    const Rgba& p = At(x * factor + sx, y * factor + sy);
                    sum = {sum.r + p.r * p.a, sum.g + p.g * p.a, sum.b + p.b * p.a, sum.a + p.a};
                }
            }
            float k = sum.a > 0.0f ? 1.0f / sum.a : 0.0f;
            out.Set(x, y, {sum.r * k, sum.g * k, sum.b * k, sum.a / n});
        }
    }
    return out;
}

bool Canvas::SavePng(const std::string& path, bool opaque) const {
    int comp = opaque ? 3 : 4;
    std::vector<uint8_t> bytes;
    bytes.reserve(pixels_.size() * comp);
    for (const Rgba& p : pixels_) {
        bytes.push_back(ToByte(p.r));
        bytes.push_back(ToByte(p.g));
        bytes.push_back(ToByte(p.b));
        if (!opaque) {
            bytes.push_back(ToByte(p.a));
        }
    }
    return stbi_write_png(path.c_str(), width_, height_, comp, bytes.data(), width_ * comp) != 0;
}

}  // namespace art
