/*
 * Holds a decoded or blank texel grid for a texture page. The stream constructor reads the whole
 * stream, rejects anything but PNG or JPEG, checks the size against max_side before decoding, and
 * only then decodes. Its members are set only after a decode succeeds, so every failure leaves an
 * empty, unloaded bitmap. CopyRect clips the block to this bitmap's edges.
 */
#include "render/bitmap.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string>
#include <utility>

#include "io/stream.h"
#include "render/image_decoder.h"
#include "render/packed_color.h"

namespace render {

Bitmap::Bitmap(int32_t width, int32_t height)
    : width_(width),
      height_(height),
      pixels_(static_cast<size_t>(width) * static_cast<size_t>(height), 0),
      loaded_(true) {}

Bitmap::Bitmap(const core::ptr<io::IStream>& stream, int32_t max_side) {
    if (!stream || !stream->IsOpen()) {
        return;
    }
    // A negative reported size is treated as empty.
    const int32_t size = std::max(stream->GetSize(), 0);
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    // The buffer shrinks to the bytes actually read, with a failed read counting as none, so
    // checks see only real data.
    bytes.resize(static_cast<size_t>(std::max(stream->Read(bytes.data(), bytes.size()), 0)));
    if (!IsPngOrJpeg(bytes)) {
        std::printf("not png or jpg image\n");
        return;
    }
    if (!ImageFits(bytes, max_side, stream->GetName())) {
        return;
    }
    // The transparent border is decoded into its place with the picture.
    DecodedImage image;
    std::string error;
    if (!DecodeImageFramed(bytes, 1, &image, &error)) {
        std::printf("Error: can't decode image: %s\n", error.c_str());
        return;
    }
    width_ = image.width;
    height_ = image.height;
    pixels_ = std::move(image.pixels);
    loaded_ = true;
}

void Bitmap::Fill(const math::Color& colour) {
    // The colour is packed once and then written to every texel.
    std::fill(pixels_.begin(), pixels_.end(), PackColor(colour));
}

void Bitmap::CopyRect(const Bitmap& source, int32_t x, int32_t y, int32_t sx, int32_t sy, int32_t w,
                      int32_t h) {
    // This clips on the left by moving the source start along: x = -3, sx = 5, w = 10 becomes x =
    // 0, sx = 8, w = 7.
    if (x < 0) {
        sx -= x;
        w += x;
        x = 0;
    }
    if (y < 0) {
        sy -= y;
        h += y;
        y = 0;
    }
    // This cuts at the right and bottom edges of this bitmap; the source is not checked.
    w = std::min(w, width_ - x);
    h = std::min(h, height_ - y);
    if (w <= 0 || h <= 0) {
        return;
    }
    for (int32_t row = 0; row < h; ++row) {
        const auto from =
            source.pixels_.begin() + static_cast<std::ptrdiff_t>(source.Index(sx, sy + row));
        std::copy(from, from + w, pixels_.begin() + static_cast<std::ptrdiff_t>(Index(x, y + row)));
    }
}

}  // namespace render
