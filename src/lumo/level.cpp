/*
 * Builds a Level from its XML element. The numeric attributes go through the level number readers,
 * which leave a field at its default when the attribute is absent or out of range. Then the
 * optional options, bonuses and map_tc children are read. A uid that is still 0 after reading
 * comes from the set, so episodes, which pass no set, keep 0.
 */
#include "lumo/level.h"

#include <tinyxml.h>

#include <cmath>

#include "core/log.h"
#include "core/text_convert.h"
#include "lumo/level_numbers.h"
#include "lumo/level_set.h"

namespace lumo {

Level::Level(const TiXmlElement& element, LevelSet* set) {
    ReadInt32Attribute(element, "id", id);
    if (const char* text = element.Attribute("name")) {
        name = text;
    }
    ReadUInt32Attribute(element, "uid", uid);
    ReadUInt32Attribute(element, "revision", revision);
    if (uid == 0 && set != nullptr) {
        uid = set->HandOutUid();
    }
    if (const TiXmlElement* block = element.FirstChildElement("options")) {
        options.Load(block);
    }
    if (const TiXmlElement* block = element.FirstChildElement("bonuses")) {
        ReadBonuses(*block);
    }
    if (const TiXmlElement* corners = element.FirstChildElement("map_tc")) {
        ReadMapCorners(*corners);
    }
}

// A name that is not found gives the default rule: name "unknown", prob 0 and delay 0.
LevelBonus Level::GetBonus(const std::string& bonus_name) const {
    auto found = bonuses.find(bonus_name);
    return found == bonuses.end() ? LevelBonus() : found->second;
}

void Level::ReadBonuses(const TiXmlElement& block) {
    for (const TiXmlElement* bonus = block.FirstChildElement("bonus"); bonus != nullptr;
         bonus = bonus->NextSiblingElement("bonus")) {
        // A bonus without a name is stored as "unknown". A later bonus with the same name
        // overwrites the earlier one.
        std::string bonus_name = "unknown";
        int32_t prob = 0;
        int32_t delay = 0;
        if (const char* text = bonus->Attribute("name")) {
            bonus_name = text;
        }
        // The board reads a negative delay as a threshold never reached.
        ReadSignedInt32Attribute(*bonus, "prob", prob);
        ReadSignedInt32Attribute(*bonus, "delay", delay);
        bonuses[bonus_name] = LevelBonus(bonus_name, prob, delay);
    }
}

void Level::ReadMapCorners(const TiXmlElement& element) {
    static const char* const kNames[] = {"x0", "y0", "x1", "y1", "x2", "y2", "x3", "y3"};
    // All eight values are checked before map_tc is assigned, so any failure leaves the previous
    // corners in place.
    float values[8];
    for (int i = 0; i < 8; ++i) {
        const char* text = element.Attribute(kNames[i]);
        if (text == nullptr) {
            // Half a set of corners would give a twisted picture; keep none.
            core::Log::Instance()->Printf("LevelSet: map_tc of level \"%s\" lacks %s, ignored",
                                          name.c_str(), kNames[i]);
            return;
        }
        values[i] = core::ParseFloat(text);
        if (!std::isfinite(values[i])) {
            core::Log::Instance()->Printf(
                "LevelSet: map_tc %s=\"%s\" of level \"%s\" is no number, ignored", kNames[i], text,
                name.c_str());
            return;
        }
    }
    // The values pair up as the x and y of corners 0 to 3.
    map_tc = math::Quad(values[0], values[1], values[2], values[3], values[4], values[5], values[6],
                        values[7]);
}

}  // namespace lumo
