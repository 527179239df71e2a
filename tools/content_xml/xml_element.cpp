/*
 * Builds XML text from an Element tree. Set stores attributes in call order, turning numbers into
 * text through Number, and Add appends children. Document prints the declaration and then recurses
 * through Print, indenting two spaces per depth. WriteFile creates the parent folders and writes
 * the text byte for byte.
 */
#include "content_xml/xml_element.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace content {

namespace {

// Replaces the characters that could end or confuse a double-quoted attribute; apostrophes pass
// through, since every value is printed inside double quotes.
std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace

// A repeated name is appended again rather than replaced, so both copies are printed.
Element& Element::Set(const std::string& name, const std::string& value) {
    attributes_.emplace_back(name, value);
    return *this;
}

Element& Element::Set(const std::string& name, double value) {
    return Set(name, Number(value));
}

Element& Element::Add(Element child) {
    children_.push_back(std::move(child));
    return *this;
}

std::string Element::Document() const {
    std::string out = "<?xml version=\"1.0\"?>\n";
    Print(out, 0);
    return out;
}

void Element::Print(std::string& out, int depth) const {
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += "<" + tag_;
    for (const auto& [name, value] : attributes_) {
        out += " " + name + "=\"" + Escaped(value) + "\"";
    }
    if (children_.empty()) {
        out += "/>\n";
        return;
    }
    out += ">\n";
    for (const Element& child : children_) {
        child.Print(out, depth + 1);
    }
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += "</" + tag_ + ">\n";
}

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    std::string out = text;
    // %.6g keeps six significant digits, so 0.125 stays 0.125 and 1.0/3 prints as 0.333333; a
    // negative zero is written as 0.
    return out == "-0" ? "0" : out;
}

bool WriteFile(const std::string& path, const std::string& text) {
    std::error_code error;
    // Any error while creating the folders returns false before the file is opened; a folder that
    // already exists is not an error.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    if (error) {
        return false;
    }
    std::ofstream file(path, std::ios::binary);
    file << text;
    return static_cast<bool>(file.flush());
}

}  // namespace content
