/*
 * Wraps one GL texture with a staging copy in memory. Lock fills bits_ from the texture for
 * reading, or with zeros for writing. The pixel methods touch only that copy, and only while
 * locked. Unlock uploads it whole after a writing lock, then frees it. Deletion, and every bind
 * through TextureBindingGuard, first notify the texture-change listener, so gathered drawing is
 * sent before the texture changes.
 */
#include "render/texture_gl.h"
#include "render/texture_change_gl.h"

#include <cstring>

#include "render/bitmap.h"
#include "render/packed_color.h"
#include "render/texture_upload_gl.h"

namespace render {

TextureGL::~TextureGL() {
    if (name_ != 0) {
        BeforeTextureChangeGL();
        glDeleteTextures(1, &name_);
    }
}

bool TextureGL::Create(int32_t width, int32_t height, int32_t internal_format,
                       const uint32_t* texels) {
    width_ = width;
    height_ = height;
    name_ = MakeTextureGL(width, height, internal_format, texels);
    return name_ != 0;
}

void TextureGL::SetMaxUV(float max_u, float max_v) {
    max_u_ = max_u;
    max_v_ = max_v;
}

void TextureGL::Lock(bool read_only) {
    if (name_ == 0) {
        return;
    }
    // Four bytes per texel: a 100-texel row is a 400-byte pitch, so rows need no padding under an
    // alignment of 4.
    pitch_ = width_ * bytes_per_pixel_;
    bits_.assign(static_cast<size_t>(pitch_) * static_cast<size_t>(height_), 0);
    // A writing lock skips the read-back, so its buffer starts as zeros rather than the texture's
    // content.
    if (read_only) {
        TextureBindingGuard binding(name_);
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glGetTexImage(GL_TEXTURE_2D, 0, kTexelFormat, kTexelType, bits_.data());
    }
    read_only_ = read_only;
    locked_ = true;
}

void TextureGL::Unlock() {
    if (!locked_) {
        return;
    }
    if (!read_only_) {
        TextureBindingGuard binding(name_);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, kTexelFormat, kTexelType,
                        bits_.data());
    }
    locked_ = false;
    // shrink_to_fit releases the staging memory, so between locks only the GL copy holds the
    // texels.
    bits_.clear();
    bits_.shrink_to_fit();
}

uint32_t TextureGL::GetPixel(int32_t x, int32_t y) const {
    if (!locked_) {
        return 0;
    }
    uint32_t value = 0;
    std::memcpy(&value, bits_.data() + OffsetOf(x, y), sizeof(value));
    return value;
}

void TextureGL::SetPixel(int32_t x, int32_t y, const math::Color& colour) {
    SetPixelValue(x, y, PackColor(colour));
}

void TextureGL::SetPixelValue(int32_t x, int32_t y, uint32_t value) {
    if (locked_) {
        std::memcpy(bits_.data() + OffsetOf(x, y), &value, sizeof(value));
    }
}

void TextureGL::Fill(const math::Color& colour) {
    if (!locked_) {
        return;
    }
    const uint32_t value = PackColor(colour);
    // Steps through the buffer in whole 4-byte texels, so every texel of every row gets the packed
    // value.
    for (size_t at = 0; at + sizeof(value) <= bits_.size(); at += sizeof(value)) {
        std::memcpy(bits_.data() + at, &value, sizeof(value));
    }
}

void TextureGL::CopyRow(int32_t row, const void* data, size_t length) {
    if (locked_) {
        std::memcpy(bits_.data() + static_cast<size_t>(row) * pitch_, data, length);
    }
}

Bitmap TextureGL::ReadBack() const {
    if (name_ == 0) {
        return Bitmap();
    }
    Bitmap texels(width_, height_);
    TextureBindingGuard binding(name_);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glGetTexImage(GL_TEXTURE_2D, 0, kTexelFormat, kTexelType, texels.GetPixels().data());
    return texels;
}

}  // namespace render
