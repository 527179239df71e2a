/*
 * Tests the keyboard front end, which forwards every call to one implementation it owns and gives
 * neutral answers without one, and KeyboardSDL, which answers from the input state that CleanInput
 * has just cleared.
 */
#include "input/keyboard.h"

#include <gtest/gtest.h>

#include "input/keyboard_sdl.h"
#include "input_platform.h"

namespace {

class CountedKeyboard : public input::IKeyboard {
public:
    explicit CountedKeyboard(bool* destroyed) : destroyed_(destroyed) {}
    ~CountedKeyboard() override { *destroyed_ = true; }
    void Update() override {}
    bool IsKeyDown(int32_t virtual_key) override { return virtual_key == 13; }
    std::string GetTypedText() override { return "typed"; }

private:
    bool* destroyed_;
};

TEST(KeyboardTest, FrontEndForwardsAndOwnsOneImplementation) {
    // Destroy first, so the front end starts with no implementation, whatever an earlier test
    // left.
    input::Keyboard::Destroy();
    input::Keyboard* keyboard = input::Keyboard::Instance();
    EXPECT_FALSE(keyboard->IsKeyDown(13));
    EXPECT_EQ(keyboard->GetTypedText(), "");
    keyboard->Update();

    bool first_destroyed = false;
    bool second_destroyed = false;
    keyboard->SetImplementation(new CountedKeyboard(&first_destroyed));
    EXPECT_TRUE(keyboard->IsKeyDown(13));
    EXPECT_EQ(keyboard->GetTypedText(), "typed");

    keyboard->SetImplementation(new CountedKeyboard(&second_destroyed));
    // Setting a new implementation deletes the one it replaces.
    EXPECT_TRUE(first_destroyed);
    input::Keyboard::Destroy();
    EXPECT_TRUE(second_destroyed);
}

TEST(KeyboardTest, SdlKeyboardReadsWhatTheRunLoopRecorded) {
    platform::InputState& state = inputtest::CleanInput();
    input::KeyboardSDL keyboard;
    state.key_down[65] = true;
    EXPECT_TRUE(keyboard.IsKeyDown(65));
    EXPECT_FALSE(keyboard.IsKeyDown(66));
    // Key codes outside the recorded range, here -1 and 256, answer false.
    EXPECT_FALSE(keyboard.IsKeyDown(-1));
    EXPECT_FALSE(keyboard.IsKeyDown(256));

    for (const char c : std::string("h\xE9y")) {
        state.typed_chars.push(c);
    }
    EXPECT_EQ(keyboard.GetTypedText(), "h\xE9y");
    // The first read returns all queued characters in order and empties the queue, so the second
    // returns nothing.
    EXPECT_EQ(keyboard.GetTypedText(), "");
}

}  // namespace
