/*
 * Test helpers that steer SDL's audio output through environment variables while they live.
 * DiskOutput selects the disk driver and a file in its own temporary folder, and
 * MissingAudioDriver names a driver that does not exist. PeakDuring measures how loud the mixer is
 * over a span of time by reading only the bytes the disk driver appends during that span.
 */
#include "disk_output.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

namespace {

// Longer than the mixer's and the driver's buffers together.
constexpr int kDrainMilliseconds = 150;

int64_t FileSize(const std::string& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    // A file that has not been created yet counts as empty.
    return file ? static_cast<int64_t>(file.tellg()) : 0;
}

void Wait(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace

DiskOutput::DiskOutput() : path_(dir_.File("output.raw")) {
    // Passing 1 as the last argument overwrites any driver choice already in the environment.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", path_.c_str(), 1);
}

DiskOutput::~DiskOutput() {
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
}

int DiskOutput::PeakDuring(int milliseconds) const {
    // Waiting first lets output queued before the call reach the file, so the measured span holds
    // only sound mixed during it.
    Wait(kDrainMilliseconds);
    // Whole 16-bit samples only.
    const int64_t from = FileSize(path_) & ~int64_t{1};
    Wait(milliseconds);
    const int64_t to = FileSize(path_) & ~int64_t{1};

    std::ifstream file(path_, std::ios::binary);
    file.seekg(from);
    // For example, sizes of 1001 and 1401 bytes round down to 1000 and 1400, giving 200 samples
    // read from offset 1000.
    std::vector<int16_t> samples(static_cast<size_t>((to - from) / 2));
    file.read(reinterpret_cast<char*>(samples.data()),
              static_cast<std::streamsize>(samples.size() * 2));
    int peak = 0;
    for (int16_t sample : samples) {
        // Each sample is widened to int before abs, so -32768 gives 32768.
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    return peak;
}

MissingAudioDriver::MissingAudioDriver() {
    setenv("SDL_AUDIODRIVER", "nonexistent", 1);
}

MissingAudioDriver::~MissingAudioDriver() {
    unsetenv("SDL_AUDIODRIVER");
}
