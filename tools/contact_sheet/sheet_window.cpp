/*
 * Owns an 800 x 600 OpenGL window the same size as a sheet page; the device's GL attributes are
 * set first, as SDL_CreateWindow is where they take effect.
 */
#include "contact_sheet/sheet_window.h"

#include "render/render_gl.h"

namespace sheet {

SheetWindow::SheetWindow() {
    render::RenderGL::SetWindowAttributes();
    window_ = SDL_CreateWindow("contact sheet", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800,
                               600, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
}

SheetWindow::~SheetWindow() {
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
}

}  // namespace sheet
