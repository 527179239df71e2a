#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string>

#include "platform/iplatform.h"
#include "render/iwindow_surface.h"

namespace rendertest {

// The smallest platform a GL device can start on: an 800 x 600 SDL window
// made ready for the device, and nothing else.
class GlTestWindow : public platform::IPlatform, public render::IWindowSurface {
public:
    // The display offers every depth-stencil buffer.
    GlTestWindow();
    // A display that offers only the buffers `offered` accepts.
    explicit GlTestWindow(const std::function<bool(render::DepthStencil)>& offered);
    ~GlTestWindow() override;

    SDL_Window* GetWindow() override { return window_; }
    render::DepthStencil GetDepthStencil() override { return depth_stencil_; }

    void Sleep(uint32_t) override {}
    void Init(int32_t, int32_t, int32_t, bool, const std::string&) override {}
    void SetFullscreen(bool) override {}
    void Close() override {}
    void Run(platform::Application*) override {}
    std::string GetUserFolder(int32_t, const std::string& name) override { return name; }
    void SetIcon(const std::string&) override {}
    void SetTitle(const std::string&) override {}
    void ShowCursor(bool) override {}
    void SetWallpaper(const std::string&, bool) override {}

private:
    SDL_Window* window_ = nullptr;
    render::DepthStencil depth_stencil_ = render::DepthStencil::None;
};

}  // namespace rendertest
