#pragma once

#include <sys/types.h>

#include <string>

namespace testsupport {

// A private X server (Xvfb) for tests that open windows: started on a display
// number it finds free, DISPLAY pointed at it while the object lives, then stopped
// and DISPLAY restored. Check IsRunning() and report Error() when it is not.
class XvfbDisplay {
public:
    // screen: width x height x depth, as Xvfb's -screen option takes it.
    explicit XvfbDisplay(const std::string& screen = "1024x768x24");
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    bool IsRunning() const { return pid_ > 0; }
    // Kills the server at once, as a crash or the end of a session would,
    // and waits for it to go; DISPLAY keeps naming it.
    void Kill();
    // Stops the server where it is (SIGSTOP), as a hung server would, and
    // lets it go on; the destructor lets a frozen server go on before it
    // stops it.
    void Freeze();
    void Thaw();
    // Why the server is not running.
    const std::string& Error() const { return error_; }

private:
    // Starts the server; its display number, or empty when it exits before
    // it is ready.
    std::string Start(const std::string& program, const std::string& screen);

    pid_t pid_ = -1;
    bool stopped_ = false;
    bool frozen_ = false;
    std::string error_;
    bool had_display_ = false;
    std::string previous_display_;
};

}  // namespace testsupport
