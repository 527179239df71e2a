#include "platform_sdl/platform_sdl.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "core/log.h"
#include "io/file.h"
#include "platform/application.h"
#include "os/single_instance.h"
#include "os/system_info.h"
#include "os/time.h"
#include "platform_sdl/icon_file.h"
#include "platform_sdl/lost_display.h"
#include "platform_sdl/sdl_events.h"
#include "platform_sdl/software_rasterizer.h"
#include "platform_sdl/x11_window.h"
#include "platform/user_data_folder.h"
#include "render/image_decoder.h"
#include "render/render.h"
#include "render/render_gl.h"

namespace platform {

namespace {

// Decorations assumed when the window manager does not tell them (no window
// manager at all, or a window not yet mapped): a thin frame and a caption.
constexpr FrameSize kAssumedFrame{3, 26, 3};
// How long a window manager may take to resize the window after a change of
// display mode.
constexpr uint32_t kWindowManagerPatienceMs = 500;

FrameSize MeasureFrame(SDL_Window* window) {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0 && top > 0) {
        return FrameSize{left > right ? left : right, top, bottom};
    }
    return kAssumedFrame;
}

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && value[0] != '\0';
}

// SDL falls back to drivers that draw nowhere when no display server can be
// reached; a game on those would run unseen until killed. They count only
// when asked for by name.
bool DrawsNowhere(const char* driver) {
    return driver == nullptr || std::strcmp(driver, "offscreen") == 0 ||
           std::strcmp(driver, "dummy") == 0;
}

[[noreturn]] void NoDisplay() {
    std::fprintf(stderr, "%s\n", PlatformSDL::kNoDisplayMessage);
    std::exit(EXIT_FAILURE);
}

[[noreturn]] void Fail(const char* message) {
    core::Log::Instance()->Printf("%s", message);
    std::exit(EXIT_FAILURE);
}

}  // namespace

PlatformSDL::PlatformSDL() : loop_(&Input()) {
    core::Log* log = core::Log::Instance();
    log->Write(os::OsVersionLine());
    log->Write(os::MemoryLine());
}

PlatformSDL::~PlatformSDL() {
    Close();
    if (video_started_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

void PlatformSDL::Sleep(uint32_t milliseconds) {
    os::SleepMilliseconds(milliseconds);
}

void PlatformSDL::StartVideo() {
    // Closing the window only asks the game to quit; the game decides.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    const bool driver_named = IsSet("SDL_VIDEODRIVER");
    // Without a display to try, the drivers' own complaints would be all the
    // player sees.
    if (!driver_named && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
        core::Log::Instance()->Printf("Can't start video: no display");
        NoDisplay();
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        core::Log::Instance()->Printf("Can't start video: %s", SDL_GetError());
        NoDisplay();
    }
    video_started_ = true;
    EndOnLostDisplay();
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver_named && DrawsNowhere(driver)) {
        core::Log::Instance()->Printf("Can't start video: only the %s driver answered",
                                      driver != nullptr ? driver : "(none)");
        NoDisplay();
    }
}

void PlatformSDL::Init(int32_t width, int32_t height, int32_t bits_per_pixel, bool fullscreen,
                       const std::string& title) {
    core::Log* log = core::Log::Instance();
    if (!video_started_) {
        StartVideo();
    }
    width_ = width;
    height_ = height;
    fullscreen_ = fullscreen;
    title_ = title;

    SDL_DisplayMode desktop;
    const bool desktop_known = SDL_GetDesktopDisplayMode(0, &desktop) == 0;
    if (desktop_known) {
        log->Printf("Dektop size: %dx%d", desktop.w, desktop.h);
    } else {
        log->Printf("Can't read the desktop size: %s", SDL_GetError());
    }

    if (desktop_known) {
        // The driver takes its thread count once, so a later switch of mode
        // keeps the one chosen for the mode the game starts in; a window too
        // big for the desktop will be made full screen.
        const bool starts_full_screen = fullscreen || desktop.w < width || desktop.h < height;
        const int32_t shown_width = starts_full_screen ? desktop.w : width;
        const int32_t shown_height = starts_full_screen ? desktop.h : height;
        if (const auto threads =
                RasterizerThreadsFor(width, height, shown_width, shown_height, SDL_GetCPUCount())) {
            ChooseRasterizerThreads(*threads);
        }
    }
    // After the rasterizer's threads are chosen: they are set in the
    // environment, which is not safe to change while another thread reads it.
    if (alongside_window_) {
        std::exchange(alongside_window_, nullptr)();
    }
    window_ =
        render::RenderGL::CreateWindow(title, width, height, SDL_WINDOW_HIDDEN, &depth_stencil_);
    if (window_ == nullptr) {
        log->Printf("Can't create window: %s", SDL_GetError());
        std::exit(EXIT_FAILURE);
    }

    // A desktop of unknown size is taken to fit the window exactly.
    const FrameSize frame = MeasureFrame(window_);
    const WindowPlacement placement =
        desktop_known ? PlaceWindow(width, height, frame, desktop.w, desktop.h)
                      : PlaceWindow(width, height, frame, width + 2 * frame.side,
                                    height + frame.top + frame.bottom);
    windowed_allowed_ = placement.windowed_allowed;
    if (!windowed_allowed_) {
        log->Printf("Dektop too small, disabling windowed mode");
        fullscreen_ = true;
    }
    windowed_x_ = placement.x;
    windowed_y_ = placement.y;
    ApplyWindowMode();
    SDL_ShowWindow(window_);
    KeepWindowAsReported();
    if (!icon_path_.empty()) {
        SetIcon(icon_path_);
    }

    render::Render* render = render::Render::Instance();
    if (render->GetImplementation() == nullptr) {
        Close();
        Fail("No render implementation found");
    }
    if (!render->Init(width, height, bits_per_pixel, fullscreen_)) {
        Close();
        Fail("Can't init render");
    }
}

void PlatformSDL::ApplyWindowMode() {
    if (fullscreen_) {
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowSize(window_, width_, height_);
    SDL_SetWindowPosition(window_, windowed_x_, windowed_y_);
}

void PlatformSDL::KeepWindowAsReported() {
    if (MatchRealWindow() || !fullscreen_ || !windowed_allowed_) {
        return;
    }
    core::Log::Instance()->Printf("Full screen was not granted, staying in a window");
    fullscreen_ = false;
    ApplyWindowMode();
    MatchRealWindow();
}

bool PlatformSDL::MatchRealWindow() {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    // A window manager carries a request out in its own time.
    const uint32_t start = SDL_GetTicks();
    int real_width = width;
    int real_height = height;
    while (RealWindowSize(window_, &real_width, &real_height) &&
           (real_width != width || real_height != height) &&
           SDL_GetTicks() - start < kWindowManagerPatienceMs) {
        os::SleepMilliseconds(10);
    }
    if (real_width == width && real_height == height) {
        return true;
    }
    // Nobody carried it out: without a window manager the window is placed
    // directly, where SDL already believes it is.
    int x = windowed_x_;
    int y = windowed_y_;
    SDL_Rect bounds;
    if (fullscreen_ && SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &bounds) == 0) {
        x = bounds.x;
        y = bounds.y;
    }
    PlaceRealWindow(window_, x, y, width, height);
    RealWindowSize(window_, &real_width, &real_height);
    if (real_width != width || real_height != height) {
        return false;
    }
    // A window placed by hand has no manager to give it the keyboard.
    SDL_SetWindowInputFocus(window_);
    return true;
}

void PlatformSDL::SetFullscreen(bool fullscreen) {
    if (window_ == nullptr || fullscreen == fullscreen_ || (!fullscreen && !windowed_allowed_)) {
        return;
    }
    // A window the player moved comes back where it was.
    if (!fullscreen_) {
        SDL_GetWindowPosition(window_, &windowed_x_, &windowed_y_);
    }
    fullscreen_ = fullscreen;
    ApplyWindowMode();
    KeepWindowAsReported();
    render::Render::Instance()->SetFullscreen(fullscreen_);
    if (loop_.GetApplication() != nullptr) {
        loop_.GetApplication()->OnDisplayModeChanged();
    }
}

void PlatformSDL::Close() {
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
}

void PlatformSDL::Run(Application* application) {
    loop_.Run(application, this);
}

bool PlatformSDL::PollEvent(SystemEvent* event) {
    if (pending_.empty()) {
        SDL_Event sdl_event;
        if (video_started_ && SDL_PollEvent(&sdl_event) != 0) {
            TranslateSdlEvent(sdl_event, &pending_);
        } else if (instance_ != nullptr && instance_->TakeRaiseRequest()) {
            Raise();
            *event = SystemEvent();
            return true;
        } else {
            return false;
        }
        if (pending_.empty()) {
            *event = SystemEvent();
            return true;
        }
    }
    *event = pending_.front();
    pending_.pop_front();
    if (event->kind == SystemEvent::kMinimized || event->kind == SystemEvent::kRestored) {
        TellRenderMinimized(event->kind == SystemEvent::kMinimized);
    }
    return true;
}

void PlatformSDL::TellRenderMinimized(bool minimized) {
    auto* device = dynamic_cast<render::RenderGL*>(render::Render::Instance()->GetImplementation());
    if (device != nullptr) {
        device->SetWindowMinimized(minimized);
    }
}

void PlatformSDL::Raise() {
    if (window_ != nullptr) {
        SDL_RestoreWindow(window_);
        SDL_RaiseWindow(window_);
    }
}

std::string PlatformSDL::GetUserFolder(int32_t kind, const std::string& name) {
    return UserDataFolder(kind, name);
}

void PlatformSDL::SetIcon(const std::string& icon_path) {
    icon_path_ = icon_path;
    if (window_ == nullptr) {
        return;
    }
    io::File file(icon_path, io::File::kRead);
    const std::vector<uint8_t> bytes = ReadIconFile(file);
    // Like the size check, a file that is missing or no picture leaves the
    // window without an icon, unreported.
    render::DecodedImage image;
    std::string error;
    if (bytes.empty() || !render::DecodeImage(bytes, &image, &error)) {
        return;
    }
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width, image.height, 32,
                                           image.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (icon != nullptr) {
        SDL_SetWindowIcon(window_, icon);
        SDL_FreeSurface(icon);
    }
}

void PlatformSDL::SetTitle(const std::string& title) {
    title_ = title;
    if (window_ != nullptr) {
        SDL_SetWindowTitle(window_, title_.c_str());
    }
}

void PlatformSDL::ShowCursor(bool show) {
    SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

void PlatformSDL::SetWallpaper(const std::string& /*image_path*/, bool /*tiled*/) {}

Letterbox PlatformSDL::CurrentLetterbox() const {
    int window_width = width_;
    int window_height = height_;
    if (window_ != nullptr) {
        SDL_GetWindowSize(window_, &window_width, &window_height);
    }
    return FitLetterbox(width_, height_, window_width, window_height);
}

void PlatformSDL::WindowToLogical(int32_t window_x, int32_t window_y, int32_t* x,
                                  int32_t* y) const {
    CurrentLetterbox().WindowToLogical(window_x, window_y, width_, height_, x, y);
}

void PlatformSDL::LogicalToWindow(int32_t x, int32_t y, int32_t* window_x,
                                  int32_t* window_y) const {
    CurrentLetterbox().LogicalToWindow(x, y, width_, height_, window_x, window_y);
}

}  // namespace platform
