#pragma once

#include <cstdint>
#include <string>

namespace game {

// One line of a high-score table. time is in seconds since 1970-01-01 UTC;
// 0 means the time is not known.
struct ScoreEntry {
    ScoreEntry(std::string player, int32_t points, int32_t when)
        : name(std::move(player)), score(points), time(when) {}

    std::string name;
    int32_t score;
    int32_t time;
};

}  // namespace game
