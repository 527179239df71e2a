#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "art/canvas.h"

namespace art {

// A fully saturated colour around the colour wheel, one turn a full circle.
inline Rgba Hue(float turns) {
    auto channel = [&](float offset) {
        float v = std::fabs(std::fmod(turns * 6 + offset, 6.0f) - 3.0f) - 1.0f;
        return std::clamp(v, 0.0f, 1.0f);
    };
    return {channel(0), channel(4), channel(2), 1};
}

// An opaque colour from its 0xRRGGBB code.
constexpr Rgba Hex(uint32_t rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f,
            static_cast<float>((rgb >> 8) & 0xff) / 255.0f, static_cast<float>(rgb & 0xff) / 255.0f,
            alpha};
}

// The screens' palette: night-blue slate like the board, warm wood like its
// frame, honey for what the player presses, teal for what fills and checks,
// rose for what stops or runs out, cream for light text. data/gfx/gui/README.md
// lists the same codes for the screen files.
namespace palette {

constexpr Rgba kInk = Hex(0x1a1f30);         // outlines, dark text
constexpr Rgba kSlateDeep = Hex(0x1f2639);   // sunken fields
constexpr Rgba kSlate = Hex(0x2c3552);       // panel body
constexpr Rgba kSlateLight = Hex(0x45527a);  // panel body, top
constexpr Rgba kCream = Hex(0xfff3d9);       // light text, highlights
constexpr Rgba kHoneyLight = Hex(0xffd36e);
constexpr Rgba kHoney = Hex(0xf5a83a);  // buttons
constexpr Rgba kHoneyDeep = Hex(0xd07f24);
constexpr Rgba kUmber = Hex(0x6e3f17);  // button rims, text on honey
constexpr Rgba kWoodLight = Hex(0xd29a5c);
constexpr Rgba kWood = Hex(0x9a6438);  // panel rims
constexpr Rgba kWoodDark = Hex(0x5e3a1e);
constexpr Rgba kTealLight = Hex(0x7fe0d2);
constexpr Rgba kTeal = Hex(0x34b3a5);  // fills, check marks
constexpr Rgba kTealDeep = Hex(0x1e7d78);
constexpr Rgba kRose = Hex(0xe5566f);  // close, time running out
constexpr Rgba kRoseDeep = Hex(0xa8324a);
constexpr Rgba kMist = Hex(0x9aa4c0);       // quiet text
constexpr Rgba kSteel = Hex(0x6c7594);      // disabled
constexpr Rgba kSteelDeep = Hex(0x4a5270);  // disabled, lower half

}  // namespace palette

}  // namespace art
