#pragma once

#include <cstdint>

#include "platform/input_state.h"
#include "platform/system_event.h"

namespace platform {

class Application;

// Where the run loop takes its events from, one at a time, never waiting.
class EventSource {
public:
    virtual ~EventSource() = default;
    // False when nothing is waiting. An event that means nothing to the loop
    // comes as kNone and still uses up the pass.
    virtual bool PollEvent(SystemEvent* event) = 0;
};

// Drives an application: one waiting event per pass, the idle rule, one step
// per pass. Records keys, buttons and typed characters in the input state and
// decides when the application is active: 50000 ms without a key, character
// or mouse button deactivate it, and the next one activates it again.
class RunLoop {
public:
    static constexpr uint32_t kIdleTimeout = 50000;

    explicit RunLoop(InputState* input) : input_(input) {}

    // Start-up hook, passes while the application runs, shut-down hook.
    void Run(Application* application, EventSource* events);

    bool IsActive() const { return active_; }
    // The application being run; nullptr before Run.
    Application* GetApplication() const { return application_; }

private:
    // `now` is the pass's time reading.
    void Handle(const SystemEvent& event, uint32_t now);
    void StampInput(uint32_t time);
    void Deactivate();
    void ApplyIdleRule(uint32_t now);

    InputState* input_;
    Application* application_ = nullptr;
    uint32_t last_input_time_ = 0;
    bool active_ = true;
    // Deactivated by the idle rule rather than by losing the focus.
    bool idle_ = false;
};

}  // namespace platform
