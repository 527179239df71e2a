#include "game/users.h"

#include <algorithm>
#include <limits>

#include "core/log.h"
#include "game/user_functors.h"
#include "game/users_file.h"
#include "io/atomic_file.h"
#include "io/binary.h"
#include "io/file.h"

namespace game {

namespace {

// Whether generation a holds changes that b lacks. Generations count on past
// 0xFFFFFFFF by wrapping, so they compare as serial numbers: a is newer when
// it lies less than half the range ahead of b. 0 is older than every other:
// a list that has read nothing yet, or a file saved by none.
bool IsNewer(uint32_t a, uint32_t b) {
    if (a == 0 || b == 0) {
        return b == 0 && a != 0;
    }
    return static_cast<int32_t>(a - b) > 0;
}

// 0 is what a missing file reads as, so a wrapping counter skips it.
uint32_t After(uint32_t generation) {
    return generation == std::numeric_limits<uint32_t>::max() ? 1 : generation + 1;
}

}  // namespace

Users::Users(const std::string& path) : path_(path) {
    RegisterUserFunctors();
    Sync();
}

Users::~Users() {
    Sync();
}

void Users::SetPath(const std::string& path) {
    Users* users = Instance();
    users->path_ = path;
    io::AtomicFile::RemoveStaleTemporaries(path);
    io::AtomicFile::RemoveStaleTemporaries(path + kDamagedSuffix);
    users->Load();
}

uint32_t Users::GetGenerationOnDisk() const {
    return ReadGenerationOnDisk().value_or(0);
}

std::optional<uint32_t> Users::ReadGenerationOnDisk() const {
    if (path_.empty()) {
        return std::nullopt;
    }
    core::ptr<io::IStream> file(new io::File(path_, io::File::kRead));
    if (!file->IsOpen()) {
        return std::nullopt;
    }
    file->Seek(0);
    uint32_t generation = static_cast<uint32_t>(io::ReadInt(file));
    core::Log::Instance()->Printf("Users::GetGenerationOnDisk generation %i %s",
                                  static_cast<int32_t>(generation), path_.c_str());
    return generation;
}

bool Users::Sync() {
    const std::optional<uint32_t> on_disk = ReadGenerationOnDisk();
    if (on_disk.value_or(0) == generation_) {
        return true;
    }
    bool saved = true;
    if (on_disk && IsNewer(*on_disk, generation_)) {
        Load();
    } else {
        saved = Save();
    }
    listeners_.NotifyAll();
    return saved;
}

bool Users::MarkChanged() {
    const std::optional<uint32_t> on_disk = ReadGenerationOnDisk();
    const bool disk_newer = on_disk && IsNewer(*on_disk, generation_);
    generation_ = After(disk_newer ? *on_disk : generation_);
    return Sync();
}

std::list<std::string> Users::GetNames() const {
    std::list<std::string> names;
    for (const core::ptr<User>& user : users_) {
        names.push_back(user->GetName());
    }
    core::Log::Instance()->Printf("Users::GetNames %i names", static_cast<int>(names.size()));
    return names;
}

core::ptr<User> Users::Find(const std::string& name) const {
    for (const core::ptr<User>& user : users_) {
        if (user->GetName() == name) {
            return user;
        }
    }
    return core::ptr<User>();
}

void Users::Add(const core::ptr<User>& user) {
    Sync();
    if (Find(user->GetName())) {
        return;
    }
    users_.push_back(user);
    Select(user->GetName());
    MarkChanged();
}

void Users::Delete(const std::string& name) {
    Sync();
    auto found = std::find_if(users_.begin(), users_.end(), [&name](const core::ptr<User>& user) {
        return user->GetName() == name;
    });
    if (found != users_.end()) {
        users_.erase(found);
        SelectFirstWhenSelectedIsGone();
    }
    MarkChanged();
}

void Users::Select(const std::string& name) {
    Sync();
    if (selected_ && selected_->GetName() == name) {
        return;
    }
    for (const core::ptr<User>& user : users_) {
        if (user->GetName() == name) {
            selected_ = user;
        }
    }
    MarkChanged();
}

void Users::Load() {
    if (path_.empty()) {
        return;
    }
    core::ptr<io::IStream> file(new io::File(path_, io::File::kRead));
    if (!file->IsOpen()) {
        return;
    }
    UsersFile content = ReadUsersFile(file);
    core::Log::Instance()->Printf("Users::Load %i users to load, generation %i",
                                  static_cast<int32_t>(content.count),
                                  static_cast<int32_t>(content.generation));
    if (content.damaged) {
        KeepDamagedCopy();
    }
    users_ = std::move(content.users);
    generation_ = content.generation;
    // A stored name that matches no user leaves the selection as it was, so
    // the first reading of a file whose selected player is gone selects no
    // one. Of two users with the stored name, the later one stays selected.
    const bool had_selection = static_cast<bool>(selected_);
    for (const core::ptr<User>& user : users_) {
        if (user->GetName() == content.selected_name) {
            selected_ = user;
        }
    }
    if (had_selection) {
        SelectFirstWhenSelectedIsGone();
    }
}

bool Users::Save() {
    if (path_.empty()) {
        return true;
    }
    UsersFile content;
    content.generation = generation_;
    content.users = users_;
    if (selected_) {
        content.selected_name = selected_->GetName();
    } else if (!users_.empty()) {
        content.selected_name = users_.front()->GetName();
    }
    core::Log::Instance()->Printf("Users::Save %i users to save", static_cast<int>(users_.size()));
    core::ptr<io::AtomicFile> file(new io::AtomicFile(path_));
    WriteUsersFile(file, content);
    return file->Commit();
}

// The damaged file is overwritten by the next change; the copy keeps what
// the profiles held for whoever wants to rescue them.
void Users::KeepDamagedCopy() const {
    const std::string copy_path = path_ + kDamagedSuffix;
    core::Log* log = core::Log::Instance();
    log->Printf("Users::Load %s is damaged; kept what could be read", path_.c_str());
    core::ptr<io::IStream> source(new io::File(path_, io::File::kRead));
    std::string bytes(static_cast<size_t>(std::max(source->GetSize(), 0)), '\0');
    source->Seek(0);
    bytes.resize(static_cast<size_t>(std::max(source->Read(bytes.data(), bytes.size()), 0)));
    io::AtomicFile copy(copy_path);
    copy.Write(bytes.data(), static_cast<uint32_t>(bytes.size()));
    if (copy.Commit()) {
        log->Printf("Users::Load copied the damaged file to %s", copy_path.c_str());
    } else {
        log->Printf("Users::Load could not copy the damaged file to %s", copy_path.c_str());
    }
}

// A reload or a deletion can take away the selected profile; a stale handle
// would take changes that never reach the file.
void Users::SelectFirstWhenSelectedIsGone() {
    auto is_selected = [this](const core::ptr<User>& user) {
        return user.get() == selected_.get();
    };
    if (selected_ && std::any_of(users_.begin(), users_.end(), is_selected)) {
        return;
    }
    selected_ = users_.empty() ? core::ptr<User>() : users_.front();
}

}  // namespace game
