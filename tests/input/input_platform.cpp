/*
 * Installs QuietPlatform, whose methods do nothing, into the platform singleton only when no
 * implementation is there yet; every call then resets that implementation's input state to a
 * default-constructed one by assignment, so references taken earlier stay valid, and sets
 * ShowCursor to false before handing the state back.
 */
#include "input_platform.h"

#include "platform/iplatform.h"
#include "platform/platform.h"

namespace inputtest {

namespace {

class QuietPlatform : public platform::IPlatform {
public:
    void Sleep(uint32_t) override {}
    void Init(int32_t, int32_t, int32_t, bool, const std::string&) override {}
    void SetFullscreen(bool) override {}
    void Close() override {}
    void Run(platform::Application*) override {}
    // The user folder is the given name with a slash appended.
    std::string GetUserFolder(int32_t, const std::string& name) override { return name + "/"; }
    void SetIcon(const std::string&) override {}
    void SetTitle(const std::string&) override {}
    void ShowCursor(bool) override {}
    void SetWallpaper(const std::string&, bool) override {}
};

}  // namespace

platform::InputState& CleanInput() {
    platform::Platform* front = platform::Platform::Instance();
    if (front->GetImplementation() == nullptr) {
        front->SetImplementation(new QuietPlatform);
    }
    platform::InputState& state = front->GetImplementation()->Input();
    state = platform::InputState();
    front->ShowCursor(false);
    return state;
}

}  // namespace inputtest
