#pragma once

struct SDL_Window;

namespace render {

// What the GL device needs of the platform's main window. The platform
// implementation that owns the window implements this next to
// platform::IPlatform; RenderGL::Init finds it through the installed platform.
// The window must be made with SDL_WINDOW_OPENGL after
// RenderGL::SetWindowAttributes, and outlive the device.
class IWindowSurface {
public:
    virtual ~IWindowSurface() = default;
    virtual SDL_Window* GetWindow() = 0;
};

}  // namespace render
