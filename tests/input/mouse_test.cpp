/*
 * Tests MouseSDL and the mouse front end. MouseSDL owns a SystemPointer and on each Update reads
 * the position and frame size from it; inside the frame it takes the new position and hides the
 * system cursor on entry, outside it keeps the last inside position and shows the cursor once on
 * leaving, and while the platform's ShowCursor is on it leaves the cursor alone. HandPointer lets
 * the test set the position and records each call MouseSDL makes.
 */
#include "input/mouse.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "input/mouse_sdl.h"
#include "input_platform.h"
#include "platform/platform.h"
#include "support/log_capture.h"

namespace {

// A pointer the test moves by hand over an 800 x 600 frame; it writes down
// what the mouse asks of it.
class HandPointer : public input::SystemPointer {
public:
    bool Read(input::PointerReading* reading) override {
        // Without a window Read fails, and Update then changes nothing.
        if (!has_window) {
            return false;
        }
        *reading = {x, y, 800, 600};
        return true;
    }
    void MoveTo(int32_t to_x, int32_t to_y) override {
        calls.push_back("MoveTo " + std::to_string(to_x) + " " + std::to_string(to_y));
    }
    void SetVisible(bool visible) override { calls.push_back(visible ? "Show" : "Hide"); }

    bool has_window = true;
    int32_t x = 0;
    int32_t y = 0;
    std::vector<std::string> calls;
};

class MouseSdlTest : public testing::Test {
protected:
    MouseSdlTest() : state_(inputtest::CleanInput()) {
        auto pointer = std::make_unique<HandPointer>();
        // The raw pointer is kept before ownership moves into MouseSDL; it stays valid as long as
        // mouse_ lives.
        pointer_ = pointer.get();
        mouse_ = std::make_unique<input::MouseSDL>(std::move(pointer));
    }

    void MoveAndUpdate(int32_t x, int32_t y) {
        pointer_->x = x;
        pointer_->y = y;
        mouse_->Update();
    }

    platform::InputState& state_;
    HandPointer* pointer_;
    std::unique_ptr<input::MouseSDL> mouse_;
};

TEST_F(MouseSdlTest, MakingTheMouseSwitchesOnButtonRecording) {
    // Constructing MouseSDL switched on button recording in the cleared state.
    EXPECT_TRUE(state_.record_buttons);
    state_.button_down[platform::kRightButton] = true;
    // Button index 1 reads kRightButton; indexes 3 and -1 answer false.
    EXPECT_TRUE(mouse_->IsButtonDown(1));
    EXPECT_FALSE(mouse_->IsButtonDown(0));
    EXPECT_FALSE(mouse_->IsButtonDown(3));
    EXPECT_FALSE(mouse_->IsButtonDown(-1));
}

TEST_F(MouseSdlTest, HidesOnEntryAndShowsOnExitOnceEach) {
    testsupport::LogCapture capture;
    MoveAndUpdate(10, 20);
    MoveAndUpdate(30, 40);
    EXPECT_EQ(mouse_->GetX(), 30);
    EXPECT_EQ(mouse_->GetPosition().y, 40.0f);
    EXPECT_TRUE(mouse_->IsSystemCursorHidden());

    MoveAndUpdate(800, 100);  // the right edge lies outside
    // Staying outside makes no second Show.
    MoveAndUpdate(900, 700);
    EXPECT_EQ(mouse_->GetX(), 30);  // the last position seen inside
    EXPECT_EQ(mouse_->GetY(), 40);
    EXPECT_FALSE(mouse_->IsSystemCursorHidden());

    MoveAndUpdate(799, 599);
    EXPECT_EQ(mouse_->GetX(), 799);
    MoveAndUpdate(400, 600);  // and so does the bottom edge

    // Each crossing of the edge makes exactly one Hide or Show, so 800 and 600 count as outside
    // while 799 and 599 are inside.
    EXPECT_EQ(pointer_->calls, (std::vector<std::string>{"Hide", "Show", "Hide", "Show"}));
    const std::vector<std::string> expected = {"SYSTEM CURSOR OFF", "SYSTEM CURSOR ON",
                                               "SYSTEM CURSOR OFF", "SYSTEM CURSOR ON"};
    // Every Hide or Show is also logged.
    EXPECT_EQ(capture.Lines(), expected);
}

TEST_F(MouseSdlTest, LeavesTheSystemCursorAloneWhileTheGameShowsIt) {
    platform::Platform::Instance()->ShowCursor(true);
    MoveAndUpdate(5, 6);
    // Even leaving the frame makes no call, and the position stays at the last one inside.
    MoveAndUpdate(-1, 6);
    EXPECT_TRUE(pointer_->calls.empty());
    EXPECT_EQ(mouse_->GetX(), 5);
    EXPECT_FALSE(mouse_->IsSystemCursorHidden());
    // Switching the game cursor off again keeps it from carrying into later tests.
    platform::Platform::Instance()->ShowCursor(false);
}

TEST_F(MouseSdlTest, SetPositionShowsAtTheNextUpdate) {
    MoveAndUpdate(100, 100);
    mouse_->SetPosition(300, 200);
    // SetPosition only asks the system pointer to move; GetX keeps the old value until an Update
    // reads the new place.
    EXPECT_EQ(pointer_->calls.back(), "MoveTo 300 200");
    EXPECT_EQ(mouse_->GetX(), 100);
    MoveAndUpdate(300, 200);
    EXPECT_EQ(mouse_->GetX(), 300);
}

TEST_F(MouseSdlTest, WithoutAWindowNothingChanges) {
    pointer_->has_window = false;
    MoveAndUpdate(50, 50);
    EXPECT_EQ(mouse_->GetX(), 0);
    EXPECT_TRUE(pointer_->calls.empty());
}

class CountedMouse : public input::IMouse {
public:
    explicit CountedMouse(bool* destroyed) : destroyed_(destroyed) {}
    ~CountedMouse() override { *destroyed_ = true; }
    void Update() override { ++updates; }
    int32_t GetX() override { return 7; }
    int32_t GetY() override { return 8; }
    math::Vector2 GetPosition() override { return math::Vector2(7.0f, 8.0f); }
    bool IsButtonDown(int32_t button) override { return button == 2; }
    void SetPosition(int32_t, int32_t) override {}

    int updates = 0;

private:
    bool* destroyed_;
};

TEST(MouseTest, FrontEndForwardsAndGivesNeutralAnswersWithoutImplementation) {
    input::Mouse::Destroy();
    input::Mouse* mouse = input::Mouse::Instance();
    // Without an implementation, calls do nothing and the queries answer 0 and false.
    mouse->Update();
    mouse->SetPosition(1, 2);
    EXPECT_EQ(mouse->GetX(), 0);
    EXPECT_EQ(mouse->GetPosition().x, 0.0f);
    EXPECT_FALSE(mouse->IsButtonDown(2));

    bool first_destroyed = false;
    bool second_destroyed = false;
    auto* first = new CountedMouse(&first_destroyed);
    mouse->SetImplementation(first);
    mouse->Update();
    EXPECT_EQ(first->updates, 1);
    EXPECT_EQ(mouse->GetY(), 8);
    EXPECT_TRUE(mouse->IsButtonDown(2));

    // The replaced mouse stays alive and becomes the caller's again.
    mouse->SetImplementation(new CountedMouse(&second_destroyed));
    // Unlike the keyboard front end, replacing a mouse does not delete the old one.
    EXPECT_FALSE(first_destroyed);
    // The test deletes the replaced mouse itself.
    delete first;
    input::Mouse::Destroy();
    EXPECT_TRUE(second_destroyed);
}

}  // namespace
