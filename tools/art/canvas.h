#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace art {

// Straight (not premultiplied) colour, every channel 0..1.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

Rgba Mix(const Rgba& from, const Rgba& to, float t);
Rgba Scaled(const Rgba& c, float k);  // colour channels only
// `top` painted over `base` with its alpha scaled by coverage (0..1).
Rgba Over(const Rgba& base, const Rgba& top, float coverage);

// A floating-point picture that shapes are painted onto with "over"
// compositing and that is written out as an 8-bit PNG.
class Canvas {
public:
    Canvas(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    const Rgba& At(int x, int y) const { return pixels_[y * width_ + x]; }
    void Set(int x, int y, const Rgba& c) { pixels_[y * width_ + x] = c; }

    // Paints c over the pixel with its alpha scaled by coverage (0..1).
    void Blend(int x, int y, const Rgba& c, float coverage);
    // Copies another canvas over this one at (left, top), "over" composited.
    void Paste(const Canvas& other, int left, int top);
    // Box-filtered copy at a smaller size.
    Canvas Resampled(int width, int height) const;

    // Writes RGBA, or RGB when opaque is set; false when the file can't be written.
    bool SavePng(const std::string& path, bool opaque = false) const;
    // Writes a baseline JFIF JPEG of the colours; alpha is dropped.
    bool SaveJpeg(const std::string& path, int quality = 90) const;

private:
    std::vector<uint8_t> Bytes(int comp) const;

    int width_;
    int height_;
    std::vector<Rgba> pixels_;
};

}  // namespace art
