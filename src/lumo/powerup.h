#pragma once

#include <cstdint>
#include <string>

#include "core/ptr.h"
#include "core/value.h"
#include "lumo/powerup_definition.h"

namespace lumo {

// A power-up the player owns: a kind bought up to a level, and its charge.
// During play it charges level 0, then 1, up to the bought level, each taking
// the kind's filling time for that bought level; the levels below the one
// charging are usable. The charge of the level charging is published as the
// shared value "<kind>_fill".
class Powerup {
public:
    // A token is "<kind>:<bought level>"; a missing or unreadable level is 0,
    // one past the kind's last level is lowered to it.
    explicit Powerup(const std::string& token);
    explicit Powerup(const core::ptr<PowerupDefinition>& definition);

    // "" without a definition.
    std::string GetName() const;
    uint32_t GetLevel() const { return level_; }
    uint32_t GetMaxLevel() const { return max_level_; }
    // Progress of the level charging, 0 to 1; 1 once the bought level is charged.
    float GetFill() const { return fill_; }
    bool HasDefinition() const { return static_cast<bool>(definition_); }
    // Kept within the kind's levels; ignored without a definition.
    void SetMaxLevel(uint32_t max_level);
    // The price of the bought level.
    uint32_t GetPrice() const;
    // The option at the highest charged level; UNSET when none is charged.
    core::Value GetOptions(const std::string& name) const;
    std::string ToToken() const;

    // Starts charging again from level 0. A new power-up charges only from
    // its first restart; one without a kind never charges.
    void Restart(uint32_t now);
    void RestartNow();
    // Called every frame.
    void Update(uint32_t now);
    // The time between a pause and the following resume does not count; a
    // resume without a pause changes nothing.
    void Pause(uint32_t now);
    void Resume(uint32_t now);
    // The set tells both the power-up that loses and the one that gets the selection.
    void OnSelectionChanged() {}

private:
    void PublishFill() const;

    core::ptr<PowerupDefinition> definition_;
    uint32_t level_ = 0;
    uint32_t max_level_ = 0;
    uint32_t fill_period_ = 0;
    uint32_t fill_start_ = 0;
    uint32_t pause_time_ = 0;
    float fill_ = 0.0f;
    bool paused_ = false;
    // Set by the first restart. Until then there is no charging time to count
    // from, so updates, pauses and resumes leave the power-up empty.
    bool started_ = false;
};

}  // namespace lumo
