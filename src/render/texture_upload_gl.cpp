#include "render/texture_upload_gl.h"
#include "render/texture_change_gl.h"

#include <SDL.h>

#include <vector>

namespace render {

GLuint MakeTextureGL(int32_t width, int32_t height, GLint internal_format, const uint32_t* texels) {
    if (SDL_GL_GetCurrentContext() == nullptr || width <= 0 || height <= 0) {
        return 0;
    }
    std::vector<uint32_t> transparent;
    if (texels == nullptr) {
        transparent.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
        texels = transparent.data();
    }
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
    if (glGetError() != GL_NO_ERROR) {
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
