#pragma once

#include <SDL.h>

#include <deque>
#include <functional>
#include <string>
#include <utility>

#include "platform/iplatform.h"
#include "platform/run_loop.h"
#include "platform/system_event.h"
#include "platform/window_placement.h"
#include "render/iwindow_surface.h"

namespace os {
class SingleInstance;
}

namespace platform {

// The platform on SDL: one main window, windowed and centred or covering the
// desktop with the logical frame scaled into it, and the run loop fed with the
// window's events.
class PlatformSDL : public IPlatform, public render::IWindowSurface, private EventSource {
public:
    static constexpr const char* kNoDisplayMessage =
        "no display: run it on a desktop session or under xvfb-run";

    // Logs the system's name and memory figures.
    PlatformSDL();
    ~PlatformSDL() override;
    PlatformSDL(const PlatformSDL&) = delete;
    PlatformSDL& operator=(const PlatformSDL&) = delete;

    void Sleep(uint32_t milliseconds) override;
    // Ends the process with a non-zero code when there is no display, or when
    // the window or the render device cannot be made.
    void Init(int32_t width, int32_t height, int32_t bits_per_pixel, bool fullscreen,
              const std::string& title) override;
    void SetFullscreen(bool fullscreen) override;
    void Close() override;
    void Run(Application* application) override;
    std::string GetUserFolder(int32_t kind, const std::string& name) override;
    // Reads a PNG or JPEG file of at most 256 texels a side; anything else,
    // a missing file included, leaves the window without an icon, unreported.
    void SetIcon(const std::string& icon_path) override;
    void SetTitle(const std::string& title) override;
    void ShowCursor(bool show) override;
    void SetWallpaper(const std::string& image_path, bool tiled) override;

    // nullptr until Init made the window.
    SDL_Window* GetWindow() override { return window_; }
    render::DepthStencil GetDepthStencil() override { return depth_stencil_; }
    bool IsFullscreen() const { return fullscreen_; }
    bool IsWindowedAllowed() const { return windowed_allowed_; }
    bool IsActive() const { return loop_.IsActive(); }
    // The size of the logical frame that the window shows.
    int32_t GetWidth() const { return width_; }
    int32_t GetHeight() const { return height_; }
    // Window pixels to logical frame coordinates.
    void WindowToLogical(int32_t window_x, int32_t window_y, int32_t* x, int32_t* y) const;
    void LogicalToWindow(int32_t x, int32_t y, int32_t* window_x, int32_t* window_y) const;

    // Lets a later copy of the game bring this one's window forward. Not
    // owned; it must outlive the run loop.
    void ListenForRaiseRequests(os::SingleInstance* instance) { instance_ = instance; }

    // Called by Init once video is up, just before the window and its GL
    // context are made, the slowest part of the start: work begun there on a
    // thread of its own runs alongside them. It must only begin the work and
    // return.
    void BeginAlongsideWindow(std::function<void()> begin) { alongside_window_ = std::move(begin); }

private:
    bool PollEvent(SystemEvent* event) override;
    // Where the logical frame shows in the window as it is now.
    Letterbox CurrentLetterbox() const;
    void StartVideo();
    void ApplyWindowMode();
    // Makes sure the shown window really has the size SDL reports, which the
    // picture and the pointer are fitted to; a full screen that cannot be
    // had falls back to the window.
    void KeepWindowAsReported();
    // False when the window's real size still differs from SDL's record.
    bool MatchRealWindow();
    // Only a full-screen window gives up the display while minimized; the
    // render device decides what that costs it.
    void TellRenderMinimized(bool minimized);
    void Raise();

    RunLoop loop_;
    std::deque<SystemEvent> pending_;
    os::SingleInstance* instance_ = nullptr;
    std::function<void()> alongside_window_;
    bool video_started_ = false;
    SDL_Window* window_ = nullptr;
    render::DepthStencil depth_stencil_ = render::DepthStencil::None;
    int32_t width_ = 0;
    int32_t height_ = 0;
    // Where the client area goes in windowed mode.
    int32_t windowed_x_ = 0;
    int32_t windowed_y_ = 0;
    bool fullscreen_ = false;
    bool windowed_allowed_ = true;
    std::string icon_path_;
    std::string title_;
};

}  // namespace platform
