/*
 * Measures how deeply an XML text nests its elements and how many attributes one element carries,
 * without building a document, by stepping through it with TinyXML's own node parsers and
 * character rules so that it stops where the parser would. Walk reads the top-level nodes, Node
 * dispatches on the kind Identify finds, and Element and Content recurse into each other one level
 * at a time. Passing a limit makes Refuse record the reason and line in result_, which ends the
 * walk; otherwise result_ holds the deepest level and the largest attribute count seen.
 */
#include "io/xml_bounds.h"

#include <tinyxml.h>

#include <algorithm>
#include <unordered_set>

namespace io {

namespace {

// The parser's own character rules (white space, names, case-blind matches)
// are protected helpers of its base; the walker uses them as they are.
struct ParserRules : TiXmlBase {
    using TiXmlBase::IsAlpha;
    using TiXmlBase::ReadName;
    using TiXmlBase::SkipWhiteSpace;
    using TiXmlBase::StringEqual;
};

// Only the order of the steps is ours: every node the parser makes without
// recursing (text, CDATA, comments, declarations, unknown markup, attributes)
// is read by that node's own Parse, entities and UTF-8 steps included.
class Walker {
public:
    explicit Walker(const char* text) : text_(text) {}

    XmlBounds Walk() {
        const char* p = text_;
        if (*p == '\0') {
            return result_;
        }
        TiXmlEncoding encoding = TIXML_ENCODING_UNKNOWN;
        const auto* bytes = reinterpret_cast<const unsigned char*>(p);
        // A UTF-8 byte order mark fixes the encoding before any declaration can; a shorter text
        // stops the test at its terminator.
        if (bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) {
            encoding = TIXML_ENCODING_UTF8;
        }
        p = Rules::SkipWhiteSpace(p, encoding);
        // Ends at the text's end, when a node's parse returns nullptr, or once a limit has been
        // refused.
        while (p != nullptr && *p != '\0' && result_.excess.empty()) {
            const Kind kind = Identify(p, encoding);
            // Anything that does not start with '<' ends the walk.
            if (kind == Kind::kNone) {
                break;
            }
            if (kind == Kind::kDeclaration) {
                // The first top-level declaration settles the encoding of the rest.
                TiXmlDeclaration declaration;
                p = declaration.Parse(p, nullptr, encoding);
                if (encoding == TIXML_ENCODING_UNKNOWN) {
                    // Only a declaration met while the encoding is still unknown sets it; a byte
                    // order mark or an earlier declaration wins.
                    encoding = EncodingNamed(declaration.Encoding());
                }
            } else {
                p = Node(kind, p, 1, encoding);
            }
            p = Rules::SkipWhiteSpace(p, encoding);
        }
        return result_;
    }

private:
    using Rules = ParserRules;
    enum class Kind { kNone, kDeclaration, kComment, kCData, kUnknown, kElement };

    // An empty or UTF-8 name means UTF-8 and any other name the legacy handling; the comparison
    // ignores case, so "utf8" matches too.
    static TiXmlEncoding EncodingNamed(const char* name) {
        if (*name == '\0' || Rules::StringEqual(name, "UTF-8", true, TIXML_ENCODING_UNKNOWN) ||
            Rules::StringEqual(name, "UTF8", true, TIXML_ENCODING_UNKNOWN)) {
            return TIXML_ENCODING_UTF8;
        }
        return TIXML_ENCODING_LEGACY;
    }

    static Kind Identify(const char* p, TiXmlEncoding encoding) {
        p = Rules::SkipWhiteSpace(p, encoding);
        if (p == nullptr || *p != '<') {
            return Kind::kNone;
        }
        if (Rules::StringEqual(p, "<?xml", true, encoding)) {
            return Kind::kDeclaration;
        }
        if (Rules::StringEqual(p, "<!--", false, encoding)) {
            return Kind::kComment;
        }
        // CDATA must be tested before the bare "<!", or every CDATA section would be read as
        // unknown markup.
        if (Rules::StringEqual(p, "<![CDATA[", false, encoding)) {
            return Kind::kCData;
        }
        if (Rules::StringEqual(p, "<!", false, encoding)) {
            return Kind::kUnknown;
        }
        // An element name starts with a letter or underscore, so "<1a>" falls through to unknown
        // markup.
        if (Rules::IsAlpha(static_cast<unsigned char>(p[1]), encoding) || p[1] == '_') {
            return Kind::kElement;
        }
        return Kind::kUnknown;
    }

    const char* Node(Kind kind, const char* p, int depth, TiXmlEncoding encoding) {
        switch (kind) {
            case Kind::kDeclaration:
                return TiXmlDeclaration().Parse(p, nullptr, encoding);
            case Kind::kComment:
                return TiXmlComment().Parse(p, nullptr, encoding);
            case Kind::kCData: {
                TiXmlText text("");
                text.SetCDATA(true);
                return text.Parse(p, nullptr, encoding);
            }
            case Kind::kUnknown:
                return TiXmlUnknown().Parse(p, nullptr, encoding);
            case Kind::kElement:
                return Element(p, depth, encoding);
            case Kind::kNone:
                break;
        }
        return nullptr;
    }

    // The element's start tag, its content and its end tag, as the parser
    // reads them; nullptr where the parser would stop.
    const char* Element(const char* p, int depth, TiXmlEncoding encoding) {
        // Recorded before the check, so a refused text reports a depth one past the limit.
        result_.depth = std::max(result_.depth, depth);
        if (depth > kMaxXmlDepth) {
            Refuse(p, "elements nested deeper than " + std::to_string(kMaxXmlDepth) + " levels");
            return nullptr;
        }
        const char* start = p;
        p = Rules::SkipWhiteSpace(p, encoding);
        if (p == nullptr || *p != '<') {
            return nullptr;
        }
        p = Rules::SkipWhiteSpace(p + 1, encoding);
        std::string name;
        p = Rules::ReadName(p, &name, encoding);
        if (p == nullptr || *p == '\0') {
            return nullptr;
        }
        // "</name >" ends the element as well as "</name>".
        const std::string end_tag = "</" + name;
        std::unordered_set<std::string> attributes;
        while (p != nullptr && *p != '\0') {
            p = Rules::SkipWhiteSpace(p, encoding);
            if (p == nullptr || *p == '\0') {
                return nullptr;
            }
            if (*p == '/') {
                // An empty-element tag such as "<a/>" ends here with no content.
                return p[1] == '>' ? p + 2 : nullptr;
            }
            if (*p == '>') {
                p = Content(p + 1, depth, encoding);
                if (p == nullptr || *p == '\0' ||
                    !Rules::StringEqual(p, end_tag.c_str(), false, encoding)) {
                    return nullptr;
                }
                p = Rules::SkipWhiteSpace(p + end_tag.size(), encoding);
                return p != nullptr && *p == '>' ? p + 1 : nullptr;
            }
            TiXmlAttribute attribute;
            p = attribute.Parse(p, nullptr, encoding);
            // A repeated name ends the parse, as it does in the parser.
            if (p == nullptr || *p == '\0' || !attributes.insert(attribute.NameTStr()).second) {
                return nullptr;
            }
            const int count = static_cast<int>(attributes.size());
            result_.attributes = std::max(result_.attributes, count);
            if (count > kMaxXmlAttributes) {
                // The reported line is that of the element's start tag, not of the attribute that
                // went past the limit.
                Refuse(start, "more than " + std::to_string(kMaxXmlAttributes) +
                                  " attributes on one element");
                return nullptr;
            }
        }
        return p;
    }

    // What lies between an element's start and end tags.
    const char* Content(const char* p, int depth, TiXmlEncoding encoding) {
        // Keeps the position before the white space, so text is parsed with its leading spaces
        // when the parser does not condense them.
        const char* with_white_space = p;
        p = Rules::SkipWhiteSpace(p, encoding);
        while (p != nullptr && *p != '\0') {
            if (*p != '<') {
                TiXmlText text("");
                p = text.Parse(TiXmlBase::IsWhiteSpaceCondensed() ? p : with_white_space, nullptr,
                               encoding);
            } else if (Rules::StringEqual(p, "</", false, encoding)) {
                // An end tag stops the content; Element then checks that it closes this element.
                return p;
            } else {
                // Child nodes lie one level deeper; an element among them recurses back into
                // Element.
                p = Node(Identify(p, encoding), p, depth + 1, encoding);
            }
            // Keeps the end of the node just read, so the next text's leading white space is still
            // available.
            with_white_space = p;
            p = Rules::SkipWhiteSpace(p, encoding);
        }
        return p;
    }

    void Refuse(const char* at, std::string excess) {
        result_.excess = std::move(excess);
        result_.line = 1 + static_cast<int>(std::count(text_, at, '\n'));
    }

    const char* text_;
    XmlBounds result_;
};

}  // namespace

// Each call uses a new Walker, so result_ starts afresh for every text.
XmlBounds MeasureXml(const char* text) {
    return Walker(text).Walk();
}

}  // namespace io
