#pragma once

#include <SDL_opengl.h>

#include <cstdint>

namespace render {

// A new 2D texture of width x height texels from A8R8G8B8 texels (null:
// transparent black), nearest filtering, clamped at the edges; 0 when there
// is no current context or the library refuses it.
GLuint MakeTextureGL(int32_t width, int32_t height, GLint internal_format, const uint32_t* texels);

// A8R8G8B8 texels in memory match this upload format on any byte order.
constexpr GLenum kTexelFormat = GL_BGRA;
constexpr GLenum kTexelType = GL_UNSIGNED_INT_8_8_8_8_REV;

// Keeps the 2D texture binding of the caller while a texture is worked on.
class TextureBindingGuard {
public:
    explicit TextureBindingGuard(GLuint name);
    ~TextureBindingGuard();
    TextureBindingGuard(const TextureBindingGuard&) = delete;
    TextureBindingGuard& operator=(const TextureBindingGuard&) = delete;

private:
    GLint previous_ = 0;
};

}  // namespace render
