/*
 * Reads a language file into three string tables and answers lookups from them, falling back to
 * the name that was asked for. Load walks the sections of the localization element and sends
 * messages, fonts and textures to their tables by tag. Sections with any other tag are ignored.
 */
#include "i18n/localization.h"

#include <tinyxml.h>

#include "core/log.h"
#include "core/strings.h"
#include "io/xml_document.h"
#include "io/xml_document_cache.h"

namespace core {

namespace {

// Every child element of a section is one entry, whatever its tag; one
// without both attributes is skipped.
void ReadSection(const TiXmlElement& section, const char* value_attribute,
                 std::map<std::string, std::string>* table) {
    // Entries are written through operator[], so a repeated key overwrites the earlier one: the
    // last entry read wins, within a file and across files.
    for (const TiXmlElement* entry = section.FirstChildElement(); entry != nullptr;
         entry = entry->NextSiblingElement()) {
        const char* key = entry->Attribute("key");
        const char* value = entry->Attribute(value_attribute);
        if (key != nullptr && value != nullptr) {
            (*table)[key] = value;
        }
    }
}

std::string Lookup(const std::map<std::string, std::string>& table, const std::string& key,
                   const std::string& fallback) {
    const auto found = table.find(key);
    return found == table.end() ? fallback : found->second;
}

}  // namespace

void Localization::Load(const std::string& path) {
    const ptr<TiXmlDocument> document = io::XmlDocumentCache::Instance()->Get(path);
    if (!document) {
        Log::Instance()->Printf("Can't load %s", path.c_str());
        return;
    }
    // A true result means the document did not parse, and the tables stay untouched.
    if (io::LogXmlParseError("Error loading gui: ", *document)) {
        return;
    }
    // A file without a localization root is left silently, with nothing logged.
    const TiXmlElement* root = document->FirstChildElement("localization");
    if (root == nullptr) {
        return;
    }
    for (const TiXmlElement* section = root->FirstChildElement(); section != nullptr;
         section = section->NextSiblingElement()) {
        const std::string& tag = section->ValueStr();
        if (tag == "messages") {
            ReadSection(*section, "msg", &messages_);
        } else if (tag == "fonts") {
            ReadSection(*section, "name", &fonts_);
        } else if (tag == "textures") {
            ReadSection(*section, "name", &textures_);
        }
    }
    Log::Instance()->Printf("localization successfully loaded");
}

// Example: " title " is looked up as "title"; with no entry, the untrimmed " title " comes back.
std::string Localization::GetMessage(const std::string& key) const {
    return Lookup(messages_, Trim(key), key);
}

std::string Localization::MapFont(const std::string& name) const {
    return Lookup(fonts_, name, name);
}

std::string Localization::MapTexture(const std::string& name) const {
    return Lookup(textures_, name, name);
}

}  // namespace core
