#include "app/velk_app.h"

#include <utility>

#include "audio/device.h"
#include "config/config.h"
#include "core/clock.h"
#include "effects/effect_layer.h"
#include "gui/root_window.h"
#include "input/mouse.h"
#include "platform/platform.h"
#include "render/render.h"

namespace {

// The game's screens are laid out on this logical screen, whatever the
// window's real size.
constexpr float kScreenWidth = 800.0f;
constexpr float kScreenHeight = 600.0f;

// The minimum frame interval for a frame-rate limit; 0, and anything above
// 1000 frames per second, means no limit.
uint32_t FrameInterval(uint32_t fps_limit) {
    return fps_limit == 0 || fps_limit > 1000 ? 0 : 1000 / fps_limit;
}

}  // namespace

VelkApp::VelkApp() = default;

VelkApp::~VelkApp() = default;

void VelkApp::Step() {
    core::Clock::Instance()->Update();
    frame_counter_.Tick();
    gui::RootWindow* root = gui::RootWindow::Instance();
    root->Update();
    effects::EffectLayer* effects = effects::EffectLayer::Instance();
    effects->Update();
    BeginScene();
    root->Draw();
    effects->Draw();
    input::Mouse::Instance()->Update();
    cursor_->Update();
    cursor_->Draw();
    render_device_->EndScene();
}

void VelkApp::BeginScene() {
    render_device_->BeginScene();
    // A screen need not cover the whole frame; what it leaves shows black.
    if (render_device_->IsInScene()) {
        render_device_->Clear();
    }
}

void VelkApp::Quit() {
    Stop();
}

void VelkApp::Exit() {
    Stop();
}

void VelkApp::OnActivate() {
    frame_counter_.SetMinInterval(FrameInterval(active_fps_limit_));
    audio::Device::Instance()->Pause(false);
    gui::RootWindow::Instance()->CallHandler("on_activate");
    platform::Platform::Instance()->ShowCursor(false);
}

void VelkApp::OnDeactivate() {
    frame_counter_.SetMinInterval(FrameInterval(inactive_fps_limit_));
    audio::Device::Instance()->Pause(true);
    gui::RootWindow::Instance()->CallHandler("on_deactivate");
}

void VelkApp::ReadFrameLimits() {
    core::Config* config = core::Config::Instance();
    for (auto [key, limit] : {std::pair{"fps_limit_active", &active_fps_limit_},
                              std::pair{"fps_limit_inactive", &inactive_fps_limit_}}) {
        const core::Value value = config->Get(key);
        if (value.type != core::Value::UNSET) {
            *limit = value.AsUInt32();
        }
    }
    frame_counter_.SetMinInterval(FrameInterval(active_fps_limit_));
}

void VelkApp::OnDisplayModeChanged() {
    platform::Platform::Instance()->ShowCursor(false);
    TakeRenderDevice();
}

void VelkApp::TakeRenderDevice() {
    render_device_ = render::Render::Instance()->GetImplementation();
    // Straight on the device: the front end's logical size is left as it is.
    if (render_device_ != nullptr) {
        render_device_->SetOrtho(kScreenWidth, kScreenHeight);
    }
}
