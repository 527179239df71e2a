#pragma once

#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include "core/observer_list.h"
#include "core/ptr.h"
#include "core/singleton.h"
#include "game/user.h"

namespace game {

// The player profiles in list order and the selected one, kept in step with
// "users.dat" through a generation counter: every change raises the counter
// and is written at once, and a file with a newer counter is read back in.
// Changes made to the selected user's options reach the file through
// MarkChanged.
class Users : public core::Singleton<Users> {
public:
    // A list of its own on the file at path (read when it holds a newer
    // generation). The game uses the process-wide list, made without a path.
    // Registers the functors "add_user", "del_user" and "sel_user", which act
    // on the process-wide list.
    explicit Users(const std::string& path = "");
    // Brings the file up to date one last time.
    ~Users();
    Users(const Users&) = delete;
    Users& operator=(const Users&) = delete;

    // Gives the process-wide list its file and reads it; listeners are not
    // told. A stored selection that names no player selects no one.
    static void SetPath(const std::string& path);

    // 0 when there is no path or no readable file.
    uint32_t GetGenerationOnDisk() const;
    // Writes the list when the file is older, reads the file when it is newer,
    // then tells the listeners; nothing when both agree. False when a write failed.
    bool Sync();
    // Call after changing a user. The change is written with a generation
    // above both the one in memory and the one on disk, so no newer file can
    // make it be dropped. Generations wrap past 0xFFFFFFFF to 1 and compare
    // as serial numbers, so counting on never stops the saves. False when
    // the write failed.
    bool MarkChanged();

    // Logs the count on every call.
    std::list<std::string> GetNames() const;
    // The first user of that name, compared byte for byte; empty when none.
    core::ptr<User> Find(const std::string& name) const;
    // Empty when no user is selected.
    core::ptr<User> GetSelected() const { return selected_; }

    // These first take in a newer file, so a change made by another list is
    // kept and not overwritten. A name already present is not added again;
    // the added user becomes the selected one.
    void Add(const core::ptr<User>& user);
    // When the selected user goes, the first remaining user is selected, or
    // none when the list is now empty.
    void Delete(const std::string& name);
    // A name that no user has keeps the selection as it is.
    void Select(const std::string& name);

    // Told after every save or load that Sync performs.
    core::ObserverList& GetListeners() { return listeners_; }

private:
    static constexpr const char* kDamagedSuffix = ".damaged";

    // Nothing when there is no path or no readable file.
    std::optional<uint32_t> ReadGenerationOnDisk() const;
    void Load();
    bool Save();
    void KeepDamagedCopy() const;
    void SelectFirstWhenSelectedIsGone();

    core::ObserverList listeners_;
    uint32_t generation_ = 0;
    std::vector<core::ptr<User>> users_;
    core::ptr<User> selected_;
    std::string path_;
};

}  // namespace game
