/*
 * Tests the shared math::Random generator and math::CubicSpline. Every Random test reseeds the
 * single instance first, then checks that draws repeat under one seed, stay in closed ranges
 * whatever the order of the bounds, and skip the draw for equal bounds. A spline takes knots in
 * any order through AddPoint. Build fixes the curve and Evaluate reads it. The tests check that
 * the curve hits its knots, has slope one at the ends, continues past the end knots and ignores
 * Clear until the next Build.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "math/cubic_spline.h"
#include "math/random.h"

namespace {

class RandomTest : public testing::Test {
protected:
    // Instance hands every test the same generator, so reseeding here keeps each test from
    // depending on draws made by earlier tests.
    void SetUp() override { random_->Seed(12345); }

    math::Random* random_ = math::Random::Instance();
};

TEST_F(RandomTest, GeneratorFollowsTheLinearCongruentialStep) {
    // x = x * 214013 + 2531011 from seed 1, drawing bits 16..30 of each state.
    random_->Seed(1);
    // With the whole range 0..kMaxDraw requested, the test expects each result to be the drawn
    // bits unchanged.
    const std::vector<int> expected = {41, 18467, 6334, 26500, 19169, 15724};
    for (int value : expected) {
        EXPECT_EQ(random_->Int(0, math::Random::kMaxDraw), value);
    }
}

TEST_F(RandomTest, SameSeedRepeatsTheSequence) {
    std::vector<float> first;
    for (int i = 0; i < 50; ++i) {
        first.push_back(random_->Float(-3, 7));
    }
    // Reseeding with the fixture's seed restarts the sequence, so the floats must match exactly,
    // not merely nearly.
    random_->Seed(12345);
    for (float value : first) {
        EXPECT_EQ(random_->Float(-3, 7), value);
    }
}

TEST_F(RandomTest, FloatReachesBothEndsAndStaysInside) {
    bool saw_low = false;
    bool saw_high = false;
    // A million draws make both exact ends turn up, so the test requires the closed interval [0,
    // 1].
    for (int i = 0; i < 1000000; ++i) {
        const float value = random_->Float(0, 1);
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        saw_low = saw_low || value == 0.0f;
        saw_high = saw_high || value == 1.0f;
    }
    EXPECT_TRUE(saw_low);
    EXPECT_TRUE(saw_high);
}

TEST_F(RandomTest, FloatWithReversedBoundsStaysBetweenThem) {
    for (int i = 0; i < 1000; ++i) {
        const float value = random_->Float(5, -5);
        ASSERT_GE(value, -5.0f);
        ASSERT_LE(value, 5.0f);
    }
}

TEST_F(RandomTest, IntCoversTheClosedRangeInEitherOrder) {
    // Each range spans four integers, so seen[value - low] counts them; for {5, 2}, low = 2 and
    // the values 2..5 fill slots 0..3.
    for (const auto& [lo, hi] : std::vector<std::pair<int, int>>{{2, 5}, {5, 2}, {-3, 0}}) {
        std::vector<int> seen(4, 0);
        const int low = std::min(lo, hi);
        for (int i = 0; i < 1000; ++i) {
            const int value = random_->Int(lo, hi);
            ASSERT_GE(value, low);
            ASSERT_LE(value, low + 3);
            ++seen[value - low];
        }
        for (int count : seen) {
            EXPECT_GT(count, 0) << "range " << lo << ".." << hi;
        }
    }
}

TEST_F(RandomTest, EqualBoundsDrawNothing) {
    // Int(3, 3) must return 3 without advancing the state: after reseeding, the first Int(0, 1000)
    // equals the one drawn after it.
    EXPECT_EQ(random_->Int(3, 3), 3);
    const int next = random_->Int(0, 1000);
    random_->Seed(12345);
    EXPECT_EQ(random_->Int(0, 1000), next);
}

TEST_F(RandomTest, WidestIntRangeStaysInRange) {
    for (int i = 0; i < 100; ++i) {
        // The span exceeds int, and the test accepts only low plus one draw, that is
        // INT_MIN..INT_MIN + kMaxDraw.
        const int value = random_->Int(INT_MIN, INT_MAX);
        ASSERT_GE(value, INT_MIN);
        ASSERT_LE(value, INT_MIN + math::Random::kMaxDraw);
    }
}

float SlopeAt(const math::CubicSpline& spline, float x) {
    const float h = 1e-3f;
    // Central difference; with h = 1e-3 its error stays well inside the 1e-3 tolerance at the
    // ends.
    return (spline.Evaluate(x + h) - spline.Evaluate(x - h)) / (2 * h);
}

TEST(CubicSpline, PassesThroughItsKnotsWithSlopeOneAtTheEnds) {
    // The same three knots in three orders; each must yield the same curve, so Build cannot rely
    // on insertion order.
    const std::vector<std::vector<math::Vector2>> orders = {
        {{0, 0}, {0.5f, 1}, {1, 0}},
        {{1, 0}, {0, 0}, {0.5f, 1}},
        {{0.5f, 1}, {1, 0}, {0, 0}},
    };
    for (const auto& order : orders) {
        math::CubicSpline spline;
        for (const math::Vector2& point : order) {
            spline.AddPoint(point);
        }
        spline.Build();
        EXPECT_NEAR(spline.Evaluate(0), 0, 1e-6f);
        EXPECT_NEAR(spline.Evaluate(0.5f), 1, 1e-6f);
        EXPECT_NEAR(spline.Evaluate(1), 0, 1e-6f);
        EXPECT_NEAR(SlopeAt(spline, 0), 1, 1e-3f);
        EXPECT_NEAR(SlopeAt(spline, 1), 1, 1e-3f);
        // The chord from (0, 0) to (0.5, 1) gives 0.5 at x = 0.25, so the curve must bulge above
        // it.
        EXPECT_GT(spline.Evaluate(0.25f), 0.5f);
    }
}

TEST(CubicSpline, ManyUnsortedKnotsAreAllHit) {
    const std::vector<math::Vector2> knots = {{3, 2}, {-1, 4}, {7, -2}, {0, 0},
                                              {5, 5}, {1, 1},  {2, 3},  {6, 0}};
    math::CubicSpline spline;
    for (const math::Vector2& knot : knots) {
        spline.AddPoint(knot.x, knot.y);
    }
    spline.Build();
    for (const math::Vector2& knot : knots) {
        EXPECT_NEAR(spline.Evaluate(knot.x), knot.y, 1e-4f) << "knot at " << knot.x;
    }
}

TEST(CubicSpline, TwoPointsOnTheDiagonalAreTheStraightLine) {
    math::CubicSpline spline;
    spline.AddPoint(1, 1);
    spline.AddPoint(0, 0);
    spline.Build();
    // With both knots on y = x and slope one at the ends, the line itself fits, including beyond
    // the knots at -1 and 2.5.
    for (float x : {-1.0f, 0.0f, 0.3f, 1.0f, 2.5f}) {
        EXPECT_NEAR(spline.Evaluate(x), x, 1e-6f);
    }
}

// The cubic through the curve's values at four sample points, evaluated at x.
float CubicThroughSamples(const math::CubicSpline& spline, const std::vector<float>& samples,
                          float x) {
    // Lagrange interpolation in double: four samples taken from one cubic piece reproduce that
    // piece, so x outside them extrapolates it.
    double sum = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        double weight = 1;
        for (std::size_t j = 0; j < samples.size(); ++j) {
            if (j != i) {
                weight *= (x - samples[j]) / (samples[i] - samples[j]);
            }
        }
        sum += weight * spline.Evaluate(samples[i]);
    }
    return static_cast<float>(sum);
}

TEST(CubicSpline, OutsideTheKnotsTheEndPiecesContinue) {
    math::CubicSpline spline;
    spline.AddPoint(0, 0);
    spline.AddPoint(0.5f, 1);
    spline.AddPoint(1, 0);
    spline.Build();
    const float after = spline.Evaluate(2);
    EXPECT_GT(std::abs(after), 1.0f);  // not held at the last knot's 0
    // The samples 0.6..0.9 all lie in the last piece, [0.5, 1], so the value at 2 must be that
    // piece continued.
    EXPECT_NEAR(after, CubicThroughSamples(spline, {0.6f, 0.7f, 0.8f, 0.9f}, 2), 0.05f);
    EXPECT_NEAR(spline.Evaluate(-1), CubicThroughSamples(spline, {0.1f, 0.2f, 0.3f, 0.4f}, -1),
                0.05f);
}

TEST(CubicSpline, ClearTakesEffectAtTheNextBuild) {
    math::CubicSpline spline;
    spline.AddPoint(0, 0);
    spline.AddPoint(1, 1);
    spline.Build();
    spline.Clear();
    // Clear without Build leaves the built curve y = x in use, so 0.5 still gives 0.5.
    EXPECT_NEAR(spline.Evaluate(0.5f), 0.5f, 1e-6f);
    spline.AddPoint(0, 2);
    spline.AddPoint(1, 3);
    spline.Build();
    // The rebuilt line from (0, 2) to (1, 3) gives 2.5 at the midpoint.
    EXPECT_NEAR(spline.Evaluate(0.5f), 2.5f, 1e-6f);
}

TEST(CubicSpline, DegenerateCurvesHaveDefinedValues) {
    math::CubicSpline spline;
    // Without knots Evaluate gives 0, before and after Build; one knot gives its y everywhere,
    // even far to its left.
    EXPECT_EQ(spline.Evaluate(1), 0.0f);
    spline.Build();
    EXPECT_EQ(spline.Evaluate(1), 0.0f);
    spline.AddPoint(4, 7);
    spline.Build();
    EXPECT_EQ(spline.Evaluate(-10), 7.0f);
    EXPECT_EQ(spline.Evaluate(4), 7.0f);
}

}  // namespace
