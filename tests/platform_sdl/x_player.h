#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platformtest {

// A player at the X server named by DISPLAY, as another program sees the
// game: finds its window by title, moves the pointer, clicks, types, reads
// what the screen shows and closes the window from its title bar.
class XPlayer {
public:
    XPlayer();
    ~XPlayer();
    XPlayer(const XPlayer&) = delete;
    XPlayer& operator=(const XPlayer&) = delete;

    bool IsConnected() const { return display_ != nullptr; }
    // Looks for a mapped top-level window with that title; false when none.
    bool FindWindow(const std::string& title);
    // Window coordinates, relative to its client area's top-left corner.
    void MoveTo(int x, int y);
    // The same, as a program moves the pointer rather than a device: the
    // way remote-desktop and accessibility tools do.
    void WarpTo(int x, int y);
    // The left button.
    void Press(bool down);
    // Presses and releases the key of an X key name ("Return", "Escape", "a").
    void Key(const std::string& key_name);
    // Types the letters, digits and blanks of the text, one key each, with
    // Shift held for capitals.
    void Type(const std::string& text);
    // The screen's pixel at window coordinates, as 0xRRGGBB.
    uint32_t PixelAt(int x, int y);
    // The screen's pixels of a rectangle at window coordinates, row by row,
    // as 0xRRGGBB; empty when the window cannot be read.
    std::vector<uint32_t> Pixels(int x, int y, int width, int height);
    // Asks the window to close, as its close button does.
    void Close();
    // Opens a small window of another program in the desktop's corner and
    // gives it the keyboard focus, as a program that comes up meanwhile
    // does; the game's window loses the focus. It stays until the player
    // goes.
    void OpenAnotherWindow();

private:
    void* display_ = nullptr;
    unsigned long window_ = 0;
};

}  // namespace platformtest
