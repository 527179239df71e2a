#include "lumo/powerup_level.h"

#include <tinyxml.h>

#include "core/text_convert.h"

namespace lumo {

namespace {

constexpr uint32_t kDefaultFillingTime = 1000;

}  // namespace

PowerupLevel::PowerupLevel(const TiXmlElement& element) : options_(&element) {
    if (const char* text = element.Attribute("price")) {
        price_ = core::ParseUInt(text);
    }
    const TiXmlElement* times = element.FirstChildElement("filling_time");
    if (times == nullptr) {
        return;
    }
    for (const TiXmlElement* time = times->FirstChildElement("level"); time != nullptr;
         time = time->NextSiblingElement("level")) {
        // A time without its attribute would charge instantly; skip it instead.
        if (const char* text = time->Attribute("time")) {
            filling_times_.push_back(core::ParseUInt(text));
        }
    }
}

uint32_t PowerupLevel::GetFillingTime(uint32_t index) const {
    if (filling_times_.empty()) {
        return kDefaultFillingTime;
    }
    return index < filling_times_.size() ? filling_times_[index] : filling_times_.back();
}

}  // namespace lumo
