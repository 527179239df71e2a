/*
 * Tests core::Options through its two stored forms: XML text made by ToXml and read by Load from a
 * parsed element, and a binary block made by Write and read by Read. Helpers build the binary
 * block by hand, as an entry count followed by length-prefixed name and value strings, so expected
 * bytes can be compared exactly. Both forms list entries in name order and give every value back
 * as a string. Load only adds names not yet present, while Read replaces the whole content and
 * logs at most one line for a damaged block.
 */
#include "core/options.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <climits>
#include <string>
#include <vector>

#include "core/strings.h"
#include "io/memory_stream.h"
#include "support/byte_sink.h"
#include "support/log_capture.h"

namespace {

// The ptr handle owns the sink; its bytes are read while that handle still holds it.
std::string BinaryOf(const core::Options& options) {
    auto* sink = new testsupport::ByteSink;
    core::ptr<io::IStream> stream(sink);
    options.Write(stream);
    return sink->bytes;
}

// A block read back from bytes, through a stream named like the profile file.
core::Options ReadBinary(const std::string& bytes) {
    auto* memory = new io::MemoryStream(bytes.data(), static_cast<uint32_t>(bytes.size()));
    memory->SetName("users.dat");
    core::ptr<io::IStream> stream(memory);
    core::Options options;
    options.Read(stream);
    return options;
}

// Four bytes with the lowest first: Int(2) is 02 00 00 00 and Int(-1) is four FF bytes.
std::string Int(int32_t value) {
    const auto word = static_cast<uint32_t>(value);
    const char bytes[4] = {static_cast<char>(word), static_cast<char>(word >> 8),
                           static_cast<char>(word >> 16), static_cast<char>(word >> 24)};
    return std::string(bytes, 4);
}

// A length prefix followed by the raw bytes, so Str("ab") is Int(2) then "ab", six bytes in all.
std::string Str(const std::string& text) {
    return Int(static_cast<int32_t>(text.size())) + text;
}

// Parses XML text the way documents are loaded: carriage returns removed first.
core::Options ReadXml(const std::string& xml) {
    TiXmlDocument document("options.xml");
    document.Parse(core::RemoveAll(xml, "\r").c_str());
    EXPECT_FALSE(document.Error()) << document.ErrorDesc();
    core::Options options;
    if (document.RootElement() != nullptr) {
        options.Load(document.RootElement());
    }
    return options;
}

struct TextCase {
    const char* label;
    std::string text;
};

// Names and values that need escaping or hold bytes outside ASCII; each text is used both as a
// value and inside a name.
const std::vector<TextCase>& AwkwardTexts() {
    static const std::vector<TextCase> cases = {
        {"plain", "fullscreen"},
        {"empty", ""},
        {"double quote", "say \"hi\""},
        {"apostrophe", "it's"},
        {"markup", "<b>&amp;</b> & <"},
        {"entity lookalike", "&#65; &lt"},
        {"greater than and cdata end", "a > b ]]>"},
        {"line ends", "one\ntwo\r\nthree\r"},
        {"tab and edge blanks", "  \tpadded\t  "},
        {"utf-8", "caf\xC3\xA9 \xE2\x82\xAC"},
        {"single high bytes", "\xE9\xFF\x80"},
        {"high byte before quote", "\xE2\""},
    };
    return cases;
}

TEST(OptionsTest, XmlReadsBackExactlyWhateverTheTextHolds) {
    for (const TextCase& c : AwkwardTexts()) {
        SCOPED_TRACE(c.label);
        core::Options written;
        written.Set("key " + c.text, c.text);
        written.Set("other", "after");
        // ReadXml strips every carriage return before parsing, so the line-ends case can only come
        // back whole if ToXml never writes a raw carriage return.
        core::Options read = ReadXml(written.ToXml());
        EXPECT_EQ(read.Get("key " + c.text).type, core::Value::STRING);
        EXPECT_EQ(read.Get("key " + c.text).ToString(), c.text);
        EXPECT_EQ(read.Get("other").ToString(), "after");
        // Writing the read-back options again gives the same text, so nothing was altered or added
        // on the way.
        EXPECT_EQ(read.ToXml(), written.ToXml());
    }
}

TEST(OptionsTest, BinaryReadsBackExactlyWhateverTheTextHolds) {
    for (const TextCase& c : AwkwardTexts()) {
        SCOPED_TRACE(c.label);
        core::Options written;
        written.Set("key " + c.text, c.text);
        written.Set("other", "after");
        core::Options read = ReadBinary(BinaryOf(written));
        EXPECT_EQ(read.Get("key " + c.text).type, core::Value::STRING);
        EXPECT_EQ(read.Get("key " + c.text).ToString(), c.text);
        EXPECT_EQ(BinaryOf(read), BinaryOf(written));
    }
}

TEST(OptionsTest, WrittenFormsFollowNameOrderAndValueText) {
    core::Options empty;
    EXPECT_EQ(empty.ToXml(), "<options>\n</options>\n");
    EXPECT_EQ(BinaryOf(empty), Int(0));

    core::Options options;
    options.Set("b", 2);
    options.Set("a", true);
    // The second Set replaces the first, leaving a single entry for "a".
    options.Set("a", false);
    EXPECT_EQ(options.ToXml(),
              "<options>\n"
              "<option name=\"a\" value=\"false\"/>\n"
              "<option name=\"b\" value=\"2\"/>\n"
              "</options>\n");
    // "a" comes before "b" although it was set second, and the bool is stored as its text "false".
    EXPECT_EQ(BinaryOf(options), Int(2) + Str("a") + Str("false") + Str("b") + Str("2"));

    core::Options read = ReadBinary(BinaryOf(options));
    // The binary form keeps no type, so the bool comes back as the string "false".
    EXPECT_EQ(read.Get("a").type, core::Value::STRING);
    EXPECT_EQ(read.Get("a").ToString(), "false");
}

TEST(OptionsTest, GetOfAnAbsentNameIsUnsetAndAddsNothing) {
    core::Options options;
    options.Set("music_volume", "0.5");
    EXPECT_EQ(options.Get("sfx_volume").type, core::Value::UNSET);
    // Get of a missing name returns UNSET, and the XML shows that it added no entry.
    EXPECT_EQ(options.ToXml(),
              "<options>\n<option name=\"music_volume\" value=\"0.5\"/>\n</options>\n");
}

TEST(OptionsTest, LoadKeepsTheFirstOfDuplicatesAndSkipsIncompleteOptions) {
    TiXmlDocument document("level.xml");
    document.Parse(
        "<options>"
        "<option name=\"time\" value=\"1\"/>"
        "<option name=\"time\" value=\"2\"/>"
        "<option name=\"kept\" value=\"new\"/>"
        "<option name=\"no_value\"/>"
        "<option value=\"no name\"/>"
        "<setting name=\"other_tag\" value=\"x\"/>"
        "<option name=\"last\" value=\"\"/>"
        "</options>");
    core::Options options;
    // Set before Load, and Load does not replace it, so "kept" stays "old".
    options.Set("kept", "old");
    options.Load(document.RootElement());
    EXPECT_EQ(options.Get("time").ToString(), "1");
    EXPECT_EQ(options.Get("kept").ToString(), "old");
    // An option without a value, one without a name, and an element not named option are all
    // skipped.
    EXPECT_EQ(options.Get("no_value").type, core::Value::UNSET);
    EXPECT_EQ(options.Get("other_tag").type, core::Value::UNSET);
    // An empty value attribute still counts as a value and reads as an empty string.
    EXPECT_EQ(options.Get("last").type, core::Value::STRING);
    EXPECT_EQ(options.ToXml(),
              "<options>\n"
              "<option name=\"kept\" value=\"old\"/>\n"
              "<option name=\"last\" value=\"\"/>\n"
              "<option name=\"time\" value=\"1\"/>\n"
              "</options>\n");
}

TEST(OptionsTest, BinaryReadReplacesTheContentAndALaterDuplicateWins) {
    core::Options options = ReadBinary(Int(1) + Str("stale") + Str("x"));
    ASSERT_EQ(options.Get("stale").ToString(), "x");
    // Two entries with the same name: the later one replaces the earlier, so "time" ends as "2".
    const std::string block = Int(2) + Str("time") + Str("1") + Str("time") + Str("2");
    auto* memory = new io::MemoryStream(block.data(), static_cast<uint32_t>(block.size()));
    options.Read(core::ptr<io::IStream>(memory));
    EXPECT_EQ(options.Get("time").ToString(), "2");
    // The second Read drops "stale", which was only in the earlier block.
    EXPECT_EQ(options.Get("stale").type, core::Value::UNSET);
}

TEST(OptionsTest, DamagedBlockLogsOneLineAndKeepsTheIntactEntries) {
    struct DamageCase {
        const char* label;
        std::string bytes;
        std::string expected_xml;
        std::string expected_line;
    };
    const std::string one_entry = "<options>\n<option name=\"a\" value=\"1\"/>\n</options>\n";
    const std::string nothing = "<options>\n</options>\n";
    // Each case pairs damaged bytes with the entries that survive and the single line expected in
    // the log, which names the stream set by ReadBinary. A negative count reads no entries even
    // though one follows it.
    const DamageCase cases[] = {
        {"negative count", Int(-1) + Str("a") + Str("1"), nothing,
         "Damaged options block in users.dat: -1 entries claimed, room for 1"},
        {"count beyond the entries", Int(3) + Str("a") + Str("1"), one_entry,
         "Damaged options block in users.dat: 3 entries claimed, room for 1"},
        {"huge count over no bytes", Int(INT_MAX), nothing,
         "Damaged options block in users.dat: 2147483647 entries claimed, room for 0"},
        {"name longer than the stream", Int(1) + Int(1000) + "abcd", nothing,
         "Damaged string length 1000 in users.dat"},
        {"negative value length", Int(2) + Str("a") + Str("1") + Str("b") + Int(-5), one_entry,
         "Damaged string length -5 in users.dat"},
        {"missing count", "", nothing, ""},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.label);
        testsupport::LogCapture log;
        core::Options options = ReadBinary(c.bytes);
        EXPECT_EQ(options.ToXml(), c.expected_xml);
        // An empty expected line means the read must log nothing, as for a stream with no count at
        // all.
        if (c.expected_line.empty()) {
            EXPECT_TRUE(log.Lines().empty());
        } else {
            EXPECT_EQ(log.Lines(), std::vector<std::string>{c.expected_line});
        }
    }
}

}  // namespace
