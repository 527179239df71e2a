#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <utility>

namespace game {

// One line of a high-score table. time is in seconds since 1970-01-01 UTC;
// an entry made with time 0 takes the current time, so a score stored
// without its time shows when the table was read.
struct ScoreEntry {
    ScoreEntry(std::string player, int32_t points, int32_t when)
        : name(std::move(player)),
          score(points),
          time(when != 0 ? when : static_cast<int32_t>(std::time(nullptr))) {}

    std::string name;
    int32_t score;
    int32_t time;
};

}  // namespace game
