#pragma once

#include <memory>

#include "core/singleton.h"
#include "platform/iplatform.h"

namespace platform {

// The process-wide way to the platform: forwards every operation to the one
// implementation installed at start-up. Without one it does nothing and
// returns neutral results, so code can run before or without a window.
class Platform : public IPlatform, public core::Singleton<Platform> {
public:
    ~Platform() override;

    // Takes ownership of the first implementation given. A later call is
    // ignored: the object passed stays the caller's and is not deleted.
    void SetImplementation(IPlatform* implementation);
    // The installed implementation, or nullptr. Input state is read there,
    // never from the front end itself.
    IPlatform* GetImplementation() const { return implementation_.get(); }

    // The last value given to ShowCursor: whether the game asked for the
    // system cursor, which the mouse then leaves alone.
    bool IsCursorShown() const { return cursor_shown_; }

    void Sleep(uint32_t milliseconds) override;
    void Init(int32_t width, int32_t height, int32_t bits_per_pixel, bool fullscreen,
              const std::string& title) override;
    void SetFullscreen(bool fullscreen) override;
    void Close() override;
    void Run(Application* application) override;
    // Without an implementation: "./" followed by the name.
    std::string GetUserFolder(int32_t kind, const std::string& name) override;
    void SetIcon(const std::string& icon_path) override;
    void SetTitle(const std::string& title) override;
    void ShowCursor(bool show) override;
    void SetWallpaper(const std::string& image_path, bool tiled) override;

private:
    friend class core::Singleton<Platform>;
    Platform() = default;

    std::unique_ptr<IPlatform> implementation_;
    bool cursor_shown_ = false;
};

}  // namespace platform
