#include "gl_test_window.h"

#include "render/render_gl.h"

namespace rendertest {

GlTestWindow::GlTestWindow() {
    render::RenderGL::SetWindowAttributes();
    window_ = SDL_CreateWindow("render test", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800,
                               600, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
}

GlTestWindow::~GlTestWindow() {
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
}

}  // namespace rendertest
