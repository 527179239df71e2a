#pragma once

#include <map>
#include <string>

#include "core/ptr.h"
#include "core/value.h"
class TiXmlElement;

namespace io {
class IStream;
}

namespace core {

// Named values carried by levels, level sets, power-up levels and user
// profiles. Every written form lists the names in byte order.
class Options {
public:
    Options() = default;
    // The element's "option" children; the element must exist.
    explicit Options(const TiXmlElement* element);

    // UNSET when the name is absent; nothing is inserted.
    Value Get(const std::string& name) const;
    void Set(const std::string& name, const Value& value);

    // Adds each "option" child with both "name" and "value"; a name already
    // present keeps its value, so the first of several options wins.
    void Load(const TiXmlElement* element);
    // An "options" element, one "option" per line. Names and values are
    // escaped so that any text, markup characters and line ends included,
    // reads back unchanged.
    std::string ToXml() const;

    // Replaces the content with the binary block: an int32 count, then a
    // string name and a string value per entry; a later duplicate wins.
    // Damage is logged and the entries read intact before it are kept.
    void Read(const ptr<io::IStream>& stream);
    void Write(const ptr<io::IStream>& stream) const;

private:
    std::map<std::string, Value> values_;
};

}  // namespace core
