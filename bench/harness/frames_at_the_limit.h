#pragma once

#include <time.h>

#include <functional>
#include <vector>

namespace benchsupport {

// The clock's time in seconds.
double Seconds(clockid_t clock);

// Runs `step`, which shows one frame and holds the frame rate itself, for
// that long: process CPU time over wall time, frames presented per second
// and CPU milliseconds per frame.
std::vector<double> FramesAtTheLimit(const std::function<void()>& step, double seconds);

// The same for the anchor: a bare SDL2 + OpenGL window of the game's size,
// cleared and presented at 100 frames per second, in this process.
std::vector<double> BareWindowAtTheLimit(double seconds);

}  // namespace benchsupport
