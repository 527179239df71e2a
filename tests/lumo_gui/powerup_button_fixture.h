#pragma once

#include <cstdint>
#include <string>

#include "gui/widget_fixture.h"

namespace guitest {

// A power-up button for "remove_row" at (24, 43), 56 x 56, inside a
// container at (200, 300), so its centre is at (252, 371) on the screen.
// The power-up kind charges each level in 1200 ms; its pictures are
// "gfx/<picture>.png", level 0's "back0", "front0" and so on, and its
// effects are images 10 pixels wide, so where they play shows when the
// effect layer draws.
class PowerupButtonTest : public WidgetTest {
protected:
    PowerupButtonTest();
    ~PowerupButtonTest() override;

    // The screen with the button's own attributes and extra children.
    void ShowButton(const std::string& attributes = "", const std::string& children = "");
    // Gives the player the power-up bought up to the level and starts
    // charging it at time t.
    void Own(uint32_t bought_level, uint32_t t);
    // Charges the player's power-ups to time t, then runs a frame.
    void ChargeTo(uint32_t t);
    // The rectangles the effect layer draws, as "L T R B".
    std::vector<std::string> EffectsDrawn();
};

}  // namespace guitest
