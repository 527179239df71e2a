/*
 * Loads the framebuffer entry points at construction and makes one framebuffer, whose nonzero name
 * marks the copier as usable. Each Copy attaches the texture to that framebuffer on the read
 * binding and checks that it is complete. If so, it blits the requested rectangle with nearest
 * sampling into whatever draw framebuffer is bound. It then detaches the texture and unbinds the
 * read side.
 */
#include "render/texture_copy_gl.h"

#include <SDL.h>

#include <cstdio>

namespace render {

namespace {

template <typename Function>
bool Load(Function* function, const char* name) {
    *function = reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
    return *function != nullptr;
}

// GL 3.0 and later have framebuffer objects in core; sscanf takes the leading major number, so
// "4.6.0" gives 4.
bool HasFramebufferObjects() {
    int major = 0;
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return (version != nullptr && std::sscanf(version, "%d", &major) == 1 && major >= 3) ||
           SDL_GL_ExtensionSupported("GL_ARB_framebuffer_object") == SDL_TRUE;
}

}  // namespace

TextureCopyGL::TextureCopyGL() {
    if (SDL_GL_GetCurrentContext() == nullptr || !HasFramebufferObjects()) {
        return;
    }
    // Any missing entry point leaves framebuffer_ at 0, so IsAvailable reports false and Copy
    // refuses.
    if (!Load(&gen_framebuffers_, "glGenFramebuffers") ||
        !Load(&delete_framebuffers_, "glDeleteFramebuffers") ||
        !Load(&bind_framebuffer_, "glBindFramebuffer") ||
        !Load(&framebuffer_texture_, "glFramebufferTexture2D") ||
        !Load(&check_framebuffer_status_, "glCheckFramebufferStatus") ||
        !Load(&blit_framebuffer_, "glBlitFramebuffer")) {
        return;
    }
    gen_framebuffers_(1, &framebuffer_);
}

TextureCopyGL::~TextureCopyGL() {
    if (framebuffer_ != 0) {
        delete_framebuffers_(1, &framebuffer_);
    }
}

bool TextureCopyGL::Copy(GLuint texture, const StraightCopy& copy) {
    if (framebuffer_ == 0 || texture == 0) {
        return false;
    }
    // The texture is attached only for the copy: a texture deleted later
    // must not live on as the framebuffer's attachment.
    bind_framebuffer_(GL_READ_FRAMEBUFFER, framebuffer_);
    framebuffer_texture_(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    const bool readable =
        check_framebuffer_status_(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (readable) {
        blit_framebuffer_(copy.src_x0, copy.src_y0, copy.src_x1, copy.src_y1, copy.dst_x0,
                          copy.dst_y0, copy.dst_x1, copy.dst_y1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    // Detaching and unbinding run whether or not the status check passed, so the read binding is
    // always back at 0 afterwards.
    framebuffer_texture_(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    bind_framebuffer_(GL_READ_FRAMEBUFFER, 0);
    return readable;
}

}  // namespace render
