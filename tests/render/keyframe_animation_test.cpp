/*
 * Tests that build a KeyframeAnimation from XML text or a stream, read its keys, loop flag and
 * delay back, and evaluate it at chosen times. KeyframesFromXml parses the text, At evaluates into
 * a deliberately wrong record, and ExpectPoint judges the resulting matrix by where it sends one
 * point rather than element by element. A parameterised suite walks the two-key Growing animation
 * through plain, delayed and looping timing, and the single tests cover missing keys, defaults,
 * parsing errors and the order of scale, move and turn.
 */
#include "render/keyframe_animation.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "core/ptr.h"
#include "io/memory_stream.h"
#include "support/log_capture.h"

namespace {

using render::KeyframeAnimation;
using Transform = KeyframeAnimation::Transform;

// Tolerance for every float comparison of mapped coordinates, alphas and angles in this file.
constexpr float kEpsilon = 1e-5f;

// The animation read from the root element of the text.
KeyframeAnimation KeyframesFromXml(const std::string& xml) {
    TiXmlDocument document;
    document.Parse(xml.c_str());
    // A malformed document fails the test here, but the animation is still built from whatever
    // root element the parse left.
    EXPECT_FALSE(document.Error()) << document.ErrorDesc();
    return KeyframeAnimation(document.RootElement());
}

Transform At(const KeyframeAnimation& animation, uint32_t time) {
    // Garbage in the record shows whether Evaluate really fills it.
    Transform out;
    out.matrix = math::Matrix4::Zero;
    out.color = math::Color(0.5f, 0.5f, 0.5f, 0.5f);
    animation.Evaluate(time, out);
    return out;
}

// Checking a mapped point keeps expectations in screen terms; the trace names the input point,
// since one test checks several.
void ExpectPoint(const math::Matrix4& m, math::Vector2 from, math::Vector2 to) {
    const math::Vector2 got = m.Transform(from);
    EXPECT_NEAR(got.x, to.x, kEpsilon) << "x of (" << from.x << ", " << from.y << ")";
    EXPECT_NEAR(got.y, to.y, kEpsilon) << "y of (" << from.x << ", " << from.y << ")";
}

// The neutral result the tests expect whenever no pair of keys applies to the time.
void ExpectIdentityAndWhite(const Transform& out) {
    EXPECT_EQ(out.matrix, math::Matrix4::Identity);
    EXPECT_EQ(out.color.r, 1.0f);
    EXPECT_EQ(out.color.g, 1.0f);
    EXPECT_EQ(out.color.b, 1.0f);
    EXPECT_EQ(out.color.a, 1.0f);
}

// Two keys scaling uniformly from 1 at 0 ms to 2 at 1000 ms; the attributes go into the opening
// tag, and an empty string leaves only a trailing space there.
std::string Growing(const std::string& attributes) {
    return "<affine " + attributes +
           ">"
           "<key tm='0'><scale x='1' y='1'/></key>"
           "<key tm='1000'><scale x='2' y='2'/></key>"
           "</affine>";
}

// One timing case: attributes for the root tag, the time to evaluate, and the uniform scale
// expected then.
struct TimeCase {
    const char* attributes;
    uint32_t time;
    float scale;
};

// Readable case names in the test listing, without quotes.
void PrintTo(const TimeCase& c, std::ostream* os) {
    std::string attributes = c.attributes;
    // Removing the single quotes turns delay='200' into delay=200 in the listing.
    attributes.erase(std::remove(attributes.begin(), attributes.end(), '\''), attributes.end());
    *os << (attributes.empty() ? "plain" : attributes) << " at " << c.time;
}

class KeyframeTimeTest : public ::testing::TestWithParam<TimeCase> {};

TEST_P(KeyframeTimeTest, ScaleFollowsTheKeysAroundTheTime) {
    const TimeCase& c = GetParam();
    const KeyframeAnimation animation = KeyframesFromXml(Growing(c.attributes));
    const Transform out = At(animation, c.time);
    // With a uniform scale s, the point (1, 1) lands on (s, s); alpha stays 1 because no key sets
    // a colour.
    ExpectPoint(out.matrix, {1.0f, 1.0f}, {c.scale, c.scale});
    EXPECT_EQ(out.color.a, 1.0f);
}

// Worked numbers: with delay 200, time 700 is 500 ms in and gives 1.5; looping with delay 200,
// time 1300 is 100 ms into the second pass, giving 1.1, and 2700 is 2500 ms in, which wraps to 500
// and gives 1.5; 4000000000 checks holding near the top of uint32_t.
INSTANTIATE_TEST_SUITE_P(
    Times, KeyframeTimeTest,
    ::testing::Values(
        // Plain: interpolated between the keys, held at the end.
        TimeCase{"", 0, 1.0f}, TimeCase{"", 500, 1.5f}, TimeCase{"", 1000, 2.0f},
        TimeCase{"", 1001, 2.0f}, TimeCase{"", 4000000000u, 2.0f},
        // Delayed: the first key until the delay is over.
        TimeCase{"delay='200'", 0, 1.0f}, TimeCase{"delay='200'", 200, 1.0f},
        TimeCase{"delay='200'", 700, 1.5f}, TimeCase{"delay='200'", 9000, 2.0f},
        // Looping: the end itself is still the last key, then it wraps.
        TimeCase{"loop='true' delay='200'", 1200, 2.0f},
        TimeCase{"loop='true' delay='200'", 1300, 1.1f},
        TimeCase{"loop='true' delay='200'", 2700, 1.5f}, TimeCase{"loop='1'", 1000, 2.0f},
        TimeCase{"loop='yes'", 1250, 1.25f},
        // Only the words the boolean reader knows turn looping on.
        TimeCase{"loop='on'", 1250, 2.0f}, TimeCase{"loop='false'", 1250, 2.0f}));

// The first key starts at 100 with scale 3 and a colour, yet times before it must yield identity
// and white, not that key's values.
TEST(KeyframeAnimationTest, BeforeTheFirstKeyNothingIsTransformedOrTinted) {
    const KeyframeAnimation animation = KeyframesFromXml(
        "<affine><key tm='100'><scale x='3' y='3'/><color value='ff000080'/></key>"
        "<key tm='200'><scale x='3' y='3'/></key></affine>");
    for (uint32_t time : {0u, 50u, 99u}) {
        SCOPED_TRACE(time);
        ExpectIdentityAndWhite(At(animation, time));
    }
    ExpectPoint(At(animation, 100).matrix, {1.0f, 1.0f}, {3.0f, 3.0f});
}

// Covers no keys, a single key and two keys stored later-first; the time 300 hits the lone key
// exactly and still counts as uncovered.
TEST(KeyframeAnimationTest, WithoutAPairOfKeysEveryTimeGivesIdentityAndWhite) {
    const char* documents[] = {
        "<affine loop='true'/>",
        "<affine><key tm='300'><scale x='2' y='2'/></key></affine>",
        // Stored out of order: no neighbouring pair encloses 250.
        "<affine><key tm='500'/><key tm='0'/></affine>",
    };
    for (const char* xml : documents) {
        SCOPED_TRACE(xml);
        const KeyframeAnimation animation = KeyframesFromXml(xml);
        for (uint32_t time : {0u, 250u, 300u, 100000u}) {
            ExpectIdentityAndWhite(At(animation, time));
        }
    }
}

// Both keys at 0 give a zero length; the test expects the first key's scale 2 at every time up to
// the largest uint32_t, never the second key's 5.
TEST(KeyframeAnimationTest, LoopWithoutLengthHoldsItsFirstKey) {
    const KeyframeAnimation animation = KeyframesFromXml(
        "<affine loop='true'><key tm='0'><scale x='2' y='2'/></key>"
        "<key tm='0'><scale x='5' y='5'/></key></affine>");
    EXPECT_EQ(animation.GetLength(), 0u);
    for (uint32_t time : {0u, 1u, 999u, 4294967295u}) {
        SCOPED_TRACE(time);
        ExpectPoint(At(animation, time).matrix, {1.0f, 1.0f}, {2.0f, 2.0f});
    }
}

// The second key has no scale child, so its scale reads as 0; halfway gives 0.5, sending (4, 2) to
// (2, 1), and at 100 every point collapses to the origin.
TEST(KeyframeAnimationTest, KeyWithoutScaleShrinksTheImageToAPoint) {
    const KeyframeAnimation animation =
        KeyframesFromXml("<affine><key tm='0'><scale x='1' y='1'/></key><key tm='100'/></affine>");
    ExpectPoint(At(animation, 50).matrix, {4.0f, 2.0f}, {2.0f, 1.0f});
    ExpectPoint(At(animation, 100).matrix, {4.0f, 2.0f}, {0.0f, 0.0f});
}

TEST(KeyframeAnimationTest, ScalesThenMovesThenTurnsAboutThePivot) {
    const std::string key =
        "<scale x='2' y='2'/><move x='1' y='0'/><angle value='90'/><pivot x='10' y='0'/>";
    const KeyframeAnimation animation =
        KeyframesFromXml("<affine><key tm='0'>" + key + "</key><key tm='10'>" + key + "</key></affine>");
    // (1, 0) scaled to (2, 0), moved to (3, 0), then a clockwise quarter turn
    // about (10, 0) on a y-down screen.
    ExpectPoint(At(animation, 5).matrix, {1.0f, 0.0f}, {10.0f, -7.0f});
}

TEST(KeyframeAnimationTest, QuarterTurnAboutTheOriginIsClockwiseOnTheScreen) {
    // The first key has no tm attribute, so it sits at 0.
    const KeyframeAnimation animation = KeyframesFromXml(
        "<affine><key><scale x='1' y='1'/><angle value='90'/></key>"
        "<key tm='1000'><scale x='1' y='1'/><angle value='90'/></key></affine>");
    // The angle is written in degrees and stored in radians: 90 becomes pi / 2.
    EXPECT_FLOAT_EQ(animation.GetKeys()[0].angle, 1.5707964f);
    ExpectPoint(At(animation, 0).matrix, {1.0f, 0.0f}, {0.0f, 1.0f});
}

// The pivots differ (0 and 10), but (10, 0) stays fixed at 0, 400 and 1000 ms, so the later key's
// pivot is used throughout, never a blend; (0, 0) sits 10 left of it and the half turn moves it to
// 10 right.
TEST(KeyframeAnimationTest, PivotIsTheLaterKeysWholeWay) {
    const KeyframeAnimation animation = KeyframesFromXml(
        "<affine><key tm='0'><scale x='1' y='1'/><angle value='180'/><pivot x='0' y='0'/></key>"
        "<key tm='1000'><scale x='1' y='1'/><angle value='180'/><pivot x='10' y='0'/></key>"
        "</affine>");
    for (uint32_t time : {0u, 400u, 1000u}) {
        SCOPED_TRACE(time);
        // The pivot stays put under a half turn about itself.
        ExpectPoint(At(animation, time).matrix, {10.0f, 0.0f}, {10.0f, 0.0f});
        ExpectPoint(At(animation, time).matrix, {0.0f, 0.0f}, {20.0f, 0.0f});
    }
}

// The first key's colour defaults to opaque white and the second's alpha is 128/255, so halfway
// alpha is 0.5 + 0.5 x 128/255; the angle, halfway from 0 to 180 degrees, is a quarter turn.
TEST(KeyframeAnimationTest, ColourAndAngleAreInterpolated) {
    const KeyframeAnimation animation = KeyframesFromXml(
        "<affine><key tm='0'><scale x='1' y='1'/></key>"
        "<key tm='1000'><scale x='1' y='1'/><angle value='180'/>"
        "<color value='ffffff80'/></key></affine>");
    const Transform half = At(animation, 500);
    EXPECT_NEAR(half.color.a, 0.5f + 0.5f * 128.0f / 255.0f, kEpsilon);
    EXPECT_EQ(half.color.r, 1.0f);
    ExpectPoint(half.matrix, {1.0f, 0.0f}, {0.0f, 1.0f});
    EXPECT_NEAR(At(animation, 1000).color.a, 128.0f / 255.0f, kEpsilon);
}

// Only the first scale child is read, so x is 3 and the missing y defaults to 0; the frame element
// is skipped; keys stay in document order, and the length is 250, the larger time.
TEST(KeyframeAnimationTest, ReadsKeysWithTheirDefaultsAndOnlyTheFirstChildOfEachTag) {
    const KeyframeAnimation animation = KeyframesFromXml(
        "<affine loop='true' delay='40'>"
        "<key tm='250'><scale x='3'/><scale x='9' y='9'/><move y='-2'/>"
        "<angle/><pivot x='4' y='5'/><color/></key>"
        "<frame tm='9999'/>"
        "<key tm='120'><color value='00ff00'/><angle value='-45'/></key>"
        "</affine>");
    EXPECT_TRUE(animation.IsLooping());
    EXPECT_EQ(animation.GetDelay(), 40u);
    EXPECT_EQ(animation.GetLength(), 250u);
    ASSERT_EQ(animation.GetKeys().size(), 2u);

    const KeyframeAnimation::Key& first = animation.GetKeys()[0];
    EXPECT_EQ(first.tm, 250u);
    EXPECT_EQ(first.scale.x, 3.0f);
    EXPECT_EQ(first.scale.y, 0.0f);
    EXPECT_EQ(first.move.x, 0.0f);
    EXPECT_EQ(first.move.y, -2.0f);
    EXPECT_EQ(first.angle, 0.0f);
    EXPECT_EQ(first.pivot.x, 4.0f);
    EXPECT_EQ(first.pivot.y, 5.0f);
    EXPECT_EQ(first.color.g, 1.0f);
    EXPECT_EQ(first.color.a, 1.0f);

    const KeyframeAnimation::Key& second = animation.GetKeys()[1];
    EXPECT_EQ(second.tm, 120u);
    EXPECT_EQ(second.scale.x, 0.0f);
    // A six-digit colour value reads with full alpha; here red is 0 and green 1.
    EXPECT_EQ(second.color.r, 0.0f);
    EXPECT_EQ(second.color.g, 1.0f);
    EXPECT_NEAR(second.angle, -0.7853982f, kEpsilon);
}

// "12ms" reads as 12 without a log line, while text with no leading digits reads as 0 and logs its
// element's opening tag, re-serialised with double quotes.
TEST(KeyframeAnimationTest, BadTimesReadAsZeroWithALogLine) {
    testsupport::LogCapture log;
    const KeyframeAnimation animation =
        KeyframesFromXml("<affine delay='soon'><key tm='later'/><key tm='12ms'/></affine>");
    EXPECT_EQ(animation.GetDelay(), 0u);
    ASSERT_EQ(animation.GetKeys().size(), 2u);
    EXPECT_EQ(animation.GetKeys()[0].tm, 0u);
    EXPECT_EQ(animation.GetKeys()[1].tm, 12u);
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0], "Not a time in milliseconds: <affine delay=\"soon\">");
    EXPECT_EQ(log.Lines()[1], "Not a time in milliseconds: <key tm=\"later\">");
}

TEST(KeyframeAnimationTest, CopiesAndSharedUsersEvaluateAlike) {
    // Looping, so 1777 ms exercises the wrap on both copies.
    const KeyframeAnimation original = KeyframesFromXml(Growing("loop='true'"));
    const KeyframeAnimation copy = original;
    for (uint32_t time : {0u, 333u, 1000u, 1777u}) {
        SCOPED_TRACE(time);
        EXPECT_EQ(At(original, time).matrix, At(copy, time).matrix);
    }
}

// A stream over the text; the text must outlive it.
core::ptr<io::IStream> StreamOver(const std::string& text) {
    return core::ptr<io::IStream>(new io::MemoryStream(text.data(), text.size()));
}

// The declaration and comment before the first animation element are passed over, and a second
// animation element (delay 9) is ignored.
TEST(KeyframeAnimationTest, StreamDocumentReadsItsAnimationElement) {
    const std::string text =
        "<?xml version='1.0'?>\n<!-- a window's entrance -->\n<animation delay='5'>"
        "<key tm='0'/><key tm='80'/></animation><animation delay='9'/>";
    const KeyframeAnimation animation(StreamOver(text));
    EXPECT_EQ(animation.GetDelay(), 5u);
    EXPECT_EQ(animation.GetLength(), 80u);
    EXPECT_EQ(animation.GetKeys().size(), 2u);
}

TEST(KeyframeAnimationTest, StreamsWithoutAnAnimationGiveNoKeys) {
    const std::string broken = "<animation><key tm='1'></animation>";
    const std::string other = "<affine><key tm='1'/><key tm='2'/></affine>";
    testsupport::LogCapture log;

    // Unclosed key tag: the parse fails, no keys are read, and one line with the error prefix is
    // logged.
    const KeyframeAnimation from_broken(StreamOver(broken));
    EXPECT_TRUE(from_broken.GetKeys().empty());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].rfind("Error loading animation: animation : ", 0), 0u)
        << log.Lines()[0];

    // A stream whose root is not an animation, and a null stream, each give no keys and log
    // nothing; the count below is still the single line from the broken text.
    const KeyframeAnimation from_other(StreamOver(other));
    const KeyframeAnimation from_nothing{core::ptr<io::IStream>()};
    for (const KeyframeAnimation* animation : {&from_other, &from_nothing}) {
        EXPECT_TRUE(animation->GetKeys().empty());
        ExpectIdentityAndWhite(At(*animation, 10));
    }
    EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
