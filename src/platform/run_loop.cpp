#include "platform/run_loop.h"

#include "core/system_time.h"
#include "platform/application.h"
#include "os/quit_signals.h"

namespace platform {

namespace {

// Typed control characters count as input but are not text.
bool IsQueuedCharacter(int32_t code) {
    return code != 8 && code != 9 && code != 10 && code != 13 && code != 27;
}

}  // namespace

void RunLoop::Run(Application* application, EventSource* events) {
    application_ = application;
    application_->StartUp();
    last_input_time_ = core::GetSystemTime();
    while (application_->IsRunning()) {
        if (os::IsQuitRequested()) {
            application_->Quit();
        }
        const uint32_t now = core::GetSystemTime();
        SystemEvent event;
        if (events->PollEvent(&event)) {
            Handle(event, now);
        }
        ApplyIdleRule(now);
        // The pass in which the application stops still gets its step.
        application_->Step();
    }
    application_->ShutDown();
}

void RunLoop::Handle(const SystemEvent& event, uint32_t now) {
    switch (event.kind) {
        case SystemEvent::kQuit:
            application_->Quit();
            break;
        case SystemEvent::kKeyDown:
        case SystemEvent::kKeyUp:
            // Keys reach the window directly on the system, with a time read
            // when they arrive rather than the pass's reading.
            StampInput(core::GetSystemTime());
            if (event.code >= 0 && event.code < static_cast<int32_t>(input_->key_down.size())) {
                input_->key_down[event.code] = event.kind == SystemEvent::kKeyDown;
            }
            break;
        case SystemEvent::kCharacter:
            StampInput(now);
            if (IsQueuedCharacter(event.code)) {
                input_->typed_chars.push(static_cast<char>(event.code & 0xFF));
            }
            break;
        case SystemEvent::kButtonDown:
        case SystemEvent::kButtonUp:
            StampInput(now);
            if (input_->record_buttons && event.code >= 0 && event.code < kMouseButtonCount) {
                input_->button_down[event.code] = event.kind == SystemEvent::kButtonDown;
            }
            break;
        case SystemEvent::kActivate:
            // The player came back: the quiet spell starts again from here,
            // or the idle rule would take the activation back at once.
            last_input_time_ = now;
            active_ = true;
            idle_ = false;
            application_->OnActivate();
            break;
        case SystemEvent::kDeactivate:
            Deactivate();
            break;
        default:
            break;
    }
}

void RunLoop::StampInput(uint32_t time) {
    last_input_time_ = time;
    active_ = true;
    // A player back from a quiet spell gets the frame rate and the sound back
    // at once; the window never lost the focus, so no activation would come.
    if (idle_) {
        idle_ = false;
        application_->OnActivate();
    }
}

void RunLoop::Deactivate() {
    if (active_) {
        application_->OnDeactivate();
    }
    active_ = false;
    idle_ = false;
}

void RunLoop::ApplyIdleRule(uint32_t now) {
    // A key stamped after the pass read its time is newer than `now`; the
    // unsigned difference would then look like an age of almost 2^32 ms.
    const uint32_t idle = now - last_input_time_;
    const bool stamped_later = static_cast<int32_t>(last_input_time_ - now) > 0;
    if (!stamped_later && idle >= kIdleTimeout && active_) {
        Deactivate();
        idle_ = true;
    }
}

}  // namespace platform
