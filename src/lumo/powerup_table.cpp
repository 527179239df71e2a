/*
 * Holds the power-up kinds read from XML documents in a name-keyed map that the set and the shop
 * query. Load takes a document from the shared XML cache. It stops with a log line when the
 * document is missing, fails to parse or lacks a "powerups" root, and otherwise builds one
 * definition per "powerup" element.
 */
#include "lumo/powerup_table.h"

#include <tinyxml.h>

#include "core/log.h"
#include "io/xml_document.h"
#include "io/xml_document_cache.h"
#include "lumo/powerup_definition_script.h"

namespace lumo {

PowerupTable::PowerupTable() {
    // Defining the script class here ties it to the table's first use.
    DefinePowerupDefinitionClass();
}

void PowerupTable::Load(const std::string& name) {
    core::ptr<TiXmlDocument> document = io::XmlDocumentCache::Instance()->Get(name);
    if (!document) {
        core::Log::Instance()->Printf("PowerupTable: %s not found, no power-ups", name.c_str());
        return;
    }
    if (io::LogXmlParseError("Error loading powerup table: ", *document)) {
        return;
    }
    const TiXmlElement* root = document->FirstChildElement("powerups");
    if (root == nullptr) {
        core::Log::Instance()->Printf("PowerupTable: %s holds no powerups", name.c_str());
        return;
    }
    for (const TiXmlElement* element = root->FirstChildElement("powerup"); element != nullptr;
         element = element->NextSiblingElement("powerup")) {
        core::ptr<PowerupDefinition> definition(new PowerupDefinition(*element));
        // Assignment rather than emplace, so a later element with the same name replaces the
        // earlier definition.
        definitions_[definition->GetName()] = definition;
    }
}

core::ptr<PowerupDefinition> PowerupTable::Find(const std::string& name) const {
    auto found = definitions_.find(name);
    return found == definitions_.end() ? core::ptr<PowerupDefinition>() : found->second;
}

std::vector<std::string> PowerupTable::GetNames() const {
    std::vector<std::string> names;
    names.reserve(definitions_.size());
    // The map is ordered, so the names come out sorted without a separate sort.
    for (const auto& entry : definitions_) {
        names.push_back(entry.first);
    }
    return names;
}

}  // namespace lumo
