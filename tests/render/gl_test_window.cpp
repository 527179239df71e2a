/*
 * Opens the 800 x 600 test window in one of two ways. The default constructor lets
 * RenderGL::CreateWindow pick a depth-stencil format and report it. The other constructor runs
 * ChooseDepthStencil with a callback: a format that `offered` declines counts as failed, and any
 * other format is applied as window attributes before a window is created. The destructor frees
 * whatever window is held.
 */
#include "gl_test_window.h"

#include "render/render_gl.h"

namespace rendertest {

GlTestWindow::GlTestWindow() {
    window_ =
        render::RenderGL::CreateWindow("render test", 800, 600, SDL_WINDOW_SHOWN, &depth_stencil_);
}

GlTestWindow::GlTestWindow(const std::function<bool(render::DepthStencil)>& offered) {
    const std::optional<render::DepthStencil> format =
        render::ChooseDepthStencil([&](render::DepthStencil candidate) {
            // A declined format reports failure without creating a window.
            if (!offered(candidate)) {
                return false;
            }
            render::RenderGL::SetWindowAttributes(candidate);
            window_ =
                SDL_CreateWindow("render test", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800,
                                 600, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
            // Reports success only when a window was created with this candidate's attributes.
            return window_ != nullptr;
        });
    // value_or records None when the chooser returns no format.
    depth_stencil_ = format.value_or(render::DepthStencil::None);
}

GlTestWindow::~GlTestWindow() {
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
}

}  // namespace rendertest
