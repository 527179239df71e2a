#pragma once

#include "platform/application.h"
#include "platform/frame_counter.h"

// The application the game runs until its own exists: opens the window and
// shows empty frames at the paced rate until the window is closed.
class ShellApplication : public platform::Application {
public:
    void StartUp() override;
    void Step() override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    platform::FrameCounter frames_;
};
