#pragma once

#include <vector>

#include "math/color.h"

namespace render {

// The device's colour and alpha modulation. A switched-on modulation replaces
// the colour of a draw instead of multiplying it; products build up only
// between Modulate calls, which callers nest with Push and Pop.
class Modulation {
public:
    void ModulateColor(const math::Color& colour);
    void ModulateAlpha(float factor);
    void ClearColor() { color_on_ = false; }
    void ClearAlpha() { alpha_on_ = false; }
    void Push();
    // Nothing without a matching Push.
    void Pop();

    bool IsColorOn() const { return color_on_; }
    bool IsAlphaOn() const { return alpha_on_; }
    // Its alpha doubles as the alpha factor.
    const math::Color& GetColor() const { return colour_; }
    // The colour a draw of that colour sends.
    math::Color Apply(const math::Color& colour) const;

private:
    struct Saved {
        bool color_on;
        bool alpha_on;
        math::Color colour;
    };

    bool color_on_ = false;
    bool alpha_on_ = false;
    math::Color colour_;
    std::vector<Saved> stack_;
};

}  // namespace render
