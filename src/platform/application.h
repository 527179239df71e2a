#pragma once

namespace platform {

class IPlatform;

// Base of the game's application object: a running flag and the hooks that
// the platform's run loop calls.
class Application {
public:
    // Takes the platform implementation installed at this moment.
    Application();
    virtual ~Application() = default;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Once, before the first pass of the run loop.
    virtual void StartUp() {}
    // Once per pass of the run loop.
    virtual void Step() {}
    // Once, after the run loop.
    virtual void ShutDown() {}
    // A close request or a quit message.
    virtual void Quit() { Stop(); }
    virtual void OnActivate() {}
    // Lost activation, the system suspends, or the player went idle.
    virtual void OnDeactivate() {}
    // After a switch between window and full screen.
    virtual void OnDisplayModeChanged() {}

    // Ends the run loop after its current pass; there is no way back.
    void Stop() { running_ = false; }
    // Stops, and the process is to end with a non-zero code.
    void StopFailed() {
        exit_code_ = 1;
        Stop();
    }
    bool IsRunning() const { return running_; }
    // What the process ends with once the run loop is over.
    int ExitCode() const { return exit_code_; }

    // Drives the hooks without a platform: StartUp, Step while running,
    // ShutDown.
    void Run();

protected:
    IPlatform* GetPlatform() const { return platform_; }

private:
    IPlatform* platform_;
    bool running_ = true;
    int exit_code_ = 0;
};

}  // namespace platform
