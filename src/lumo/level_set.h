#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/ptr.h"
#include "core/singleton.h"
#include "lumo/level.h"

class TiXmlElement;

namespace lumo {

// The levels the game plays, in play order, read from a level set file; the
// process-wide set is the one in force. Levels are shared: a handle taken
// before a reload keeps its level unchanged, but positions always refer to
// the list read last.
class LevelSet : public core::Singleton<LevelSet> {
public:
    LevelSet() = default;

    // Replaces the content with the file's. A missing file, one that does
    // not parse (logged) and one without a levelset element leave the
    // content, name and uid counter as they were.
    void Load(const std::string& name);

    // Empty past the end.
    core::ptr<Level> GetLevel(uint32_t index) const;
    // The level after the one at index; empty when there is none.
    core::ptr<Level> GetNextLevel(uint32_t index) const;

    const std::string& GetName() const { return name_; }
    int32_t GetLastUid() const { return last_uid_; }
    uint32_t GetLevelCount() const { return static_cast<uint32_t>(levels_.size()); }
    const std::map<int32_t, core::ptr<Episode>>& GetEpisodes() const { return episodes_; }

private:
    friend class Level;

    void ReadChildren(const TiXmlElement& parent);
    // The next unused uid; 0 (logged) once the counter can go no further.
    uint32_t HandOutUid();

    std::map<int32_t, core::ptr<Episode>> episodes_;
    std::vector<core::ptr<Level>> levels_;
    std::string name_;
    int32_t last_uid_ = 1;
};

}  // namespace lumo
