/*
 * Implements the recording test platform. Each override appends one text line naming the call and
 * its arguments to `calls`, Sleep also records its length and moves the scripted clock, and
 * InstalledRecorder makes all tests in the program share a single recorder held by the front end.
 */
#include "recording_platform.h"

#include "platform/platform.h"

namespace platformtest {

// The flag lets a test see whether the front end deleted this recorder.
RecordingPlatform::~RecordingPlatform() {
    if (destroyed_ != nullptr) {
        *destroyed_ = true;
    }
}

void RecordingPlatform::Sleep(uint32_t milliseconds) {
    calls.push_back("Sleep " + std::to_string(milliseconds));
    sleeps.push_back(milliseconds);
    if (ticks != nullptr) {
        // Advancing by the request plus `oversleep` makes a late wake; for example, Sleep(7) with
        // oversleep 2 moves the clock on 9 ms.
        ticks->Advance(milliseconds + oversleep);
    }
}

void RecordingPlatform::Init(int32_t width, int32_t height, int32_t bits_per_pixel, bool fullscreen,
                             const std::string& title) {
    // std::to_string of a bool writes "1" or "0".
    calls.push_back("Init " + std::to_string(width) + " " + std::to_string(height) + " " +
                    std::to_string(bits_per_pixel) + " " + std::to_string(fullscreen) + " " +
                    title);
}

void RecordingPlatform::SetFullscreen(bool fullscreen) {
    calls.push_back("SetFullscreen " + std::to_string(fullscreen));
}

void RecordingPlatform::Close() {
    calls.push_back("Close");
}

void RecordingPlatform::Run(platform::Application* application) {
    calls.push_back("Run");
    ran = application;
}

std::string RecordingPlatform::GetUserFolder(int32_t kind, const std::string& name) {
    calls.push_back("GetUserFolder " + std::to_string(kind) + " " + name);
    // For example, kind 1 and name "X" give "/home/folder1/X/".
    return "/home/folder" + std::to_string(kind) + "/" + name + "/";
}

void RecordingPlatform::SetIcon(const std::string& icon_path) {
    calls.push_back("SetIcon " + icon_path);
}

void RecordingPlatform::SetTitle(const std::string& title) {
    calls.push_back("SetTitle " + title);
}

void RecordingPlatform::ShowCursor(bool show) {
    calls.push_back("ShowCursor " + std::to_string(show));
}

void RecordingPlatform::SetWallpaper(const std::string& image_path, bool tiled) {
    calls.push_back("SetWallpaper " + image_path + " " + std::to_string(tiled));
}

// Leaves destroyed_ alone, so a test's flag pointer survives the clearing between tests.
void RecordingPlatform::Clear() {
    calls.clear();
    sleeps.clear();
    ran = nullptr;
    ticks = nullptr;
    oversleep = 0;
}

// A new recorder is installed only when the front end has none; the front end then owns it.
RecordingPlatform& InstalledRecorder() {
    platform::Platform* front = platform::Platform::Instance();
    if (front->GetImplementation() == nullptr) {
        front->SetImplementation(new RecordingPlatform);
    }
    // The cast relies on every implementation these tests install being a RecordingPlatform.
    auto* recorder = static_cast<RecordingPlatform*>(front->GetImplementation());
    // Cleared on each request so that calls, sleeps and clock settings from earlier tests never
    // reach the next one.
    recorder->Clear();
    return *recorder;
}

}  // namespace platformtest
