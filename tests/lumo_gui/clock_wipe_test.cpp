#include "lumo_gui/clock_wipe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {

using Sweep = std::pair<double, double>;  // start and width, degrees clockwise from twelve

// Each triangle of the fan as the sweep of its outer edge about the centre,
// checking that it starts at the centre and reaches 1.5 heights out.
std::vector<Sweep> Sweeps(const math::Rect& rect, float fill) {
    const double cx = (rect.left + rect.right) * 0.5;
    const double cy = (rect.top + rect.bottom) * 0.5;
    const double reach = 1.5 * (rect.bottom - rect.top);
    const auto clock = [&](const math::Vector2& p) {
        const double degrees = std::atan2(p.x - cx, cy - p.y) * 180.0 / M_PI;
        return degrees < -1e-3 ? degrees + 360.0 : degrees;
    };
    std::vector<Sweep> sweeps;
    for (const gui::Triangle& t : gui::ClockWipe(rect, fill)) {
        EXPECT_FLOAT_EQ(t[0].x, cx);
        EXPECT_FLOAT_EQ(t[0].y, cy);
        for (const math::Vector2* corner : {&t[1], &t[2]}) {
            EXPECT_NEAR(std::hypot(corner->x - cx, corner->y - cy), reach, 1e-3);
        }
        double width = clock(t[2]) - clock(t[1]);
        if (width < -1e-3) {
            width += 360.0;
        }
        sweeps.push_back({clock(t[1]), width});
    }
    return sweeps;
}

TEST(ClockWipeTest, TheFanSweepsClockwiseInSixthsOfAHalfTurnFromTwelve) {
    std::vector<Sweep> half;
    for (int i = 0; i < 6; ++i) {
        half.push_back({30.0 * i, 30.0});
    }
    std::vector<Sweep> whole = half;
    for (int i = 6; i < 12; ++i) {
        whole.push_back({30.0 * i, 30.0});
    }
    // A whole fill ends with a remainder of almost nothing, as does a half.
    half.push_back({180.0, 0.0});
    whole.push_back({360.0, 0.0});
    struct Case {
        float fill;
        std::vector<Sweep> sweeps;
    };
    const Case cases[] = {
        {0.0f, {{0.0, 0.0}}},   {1.0f / 12.0f, {{0.0, 30.0}}},
        {0.05f, {{0.0, 18.0}}}, {0.1f, {{0.0, 30.0}, {30.0, 6.0}}},
        {0.5f, half},           {1.0f, whole},
    };
    // Only the height sets the reach, and the fan stands on the centre.
    for (const math::Rect& rect : {math::Rect(0, 0, 56, 56), math::Rect(100, 40, 300, 80)}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.fill);
            const std::vector<Sweep> sweeps = Sweeps(rect, c.fill);
            ASSERT_EQ(sweeps.size(), c.sweeps.size());
            for (size_t i = 0; i < sweeps.size(); ++i) {
                EXPECT_NEAR(std::fmod(sweeps[i].first, 360.0), std::fmod(c.sweeps[i].first, 360.0),
                            1e-3)
                    << i;
                EXPECT_NEAR(sweeps[i].second, c.sweeps[i].second, 1e-3) << i;
            }
        }
    }
}

}  // namespace
