/*
 * Tests FrameAnimation, built from a TinyXML element or from a file path. It holds frames (tiles
 * with a colour, a uv rectangle and a length in ms), a loop flag and a total length. GetFrame(t)
 * maps a time in ms to the frame shown at that time, or to nullptr. Parameterised cases build
 * animation XML from a string of lengths and check which frame index is chosen. The other tests
 * cover attribute parsing, a length that is not a number, and files read through the loader.
 */
#include "render/frame_animation.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "io/loader.h"
#include "io/xml_document_cache.h"
#include "support/loader_folder.h"
#include "support/loader_log.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using render::FrameAnimation;

// Frames without textures, so no texture registry or device is involved.
FrameAnimation FromXml(const std::string& xml) {
    TiXmlDocument document;
    document.Parse(xml.c_str());
    EXPECT_FALSE(document.Error()) << document.ErrorDesc();
    return FrameAnimation(document.RootElement());
}

// Which frame GetFrame gave, by position; -1 for none.
int FrameIndex(const FrameAnimation& animation, uint32_t t) {
    // Compares addresses, so the result is the position of the returned pointer within
    // GetFrames(); nullptr, or a pointer to anything else, gives -1.
    const render::Tile* tile = animation.GetFrame(t);
    for (size_t i = 0; i < animation.GetFrames().size(); ++i) {
        if (tile == &animation.GetFrames()[i]) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// `t` is the time asked for, and `frame` is the index expected, or -1.
struct FrameCase {
    // The frames' lengths in ms, "-" for a frame without the attribute.
    const char* lengths;
    bool loop;
    uint32_t t;
    int frame;
};

// Lets gtest describe a failing case in words, such as "100 200 300 looping at 600".
void PrintTo(const FrameCase& c, std::ostream* os) {
    *os << c.lengths << (c.loop ? " looping" : " once") << " at " << c.t;
}

class FrameSelectionTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FrameSelectionTest, GivesTheFrameShownAtTheTime) {
    const FrameCase& c = GetParam();
    // For example, lengths "100 -" played once build <animation loop='false'><frame
    // length='100'/><frame/></animation>.
    std::string xml = std::string("<animation loop='") + (c.loop ? "true" : "false") + "'>";
    std::istringstream lengths(c.lengths);
    // Reading with >> splits the lengths on whitespace.
    for (std::string length; lengths >> length;) {
        xml += length == "-" ? "<frame/>" : "<frame length='" + length + "'/>";
    }
    EXPECT_EQ(FrameIndex(FromXml(xml + "</animation>"), c.t), c.frame);
}

// A looping time is taken modulo the total length: 750 leaves 150, which falls in the second
// frame's 100..300; 4294967295 leaves 495, the third frame. With "- -" each frame lasts 10 ms, so
// looping 21 leaves 1, the first frame.
INSTANTIATE_TEST_SUITE_P(
    Times, FrameSelectionTest,
    ::testing::Values(
        // Looping over 600 ms; the end itself wraps to the first frame.
        FrameCase{"100 200 300", true, 0, 0}, FrameCase{"100 200 300", true, 99, 0},
        FrameCase{"100 200 300", true, 100, 1}, FrameCase{"100 200 300", true, 299, 1},
        FrameCase{"100 200 300", true, 300, 2}, FrameCase{"100 200 300", true, 599, 2},
        FrameCase{"100 200 300", true, 600, 0}, FrameCase{"100 200 300", true, 601, 0},
        FrameCase{"100 200 300", true, 750, 1}, FrameCase{"100 200 300", true, 4294967295u, 2},
        // Played once: the last frame is held from its start on.
        FrameCase{"100 200 300", false, 0, 0}, FrameCase{"100 200 300", false, 250, 1},
        FrameCase{"100 200 300", false, 300, 2}, FrameCase{"100 200 300", false, 600, 2},
        FrameCase{"100 200 300", false, 4294967295u, 2},
        // A frame of no length is never shown.
        FrameCase{"100 0", false, 0, 0}, FrameCase{"100 0", false, 100, 0},
        FrameCase{"100 0", false, 5000, 0}, FrameCase{"100 0", true, 150, 0},
        FrameCase{"0 0", false, 0, 0}, FrameCase{"0 0", false, 77, 0},
        FrameCase{"0 0", true, 77, 0},
        // A frame without "length" lasts 10 ms.
        FrameCase{"- -", false, 9, 0}, FrameCase{"- -", false, 10, 1},
        FrameCase{"- -", true, 21, 0}));

// A <rect> child is not a frame, so both documents have no frames, a length of 0 and nullptr at
// every time.
TEST(FrameAnimationTest, WithoutFramesThereIsNothingToDraw) {
    for (const char* xml : {"<animation/>", "<animation loop='true'><rect/></animation>"}) {
        SCOPED_TRACE(xml);
        const FrameAnimation animation = FromXml(xml);
        EXPECT_EQ(animation.GetLength(), 0u);
        for (uint32_t t : {0u, 1u, 1000u}) {
            EXPECT_EQ(animation.GetFrame(t), nullptr);
        }
    }
}

// The <skipped> element is ignored, so only the two <frame> elements count and the total length is
// 40 + 10 = 50.
TEST(FrameAnimationTest, FramesReadTintLengthAndTheirOwnRectangle) {
    const FrameAnimation animation = FromXml(
        "<animation loop='yes'>"
        "<frame color='ff000080' length='40' left='0.5' right='0.25' top='0' bottom='0.5'/>"
        "<skipped length='1000'/>"
        "<frame><rect left='0' top='0' right='1' bottom='1'/></frame>"
        "</animation>");
    EXPECT_TRUE(animation.IsLooping());
    EXPECT_EQ(animation.GetLength(), 50u);
    ASSERT_EQ(animation.GetFrames().size(), 2u);

    const FrameAnimation::Frame& first = animation.GetFrames()[0];
    EXPECT_EQ(first.length, 40u);
    // The colour is read as RRGGBBAA: "ff" gives r 1.0, "00" gives g 0.0, and "80" gives alpha
    // 128/255.
    EXPECT_EQ(first.color.r, 1.0f);
    EXPECT_EQ(first.color.g, 0.0f);
    EXPECT_FLOAT_EQ(first.color.a, 128.0f / 255.0f);
    // The attributes give left 0.5 and right 0.25, but the expected rectangle has the smaller
    // value as left.
    EXPECT_EQ(first.uv.left, 0.25f);
    EXPECT_EQ(first.uv.right, 0.5f);
    EXPECT_EQ(first.uv.bottom, 0.5f);
    EXPECT_FALSE(first.GetTexture());

    // The tile reader's child "rect" does not count for a frame.
    const FrameAnimation::Frame& second = animation.GetFrames()[1];
    // Defaults for a bare frame: 10 ms, opaque, and a zero rectangle, because the child <rect> is
    // not read.
    EXPECT_EQ(second.length, 10u);
    EXPECT_EQ(second.color.a, 1.0f);
    EXPECT_EQ(second.uv.right, 0.0f);
    EXPECT_EQ(second.uv.bottom, 0.0f);
}

TEST(FrameAnimationTest, LengthThatIsNotANumberHidesTheFrameAndIsLogged) {
    testsupport::LogCapture log;
    const FrameAnimation animation =
        FromXml("<animation><frame length='long'/><frame length='30'/></animation>");
    // The unreadable length becomes 0, so frame 0 is never shown and time 0 already gives frame 1;
    // the one log line quotes the element.
    EXPECT_EQ(animation.GetFrames()[0].length, 0u);
    EXPECT_EQ(FrameIndex(animation, 0), 1);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0], "Not a time in milliseconds: <frame length=\"long\">");
}

// Animation files come from a temporary data folder through the loader.
class FrameAnimationFileTest : public testsupport::LoaderFolderTest {};

// A top-level <other> comes first and a second <animation> comes last; only the first <animation>
// is read, with 5 + 7 = 12 ms.
TEST_F(FrameAnimationFileTest, ReadsTheFirstAnimationElementOfTheFile) {
    dir_.Write("data/anim/spin.xml",
               "<?xml version='1.0'?>\r\n<other><frame/></other>\r\n"
               "<animation loop='true'><frame length='5'/><frame length='7'/></animation>\r\n"
               "<animation><frame/></animation>\r\n");
    const FrameAnimation animation("data/anim/spin.xml");
    EXPECT_TRUE(animation.IsLooping());
    EXPECT_EQ(animation.GetFrames().size(), 2u);
    EXPECT_EQ(animation.GetLength(), 12u);
}

// A file that does not parse, an animation nested inside another root, and a missing file all give
// an empty, non-looping animation.
TEST_F(FrameAnimationFileTest, UnusableFilesGiveAnEmptyAnimation) {
    dir_.Write("data/anim/broken.xml", "<animation><frame></animation>");
    dir_.Write("data/anim/sprite.xml", "<sprite><animation loop='1'><frame/></animation></sprite>");
    testsupport::LogCapture log;
    for (const char* name :
         {"data/anim/broken.xml", "data/anim/sprite.xml", "data/anim/none.xml"}) {
        SCOPED_TRACE(name);
        const FrameAnimation animation(name);
        EXPECT_FALSE(animation.IsLooping());
        EXPECT_EQ(animation.GetLength(), 0u);
        EXPECT_EQ(animation.GetFrame(0), nullptr);
    }
    // With the loader's progress lines removed, only the parse failure leaves an error, and
    // rfind(..., 0) == 0 checks that it starts with the expected prefix.
    const std::vector<std::string> errors = testsupport::WithoutLoaderProgress(log.Lines());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("Error loading animation: data/anim/broken.xml : ", 0), 0u)
        << errors[0];
}

}  // namespace
