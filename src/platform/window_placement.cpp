/*
 * Holds the window geometry. PlaceWindow centres the decorated window on the desktop and reports
 * whether it fits. FitLetterbox scales the logical frame into a window, and the Letterbox it
 * returns converts points between window pixels and logical coordinates in both directions.
 */
#include "platform/window_placement.h"

#include <cmath>

namespace platform {

WindowPlacement PlaceWindow(int32_t width, int32_t height, const FrameSize& frame,
                            int32_t desktop_width, int32_t desktop_height) {
    // Example: an 800x600 client with frame side 3, top 26 and bottom 3 gives an outer size of
    // 806x629.
    const int32_t outer_width = width + 2 * frame.side;
    const int32_t outer_height = height + frame.top + frame.bottom;
    WindowPlacement placement;
    placement.windowed_allowed = outer_width <= desktop_width && outer_height <= desktop_height;
    // Integer division truncates toward zero, also for a window wider than
    // the desktop.
    placement.x = (desktop_width - outer_width) / 2 + frame.side;
    // With the 806x629 window on a 1024x768 desktop: x = 218/2 + 3 = 112 and y = 139/2 + 26 = 95.
    placement.y = (desktop_height - outer_height) / 2 + frame.top;
    return placement;
}

Letterbox FitLetterbox(int32_t logical_width, int32_t logical_height, int32_t window_width,
                       int32_t window_height) {
    Letterbox box;
    // Any non-positive size gives the all-zero box, which WindowToLogical then passes points
    // through unchanged.
    if (logical_width <= 0 || logical_height <= 0 || window_width <= 0 || window_height <= 0) {
        return box;
    }
    // Example: 640x480 into 1920x1080 gives scales of 3.0 and 2.25; the smaller one wins, so the
    // box is 1440x1080 at x 240, y 0.
    const double scale = std::fmin(static_cast<double>(window_width) / logical_width,
                                   static_cast<double>(window_height) / logical_height);
    // Rounding to nearest keeps a product such as 1079.9999 from losing a pixel through
    // truncation.
    box.width = static_cast<int32_t>(std::lround(logical_width * scale));
    box.height = static_cast<int32_t>(std::lround(logical_height * scale));
    box.x = (window_width - box.width) / 2;
    box.y = (window_height - box.height) / 2;
    return box;
}

void Letterbox::WindowToLogical(int32_t window_x, int32_t window_y, int32_t logical_width,
                                int32_t logical_height, int32_t* x_out, int32_t* y_out) const {
    // An empty box, as FitLetterbox returns for bad sizes, leaves points unchanged.
    if (width <= 0 || height <= 0) {
        *x_out = window_x;
        *y_out = window_y;
        return;
    }
    // Floor, so that a point just left of the frame maps below 0, not to 0.
    *x_out =
        static_cast<int32_t>(std::floor(static_cast<double>(window_x - x) * logical_width / width));
    *y_out = static_cast<int32_t>(
        std::floor(static_cast<double>(window_y - y) * logical_height / height));
}

void Letterbox::LogicalToWindow(int32_t logical_x, int32_t logical_y, int32_t logical_width,
                                int32_t logical_height, int32_t* x_out, int32_t* y_out) const {
    // Guards the divisions below; with an all-zero box every point maps to the box's own corner.
    if (logical_width <= 0 || logical_height <= 0) {
        *x_out = logical_x;
        *y_out = logical_y;
        return;
    }
    *x_out = x + static_cast<int32_t>(static_cast<int64_t>(logical_x) * width / logical_width);
    *y_out = y + static_cast<int32_t>(static_cast<int64_t>(logical_y) * height / logical_height);
}

}  // namespace platform
