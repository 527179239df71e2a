#pragma once

#include <cstddef>
#include <string>

namespace io {

// Far above anything the game's files hold. The parser recurses once per
// nested element, and so do the loaders that walk the trees; it also looks
// every attribute up among the element's earlier ones.
constexpr int kMaxXmlDepth = 256;
constexpr int kMaxXmlAttributes = 1000;
// Zero bytes a text needs after its end: the parser steps up to a few bytes
// past the end of a text cut inside a character, an entity or a comment.
constexpr size_t kXmlEndPadding = 16;

// What a document holds that is over the limits, as the parser would read it.
struct XmlBounds {
    // Empty when the document keeps within the limits.
    std::string excess;
    // Line of the offending element, counted from 1.
    int line = 0;
    // The largest nesting and attribute count met, as far as the text was read.
    int depth = 0;
    int attributes = 0;
};

// Walks the text the way the XML parser will, without building a tree: the
// same rules for declarations, comments, CDATA, quoted attribute values,
// entities and UTF-8 sequences, so that what it counts is what the parser
// would meet. Stops at the first element over a limit, or where the parser
// itself would stop. The text must be followed by kXmlEndPadding zero bytes,
// as ParseXmlDocument gives it.
XmlBounds MeasureXml(const char* text);

}  // namespace io
