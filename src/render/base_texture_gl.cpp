#include "render/base_texture_gl.h"
#include "render/texture_change_gl.h"

#include <algorithm>
#include <cstdio>

#include "render/bitmap.h"
#include "render/texture_upload_gl.h"

namespace render {

// The unsized format lets a software driver keep the texels in the order
// they are uploaded in, which is the window's: uploads and straight copies
// onto the window then move memory as it is.
BaseTextureGL::BaseTextureGL(uint32_t size)
    : BaseTexture(size),
      name_(MakeTextureGL(static_cast<int32_t>(size), static_cast<int32_t>(size), GL_RGBA,
                          nullptr)) {}

BaseTextureGL::~BaseTextureGL() {
    if (name_ != 0) {
        BeforeTextureChangeGL();
        glDeleteTextures(1, &name_);
        std::printf("REMOVING BaseTextureGL\n");
    }
}

void BaseTextureGL::Blit(const Region& region, const Bitmap& bitmap, int32_t sx, int32_t sy,
                         int32_t w, int32_t h) {
    if (name_ == 0) {
        std::printf("Can't lock texture surface\n");
        return;
    }
    // Never more than the region holds or the bitmap has from (sx, sy).
    const int32_t width =
        std::min({static_cast<int32_t>(region.rect.Width()), w, bitmap.GetWidth() - sx});
    const int32_t height =
        std::min({static_cast<int32_t>(region.rect.Height()), h, bitmap.GetHeight() - sy});
    if (width <= 0 || height <= 0 || sx < 0 || sy < 0) {
        return;
    }
    TextureBindingGuard binding(name_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, bitmap.GetWidth());
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, sx);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, sy);
    glTexSubImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(region.rect.left),
                    static_cast<GLint>(region.rect.top), width, height, kTexelFormat, kTexelType,
                    bitmap.GetPixels().data());
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
}

Bitmap BaseTextureGL::ReadBack() const {
    if (name_ == 0) {
        return Bitmap();
    }
    const auto side = static_cast<int32_t>(GetSize());
    Bitmap page(side, side);
    TextureBindingGuard binding(name_);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glGetTexImage(GL_TEXTURE_2D, 0, kTexelFormat, kTexelType, page.GetPixels().data());
    return page;
}

}  // namespace render
