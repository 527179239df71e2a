/*
 * Tests ParseNameList, which splits text into one name per line, and ReadNameList, which does the
 * same for a whole stream. The cases pin down line ends: a line feed always ends a line, carriage
 * returns count only at a line's end, and a zero byte ends the text.
 */
#include "io/name_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/memory_stream.h"

namespace {

using Names = std::vector<std::string>;

struct ListCase {
    const char* what;
    std::string text;
    Names names;
};

class NameListTest : public testing::TestWithParam<ListCase> {};

TEST_P(NameListTest, ReadsTheNamesOfEachLine) {
    EXPECT_EQ(io::ParseNameList(GetParam().text), GetParam().names);
}

// Each case is named by its what field. All trailing carriage returns are dropped, as doubled_cr
// shows: a.png\r\r gives a.png and \r\r gives an empty name. A text without a line feed still
// gives one name, which is empty for empty text.
INSTANTIATE_TEST_SUITE_P(
    Lists, NameListTest,
    testing::Values(
        ListCase{"lf", "a.png\nb.xml\nc.ogg", {"a.png", "b.xml", "c.ogg"}},
        // Every line counts: the one after a final line feed and empty ones too.
        ListCase{"final_lf", "a.png\nb.xml\n", {"a.png", "b.xml", ""}},
        ListCase{"crlf", "a.png\r\nb.xml\r\n", {"a.png", "b.xml", ""}},
        ListCase{"mixed_ends", "a.png\r\nb.xml\nc.ogg\r\n", {"a.png", "b.xml", "c.ogg", ""}},
        ListCase{"empty_lines",
                 "\n\r\na.png\n\n\r\n\nb.xml\n\n",
                 {"", "", "a.png", "", "", "", "b.xml", "", ""}},
        ListCase{"empty_text", "", {""}},
        ListCase{"only_line_ends", "\r\n\n\r\n", {"", "", "", ""}},
        // Only carriage returns right before the line feed end a line.
        ListCase{"inner_cr_and_blanks", "a\rb.png\n c.png \n", {"a\rb.png", " c.png ", ""}},
        ListCase{"cr_without_lf_at_the_end", "a.png\r", {"a.png"}},
        ListCase{"lone_cr_line", "\r", {""}},
        ListCase{"doubled_cr", "a.png\r\r\n\r\r", {"a.png", ""}},
        ListCase{
            "zero_byte_ends_the_text", std::string("a.png\nb.p\0ng\nc.png", 19), {"a.png", "b.p"}},
        ListCase{"short_names", "ab\n.xml\nx", {"ab", ".xml", "x"}}),
    [](const testing::TestParamInfo<ListCase>& info) { return std::string(info.param.what); });

TEST(NameListStreamTest, ReadsTheWholeStreamFromItsStart) {
    const std::string text = "a.png\r\nb.xml\r\n";
    core::ptr<io::IStream> stream(new io::MemoryStream(text.data(), text.size()));
    // Seeking to 4 first shows that ReadNameList reads from the stream's start, not from its
    // current position.
    stream->Seek(4);
    EXPECT_EQ(io::ReadNameList(stream), (Names{"a.png", "b.xml", ""}));
    // An empty handle gives no names at all, unlike empty text, which gives one empty name.
    EXPECT_EQ(io::ReadNameList(core::ptr<io::IStream>()), Names{}) << "no stream, no names";
}

}  // namespace
