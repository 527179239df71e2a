/*
 * Checks math::Plane built from two screen points or from three points in space. For edge planes
 * the tests look at the coefficients, at which side of an edge counts as positive, and at the
 * corners lying on the plane; for the three-point plane they check that its points lie on it.
 */
#include "math/plane.h"

#include <gtest/gtest.h>

namespace {

void ExpectPlane(const math::Plane& p, float a, float b, float c, float d) {
    EXPECT_FLOAT_EQ(p.a, a);
    EXPECT_FLOAT_EQ(p.b, b);
    EXPECT_FLOAT_EQ(p.c, c);
    EXPECT_FLOAT_EQ(p.d, d);
}

// Evaluates the plane at z = 0, so c drops out; edge planes built from two points have c = 0
// anyway.
float Side(const math::Plane& p, float x, float y) {
    return p.a * x + p.b * y + p.d;
}

TEST(PlaneTest, ScreenEdgesGiveUprightPlanes) {
    // The coefficients grow with the edge's length and are not normalised: a 100-long edge along x
    // gives b = 1000.
    ExpectPlane(math::Plane(math::Vector2(0, 0), math::Vector2(100, 0)), 0, 1000, 0, 0);
    // At the origin, Side = -500·0 + 50000 = 50000 > 0, so the screen's inside, left of the right
    // edge, is positive.
    ExpectPlane(math::Plane(math::Vector2(100, 0), math::Vector2(100, 50)), -500, 0, 0, 50000);
}

TEST(PlaneTest, EdgesTakenClockwiseKeepTheInsideOfARectangle) {
    const math::Vector2 corners[4] = {{10, 20}, {60, 20}, {60, 80}, {10, 80}};
    for (int i = 0; i < 4; ++i) {
        const math::Plane edge(corners[i], corners[(i + 1) % 4]);
        // On a y-down screen the clockwise rectangle's centre (35, 50) is on the positive side of
        // every edge.
        EXPECT_GT(Side(edge, 35, 50), 0.0f) << "edge " << i;
        EXPECT_FLOAT_EQ(Side(edge, corners[i].x, corners[i].y), 0.0f) << "edge " << i;
    }
    EXPECT_LT(Side(math::Plane(corners[0], corners[1]), 35, 19), 0.0f);  // above the top
    EXPECT_LT(Side(math::Plane(corners[1], corners[2]), 61, 50), 0.0f);  // right of the right
}

TEST(PlaneTest, ThreePointsGiveThePlaneThroughThem) {
    const math::Plane p(math::Vector3(1, 0, 0), math::Vector3(0, 1, 0), math::Vector3(0, 0, 1));
    for (const math::Vector3& q : {math::Vector3(1, 0, 0), math::Vector3(0, 1, 0),
                                   math::Vector3(0, 0, 1), math::Vector3(0.5f, 0.5f, 0)}) {
        EXPECT_NEAR(p.a * q.x + p.b * q.y + p.c * q.z + p.d, 0.0f, 1e-6f);
    }
    EXPECT_NE(p.a, 0.0f);
}

}  // namespace
