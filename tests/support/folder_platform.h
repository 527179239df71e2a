#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/iplatform.h"

namespace testsupport {

// A platform whose only service is a per-user folder of the test's choosing,
// so whatever the game keeps there lands in a temporary folder.
class FolderPlatform : public platform::IPlatform {
public:
    explicit FolderPlatform(std::string folder) : folder_(std::move(folder)) {}

    // Notes what was asked for as "<kind> <name>".
    std::string GetUserFolder(int32_t kind, const std::string& name) override;
    void Sleep(uint32_t) override {}
    void Init(int32_t, int32_t, int32_t, bool, const std::string&) override {}
    void SetFullscreen(bool) override {}
    void Close() override {}
    void Run(platform::Application*) override {}
    void SetIcon(const std::string&) override {}
    void SetTitle(const std::string&) override {}
    void ShowCursor(bool) override {}
    void SetWallpaper(const std::string&, bool) override {}

    std::string folder_;
    std::string asked_;
};

}  // namespace testsupport
