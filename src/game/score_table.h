#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ptr.h"
#include "game/score_entry.h"

namespace game {

// High-score entries ordered from the highest score down; of equal scores the
// one inserted first comes first.
class ScoreTable {
public:
    ScoreTable() = default;

    // Replaces the entries with those of a high-score file, placed as Insert
    // would place them one by one. A file that does not open leaves them as
    // they are; damage ends the reading with a log line, keeping the entries
    // read whole before it.
    void Read(const std::string& path);
    // Places the entry in front of the first lower score, or at the end while
    // the table holds fewer than its capacity. Placing in front drops nothing,
    // so the table can grow past its capacity. A score of 0 (or no entry) is
    // never placed.
    bool Insert(const core::ptr<ScoreEntry>& entry);
    // Past the end: an entry with no name, score 0 and the current time.
    core::ptr<ScoreEntry> GetEntry(uint32_t index) const;

private:
    // The table that inserting the entries in this order would give, from an empty one.
    void PlaceInReadingOrder(const std::vector<core::ptr<ScoreEntry>>& read);

    std::vector<core::ptr<ScoreEntry>> entries_;
    uint32_t capacity_ = 10;
};

}  // namespace game
