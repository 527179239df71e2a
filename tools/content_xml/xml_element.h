#pragma once

#include <string>
#include <utility>
#include <vector>

namespace content {

// A small XML element tree that prints itself the same way every time:
// attributes in the order they were given, two spaces per level.
class Element {
public:
    explicit Element(std::string tag) : tag_(std::move(tag)) {}

    Element& Set(const std::string& name, const std::string& value);
    Element& Set(const std::string& name, double value);
    Element& Add(Element child);

    // The document text: an XML declaration, then this element.
    std::string Document() const;

private:
    void Print(std::string& out, int depth) const;

    std::string tag_;
    std::vector<std::pair<std::string, std::string>> attributes_;
    std::vector<Element> children_;
};

// Shortest plain decimal text of a number, at most six significant digits.
std::string Number(double value);

// Writes text to a file, creating its folder; false when that fails.
bool WriteFile(const std::string& path, const std::string& text);

}  // namespace content
