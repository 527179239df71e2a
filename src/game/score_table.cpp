#include "game/score_table.h"

#include <ctime>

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
    for (int32_t i = 0; i < count; ++i) {
        std::string name;
        if (!io::ReadString(file, name)) {
            return;
        }
        const int32_t score = io::ReadInt(file);
        const int32_t time = io::ReadInt(file);
        Insert(core::ptr<ScoreEntry>(new ScoreEntry(name, score, time)));
    }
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
        return core::ptr<ScoreEntry>(
            new ScoreEntry("", 0, static_cast<int32_t>(std::time(nullptr))));
    }
    return entries_[index];
}

}  // namespace game
