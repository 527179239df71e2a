/*
 * Checks the bounds put on XML before TinyXML parses it. io::MeasureXml must find the same element
 * depth as the tree TinyXML builds, whatever comments, CDATA, quoted values, declarations,
 * entities or UTF-8 lead bytes the text holds. io::ParseXmlDocument must turn text deeper than
 * kMaxXmlDepth, or with more than kMaxXmlAttributes attributes on one element, into a TinyXML
 * parse error with one log line naming the document and line. Both the measure and the parser must
 * read no further than kXmlEndPadding bytes past the end of any cut text, checked against a page
 * that faults when read.
 */
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <tinyxml.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "io/xml_bounds.h"
#include "io/xml_document.h"
#include "support/log_capture.h"

namespace {

std::string Repeat(const std::string& part, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += part;
    }
    return text;
}

// levels elements, each opened by `open` (which must start "<a"), closed at the end.
std::string Nested(int levels, const std::string& open = "<a>") {
    // For example, Nested(2) is "<a><a></a></a>".
    return Repeat(open, levels) + Repeat("</a>", levels);
}

std::string Attributes(int count) {
    std::string tag = "<e";
    // Attributes(2) is <e a0="0" a1="1"/>, a single element carrying count attributes.
    for (int i = 0; i < count; ++i) {
        tag += " a" + std::to_string(i) + "=\"" + std::to_string(i) + "\"";
    }
    return tag + "/>";
}

const std::string kUtf8 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// The deepest element of the parsed tree, walked without recursion.
int TreeDepth(const TiXmlNode& root) {
    // The document node counts as depth 0, so "<r/>" measures 1.
    int deepest = 0;
    std::vector<std::pair<const TiXmlNode*, int>> open = {{&root, 0}};
    while (!open.empty()) {
        auto [node, depth] = open.back();
        open.pop_back();
        deepest = std::max(deepest, depth);
        for (const TiXmlElement* child = node->FirstChildElement(); child != nullptr;
             child = child->NextSiblingElement()) {
            open.emplace_back(child, depth + 1);
        }
    }
    return deepest;
}

std::string Padded(const std::string& text) {
    // Sixteen zero bytes after the text: the text ends at the first of them, and any look a few
    // bytes ahead stays inside the string.
    return text + std::string(16, '\0');
}

struct DepthCase {
    const char* what;
    std::string text;
    int depth;  // as the parser builds the tree
};

// Markup that the parser reads as text must not count, and markup that a
// plain scan would take for an end tag must not hide real nesting.
TEST(XmlBounds, CountsTheNestingTheParserBuilds) {
    // Each case pairs a text with the depth TinyXML builds for it. For example, "self-closing
    // leaves" is 30 open levels plus one for the leaf, giving 31. The 300 "<a>" hidden in a
    // comment, CDATA, quotes or an entity add nothing.
    const DepthCase cases[] = {
        {"plain", Nested(40), 40},
        {"self-closing leaves", Repeat("<a>", 30) + Repeat("<b/>", 50) + Repeat("</a>", 30), 31},
        {"end tags with a blank", Repeat("<a>", 40) + Repeat("</a >", 40), 40},
        {"comment", "<r><!--" + Repeat("<a>", 300) + "--></r>", 1},
        {"CDATA", "<r><![CDATA[" + Repeat("<a>", 300) + "]]></r>", 1},
        {"quoted value", "<r x=\"" + Repeat("<a>", 300) + "\" y='</r>'></r>", 1},
        {"declaration value", "<?xml version=\"" + Repeat("<a>", 300) + ">\"?><r/>", 1},
        {"unknown markup", "<r><!DOCTYPE " + Repeat("<a", 300) + "></r>", 1},
        {"entity reaching to the last ';'", "<r>&#" + Repeat("<a>", 300) + "#1;</r>", 1},
        {"end tags in quoted values", Nested(60, "<a x=\"</a></a>\">"), 60},
        {"end tags inside an entity", Nested(60, "<a>&#</a></a>#65;"), 60},
        {"end tags after a UTF-8 lead byte", kUtf8 + Nested(60, "<a>\xF0</a>"), 60},
        {"quote after a UTF-8 lead byte", kUtf8 + Nested(60, "<a x=\"\xF0\"></a>\">"), 60},
        {"declaration inside an element", Nested(60, "<a><?xml version=\"></a>\"?>"), 60},
        {"lead byte without UTF-8", Nested(60, "<a>\xF0</b>"), 1},
    };
    for (const DepthCase& c : cases) {
        const std::string text = Padded(c.text);
        TiXmlDocument document;
        document.Parse(text.c_str());
        EXPECT_EQ(TreeDepth(document), c.depth) << c.what;
        // The measure runs on the same padded text and must agree with TinyXML's tree in every
        // case.
        EXPECT_EQ(io::MeasureXml(text.c_str()).depth, c.depth) << c.what;
    }
}

struct LimitCase {
    const char* what;
    std::string text;
    bool refused;
    int error;
    int line;
};

TEST(XmlBounds, DocumentsOverTheLimitsAreParseErrorsWithALogLine) {
    const LimitCase cases[] = {
        {"deepest allowed", Nested(io::kMaxXmlDepth), false, 0, 0},
        {"one level deeper", "\n\n" + Nested(io::kMaxXmlDepth + 1), true,
         TiXmlBase::TIXML_ERROR_PARSING_ELEMENT, 3},
        {"hidden end tags", kUtf8 + Nested(io::kMaxXmlDepth + 1, "<a>\xF0</a>"), true,
         TiXmlBase::TIXML_ERROR_PARSING_ELEMENT, 2},
        {"100,000 levels", Repeat("<a>", 100000), true, TiXmlBase::TIXML_ERROR_PARSING_ELEMENT, 1},
        {"most attributes allowed", Attributes(io::kMaxXmlAttributes), false, 0, 0},
        {"one attribute more", "<r>\n" + Attributes(io::kMaxXmlAttributes + 1) + "</r>", true,
         TiXmlBase::TIXML_ERROR_READING_ATTRIBUTES, 2},
    };
    for (const LimitCase& c : cases) {
        testsupport::LogCapture log;
        TiXmlDocument document("data/deep.xml");
        io::ParseXmlDocument(document, c.text);
        EXPECT_EQ(document.Error(), c.refused) << c.what << ": " << document.ErrorDesc();
        if (!c.refused) {
            EXPECT_TRUE(log.Lines().empty()) << c.what;
            continue;
        }
        EXPECT_EQ(document.ErrorId(), c.error) << c.what;
        // A refused document is left with no nodes at all, not a partial tree.
        EXPECT_EQ(document.FirstChild(), nullptr) << c.what;
        ASSERT_EQ(log.Lines().size(), 1u) << c.what;
        // The log line must start with the name given to the document's constructor.
        EXPECT_EQ(log.Lines()[0].rfind("XML data/deep.xml refused: ", 0), 0u) << log.Lines()[0];
        EXPECT_NE(log.Lines()[0].find("(line " + std::to_string(c.line) + ")"), std::string::npos)
            << log.Lines()[0];
    }
}

// Texts cut anywhere, each placed so that its padding ends where the readable
// memory ends: a step of the parser or of the measure past the padding faults.
TEST(XmlBounds, TextsCutAnywhereStayWithinTheirPadding) {
    const std::string whole =
        kUtf8 +
        "<r a=\"\xF0\xA0\x80\x80&#x41;\" b='\xE2\x82\xAC'><!--c--><![CDATA[d]]>"
        "&#65;&amp;\xF0\x9F\x98\x80</r>";
    const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    // Two pages are mapped: the text lives at the end of the first, and the second is made
    // unreadable, so any read past the first page faults.
    void* pages =
        mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(pages, MAP_FAILED);
    char* guard = static_cast<char*>(pages) + page;
    ASSERT_EQ(mprotect(guard, page, PROT_NONE), 0);
    for (size_t cut = 0; cut <= whole.size(); ++cut) {
        // The cut text, its terminating zero and kXmlEndPadding zero bytes end exactly where the
        // guard page begins; for cut 0 the whole region is zeros.
        char* text = guard - cut - 1 - io::kXmlEndPadding;
        std::memcpy(text, whole.data(), cut);
        std::memset(text + cut, 0, 1 + io::kXmlEndPadding);
        io::MeasureXml(text);
        TiXmlDocument document;
        document.Parse(text);
        // Cut texts may fail to parse, but every cut must finish without a fault; only the whole
        // text must parse cleanly.
        if (cut == whole.size()) {
            EXPECT_FALSE(document.Error()) << document.ErrorDesc();
        }
    }
    munmap(pages, 2 * page);
}

}  // namespace
