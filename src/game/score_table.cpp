#include "game/score_table.h"

#include <algorithm>

#include "core/log.h"
#include "io/binary.h"
#include "io/file.h"

namespace game {

namespace {

// The smallest stored entry: an empty name's length, the score and the time.
constexpr int32_t kSmallestEntryBytes = 12;

}  // namespace

void ScoreTable::Read(const std::string& path) {
    core::ptr<io::IStream> file(new io::File(path, io::File::kRead));
    if (!file->IsOpen()) {
        return;
    }
    entries_.clear();
    int32_t count = io::ReadInt(file);
    // A damaged count must not make us read more entries than the file can hold.
    const int32_t room = (file->GetSize() - file->Tell()) / kSmallestEntryBytes;
    if (count < 0 || count > room) {
        core::Log::Instance()->Printf("Damaged score count %d in %s", count, path.c_str());
        count = count < 0 ? 0 : room;
    }
    std::vector<core::ptr<ScoreEntry>> read;
    for (int32_t i = 0; i < count; ++i) {
        std::string name;
        int32_t score = 0;
        int32_t time = 0;
        if (!io::ReadString(file, name) || !io::ReadInt(file, score) || !io::ReadInt(file, time)) {
            core::Log::Instance()->Printf("Score entry %d of %s cut short; kept the %d before it",
                                          i, path.c_str(), i);
            break;
        }
        read.push_back(core::ptr<ScoreEntry>(new ScoreEntry(name, score, time)));
    }
    PlaceInReadingOrder(read);
}

// Gives the table Insert would build from the entries one by one, without a
// search per entry: an entry is refused only when the table is full and no
// entry placed before it scores lower, and the placed ones stand highest
// first, equal scores in the order they came.
void ScoreTable::PlaceInReadingOrder(const std::vector<core::ptr<ScoreEntry>>& read) {
    std::vector<core::ptr<ScoreEntry>> placed;
    int32_t lowest = 0;
    for (const core::ptr<ScoreEntry>& entry : read) {
        if (entry->score == 0 ||
            (placed.size() >= capacity_ && (placed.empty() || entry->score <= lowest))) {
            continue;
        }
        lowest = placed.empty() ? entry->score : std::min(lowest, entry->score);
        placed.push_back(entry);
    }
    std::stable_sort(placed.begin(), placed.end(),
                     [](const core::ptr<ScoreEntry>& a, const core::ptr<ScoreEntry>& b) {
                         return a->score > b->score;
                     });
    entries_ = std::move(placed);
}

bool ScoreTable::Insert(const core::ptr<ScoreEntry>& entry) {
    if (!entry || entry->score == 0) {
        return false;
    }
    for (auto place = entries_.begin(); place != entries_.end(); ++place) {
        if ((*place)->score < entry->score) {
            entries_.insert(place, entry);
            return true;
        }
    }
    if (entries_.size() >= capacity_) {
        return false;
    }
    entries_.push_back(entry);
    return true;
}

core::ptr<ScoreEntry> ScoreTable::GetEntry(uint32_t index) const {
    if (index >= entries_.size()) {
        return core::ptr<ScoreEntry>(new ScoreEntry("", 0, 0));
    }
    return entries_[index];
}

}  // namespace game
