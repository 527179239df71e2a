#pragma once

#include <array>
#include <string>
#include <vector>

namespace game {

// What a high-score screen shows of one place: the player's name, the score
// and the local time it was made ("%m/%d/%Y %H:%M"); all "" for an empty
// place.
using ScoreRow = std::array<std::string, 3>;

constexpr size_t kShownScores = 10;

// The first ten places of the table file named table + ".sc" in the user's
// application-data folder named folder. Names other than letters, digits,
// "_" and "-" are refused with a log line; nothing is ever created on disk.
// Always kShownScores rows.
std::vector<ScoreRow> ReadScoreRows(const std::string& folder, const std::string& table);

}  // namespace game
