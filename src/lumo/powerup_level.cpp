#include "lumo/powerup_level.h"

#include <tinyxml.h>

#include <optional>

#include "core/log.h"
#include "lumo/level_numbers.h"

namespace lumo {

PowerupLevel::PowerupLevel(const TiXmlElement& element) : options_(&element) {
    bool clamped = false;
    if (std::optional<uint32_t> price = ReadClampedUInt32Attribute(element, "price", clamped)) {
        // A price that does not fit must not turn into a small one: the level
        // costs the most there is, which no player can pay.
        price_ = clamped ? kUnbuyablePrice : *price;
        if (clamped) {
            core::Log::Instance()->Printf(
                "PowerupTable: price=\"%s\" out of range, the level cannot be bought",
                element.Attribute("price"));
        }
    }
    const TiXmlElement* times = element.FirstChildElement("filling_time");
    if (times == nullptr) {
        return;
    }
    for (const TiXmlElement* time = times->FirstChildElement("level"); time != nullptr;
         time = time->NextSiblingElement("level")) {
        // A time without its attribute would charge instantly; skip it instead.
        if (std::optional<uint32_t> ms = ReadClampedUInt32Attribute(*time, "time", clamped)) {
            filling_times_.push_back(*ms);
            if (clamped) {
                core::Log::Instance()->Printf(
                    "PowerupTable: filling time=\"%s\" out of range, clamped to %u",
                    time->Attribute("time"), *ms);
            }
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
