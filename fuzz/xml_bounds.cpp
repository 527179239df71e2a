// Checks the measure taken before every parse against the parser itself: the
// parser never nests deeper, nor gives an element more attributes, than the
// measure counted.
#include <tinyxml.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "io/xml_bounds.h"

namespace {

// Walks the parsed tree with an explicit stack and returns the greatest depth, where the document
// is 0 and its top element is 1, and the largest attribute count on any element.
std::pair<int, int> DeepestAndWidest(const TiXmlDocument& document) {
    int deepest = 0;
    int widest = 0;
    std::vector<std::pair<const TiXmlNode*, int>> open = {{&document, 0}};
    while (!open.empty()) {
        const auto [node, depth] = open.back();
        open.pop_back();
        deepest = std::max(deepest, depth);
        if (const TiXmlElement* element = node->ToElement()) {
            int attributes = 0;
            for (const TiXmlAttribute* a = element->FirstAttribute(); a != nullptr; a = a->Next()) {
                ++attributes;
            }
            widest = std::max(widest, attributes);
        }
        for (const TiXmlElement* child = node->FirstChildElement(); child != nullptr;
             child = child->NextSiblingElement()) {
            open.emplace_back(child, depth + 1);
        }
    }
    return {deepest, widest};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    // The measure and the parser both get the padded text through c_str(), so a zero byte inside
    // the input ends the text for both alike.
    text.append(io::kXmlEndPadding, '\0');
    const io::XmlBounds bounds = io::MeasureXml(text.c_str());
    // Inputs the measure rejects are never parsed, so only accepted inputs are checked.
    if (!bounds.excess.empty()) {
        return 0;
    }
    TiXmlDocument document;
    document.Parse(text.c_str());
    const auto [deepest, widest] = DeepestAndWidest(document);
    // For example, a measured depth of 3 with a parsed element at depth 4 traps.
    if (deepest > bounds.depth || widest > bounds.attributes) {
        __builtin_trap();
    }
    return 0;
}
