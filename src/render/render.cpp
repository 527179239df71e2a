/*
 * Forwards set-up calls to the installed device, keeping the physical size from Init, SetVideoMode
 * and Resize and the logical size from SetLogicalSize, which is sent again as the projection after
 * Reset and Resize.
 */
#include "render/render.h"

namespace render {

bool Render::Init(int32_t width, int32_t height, int32_t bpp, bool fullscreen) {
    if (impl_ == nullptr) {
        return false;
    }
    SetPhysicalSize(width, height);
    return impl_->Init(width, height, bpp, fullscreen);
}

void Render::Reset() {
    if (impl_ == nullptr) {
        return;
    }
    impl_->ResetDevice();
    // The stored logical size is sent as the projection.
    impl_->SetOrtho(logical_width_, logical_height_);
}

bool Render::SetVideoMode(int32_t width, int32_t height, int32_t bpp, bool fullscreen) {
    if (impl_ == nullptr) {
        return false;
    }
    const bool changed = impl_->SetVideoMode(width, height, bpp, fullscreen);
    SetPhysicalSize(width, height);
    return changed;
}

void Render::Resize(int32_t width, int32_t height) {
    if (impl_ == nullptr) {
        return;
    }
    impl_->Resize(width, height);
    // The physical size is stored after the device resizes; the projection keeps the unchanged
    // logical size.
    SetPhysicalSize(width, height);
    impl_->SetOrtho(logical_width_, logical_height_);
}

bool Render::SetFullscreen(bool fullscreen) {
    // False without a device or when the device's switch fails.
    return impl_ != nullptr && impl_->SetFullscreen(fullscreen);
}

void Render::SetLogicalSize(float width, float height) {
    if (impl_ == nullptr) {
        return;
    }
    impl_->SetOrtho(width, height);
    logical_width_ = width;
    logical_height_ = height;
}

void Render::EnableStencil() {
    if (impl_ != nullptr) {
        impl_->EnableStencil();
    }
}

void Render::DisableStencil() {
    if (impl_ != nullptr) {
        impl_->DisableStencil();
    }
}

void Render::SetCursor(const core::ptr<ITexture>& texture) {
    if (impl_ != nullptr) {
        impl_->SetCursor(texture);
    }
}

void Render::SetPhysicalSize(int32_t width, int32_t height) {
    physical_width_ = static_cast<float>(width);
    physical_height_ = static_cast<float>(height);
}

}  // namespace render
