#include "lumo/powerup.h"

#include <vector>

#include "core/clock.h"
#include "core/context.h"
#include "core/strings.h"
#include "core/text_convert.h"
#include "lumo/powerup_table.h"

namespace lumo {

Powerup::Powerup(const std::string& token) {
    const std::vector<std::string> parts = core::SplitString(token, ":");
    definition_ = PowerupTable::Instance()->Find(parts[0]);
    SetMaxLevel(parts.size() >= 2 ? core::ParseUInt(parts[1]) : 0);
}

Powerup::Powerup(const core::ptr<PowerupDefinition>& definition) : definition_(definition) {}

std::string Powerup::GetName() const {
    return definition_ ? definition_->GetName() : std::string();
}

void Powerup::SetMaxLevel(uint32_t max_level) {
    if (!definition_) {
        return;
    }
    const uint32_t count = definition_->GetLevelCount();
    // A kind without levels has no last level; it stays at 0.
    max_level_ = max_level < count ? max_level : (count == 0 ? 0 : count - 1);
}

uint32_t Powerup::GetPrice() const {
    return definition_ ? definition_->GetLevelPrice(max_level_) : 0;
}

core::Value Powerup::GetOptions(const std::string& name) const {
    if (!definition_) {
        return {};
    }
    if (fill_ >= 1.0f) {
        return definition_->GetLevelOptions(level_, name);
    }
    return level_ > 0 ? definition_->GetLevelOptions(level_ - 1, name) : core::Value();
}

std::string Powerup::ToToken() const {
    return GetName() + ":" + core::IntToString(max_level_);
}

void Powerup::Restart(uint32_t now) {
    fill_start_ = now;
    level_ = 0;
    paused_ = false;
    fill_ = 0.0f;
    // Without a kind there is no filling time: such a power-up never charges.
    if (!definition_) {
        return;
    }
    started_ = true;
    fill_period_ = definition_->GetFillingTime(0, max_level_);
    PublishFill();
}

void Powerup::RestartNow() {
    Restart(core::Clock::Instance()->Now());
}

void Powerup::Update(uint32_t now) {
    if (!started_ || paused_ || fill_ >= 1.0f) {
        return;
    }
    const uint32_t elapsed = now - fill_start_;
    if (elapsed < fill_period_) {
        fill_ = static_cast<float>(static_cast<double>(elapsed) / fill_period_);
    } else if (level_ > max_level_) {
        // A sale lowered the bought level below the level charging.
        fill_ = 1.0f;
        fill_start_ = 0;
    } else if (level_ == max_level_) {
        fill_ = 1.0f;
        fill_start_ = now;
        fill_period_ = definition_->GetFillingTime(level_, max_level_);
    } else {
        fill_ = 0.0f;
        ++level_;
        fill_start_ = now;
        fill_period_ = definition_->GetFillingTime(level_, max_level_);
    }
    PublishFill();
}

void Powerup::Pause(uint32_t now) {
    if (!started_) {
        return;
    }
    paused_ = true;
    pause_time_ = now;
}

void Powerup::Resume(uint32_t now) {
    // A resume without a pause would move the start by the span since some
    // old pause, beyond now, and the next update would complete the level.
    if (!paused_) {
        return;
    }
    fill_start_ += now - pause_time_;
    paused_ = false;
}

void Powerup::PublishFill() const {
    core::Context::Instance()->Set(GetName() + "_fill", core::Value(fill_));
}

}  // namespace lumo
