/*
 * Holds name-value pairs in a sorted map. They are read from "option" child elements and written
 * back as escaped XML text. Lookups never insert, loading never overwrites, and Set always
 * overwrites.
 */
#include "core/options.h"

#include <tinyxml.h>

namespace core {

namespace {

// Attribute text that any XML reader turns back into exactly these bytes.
// Control characters become character references because the document
// loader strips carriage returns from the raw text before parsing.
std::string EscapeAttribute(const std::string& text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            default:
                // Bytes below 32 become numeric references; for example, a line feed (10) is
                // written as "&#10;".
                if (static_cast<unsigned char>(c) < 32) {
                    escaped += "&#" + std::to_string(static_cast<unsigned char>(c)) + ";";
                } else {
                    // Bytes 128 and up pass through unchanged, so multi-byte UTF-8 sequences stay
                    // whole.
                    escaped += c;
                }
                break;
        }
    }
    return escaped;
}

}  // namespace

Options::Options(const TiXmlElement* element) {
    Load(element);
}

Value Options::Get(const std::string& name) const {
    auto found = values_.find(name);
    return found == values_.end() ? Value() : found->second;
}

void Options::Set(const std::string& name, const Value& value) {
    values_[name] = value;
}

void Options::Load(const TiXmlElement* element) {
    for (const TiXmlElement* child = element->FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement()) {
        // Only direct children tagged "option" are read; nested elements are not searched.
        if (child->ValueStr() != "option") {
            continue;
        }
        const std::string* name = child->Attribute(std::string("name"));
        const std::string* value = child->Attribute(std::string("value"));
        if (name != nullptr && value != nullptr) {
            // emplace does not overwrite, so a name already in the map keeps its value, whether it
            // was set earlier or loaded from an earlier option.
            values_.emplace(*name, Value(*value));
        }
    }
}

std::string Options::ToXml() const {
    std::string xml = "<options>\n";
    // The map iterates names in byte order, which gives the written form its order.
    for (const auto& [name, value] : values_) {
        xml += "<option name=\"" + EscapeAttribute(name) + "\" value=\"" +
               EscapeAttribute(value.ToString()) + "\"/>\n";
    }
    xml += "</options>\n";
    return xml;
}

}  // namespace core
