#pragma once

#include <string>
#include <vector>

#include "platform/iplatform.h"
#include "support/scripted_ticks.h"

namespace platformtest {

// A platform that writes down every call it gets. Its Sleep moves the scripted
// clock on by the time slept plus `oversleep`, when the test has one.
class RecordingPlatform : public platform::IPlatform {
public:
    explicit RecordingPlatform(bool* destroyed = nullptr) : destroyed_(destroyed) {}
    ~RecordingPlatform() override;

    void Sleep(uint32_t milliseconds) override;
    void Init(int32_t width, int32_t height, int32_t bits_per_pixel, bool fullscreen,
              const std::string& title) override;
    void SetFullscreen(bool fullscreen) override;
    void Close() override;
    void Run(platform::Application* application) override;
    std::string GetUserFolder(int32_t kind, const std::string& name) override;
    void SetIcon(const std::string& icon_path) override;
    void SetTitle(const std::string& title) override;
    void ShowCursor(bool show) override;
    void SetWallpaper(const std::string& image_path, bool tiled) override;

    void Clear();

    std::vector<std::string> calls;
    std::vector<uint32_t> sleeps;
    platform::Application* ran = nullptr;
    testsupport::ScriptedTicks* ticks = nullptr;
    // How much longer than asked each Sleep takes, as on a busy system.
    uint32_t oversleep = 0;

private:
    bool* destroyed_;
};

// The front end keeps the first implementation it is given, so the tests of
// this program share one recorder: installed on first use (again after a test
// destroyed the front end) and cleared for every test that asks for it.
RecordingPlatform& InstalledRecorder();

}  // namespace platformtest
