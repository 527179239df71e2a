#pragma once

#include "render/depth_stencil.h"

struct SDL_Window;

namespace render {

// What the GL device needs of the platform's main window. The platform
// implementation that owns the window implements this next to
// platform::IPlatform; RenderGL::Init finds it through the installed platform.
// The window must be made by RenderGL::CreateWindow, or with SDL_WINDOW_OPENGL
// after RenderGL::SetWindowAttributes, and outlive the device.
class IWindowSurface {
public:
    virtual ~IWindowSurface() = default;
    virtual SDL_Window* GetWindow() = 0;
    // The depth-stencil buffer the window was made with.
    virtual DepthStencil GetDepthStencil() = 0;
};

}  // namespace render
