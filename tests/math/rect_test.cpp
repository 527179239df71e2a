/*
 * Tests math::Rect. It reads edges from tinyxml attributes, builds from nodes, corners or plain
 * edges, and moves, resizes, clips and tests segments against the rectangle. The element
 * constructor loads and then normalises so that left ≤ right and top ≤ bottom. Load alone keeps
 * whatever edges the attributes give. The plain constructor, Intersect and SetSize keep edges as
 * they come out, even inverted.
 */
#include "math/rect.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>

namespace {

struct LoadCase {
    const char* name;
    const char* xml;
    math::Rect expected;
};

class RectLoadTest : public testing::TestWithParam<LoadCase> {};

void ExpectRect(const math::Rect& actual, const math::Rect& expected) {
    EXPECT_FLOAT_EQ(actual.left, expected.left);
    EXPECT_FLOAT_EQ(actual.top, expected.top);
    EXPECT_FLOAT_EQ(actual.right, expected.right);
    EXPECT_FLOAT_EQ(actual.bottom, expected.bottom);
}

// A malformed XML literal fails here, before a null root could reach the constructor.
TEST_P(RectLoadTest, ElementConstructorLoadsAndNormalises) {
    TiXmlDocument document;
    document.Parse(GetParam().xml);
    ASSERT_FALSE(document.Error()) << document.ErrorDesc();
    ExpectRect(math::Rect(document.RootElement()), GetParam().expected);
}

// Precedence in the cases: x or y also sets the far edge, width or height beats w or h, and a size
// beats right or bottom. For example, SizeOverridesFarEdges gives right = 1 + 2 = 3, not 100.
// NegativeWidthNormalises gives 50 − 20 = 30, then swaps it to {30, 0, 50, 0}.
INSTANTIATE_TEST_SUITE_P(
    Attributes, RectLoadTest,
    testing::Values(
        LoadCase{"NoAttributes", "<r/>", {0, 0, 0, 0}},
        LoadCase{"PositionAndShortSize", "<r x='10' y='20' w='30' h='40'/>", {10, 20, 40, 60}},
        LoadCase{"PositionOnly", "<r x='10' y='20'/>", {10, 20, 10, 20}},
        LoadCase{"LeftAlsoMovesRight", "<r left='5'/>", {5, 0, 5, 0}},
        LoadCase{"LeftAndSmallerRight", "<r left='5' right='2'/>", {2, 0, 5, 0}},
        LoadCase{"AllFourEdges", "<r left='1' top='2' right='3' bottom='4'/>", {1, 2, 3, 4}},
        LoadCase{"EdgesOverridePosition", "<r x='1' left='7' y='2' top='8'/>", {7, 8, 7, 8}},
        LoadCase{"LongSizeOverridesShort",
                 "<r x='1' w='2' width='5' y='1' h='2' height='5'/>",
                 {1, 1, 6, 6}},
        LoadCase{"SizeOverridesFarEdges",
                 "<r x='1' right='100' w='2' y='1' bottom='100' h='3'/>",
                 {1, 1, 3, 4}},
        LoadCase{"NegativeWidthNormalises", "<r x='50' w='-20'/>", {30, 0, 50, 0}},
        LoadCase{"InvertedEdgesNormalise", "<r top='9' bottom='3' w='4'/>", {0, 3, 4, 9}},
        LoadCase{"UnreadableNumberIsZero", "<r x='abc' w='2.5'/>", {0, 0, 2.5f, 0}}),
    [](const testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

// A missing position keeps the rectangle's own left and top (1, 2), while the missing size sets
// right and bottom onto them.
TEST(RectLoad, MissingSizeCollapsesOntoTheLoadedPosition) {
    TiXmlDocument document;
    document.Parse("<r/>");
    math::Rect rect(1, 2, 3, 4);
    rect.Load(document.RootElement());
    ExpectRect(rect, {1, 2, 1, 2});
}

TEST(RectLoad, LoadAloneDoesNotNormalise) {
    TiXmlDocument document;
    document.Parse("<r x='50' w='-20'/>");
    math::Rect rect;
    rect.Load(document.RootElement());
    // Right = 50 + (−20) = 30 stays left of left; only the element constructor swaps.
    ExpectRect(rect, {50, 0, 30, 0});
}

// A non-element node, such as the comment child, or a null pointer of either type gives the empty
// rectangle.
TEST(RectLoad, NodeConstructorTakesElementsAndZeroesOtherNodes) {
    TiXmlDocument document;
    document.Parse("<r x='1' y='2' w='3' h='4'><!-- note --></r>");
    const TiXmlNode* element = document.RootElement();
    ExpectRect(math::Rect(element), {1, 2, 4, 6});
    ExpectRect(math::Rect(element->FirstChild()), {0, 0, 0, 0});
    ExpectRect(math::Rect(static_cast<const TiXmlNode*>(nullptr)), {0, 0, 0, 0});
    ExpectRect(math::Rect(static_cast<const TiXmlElement*>(nullptr)), {0, 0, 0, 0});
}

TEST(Vector2Load, ReadsXAndYDefaultingToZero) {
    TiXmlDocument document;
    document.Parse("<p x='1.5' y='-2'/>");
    const math::Vector2 both(document.RootElement());
    EXPECT_FLOAT_EQ(both.x, 1.5f);
    EXPECT_FLOAT_EQ(both.y, -2.0f);

    TiXmlDocument only_y_document;
    only_y_document.Parse("<p y='3'/>");
    const math::Vector2 only_y(only_y_document.RootElement());
    EXPECT_FLOAT_EQ(only_y.x, 0.0f);
    EXPECT_FLOAT_EQ(only_y.y, 3.0f);
}

TEST(Rect, CornerConstructorAcceptsAnyOrder) {
    // The corners are sorted per axis, so either diagonal in either order yields the same
    // rectangle.
    ExpectRect(math::Rect(math::Vector2(30, 40), math::Vector2(10, 20)), {10, 20, 30, 40});
    ExpectRect(math::Rect(math::Vector2(30, 20), math::Vector2(10, 40)), {10, 20, 30, 40});
}

TEST(Rect, ConstantsAndPlainConstructorKeepEdgesAsGiven) {
    ExpectRect(math::Rect::Empty, {0, 0, 0, 0});
    ExpectRect(math::Rect::Unit, {0, 0, 1, 1});
    const math::Rect inverted(5, 6, 1, 2);
    EXPECT_FLOAT_EQ(inverted.left, 5);
    // Width is right − left = 1 − 5 = −4; nothing is swapped.
    EXPECT_FLOAT_EQ(inverted.Width(), -4);
}

TEST(Rect, OffsetMoveToAndSetSize) {
    math::Rect rect(1, 2, 4, 8);
    ExpectRect(rect.Offset(10, 20), {11, 22, 14, 28});
    rect.MoveTo(-1, -2);
    ExpectRect(rect, {-1, -2, 2, 4});
    // MoveTo keeps the 3 × 6 size, giving right 2 and bottom 4. SetSize keeps left and top, so a
    // width of 5 from −1 puts right at 4.
    ExpectRect(rect.SetSize(5, 6), {-1, -2, 4, 4});
    ExpectRect(rect.SetSize(math::Vector2(1, 1)), {-1, -2, 0, -1});
}

TEST(Rect, IntersectClipsAndLeavesDisjointRectanglesInverted) {
    math::Rect clipped(0, 0, 10, 10);
    clipped.Intersect({5, -5, 20, 7});
    // Max of the lefts and tops and min of the rights and bottoms: {max(0,5), max(0,−5),
    // min(10,20), min(10,7)} = {5, 0, 10, 7}.
    ExpectRect(clipped, {5, 0, 10, 7});

    math::Rect disjoint(0, 0, 10, 10);
    disjoint.Intersect({20, 20, 30, 30});
    // For disjoint rectangles the same rule gives left 20 > right 10, which the test expects to be
    // left inverted.
    EXPECT_GT(disjoint.left, disjoint.right);
    EXPECT_GT(disjoint.top, disjoint.bottom);
}

struct SegmentCase {
    const char* name;
    math::Segment segment;
    bool touches;
};

class RectSegmentTest : public testing::TestWithParam<SegmentCase> {};

TEST_P(RectSegmentTest, Intersects) {
    const math::Rect rect(0, 0, 10, 10);
    const math::Segment& s = GetParam().segment;
    // The Segment overload and the two-point overload must agree on every case.
    EXPECT_EQ(rect.Intersects(s), GetParam().touches);
    EXPECT_EQ(rect.Intersects(math::Vector2(s.x0, s.y0), math::Vector2(s.x1, s.y1)),
              GetParam().touches);
}

// Edges count as part of the rectangle (EndOnEdge), while a segment ending at x = −1 (StopsShort)
// misses.
INSTANTIATE_TEST_SUITE_P(Cases, RectSegmentTest,
                         testing::Values(SegmentCase{"Inside", {2, 2, 3, 3}, true},
                                         SegmentCase{"FirstEndInside", {5, 5, 50, 50}, true},
                                         SegmentCase{"SecondEndInside", {50, 50, 5, 5}, true},
                                         SegmentCase{"EndOnEdge", {10, 5, 20, 5}, true},
                                         SegmentCase{"CrossesThrough", {-5, 5, 15, 5}, true},
                                         SegmentCase{"CrossesCorner", {-5, 5, 5, -5}, true},
                                         SegmentCase{"Diagonal", {-1, -1, 11, 11}, true},
                                         SegmentCase{"Outside", {11, 0, 20, 10}, false},
                                         SegmentCase{"PassesBy", {-5, 12, 15, 11}, false},
                                         SegmentCase{"StopsShort", {-5, 5, -1, 5}, false}),
                         [](const testing::TestParamInfo<SegmentCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
