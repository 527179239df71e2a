#include <gtest/gtest.h>

#include <string>

#include "math/quad.h"
#include "math/segment.h"

namespace {

TEST(Segment, DeltaAndLength) {
    const math::Segment segment(1, 2, 4, 6);
    EXPECT_FLOAT_EQ(segment.Delta().x, 3);
    EXPECT_FLOAT_EQ(segment.Delta().y, 4);
    EXPECT_FLOAT_EQ(segment.LengthSquared(), 25);
    EXPECT_FLOAT_EQ(segment.Length(), 5);
}

struct CrossingCase {
    const char* name;
    math::Segment a;
    math::Segment b;
    bool crosses;
};

class SegmentCrossingTest : public testing::TestWithParam<CrossingCase> {};

TEST_P(SegmentCrossingTest, IntersectsEitherWay) {
    EXPECT_EQ(GetParam().a.Intersects(GetParam().b), GetParam().crosses);
    EXPECT_EQ(GetParam().b.Intersects(GetParam().a), GetParam().crosses);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SegmentCrossingTest,
    testing::Values(CrossingCase{"Cross", {0, 0, 10, 10}, {0, 10, 10, 0}, true},
                    CrossingCase{"MeetAtEndPoints", {0, 0, 5, 5}, {5, 5, 10, 0}, true},
                    CrossingCase{"EndOnMiddle", {0, 0, 10, 0}, {5, 0, 5, 8}, true},
                    CrossingCase{"WouldCrossIfLonger", {0, 0, 4, 4}, {0, 10, 10, 0}, false},
                    CrossingCase{"BesideTheOther", {0, 0, 10, 0}, {11, -1, 11, 1}, false},
                    CrossingCase{"Parallel", {0, 0, 10, 0}, {0, 1, 10, 1}, false},
                    CrossingCase{"CollinearOverlapping", {0, 0, 10, 0}, {5, 0, 15, 0}, false},
                    CrossingCase{"CollinearEndToEnd", {0, 0, 5, 0}, {5, 0, 10, 0}, false},
                    CrossingCase{"ZeroLength", {3, 3, 3, 3}, {0, 0, 10, 10}, false}),
    [](const testing::TestParamInfo<CrossingCase>& info) { return std::string(info.param.name); });

TEST(Segment, SideIsPositiveOnlyStrictlyOnTheNormalSide) {
    // Along +x the normal (dy, -dx) points to -y.
    const math::Segment segment(0, 0, 10, 0);
    EXPECT_EQ(segment.Side({5, -1}), 1);
    EXPECT_EQ(segment.Side({5, 1}), -1);
    EXPECT_EQ(segment.Side({5, 0}), -1);
    EXPECT_EQ(segment.Side({10, 0}), -1);
    EXPECT_EQ(math::Segment(2, 2, 2, 2).Side({0, 0}), -1);
}

// The same square in both windings: clockwise on a y-down screen has its
// inside on the -1 side of every edge, anticlockwise on the +1 side.
const math::Quad kClockwise(0, 0, 10, 0, 10, 10, 0, 10);
const math::Quad kAnticlockwise(0, 0, 0, 10, 10, 10, 10, 0);

TEST(Quad, ContainsWorksForBothWindings) {
    for (const math::Quad& quad : {kClockwise, kAnticlockwise}) {
        EXPECT_TRUE(quad.Contains({5, 5}));
        EXPECT_FALSE(quad.Contains({15, 5}));
        EXPECT_FALSE(quad.Contains({-1, -1}));
    }
}

TEST(Quad, PointOnAnEdgeIsInsideOnlyForTheMinusOneWinding) {
    // The edge itself counts as -1, like the inside of the clockwise square.
    EXPECT_TRUE(kClockwise.Contains({5, 0}));
    EXPECT_FALSE(kAnticlockwise.Contains({5, 0}));
}

TEST(Quad, FromRectTakesCornersClockwiseFromTopLeft) {
    const math::Quad quad(math::Rect(1, 2, 3, 4));
    EXPECT_FLOAT_EQ(quad.x0, 1);
    EXPECT_FLOAT_EQ(quad.y0, 2);
    EXPECT_FLOAT_EQ(quad.x1, 3);
    EXPECT_FLOAT_EQ(quad.y1, 2);
    EXPECT_FLOAT_EQ(quad.x2, 3);
    EXPECT_FLOAT_EQ(quad.y2, 4);
    EXPECT_FLOAT_EQ(quad.x3, 1);
    EXPECT_FLOAT_EQ(quad.y3, 4);
}

TEST(Quad, IntersectsOnlySegmentsCrossingAnEdge) {
    const math::Quad diamond(5, 0, 10, 5, 5, 10, 0, 5);
    EXPECT_TRUE(diamond.Intersects({-1, 5, 11, 5}));
    EXPECT_TRUE(diamond.Intersects({5, 5, 5, 20}));
    EXPECT_FALSE(diamond.Intersects({4, 5, 6, 5}));  // wholly inside
    EXPECT_FALSE(diamond.Intersects({0, 0, 1, 1}));  // in the rectangle's corner, outside
}

TEST(Quad, OverlapsRectangles) {
    const math::Quad diamond(5, 0, 10, 5, 5, 10, 0, 5);
    EXPECT_TRUE(diamond.Overlaps({4, -1, 6, 1}));     // holds a corner
    EXPECT_TRUE(diamond.Overlaps({6, 6, 20, 20}));    // an edge passes through
    EXPECT_TRUE(diamond.Overlaps({-5, -5, 15, 15}));  // holds the whole quad
    EXPECT_FALSE(diamond.Overlaps({0, 0, 1, 1}));
    EXPECT_FALSE(diamond.Overlaps({11, 0, 12, 10}));
    // Wholly inside, touching no edge: by definition no overlap.
    EXPECT_FALSE(diamond.Overlaps({4, 4, 6, 6}));
}

}  // namespace
