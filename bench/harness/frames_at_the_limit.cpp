/*
 * Measures sustained frame pacing. FramesAtTheLimit repeats a caller's step for a span of wall
 * time and derives its CPU share, frame rate and CPU milliseconds per frame. BareWindowAtTheLimit
 * supplies, as the anchor, a minimal SDL window whose step clears, presents and paces itself.
 */
#include "harness/frames_at_the_limit.h"

#include <SDL.h>
#include <SDL_opengl.h>

namespace benchsupport {

namespace {

// A 10 ms frame gives a target of 100 frames per second.
constexpr Uint32 kFrameMs = 10;

}  // namespace

double Seconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::vector<double> FramesAtTheLimit(const std::function<void()>& step, double seconds) {
    const double wall_start = Seconds(CLOCK_MONOTONIC);
    const double cpu_start = Seconds(CLOCK_PROCESS_CPUTIME_ID);
    double frames = 0.0;
    // The time check comes before each step, so the last step can run past the span; wall time is
    // read afterwards, so it includes that step.
    while (Seconds(CLOCK_MONOTONIC) - wall_start < seconds) {
        step();
        frames += 1.0;
    }
    const double cpu = Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu_start;
    const double wall = Seconds(CLOCK_MONOTONIC) - wall_start;
    // For example, 2 s of wall time, 0.5 s of CPU time and 200 frames give 0.25, 100 frames per
    // second and 2.5 ms per frame.
    return {cpu / wall, frames / wall, cpu * 1e3 / frames};
}

std::vector<double> BareWindowAtTheLimit(double seconds) {
    // On failure an empty vector is returned and no window is made.
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        return {};
    }
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                          800, 600, SDL_WINDOW_OPENGL);
    // A context is created only when there is a window; the cleanup below releases only what was
    // actually made.
    SDL_GLContext context = window != nullptr ? SDL_GL_CreateContext(window) : nullptr;
    std::vector<double> figures;
    if (context != nullptr) {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        // Each frame is due a frame's time after the last one was due, so a
        // late wake-up shortens the next sleep, as the game's limit does.
        Uint32 due = SDL_GetTicks();
        figures = FramesAtTheLimit(
            [&] {
                glClear(GL_COLOR_BUFFER_BIT);
                SDL_GL_SwapWindow(window);
                due += kFrameMs;
                const Uint32 now = SDL_GetTicks();
                // SDL_TICKS_PASSED compares by signed difference and holds while due is not
                // earlier than now. For example, with due 110 and now 104 the step sleeps 6 ms.
                if (SDL_TICKS_PASSED(due, now)) {
                    SDL_Delay(due - now);
                } else {
                    // Moving due to now drops the lag instead of catching up with back-to-back
                    // frames.
                    due = now;
                }
            },
            seconds);
        SDL_GL_DeleteContext(context);
    }
    if (window != nullptr) {
        SDL_DestroyWindow(window);
    }
    SDL_Quit();
    return figures;
}

}  // namespace benchsupport
