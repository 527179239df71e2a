#include "core/options.h"

#include <tinyxml.h>

#include <cstdint>

#include "core/log.h"
#include "io/binary.h"

namespace core {

namespace {

// The smallest entry in a block: two empty strings, each a bare length.
constexpr int32_t kSmallestEntryBytes = 8;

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
                if (static_cast<unsigned char>(c) < 32) {
                    escaped += "&#" + std::to_string(static_cast<unsigned char>(c)) + ";";
                } else {
                    escaped += c;
                }
                break;
        }
    }
    return escaped;
}

int32_t BytesLeft(const ptr<io::IStream>& stream) {
    return stream ? stream->GetSize() - stream->Tell() : 0;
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
        if (child->ValueStr() != "option") {
            continue;
        }
        const std::string* name = child->Attribute(std::string("name"));
        const std::string* value = child->Attribute(std::string("value"));
        if (name != nullptr && value != nullptr) {
            values_.emplace(*name, Value(*value));
        }
    }
}

std::string Options::ToXml() const {
    std::string xml = "<options>\n";
    for (const auto& [name, value] : values_) {
        xml += "<option name=\"" + EscapeAttribute(name) + "\" value=\"" +
               EscapeAttribute(value.ToString()) + "\"/>\n";
    }
    xml += "</options>\n";
    return xml;
}

void Options::Read(const ptr<io::IStream>& stream) {
    values_.clear();
    const int32_t count = io::ReadInt(stream);
    // The count comes from the file: it only bounds the loop, and the loop
    // also ends when the bytes left cannot hold another entry.
    const int32_t room = BytesLeft(stream) / kSmallestEntryBytes;
    if (count < 0 || count > room) {
        Log::Instance()->Printf("Damaged options block in %s: %d entries claimed, room for %d",
                                stream ? stream->GetName().c_str() : "", count, room);
    }
    for (int32_t i = 0; i < count && BytesLeft(stream) >= kSmallestEntryBytes; ++i) {
        std::string name;
        std::string text;
        if (!io::ReadString(stream, name) || !io::ReadString(stream, text)) {
            return;
        }
        values_[name] = Value(text);
    }
}

void Options::Write(const ptr<io::IStream>& stream) const {
    io::WriteInt(stream, static_cast<int32_t>(values_.size()));
    for (const auto& [name, value] : values_) {
        io::WriteString(stream, name);
        io::WriteString(stream, value.ToString());
    }
}

}  // namespace core
