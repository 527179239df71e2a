#pragma once

#include <cstdint>

namespace platform {

// Window decorations around the client area, in pixels.
struct FrameSize {
    int32_t side = 0;    // left and right frame, each
    int32_t top = 0;     // caption and top frame
    int32_t bottom = 0;  // bottom frame
};

// Where the windowed mode puts a window of a given client size.
struct WindowPlacement {
    // False when the decorated window does not fit the desktop; an exact fit
    // is allowed.
    bool windowed_allowed = true;
    // Top-left corner of the client area, the decorated window centred.
    int32_t x = 0;
    int32_t y = 0;
};

WindowPlacement PlaceWindow(int32_t width, int32_t height, const FrameSize& frame,
                            int32_t desktop_width, int32_t desktop_height);

// The part of a window that shows the logical frame, scaled as large as it
// fits with its proportions kept and centred, with bars on the other sides.
struct Letterbox {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;

    // Window pixels to logical coordinates (which fall outside the frame for
    // points on the bars).
    void WindowToLogical(int32_t window_x, int32_t window_y, int32_t logical_width,
                         int32_t logical_height, int32_t* x_out, int32_t* y_out) const;
    void LogicalToWindow(int32_t logical_x, int32_t logical_y, int32_t logical_width,
                         int32_t logical_height, int32_t* x_out, int32_t* y_out) const;
};

Letterbox FitLetterbox(int32_t logical_width, int32_t logical_height, int32_t window_width,
                       int32_t window_height);

}  // namespace platform
