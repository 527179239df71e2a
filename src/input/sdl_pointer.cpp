#include <SDL.h>

#include "input/system_pointer.h"
#include "platform/platform.h"
#include "platform_sdl/platform_sdl.h"
#include "platform_sdl/x11_window.h"

namespace input {

namespace {

class SdlPointer : public SystemPointer {
public:
    bool Read(PointerReading* reading) override {
        platform::PlatformSDL* platform = InstalledPlatform();
        if (platform == nullptr || platform->GetWindow() == nullptr) {
            return false;
        }
        // Asked of the X server, the pointer is where it is even when a
        // program rather than a device moved it, which SDL's record misses.
        int x = 0;
        int y = 0;
        if (!platform::RealPointer(platform->GetWindow(), &x, &y)) {
            // The global position keeps moving while the pointer is outside
            // the window, where the window-relative one would stop at the
            // edge.
            int window_x = 0;
            int window_y = 0;
            SDL_GetGlobalMouseState(&x, &y);
            SDL_GetWindowPosition(platform->GetWindow(), &window_x, &window_y);
            x -= window_x;
            y -= window_y;
        }
        platform->WindowToLogical(x, y, &reading->x, &reading->y);
        reading->frame_width = platform->GetWidth();
        reading->frame_height = platform->GetHeight();
        return true;
    }

    void MoveTo(int32_t x, int32_t y) override {
        platform::PlatformSDL* platform = InstalledPlatform();
        if (platform == nullptr || platform->GetWindow() == nullptr) {
            return;
        }
        int window_x = 0;
        int window_y = 0;
        platform->LogicalToWindow(x, y, &window_x, &window_y);
        SDL_WarpMouseInWindow(platform->GetWindow(), window_x, window_y);
    }

    void SetVisible(bool visible) override { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

private:
    static platform::PlatformSDL* InstalledPlatform() {
        return dynamic_cast<platform::PlatformSDL*>(
            platform::Platform::Instance()->GetImplementation());
    }
};

}  // namespace

std::unique_ptr<SystemPointer> MakeSdlPointer() {
    return std::make_unique<SdlPointer>();
}

}  // namespace input
