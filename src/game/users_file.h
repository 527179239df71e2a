#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ptr.h"
#include "game/user.h"
#include "io/stream.h"

namespace game {

// The layout of "users.dat": the generation, the user count, the user
// records, then the selected user's name (absent when there are no users).
// Integers are 32-bit little-endian.
struct UsersFile {
    uint32_t generation = 0;
    // The user count as the file gives it, which a damaged file may not hold.
    uint32_t count = 0;
    std::vector<core::ptr<User>> users;
    std::string selected_name;
    // A header, count or length ran past the end of the data, or the
    // selected name is missing from a list of users: users holds the records
    // read intact before the damage.
    bool damaged = false;
};

// Reads from the start of the stream. Counts from the data are never trusted
// for allocation: records are read one by one while they fit.
UsersFile ReadUsersFile(const core::ptr<io::IStream>& stream);
void WriteUsersFile(const core::ptr<io::IStream>& stream, const UsersFile& content);

}  // namespace game
