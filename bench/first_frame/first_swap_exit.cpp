// Preloaded into a program started by the cold-start benchmark: the
// program's first buffer swap is let through, then the process writes the
// monotonic clock (ms) and its peak resident memory (MB) to the file
// descriptor named by QUILL_FIRST_SWAP_FD and ends at once. So the program
// itself, the game included, runs unchanged up to its first presented frame.
#include <SDL.h>
#include <dlfcn.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    using Swap = void (*)(SDL_Window*);
    const auto swap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    swap(window);
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double figures[2] = {
        static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6,
        static_cast<double>(usage.ru_maxrss) / 1024.0};
    if (const char* fd = std::getenv("QUILL_FIRST_SWAP_FD")) {
        (void)!write(std::atoi(fd), figures, sizeof figures);
    }
    _exit(0);
}
