#pragma once

#include <cstdint>
#include <string>

#include "platform/input_state.h"

namespace platform {

class Application;

// The services of the system the game runs on: its main window, run loop,
// folders and cursor, plus the input state that the message handling records.
class IPlatform {
public:
    virtual ~IPlatform() = default;

    virtual void Sleep(uint32_t milliseconds) = 0;
    // Opens the main window and the render device.
    virtual void Init(int32_t width, int32_t height, int32_t bits_per_pixel, bool fullscreen,
                      const std::string& title) = 0;
    virtual void SetFullscreen(bool fullscreen) = 0;
    virtual void Close() = 0;
    // Runs the application until it stops; the application stays the caller's.
    virtual void Run(Application* application) = 0;
    // A folder for the program's files, ending with a path separator. Kind 0
    // is the user's own application-data folder, 1 the one shared by all users.
    virtual std::string GetUserFolder(int32_t kind, const std::string& name) = 0;
    virtual void SetIcon(const std::string& icon_path) = 0;
    virtual void SetTitle(const std::string& title) = 0;
    // Shows or hides the system mouse cursor.
    virtual void ShowCursor(bool show) = 0;
    virtual void SetWallpaper(const std::string& image_path, bool tiled) = 0;

    InputState& Input() { return input_; }

private:
    InputState input_;
};

}  // namespace platform
