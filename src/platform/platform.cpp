/*
 * Forwards each IPlatform call to the installed implementation, guarding every call with a null
 * check so that calls made before SetImplementation do nothing. GetUserFolder is the one call that
 * returns a value without an implementation. ShowCursor records its value first, so IsCursorShown
 * answers the same whether or not an implementation is installed.
 */
#include "platform/platform.h"

namespace platform {

Platform::~Platform() = default;

void Platform::SetImplementation(IPlatform* implementation) {
    if (implementation_ == nullptr) {
        // Once installed, implementation_ owns the object and destroys it together with the
        // Platform.
        implementation_.reset(implementation);
    }
}

void Platform::Sleep(uint32_t milliseconds) {
    if (implementation_ != nullptr) {
        implementation_->Sleep(milliseconds);
    }
}

void Platform::Init(int32_t width, int32_t height, int32_t bits_per_pixel, bool fullscreen,
                    const std::string& title) {
    if (implementation_ != nullptr) {
        implementation_->Init(width, height, bits_per_pixel, fullscreen, title);
    }
}

void Platform::SetFullscreen(bool fullscreen) {
    if (implementation_ != nullptr) {
        implementation_->SetFullscreen(fullscreen);
    }
}

void Platform::Close() {
    if (implementation_ != nullptr) {
        implementation_->Close();
    }
}

void Platform::Run(Application* application) {
    if (implementation_ != nullptr) {
        implementation_->Run(application);
    }
}

std::string Platform::GetUserFolder(int32_t kind, const std::string& name) {
    if (implementation_ == nullptr) {
        // For the name "saves" this gives "./saves", with no trailing slash.
        return "./" + name;
    }
    return implementation_->GetUserFolder(kind, name);
}

void Platform::SetIcon(const std::string& icon_path) {
    if (implementation_ != nullptr) {
        implementation_->SetIcon(icon_path);
    }
}

void Platform::SetTitle(const std::string& title) {
    if (implementation_ != nullptr) {
        implementation_->SetTitle(title);
    }
}

void Platform::ShowCursor(bool show) {
    // Stored before the null check, so the record holds even when nothing is installed to show or
    // hide a cursor.
    cursor_shown_ = show;
    if (implementation_ != nullptr) {
        implementation_->ShowCursor(show);
    }
}

void Platform::SetWallpaper(const std::string& image_path, bool tiled) {
    if (implementation_ != nullptr) {
        implementation_->SetWallpaper(image_path, tiled);
    }
}

}  // namespace platform
