/*
 * Cuts a clock-style reveal into a triangle fan: fill times kTurn is the angle, split into whole
 * π/6 wedges about the centre, each edge being the last one rotated, then closed by one wedge of
 * the rest.
 */
#include "lumo_gui/clock_wipe.h"

#include "math/matrix4.h"

namespace gui {

namespace {

constexpr float kTurn = 6.2831855f;
constexpr float kSixth = 0.5235988f;

math::Vector2 Rotate(const math::Vector2& v, float angle) {
    return math::Matrix4::Rotation(angle, 0.0f, 0.0f, 1.0f).Transform(v);
}

math::Vector2 Plus(const math::Vector2& a, const math::Vector2& b) {
    return math::Vector2(a.x + b.x, a.y + b.y);
}

}  // namespace

std::vector<Triangle> ClockWipe(const math::Rect& rect, float fill) {
    const float theta = fill * kTurn;
    const math::Vector2 c((rect.left + rect.right) * 0.5f, (rect.top + rect.bottom) * 0.5f);
    math::Vector2 v(0.0f, -1.5f * (rect.bottom - rect.top));
    std::vector<Triangle> fan;
    float remainder = theta;
    // Fill 0.2 gives two whole wedges, then one of about 0.209; up to π/6, only the last triangle
    // is pushed.
    if (theta > kSixth) {
        math::Vector2 w = Rotate(v, kSixth);
        float swept = kSixth;
        while (true) {
            fan.push_back({c, Plus(c, v), Plus(c, w)});
            v = w;
            w = Rotate(v, kSixth);
            if (!(theta > swept + kSixth)) {
                break;
            }
            swept += kSixth;
        }
        remainder = theta - swept;
    }
    fan.push_back({c, Plus(c, v), Plus(c, Rotate(v, remainder))});
    return fan;
}

}  // namespace gui
