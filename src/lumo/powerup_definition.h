#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/value.h"
#include "lumo/powerup_level.h"

class TiXmlElement;

namespace lumo {

// A power-up kind: its name and its levels, level 0 first. Shared by the
// table, the owned power-ups and script objects.
class PowerupDefinition {
public:
    PowerupDefinition() = default;
    explicit PowerupDefinition(const TiXmlElement& element);

    std::string GetName() const { return name_; }
    uint32_t GetLevelCount() const { return static_cast<uint32_t>(levels_.size()); }
    // 0 past the last level.
    uint32_t GetLevelPrice(uint32_t level) const;
    // One option of one level; UNSET past the last level or when the level
    // has no option of that name.
    core::Value GetLevelOptions(uint32_t level, const std::string& name) const;
    // How long the level charges for an owner who bought up to max_level;
    // 1000 ms past the last level.
    uint32_t GetFillingTime(uint32_t level, uint32_t max_level) const;

private:
    std::vector<PowerupLevel> levels_;
    std::string name_;
};

}  // namespace lumo
