/*
 * Tests the base application: it takes whatever platform implementation is installed when it is
 * constructed, Run calls StartUp, then Step until something stops it, then ShutDown, and Quit
 * stops it for good.
 */
#include "platform/application.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform.h"
#include "recording_platform.h"

namespace {

// Writes down its hooks and stops itself after a given number of steps.
class HookRecordingApplication : public platform::Application {
public:
    explicit HookRecordingApplication(int steps_before_stop) : steps_left_(steps_before_stop) {}

    void StartUp() override { hooks.push_back("StartUp"); }
    void Step() override {
        hooks.push_back("Step");
        // With steps_before_stop 3 the third Step brings the count to zero and stops, so Run gives
        // exactly three steps.
        if (--steps_left_ == 0) {
            Stop();
        }
    }
    void ShutDown() override { hooks.push_back("ShutDown"); }

    using platform::Application::GetPlatform;

    std::vector<std::string> hooks;

private:
    int steps_left_;
};

TEST(ApplicationTest, TakesThePlatformInstalledAtConstruction) {
    // Destroying the front end first leaves no implementation, so the application built next sees
    // nullptr.
    platform::Platform::Destroy();
    HookRecordingApplication without(1);
    EXPECT_EQ(without.GetPlatform(), nullptr);

    // Installs a recorder into the fresh front end; only applications constructed after this see
    // it.
    platformtest::RecordingPlatform& recorder = platformtest::InstalledRecorder();
    HookRecordingApplication with(1);
    EXPECT_EQ(with.GetPlatform(), &recorder);
    EXPECT_TRUE(with.IsRunning());
}

TEST(ApplicationTest, RunCallsTheHooksInOrderUntilStopped) {
    HookRecordingApplication application(3);
    application.Run();
    const std::vector<std::string> expected = {"StartUp", "Step", "Step", "Step", "ShutDown"};
    EXPECT_EQ(application.hooks, expected);
    EXPECT_FALSE(application.IsRunning());
}

TEST(ApplicationTest, BaseQuitStopsForGood) {
    platform::Application application;
    // The base activation and display hooks leave the running flag alone.
    application.OnActivate();
    application.OnDeactivate();
    application.OnDisplayModeChanged();
    EXPECT_TRUE(application.IsRunning());
    application.Quit();
    EXPECT_FALSE(application.IsRunning());
    application.Run();  // stopped applications only start up and shut down
    EXPECT_FALSE(application.IsRunning());
}

}  // namespace
