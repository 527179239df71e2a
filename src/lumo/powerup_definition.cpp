#include "lumo/powerup_definition.h"

#include <tinyxml.h>

namespace lumo {

PowerupDefinition::PowerupDefinition(const TiXmlElement& element) {
    if (const char* text = element.Attribute("name")) {
        name_ = text;
    }
    for (const TiXmlElement* level = element.FirstChildElement("level"); level != nullptr;
         level = level->NextSiblingElement("level")) {
        levels_.emplace_back(*level);
    }
}

uint32_t PowerupDefinition::GetLevelPrice(uint32_t level) const {
    return level < levels_.size() ? levels_[level].GetPrice() : 0;
}

core::Value PowerupDefinition::GetLevelOptions(uint32_t level, const std::string& name) const {
    return level < levels_.size() ? levels_[level].GetOptions().Get(name) : core::Value();
}

uint32_t PowerupDefinition::GetFillingTime(uint32_t level, uint32_t max_level) const {
    // An owner below this level wraps the index round to a huge one, which
    // reads the level's last time.
    return level < levels_.size() ? levels_[level].GetFillingTime(max_level - level)
                                  : kDefaultFillingTime;
}

}  // namespace lumo
