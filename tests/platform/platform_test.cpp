/*
 * Tests the Platform front end singleton. It forwards each operation to its installed
 * implementation with the arguments unchanged, and gives neutral results when none is installed.
 * It keeps the cursor's visibility itself, and keeps only the first implementation it is given,
 * destroying that one along with itself.
 */
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/application.h"
#include "recording_platform.h"

namespace {

using platform::Platform;
using platformtest::RecordingPlatform;

// A front end freshly made, with nothing installed.
Platform* EmptyFrontEnd() {
    Platform::Destroy();
    return Platform::Instance();
}

// Calls each void operation once in a fixed order; the expected call list below follows this
// order, with GetUserFolder appended by the caller.
void CallEveryOperation(Platform* front, platform::Application* application) {
    front->Sleep(16);
    front->Init(800, 600, 32, true, "Quillmere");
    front->SetFullscreen(false);
    front->Close();
    front->Run(application);
    front->SetIcon("data/icon.ico");
    front->SetTitle("Paused");
    front->ShowCursor(true);
    front->SetWallpaper("shot.bmp", true);
}

TEST(PlatformTest, ForwardsEveryOperationWithItsArguments) {
    RecordingPlatform& recorder = platformtest::InstalledRecorder();
    Platform* front = Platform::Instance();
    platform::Application application;

    CallEveryOperation(front, &application);
    // The recorder answers "/home/folder" plus kind, then the name and a slash, so this checks
    // that the front end hands the implementation's answer back unchanged.
    EXPECT_EQ(front->GetUserFolder(1, "Quillmere"), "/home/folder1/Quillmere/");

    // The bools show as 1 and 0 because the recorder formats them with std::to_string.
    const std::vector<std::string> expected = {"Sleep 16",
                                               "Init 800 600 32 1 Quillmere",
                                               "SetFullscreen 0",
                                               "Close",
                                               "Run",
                                               "SetIcon data/icon.ico",
                                               "SetTitle Paused",
                                               "ShowCursor 1",
                                               "SetWallpaper shot.bmp 1",
                                               "GetUserFolder 1 Quillmere"};
    EXPECT_EQ(recorder.calls, expected);
    // Run passes the application pointer through as given.
    EXPECT_EQ(recorder.ran, &application);
}

TEST(PlatformTest, WithoutImplementationGivesNeutralResults) {
    Platform* front = EmptyFrontEnd();
    EXPECT_EQ(front->GetImplementation(), nullptr);
    CallEveryOperation(front, nullptr);  // nothing to reach, nothing breaks
    // With nothing installed the answer is "./" followed by the name, so an empty name gives just
    // "./"; the kind plays no part.
    EXPECT_EQ(front->GetUserFolder(0, "Quillmere"), "./Quillmere");
    EXPECT_EQ(front->GetUserFolder(1, ""), "./");
}

TEST(PlatformTest, ShowCursorIsRememberedWithOrWithoutImplementation) {
    Platform* front = EmptyFrontEnd();
    // A fresh front end starts with the cursor hidden.
    EXPECT_FALSE(front->IsCursorShown());
    front->ShowCursor(true);
    EXPECT_TRUE(front->IsCursorShown());

    // Installs into the same front end, since Instance keeps returning it until Destroy.
    RecordingPlatform& recorder = platformtest::InstalledRecorder();
    front->ShowCursor(false);
    EXPECT_FALSE(front->IsCursorShown());
    // The recorder sees only the call made after it was installed, yet the front end's own flag
    // still follows every ShowCursor.
    EXPECT_EQ(recorder.calls, std::vector<std::string>{"ShowCursor 0"});
}

TEST(PlatformTest, KeepsTheFirstImplementation) {
    Platform* front = EmptyFrontEnd();
    bool first_destroyed = false;
    bool second_destroyed = false;
    // Made with plain new because the front end takes ownership of the implementation it keeps;
    // the second stays in a unique_ptr because it is refused.
    auto* first = new RecordingPlatform(&first_destroyed);
    auto second = std::make_unique<RecordingPlatform>(&second_destroyed);

    front->SetImplementation(first);
    front->SetImplementation(second.get());
    EXPECT_EQ(front->GetImplementation(), first);
    front->SetTitle("Quillmere");
    EXPECT_EQ(first->calls.size(), 1u);
    EXPECT_TRUE(second->calls.empty());

    // The refused one stays its owner's; the kept one dies with the front end.
    Platform::Destroy();
    EXPECT_TRUE(first_destroyed);
    // The refused recorder is destroyed only when its unique_ptr leaves scope at the end of the
    // test.
    EXPECT_FALSE(second_destroyed);
}

}  // namespace
