#pragma once

#include <map>
#include <string>

#include "core/singleton.h"

namespace core {

// The current language's tables: message texts by key, and replacement names
// for fonts and textures, so a language can bring its own fonts and pictures
// with text in them. A key without an entry stands for itself. The tables
// only grow: a later language file adds to and overrides an earlier one.
class Localization : public Singleton<Localization> {
public:
    // Reads a language file through the XML document cache. A missing or
    // broken file is logged and leaves the tables as they were.
    void Load(const std::string& path);

    // The text of the key with its blanks trimmed; the key exactly as passed
    // when there is none.
    std::string GetMessage(const std::string& key) const;
    // The replacement name, or the name itself; names are not trimmed.
    std::string MapFont(const std::string& name) const;
    std::string MapTexture(const std::string& name) const;

private:
    friend class Singleton<Localization>;
    Localization() = default;
    ~Localization() = default;

    std::map<std::string, std::string> messages_;
    std::map<std::string, std::string> fonts_;
    std::map<std::string, std::string> textures_;
};

}  // namespace core
