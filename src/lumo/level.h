#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/options.h"
#include "lumo/level_bonus.h"
#include "math/quad.h"

class TiXmlElement;

namespace lumo {

class LevelSet;

// One level of a level set: the board's and play screen's settings as named
// text options and its ball rules by name. The set does not interpret them;
// the board and the play screen read the fields directly.
class Level {
public:
    Level() = default;
    // Reads a "level" (or "episode") element. With a set, a missing or zero
    // uid is replaced by a new one from the set.
    Level(const TiXmlElement& element, LevelSet* set);

    // A copy of the rule of that name, or the default "unknown" rule.
    LevelBonus GetBonus(const std::string& name) const;

    core::Options options;
    // The position in the set's list once the set has read it.
    int32_t id = -1;
    uint32_t uid = 0;
    uint32_t revision = 0;
    std::string name;
    // Texture corners of the level's map picture, kept for the level's files.
    math::Quad map_tc;
    std::map<std::string, LevelBonus> bonuses;

private:
    void ReadBonuses(const TiXmlElement& element);
    void ReadMapCorners(const TiXmlElement& element);
};

// An episode groups levels in the file. It is read like a level but gets no
// uid from the set, and it keeps the id its file gives it.
class Episode : public Level {
public:
    explicit Episode(const TiXmlElement& element) : Level(element, nullptr) {}
};

}  // namespace lumo
