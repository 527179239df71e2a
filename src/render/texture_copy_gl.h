#pragma once

#include <SDL_opengl.h>

#include "render/straight_copy.h"

namespace render {

// Copies texels of a texture straight onto the window's back buffer through
// a framebuffer object that reads the texture. A software driver copies
// memory where it would otherwise shade every pixel. Needs framebuffer
// objects (GL 3.0, or GL_ARB_framebuffer_object); without them, or when the
// texture cannot be read so, Copy refuses and the caller draws instead.
class TextureCopyGL {
public:
    // Call with the context current.
    TextureCopyGL();
    // The context must still be current.
    ~TextureCopyGL();
    TextureCopyGL(const TextureCopyGL&) = delete;
    TextureCopyGL& operator=(const TextureCopyGL&) = delete;

    bool IsAvailable() const { return framebuffer_ != 0; }
    // False when nothing was copied.
    bool Copy(GLuint texture, const StraightCopy& copy);

private:
    PFNGLGENFRAMEBUFFERSPROC gen_framebuffers_ = nullptr;
    PFNGLDELETEFRAMEBUFFERSPROC delete_framebuffers_ = nullptr;
    PFNGLBINDFRAMEBUFFERPROC bind_framebuffer_ = nullptr;
    PFNGLFRAMEBUFFERTEXTURE2DPROC framebuffer_texture_ = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC check_framebuffer_status_ = nullptr;
    PFNGLBLITFRAMEBUFFERPROC blit_framebuffer_ = nullptr;
    GLuint framebuffer_ = 0;
};

}  // namespace render
