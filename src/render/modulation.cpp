/*
 * Holds colour and alpha modulation with a flag for each; Modulate calls build products into one
 * colour, Push and Pop save and restore the whole state, and Apply gives the colour a draw sends.
 */
#include "render/modulation.h"

namespace render {

void Modulation::ModulateColor(const math::Color& colour) {
    if (color_on_) {
        colour_ *= colour;
    } else if (alpha_on_) {
        // With only alpha on, the new colour is taken whole and its alpha times the alpha factor
        // already set.
        colour_ = math::Color(colour.r, colour.g, colour.b, colour_.a * colour.a);
    } else {
        colour_ = colour;
    }
    color_on_ = true;
}

void Modulation::ModulateAlpha(float factor) {
    colour_.a = color_on_ || alpha_on_ ? colour_.a * factor : factor;
    alpha_on_ = true;
}

void Modulation::Push() {
    stack_.push_back(Saved{color_on_, alpha_on_, colour_});
}

void Modulation::Pop() {
    if (stack_.empty()) {
        return;
    }
    color_on_ = stack_.back().color_on;
    alpha_on_ = stack_.back().alpha_on;
    colour_ = stack_.back().colour;
    stack_.pop_back();
}

math::Color Modulation::Apply(const math::Color& colour) const {
    math::Color sent = color_on_ ? colour_ : colour;
    if (alpha_on_) {
        sent.a = colour_.a;
    }
    return sent;
}

}  // namespace render
