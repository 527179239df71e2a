#pragma once

#include <cstdint>
#include <string>

namespace lumo {

// How a level spawns one colour or special ball: its weight among the others
// and the threshold at which it becomes available. The board interprets both.
class LevelBonus {
public:
    LevelBonus() = default;
    LevelBonus(const std::string& name, int32_t prob, int32_t delay)
        : name_(name), prob_(prob), delay_(delay) {}

    std::string GetName() const { return name_; }
    int32_t GetProb() const { return prob_; }
    int32_t GetDelay() const { return delay_; }

private:
    std::string name_ = "unknown";
    int32_t prob_ = 0;
    int32_t delay_ = 0;
};

}  // namespace lumo
