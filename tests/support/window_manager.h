#pragma once

#include <sys/types.h>

#include <string>

namespace testsupport {

// A window manager (openbox) on the display named by DISPLAY, for tests of
// behaviour that only a window manager carries out, such as full screen.
// Check IsRunning() and report Error() when it is not.
class WindowManager {
public:
    WindowManager();
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    bool IsRunning() const { return pid_ > 0; }
    const std::string& Error() const { return error_; }

private:
    pid_t pid_ = -1;
    std::string error_;
};

}  // namespace testsupport
