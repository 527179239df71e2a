#include "shell_application.h"

#include "platform/iplatform.h"
#include "render/render.h"

namespace {

// Frame-rate limits while the window is active and while it is not.
constexpr uint32_t kActiveInterval = 1000 / 100;
constexpr uint32_t kInactiveInterval = 1000 / 15;

}  // namespace

void ShellApplication::StartUp() {
    GetPlatform()->Init(800, 600, 32, false, "Quillmere");
    frames_.SetMinInterval(kActiveInterval);
}

void ShellApplication::Step() {
    render::IRender* device = render::Render::Instance()->GetImplementation();
    device->BeginScene();
    // A lost device skips the frame.
    if (device->IsInScene()) {
        device->Clear();
        device->EndScene();
    }
    frames_.Tick();
}

void ShellApplication::OnActivate() {
    frames_.SetMinInterval(kActiveInterval);
}

void ShellApplication::OnDeactivate() {
    frames_.SetMinInterval(kInactiveInterval);
}
