/*
 * Tests the render front end singleton over a recording device that logs each forwarded call as a
 * string and answers with settable results. Every test starts from a fresh front end through
 * FrontEnd, so the defaults (level of detail 10, logical 640 x 480) are seen untouched. The cases
 * cover a front end with no device, argument forwarding, the physical size being kept whatever the
 * device answers, the projection being set again after Resize and Reset, the derived scale, and
 * the swap of one device for another.
 */
#include "render/render.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/recording_render.h"

namespace {

using render::Render;
using testsupport::RecordingRender;
using Calls = std::vector<std::string>;

// A fresh front end with the given device (or none) installed.
Render* FrontEnd(RecordingRender* device) {
    // Destroying first drops the logical size, level of detail and device left by an earlier test;
    // Instance then builds a new front end.
    Render::Destroy();
    Render* front = Render::Instance();
    front->SetImplementation(device);
    return front;
}

TEST(RenderTest, FreshFrontEndHasDefaultsAndNoDevice) {
    Render* front = FrontEnd(nullptr);
    EXPECT_EQ(front->GetImplementation(), nullptr);
    EXPECT_EQ(front->GetLod(), 10);
    EXPECT_EQ(front->GetLogicalWidth(), 640.0f);
    EXPECT_EQ(front->GetLogicalHeight(), 480.0f);
}

TEST(RenderTest, WithoutDeviceEveryOperationIsNeutral) {
    Render* front = FrontEnd(nullptr);
    // With no device nothing is stored either: the checks below find the physical size still 0 and
    // the logical size still 640 x 480 after SetLogicalSize.
    EXPECT_FALSE(front->Init(800, 600, 32, false));
    EXPECT_FALSE(front->SetVideoMode(1024, 768, 32, true));
    EXPECT_FALSE(front->SetFullscreen(true));
    front->Reset();
    front->Resize(320, 200);
    front->SetLogicalSize(1024.0f, 768.0f);
    front->EnableStencil();
    front->DisableStencil();
    front->SetCursor(nullptr);

    EXPECT_EQ(front->GetPhysicalWidth(), 0.0f);
    EXPECT_EQ(front->GetPhysicalHeight(), 0.0f);
    EXPECT_EQ(front->GetLogicalWidth(), 640.0f);
    EXPECT_EQ(front->GetLogicalHeight(), 480.0f);
}

TEST(RenderTest, ForwardsSetUpOperationsWithTheirArguments) {
    RecordingRender device;
    Render* front = FrontEnd(&device);

    front->Init(800, 600, 16, true);
    front->SetVideoMode(1024, 768, 32, false);
    front->SetFullscreen(false);
    front->EnableStencil();
    front->DisableStencil();
    front->SetCursor(nullptr);

    // The recording device writes booleans as 0 or 1 and a null cursor as "null".
    const Calls expected = {"Init 800 600 16 1", "SetVideoMode 1024 768 32 0",
                            "SetFullscreen 0",   "EnableStencil",
                            "DisableStencil",    "SetCursor null"};
    EXPECT_EQ(device.calls, expected);
}

TEST(RenderTest, PassesTheDeviceAnswersBack) {
    RecordingRender device;
    Render* front = FrontEnd(&device);
    EXPECT_FALSE(front->Init(800, 600, 32, false));
    EXPECT_FALSE(front->SetFullscreen(true));

    // The recording device refuses until these flags are set, as the two checks above show.
    device.init_result = true;
    device.fullscreen_result = true;
    device.video_mode_result = true;
    EXPECT_TRUE(front->Init(800, 600, 32, false));
    EXPECT_TRUE(front->SetFullscreen(true));
    EXPECT_TRUE(front->SetVideoMode(800, 600, 32, true));
}

TEST(RenderTest, PhysicalSizeIsStoredWhateverTheDeviceAnswers) {
    RecordingRender device;  // refuses Init and SetVideoMode
    Render* front = FrontEnd(&device);

    // The size is stored before the device's refusal is known, so a failed Init still changes the
    // physical size.
    EXPECT_FALSE(front->Init(800, 600, 32, false));
    EXPECT_EQ(front->GetPhysicalWidth(), 800.0f);
    EXPECT_EQ(front->GetPhysicalHeight(), 600.0f);

    EXPECT_FALSE(front->SetVideoMode(1024, 768, 32, false));
    EXPECT_EQ(front->GetPhysicalWidth(), 1024.0f);
    EXPECT_EQ(front->GetPhysicalHeight(), 768.0f);
}

TEST(RenderTest, ResizeStoresTheSizeAndSetsTheLogicalProjectionAgain) {
    RecordingRender device;
    Render* front = FrontEnd(&device);
    front->Resize(1280, 720);
    // After the device resizes, the front end sets the projection again from its logical size,
    // here the 640 x 480 default.
    EXPECT_EQ(device.calls, (Calls{"Resize 1280 720", "SetOrtho 640 480"}));
    EXPECT_EQ(front->GetPhysicalWidth(), 1280.0f);
    EXPECT_EQ(front->GetPhysicalHeight(), 720.0f);
}

TEST(RenderTest, ResetRestoresTheLastLogicalSize) {
    RecordingRender device;
    Render* front = FrontEnd(&device);
    front->SetLogicalSize(1024.0f, 768.0f);
    front->Reset();
    // The first SetOrtho comes from SetLogicalSize itself; Reset then resets the device and sets
    // the stored 1024 x 768 projection again.
    EXPECT_EQ(device.calls, (Calls{"SetOrtho 1024 768", "ResetDevice", "SetOrtho 1024 768"}));
    EXPECT_EQ(front->GetLogicalWidth(), 1024.0f);
    EXPECT_EQ(front->GetLogicalHeight(), 768.0f);
}

TEST(RenderTest, ScaleIsLogicalOverPhysical) {
    RecordingRender device;
    Render* front = FrontEnd(&device);
    front->Init(400, 600, 32, false);
    // Scale divides logical by physical: 640 / 400 = 1.6 across and 480 / 600 = 0.8 down.
    EXPECT_FLOAT_EQ(front->GetScaleX(), 1.6f);
    EXPECT_FLOAT_EQ(front->GetScaleY(), 0.8f);
}

TEST(RenderTest, InstallingReplacesThePreviousDeviceWithoutTouchingIt) {
    RecordingRender first;
    RecordingRender second;
    Render* front = FrontEnd(&first);
    front->SetImplementation(&second);
    front->SetFullscreen(true);
    EXPECT_EQ(front->GetImplementation(), &second);
    // The old device gets no calls when it is replaced.
    EXPECT_TRUE(first.calls.empty());
    EXPECT_EQ(second.calls, Calls{"SetFullscreen 1"});
}

TEST(RenderTest, LevelOfDetailIsReplaced) {
    Render* front = FrontEnd(nullptr);
    front->SetLod(3);
    EXPECT_EQ(front->GetLod(), 3);
}

}  // namespace
