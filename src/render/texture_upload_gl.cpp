/*
 * Creates GL textures and guards the 2D binding while they are worked on. MakeTextureGL drains
 * stale errors, then makes a texture and binds it through TextureBindingGuard. It sets nearest
 * filtering and edge clamping, uploads the texels or zeroes the texture in bands, and deletes it
 * on any reported error. The guard first flushes gathered drawing through the change listener,
 * remembers the caller's binding and restores it when destroyed.
 */
#include "render/texture_upload_gl.h"
#include "render/texture_change_gl.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace render {

namespace {

// The library leaves a texture made without texels undefined, so it is
// zeroed in bands from one small buffer kept for every texture, instead of
// from a whole texture's worth of zeros allocated each time.
void ZeroTexels(int32_t width, int32_t height) {
    constexpr size_t kBandTexels = size_t{64} * 1024;
    static std::vector<uint32_t> zeros;
    const size_t row = static_cast<size_t>(width);
    // The buffer grows only when a row does not fit, and then to at least 65536 texels, so rows is
    // never below 1: width 256 gives 256 rows per band, and height 1024 takes 4 uploads.
    if (zeros.size() < row) {
        zeros.assign(std::max(row, kBandTexels), 0);
    }
    const auto rows = static_cast<int32_t>(std::min<size_t>(zeros.size() / row,
                                                            static_cast<size_t>(height)));
    for (int32_t y = 0; y < height; y += rows) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, width, std::min(rows, height - y), kTexelFormat,
                        kTexelType, zeros.data());
    }
}

}  // namespace

GLuint MakeTextureGL(int32_t width, int32_t height, GLint internal_format, const uint32_t* texels) {
    if (SDL_GL_GetCurrentContext() == nullptr || width <= 0 || height <= 0) {
        return 0;
    }
    // Drains errors left by earlier calls, so the check after glTexImage2D sees only this upload.
    while (glGetError() != GL_NO_ERROR) {
    }
    GLuint name = 0;
    glGenTextures(1, &name);
    TextureBindingGuard binding(name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, internal_format, width, height, 0, kTexelFormat, kTexelType,
                 texels);
    GLenum error = glGetError();
    // Zeroing runs only after a successful allocation; an error during zeroing also deletes the
    // texture.
    if (texels == nullptr && error == GL_NO_ERROR) {
        ZeroTexels(width, height);
        error = glGetError();
    }
    if (error != GL_NO_ERROR) {
        glDeleteTextures(1, &name);
        return 0;
    }
    return name;
}

TextureBindingGuard::TextureBindingGuard(GLuint name) {
    BeforeTextureChangeGL();
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous_);
    glBindTexture(GL_TEXTURE_2D, name);
}

TextureBindingGuard::~TextureBindingGuard() {
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous_));
}

}  // namespace render
